// Preloaded into a program that ends as soon as it has started the game, this stands in front of the sound
// library and widens the race between the device's opening and the library's own teardown at exit as far as
// it goes. The device does not open until exit has begun, or two seconds have passed. Exit, after every exit
// hook of the game, holds where the library would tear itself down until no opening is under way. Any call
// into the library from then on would find it torn down in a real exit: it ends the program with a failing
// status instead.
#include <AL/alc.h>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Far longer than the game takes to start and end, and short enough that a program that never ends still
// fails.
constexpr auto longestOpening = 2s;
constexpr auto longestHeldExit = 10s;

std::mutex mutex;
std::condition_variable changed;
bool exiting = false;
int openings = 0;

// With the mutex held.
void complainIfExiting(const char* call) {
    if (exiting) {
        std::fprintf(stderr, "%s was called after the program began to exit\n", call);
        _exit(EXIT_FAILURE);
    }
}

// The library comes with the game, not with the program: it is not among the program's own.
template <typename Function>
Function* inLibrary(const char* name) {
    static void* const library = dlopen("libopenal.so.1", RTLD_NOW | RTLD_NOLOAD);
    return reinterpret_cast<Function*>(dlsym(library, name));
}

template <typename Function, typename... Arguments>
auto forward(const char* name, Arguments... arguments) {
    {
        const std::lock_guard lock(mutex);
        complainIfExiting(name);
    }
    return inLibrary<Function>(name)(arguments...);
}

void holdExit() {
    std::unique_lock lock(mutex);
    exiting = true;
    changed.notify_all();
    changed.wait_for(lock, longestHeldExit, [] { return openings == 0; });
}

// Registered as the program starts, long before the game's own hooks, and so run after all of them.
const struct HeldExit {
    HeldExit() { std::atexit(holdExit); }
} heldExit;

} // namespace

extern "C" {

ALCdevice* alcOpenDevice(const ALCchar* name) {
    std::unique_lock lock(mutex);
    complainIfExiting("alcOpenDevice");
    ++openings;
    changed.wait_for(lock, longestOpening, [] { return exiting; });
    complainIfExiting("alcOpenDevice");
    lock.unlock();
    ALCdevice* const device = inLibrary<decltype(alcOpenDevice)>("alcOpenDevice")(name);
    lock.lock();
    --openings;
    changed.notify_all();
    return device;
}

ALCcontext* alcCreateContext(ALCdevice* device, const ALCint* attributes) {
    return forward<decltype(alcCreateContext)>("alcCreateContext", device, attributes);
}

ALCboolean alcMakeContextCurrent(ALCcontext* context) {
    return forward<decltype(alcMakeContextCurrent)>("alcMakeContextCurrent", context);
}

void alcDestroyContext(ALCcontext* context) {
    forward<decltype(alcDestroyContext)>("alcDestroyContext", context);
}

ALCboolean alcCloseDevice(ALCdevice* device) {
    return forward<decltype(alcCloseDevice)>("alcCloseDevice", device);
}

} // extern "C"
