// The game as a host sees it: launch, background and foreground.
#pragma once

namespace engine {
class Engine;
}

namespace pasture {

class JavaPart;

// The engine and the Java part must outlive it.
class AppDelegate {
public:
    AppDelegate(engine::Engine& engine, JavaPart& javaPart);
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

private:
    engine::Engine& engine;
};

} // namespace pasture
