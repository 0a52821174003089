// Plays the Java part where there is no Java: the device's language and the song player, and no advertising.
#pragma once

#include "game/app/java_part.h"

#include <functional>

namespace pasture {

class LocalJavaPart : public JavaPart {
public:
    using Listener = std::function<void(const JavaCall&)>;

    // The listener hears of every call before it is answered.
    LocalJavaPart(std::string language, Listener listener);

    std::optional<JavaValue> call(const JavaCall& call) override;

private:
    std::string language;
    Listener listener;
};

} // namespace pasture
