// Screen-view hits. Nothing is sent unless the settings name an endpoint, and nothing waits for an answer.
#pragma once

#include "engine/scene/layer.h"

#include <string_view>

namespace engine {
struct HttpResponse;
}

namespace pasture {

class GoogleAnalytics : public engine::Layer {
public:
    void call_google_analytics(std::string_view screen);

private:
    // Static, because the answer may come long after the scene has gone.
    static void onHttpRequestCompleted(const engine::HttpResponse& response);
};

} // namespace pasture
