// Shows the splash picture and moves on to the title.
#include "game/ui/splash_screen.h"

#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/app/routes.h"

namespace pasture {

void SplashScreen::init() {
    isMainScreen = false;
    demoClass::ZUNPromotion_HideMoreButton();
    demoClass::ZUNPromotion_ShowHomeScreenPopup(false);
    place("Splash_iphone5_Landscape@ratina.png", {.at = layoutCentre, .scale = axisScale * 1.25F});
    centreLayoutBox();
    scheduleOnce(&SplashScreen::RunMyScene, 0.5F);
}

void SplashScreen::RunMyScene() {
    routes::cutTo(routes::title);
}

} // namespace pasture
