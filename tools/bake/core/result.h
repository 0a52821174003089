// How a step of the bake says what went wrong.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace bake {

// The reason for a failure, or nothing when all went well: `if (Error error = step()) return error;`
using Error = std::optional<std::string>;

struct Failure {
    std::string reason;
};

// A value, or the reason why there is none: `return value;` or `return Failure{"why"};`
template <typename Value>
class [[nodiscard]] Result {
public:
    Result(Value value) : held(std::move(value)) {}
    Result(Failure failure) : reason(std::move(failure.reason)) {}

    explicit operator bool() const { return held.has_value(); }
    Value& operator*() { return *held; }
    const Value& operator*() const { return *held; }
    Value* operator->() { return &*held; }
    const Value* operator->() const { return &*held; }

    [[nodiscard]] const std::string& error() const { return reason; }
    [[nodiscard]] Failure failure() const { return {reason}; }

private:
    std::optional<Value> held;
    std::string reason;
};

} // namespace bake
