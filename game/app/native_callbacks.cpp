// The calls that come in from the Java part: advertising, the end of sharing, and the banner's height.
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "game/app/demo_class.h"
#include "game/app/design.h"
#include "game/app/globals.h"

#include <algorithm>
#include <charconv>

namespace pasture {
namespace {

void announceVideo(std::string_view message, bool available) {
    runningEngine().messageBox(message, message);
    settings().setBool("isAdColonyAdAvailable", available);
    settings().flush();
}

// The scene is squeezed to the banner's value plus one, in per cent of its height. Under a real banner it
// keeps at least half of it, and nothing may stretch it beyond the whole: a value outside is a fault of the
// Java part, which would leave the child a strip of the scene or push most of it off the screen.
constexpr int leastSceneHeight = 50;
constexpr int mostSceneHeight = 100;

// Leading blanks and a plus sign are allowed, and whatever follows the digits is ignored.
std::optional<int> parseBannerValue(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\r\f\v"), text.size()));
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int value = 0;
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
    const bool fits = value >= leastSceneHeight - 1 && value <= mostSceneHeight - 1;
    return isNumber && fits ? std::optional(value) : std::nullopt;
}

} // namespace

void isAdColonyAdAvailable() {
    announceVideo("AdColony ad Available", true);
}

void AdColonyVideoShown() {
    announceVideo("AdColony Video Compelte", false);
}

void saveShareCallback() {
    Share_is = false;
    logDebug("Sharing Done");
}

void ScaleMyView(std::string_view bannerText) {
    const std::optional<int> value = parseBannerValue(bannerText);
    if (!value) {
        logWarning("The banner value \"%.*s\" is ignored", static_cast<int>(bannerText.size()),
                   bannerText.data());
        return;
    }
    if (director().runningScene() == nullptr) {
        return;
    }
    IsScaleWithAnimation = true;
    ScalePixels = static_cast<float>(*value) + 1;
    demoClass::ScaleMyView_Global();
    logDebug("%d View Scale", *value);
}

void demoClass::ScaleMyView_Global() {
    Scene* scene = director().runningScene();
    if (scene == nullptr) {
        return;
    }
    // An earlier squeeze may not have begun to show yet, and must not outlast this one.
    scene->stopAllActions();
    scene->setAnchor(Anchor::Top);
    const float ratio = ScalePixels / 100;
    logDebug("Scale : %f", ratio);
    if (ratio != scene->scale().y) {
        scene->setScaleY(1);
        scene->run(scaleTo(0.5F, Vec2{1, ratio}));
        settings().setFloat("Scale_Ratio", ratio);
        settings().flush();
    }
}

} // namespace pasture
