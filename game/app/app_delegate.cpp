// Starts the game, and holds it still while the app is in the background.
#include "game/app/app_delegate.h"

#include "engine/engine.h"
#include "game/app/demo_class.h"
#include "game/app/design.h"
#include "game/app/globals.h"
#include "game/app/language.h"
#include "game/app/routes.h"

namespace pasture {

// Connects the Java part before launch, so that the language code and the other calls made there
// can reach it. Launch then resets the shared state, settles the language and cuts to the splash
// scene; the background and foreground methods stop and restart animation and sound as a pair.
AppDelegate::AppDelegate(Engine& engine, JavaPart& javaPart) : engine(engine) {
    demoClass::connect(&javaPart);
}

AppDelegate::~AppDelegate() {
    // The scenes end while the Java part is still connected, so a call made on their way out can
    // reach it.
    engine.director.endScenes();
    demoClass::connect(nullptr);
}

bool AppDelegate::applicationDidFinishLaunching() {
    resetGlobals();
    engine.director.setDesignArea(windowSize);

    // Must follow resetGlobals, which would overwrite LanguageID with 10.
    refreshLanguage();
    demoClass::My_LanguageCodeIs(LanguageID);

    engine.settings.setFloat("Scale_Ratio", 1);
    engine.settings.setBool("Ad_Gravity_Bottom", true);
    engine.settings.flush();

    routes::cutTo(routes::splash);
    demoClass::Initialize_AdmobBanner();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine.director.stopAnimation();
    engine.audio.pauseMusic();
    engine.audio.pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    engine.director.startAnimation();
    engine.audio.resumeMusic();
    engine.audio.resumeAllEffects();
}

} // namespace pasture
