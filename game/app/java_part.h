// The app's Java part as the game sees it: static methods, called by name. Each host provides one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pasture {

// Which class path each stands for is the host's affair.
enum class JavaClass { Activity, PlatformActivity, PlatformHelper, MediaPlayer, SharingBridge };

// `OwnClass` is an object of the method's own class; the game has no use for it.
enum class JavaResult { Void, OwnClass, Float, String };

using JavaValue = std::variant<std::monostate, std::string, float, bool>;

// The arguments' types and the result make up the method's signature.
struct JavaCall {
    JavaClass owner;
    std::string_view method;
    std::vector<JavaValue> arguments;
    JavaResult result = JavaResult::Void;
};

class JavaPart {
public:
    virtual ~JavaPart() = default;

    // Nothing when the class or the method is absent, or the call failed.
    virtual std::optional<JavaValue> call(const JavaCall& call) = 0;
};

} // namespace pasture
