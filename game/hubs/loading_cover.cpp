// Builds the loading cover in the child's language.
#include "game/hubs/loading_cover.h"

#include "engine/scene/label.h"
#include "game/app/language.h"
#include "game/app/scene_layer.h"

namespace pasture {

// Lays a full-screen picture and a red word in the chosen language on one node, then hides it, so
// that showAt only has to reveal it and set its depth.
LoadingCover::LoadingCover() {
    placeOn(*this, "LoadingScreenIphone.png", fullScreen());
    const auto loadingLabel = make<Label>(ZunMultiLanguageString("Loading"), "Arial", 50.0F);
    placeOn(*this, loadingLabel, {.at = {512, 80}, .scale = meanScale}).setColor(red);
    setVisible(false);
}

void LoadingCover::showAt(int z) {
    setVisible(true);
    setZ(z);
}

} // namespace pasture
