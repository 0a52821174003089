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

// Leading blanks and a plus sign are allowed, and whatever follows the digits is ignored.
std::optional<int> parseBannerValue(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\r\f\v"), text.size()));
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int value = 0;
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
    return isNumber && value >= 0 ? std::optional(value) : std::nullopt;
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
    if (!value || director().runningScene() == nullptr) {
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
