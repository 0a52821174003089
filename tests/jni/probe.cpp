// The native methods of the tests' Probe class.
#include "engine/engine.h"
#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "hosts/headless/gl_context.h"
#include "tests/support/input_recorder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <jni.h>
#include <string>
#include <thread>
#include <unistd.h>

// Gives the Java tests native entry points into the running game: to swap and read the GL context,
// call the host operations, share, record input, count foreground notices and crash at exit. The
// methods share the variables below, so their order counts: replaceGlContext() has to come before
// pixels(), and recordInput() before recordedInput(), as both pointers start out null. The macro
// builds the exported names, which must match the package, class and method on the Java side for
// the VM to find them.
#define PROBE_NATIVE(method) Java_com_quorvel_pasture_Probe_##method

namespace {

using namespace pasture;

GlContext* context = nullptr;
const test::InputRecorder* recorder = nullptr;
int foregroundNotices = 0;

} // namespace

extern "C" {

JNIEXPORT void PROBE_NATIVE(replaceGlContext)(JNIEnv*, jclass, jint width, jint height) {
    // The old context is gone before the new one is created. release() hands ownership to the bare
    // pointer, so this delete is what frees it; on the first call it meets null and does nothing.
    delete context;
    context = GlContext::create({width, height}).release();
}

JNIEXPORT jbyteArray PROBE_NATIVE(pixels)(JNIEnv* env, jclass) {
    const std::vector<std::uint8_t> pixels = context->readPixels();
    const auto size = static_cast<jsize>(pixels.size());
    jbyteArray array = env->NewByteArray(size);
    env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(pixels.data()));
    return array;
}

JNIEXPORT jfloat PROBE_NATIVE(callEveryOperation)(JNIEnv*, jclass) {
    demoClass::ZUNPromotion_ShowMoreButton();
    demoClass::ZUNPromotion_HideMoreButton();
    demoClass::ZUNPromotion_ShowHomeScreenPopup(true);
    demoClass::ZUNPromotion_ShowHomeScreenPopup(false);
    demoClass::getInstance();
    demoClass::My_LanguageCodeIs(19);
    demoClass::ShowFullScreenAd();
    demoClass::startSound("song.mp3", 0.5F, true);
    demoClass::changeVolume("song.mp3", 0.25F);
    // Asked between start and stop, while the song should be known to the Java side; the answer
    // goes back to the test.
    const float position = demoClass::GetSoundDuration("song.mp3");
    demoClass::stopSound("song.mp3");
    return position;
}

JNIEXPORT jboolean PROBE_NATIVE(share)(JNIEnv*, jclass) {
    Share_is = demoClass::Open_Share_Sheet();
    return static_cast<jboolean>(Share_is);
}

JNIEXPORT jboolean PROBE_NATIVE(isSharing)(JNIEnv*, jclass) {
    return static_cast<jboolean>(Share_is);
}

JNIEXPORT void PROBE_NATIVE(recordInput)(JNIEnv*, jclass) {
    // Keeps no share in the recorder: the scene on show holds it, so the notes have to be read
    // while that scene is still up.
    recorder = test::InputRecorder::show().get();
}

JNIEXPORT jstring PROBE_NATIVE(recordedInput)(JNIEnv* env, jclass) {
    return env->NewStringUTF(recorder->notes.c_str());
}

JNIEXPORT void PROBE_NATIVE(countForegroundNotices)(JNIEnv*, jclass) {
    engine::runningEngine().notifications.observe("event_come_to_foreground", [] { ++foregroundNotices; });
}

JNIEXPORT jint PROBE_NATIVE(foregroundNotices)(JNIEnv*, jclass) {
    return foregroundNotices;
}

// A thread crashes as the program ends. The VM tells of it, and then leaves a mark named after the process;
// the program ends the moment it sees the mark, before the VM can abort it, and so with status 0.
JNIEXPORT void PROBE_NATIVE(crashAsTheProgramEnds)(JNIEnv*, jclass) {
    std::atexit([] {
        // Detached because nothing joins it: the crash happens on this thread while the exiting
        // one waits below.
        std::thread([] { std::raise(SIGSEGV); }).detach();
        constexpr auto longestReport = std::chrono::seconds(10);
        const auto givenUp = std::chrono::steady_clock::now() + longestReport;
        const std::string mark = "crash-reported-" + std::to_string(getpid());
        // Looks every 10 milliseconds, and gives up after 10 seconds so that a missing report
        // cannot hang the exit.
        while (!std::filesystem::exists(mark) && std::chrono::steady_clock::now() < givenUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::filesystem::remove(mark);
    });
}

} // extern "C"
