// HTTP requests, sent on a worker and answered on the game's thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    std::string tag;
    bool succeeded = false;
    int status = 0;
    std::string body;
    std::string error;
};

struct HttpRequest {
    std::string url;
    std::string tag;
    std::function<void(const HttpResponse&)> onResponse;
};

class HttpClient {
public:
    // `Offline` tells `onRequest` and sends nothing.
    enum class Mode { Online, Offline };

    explicit HttpClient(Mode mode);
    // Abandons what is under way without waiting for the server.
    ~HttpClient();

    void get(HttpRequest request);
    // Once a tick: runs the callbacks of the requests that have ended.
    void deliver();

    std::function<void(const std::string& url)> onRequest;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
