// Named announcements, for whoever cares to listen.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NotificationCentre {
public:
    void observe(std::string_view name, std::function<void()> callback) {
        observers.push_back({std::string(name), std::move(callback)});
    }

    void post(std::string_view name) const {
        // A copy, because a callback may add an observer.
        for (const Observer& observer : std::vector(observers)) {
            if (observer.name == name) {
                observer.callback();
            }
        }
    }

private:
    struct Observer {
        std::string name;
        std::function<void()> callback;
    };
    std::vector<Observer> observers;
};

} // namespace engine
