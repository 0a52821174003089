// The common methods of all screens.
#include "game/app/scene_layer.h"

#include "engine/skeleton/skeleton_data.h"
#include "game/app/analytics.h"

namespace pasture {

// Applies a placement to a node and gives screens their shared helpers. The placeOn functions
// arrange a node first and then add it to its parent, which is where `z` is used, so this function
// leaves it out.
void arrange(Node& node, const Placement& placement) {
    // `at` turns into points before the offset is added: the layout centre 512, 384 becomes 240,
    // 160.
    node.setPosition(placement.at + placement.offset);
    node.setScale(placement.scale);
    node.setAnchor(placement.anchor);
    node.setRotation(placement.rotation);
    node.setOpacity(placement.opacity);
}

Sprite& placeOn(Node& parent, std::string_view file, const Placement& placement) {
    return placeOn(parent, make<Sprite>(file), placement);
}

void SceneLayer::SetTouchOffWithDuration(float seconds) {
    setTouchEnabled(false);
    // Replaces a wait still pending: 3 seconds followed at once by 1 gives touch back after 1.
    rescheduleOnce(&SceneLayer::setTouchON, seconds);
}

Skeleton& SceneLayer::placeSkeleton(std::string_view name, float loadScale, const Placement& placement) {
    return place(make<Skeleton>(name, loadScale), placement);
}

void SceneLayer::sendScreenView(std::string_view name) {
    add(make<GoogleAnalytics>()).call_google_analytics("quorvelbrightpastureplay_" + std::string(name));
}

EffectId playButtonSound() {
    return audio().playEffect("Other button.mp3");
}

void logTouch(Vec2 point) {
    logDebug("ccp(POSX*%2.0f,POSY*%2.0f)", point.x, point.y);
}

void printAllAnimationList(const Skeleton& skeleton) {
    for (const Clip& clip : skeleton.data().clips) {
        logDebug("%s", clip.name.c_str());
    }
}

} // namespace pasture
