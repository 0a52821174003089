// The library's entry points. All but the load hook are static native methods, called on the rendering
// thread. Whatever arrives before the first `nativeInit` has no game to act on and is dropped.
#include "game/app/demo_class.h"
#include "hosts/common/running_game.h"
#include "hosts/jni/java_classes.h"
#include "hosts/jni/real_java_part.h"

#include <algorithm>

namespace {

using namespace pasture;

jni::RealJavaPart javaPart;
std::string assetFolder = "assets";
std::string dataFolder = ".";
engine::PixelSize surface;
// Never destroyed: the rendering thread may still be in a frame when the process exits.
RunningGame* game = nullptr;

void showMessageBox(std::string_view text, std::string_view title) {
    javaPart.call({JavaClass::PlatformHelper, "showMessageBox", {std::string(text), std::string(title)}});
}

void launch() {
    game = new RunningGame({.assetFolder = assetFolder,
                            .dataFolder = dataFolder,
                            .seed = freshSeed(),
                            .audioOutput = engine::Audio::Output::Device,
                            .network = engine::HttpClient::Mode::Online,
                            .needGlContext = [] { return true; },
                            .showMessageBox = showMessageBox},
                           javaPart);
    game->launch();
}

void resize(jint width, jint height) {
    surface = {std::max(width, 1), std::max(height, 1)};
}

// Java counts the surface's pixels from its top-left corner.
engine::Vec2 touchPoint(jfloat x, jfloat y) {
    return game->toDesignArea(
        {x / static_cast<float>(surface.width), 1 - y / static_cast<float>(surface.height)});
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    javaPart.attach(vm);
    return JNI_VERSION_1_4;
}

// --- The renderer's class

// Before the first `nativeInit`: the unpacked asset folder, and a writable one.
JNIEXPORT void RENDERER_NATIVE(nativeSetFolders)(JNIEnv* env, jclass, jstring assets, jstring data) {
    assetFolder = jni::toText(env, assets);
    dataFolder = jni::toText(env, data);
}

// Each time a GL context has been made.
JNIEXPORT void RENDERER_NATIVE(nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    resize(width, height);
    if (game == nullptr) {
        launch();
    } else {
        game->engine.glContextRebuilt();
    }
}

JNIEXPORT void RENDERER_NATIVE(nativeResize)(JNIEnv*, jclass, jint width, jint height) {
    resize(width, height);
}

JNIEXPORT void RENDERER_NATIVE(nativeRender)(JNIEnv*, jclass) {
    if (game != nullptr) {
        game->engine.catchUp(steadySeconds());
        game->engine.draw(surface);
    }
}

JNIEXPORT void RENDERER_NATIVE(nativeTouchDown)(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    if (game != nullptr) {
        game->input().touchDown(touchPoint(x, y), finger);
    }
}

JNIEXPORT void RENDERER_NATIVE(nativeTouchMove)(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    if (game != nullptr) {
        game->input().touchMove(touchPoint(x, y), finger);
    }
}

JNIEXPORT void RENDERER_NATIVE(nativeTouchUp)(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    if (game != nullptr) {
        game->input().touchUp(touchPoint(x, y), finger);
    }
}

JNIEXPORT void RENDERER_NATIVE(nativeTouchCancel)(JNIEnv*, jclass) {
    if (game != nullptr) {
        game->input().touchCancel();
    }
}

JNIEXPORT void RENDERER_NATIVE(nativeBackKey)(JNIEnv*, jclass) {
    if (game != nullptr) {
        game->input().backKey();
    }
}

// The Java part pauses and resumes its own song player along with these two.
JNIEXPORT void RENDERER_NATIVE(nativePause)(JNIEnv*, jclass) {
    if (game != nullptr) {
        game->enterBackground();
    }
}

JNIEXPORT void RENDERER_NATIVE(nativeResume)(JNIEnv*, jclass) {
    if (game != nullptr) {
        game->enterForeground();
    }
}

// --- The sharing bridge's class

JNIEXPORT void SHARING_BRIDGE_NATIVE(isAdColonyAdAvailable)(JNIEnv*, jclass) {
    if (game != nullptr) {
        isAdColonyAdAvailable();
    }
}

JNIEXPORT void SHARING_BRIDGE_NATIVE(AdColonyVideoShown)(JNIEnv*, jclass) {
    if (game != nullptr) {
        AdColonyVideoShown();
    }
}

JNIEXPORT void SHARING_BRIDGE_NATIVE(saveShareCallback)(JNIEnv*, jclass) {
    if (game != nullptr) {
        saveShareCallback();
    }
}

JNIEXPORT void SHARING_BRIDGE_NATIVE(ScaleMyView)(JNIEnv* env, jclass, jstring bannerText) {
    if (game != nullptr) {
        ScaleMyView(jni::toText(env, bannerText));
    }
}

} // extern "C"
