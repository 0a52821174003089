// The sound step and the picture-change step.
#include "game/ui/timed_actions.h"

#include "game/app/scene_layer.h"

namespace pasture {

Action CCSoundAction::create(std::string_view file, float duration) {
    return makeAction<CCSoundAction>(file, duration);
}

void CCSoundAction::begin(Node& /*node*/) {
    // `stop` needs this id to end the effect.
    id = audio().playEffect(file);
}

void CCSoundAction::stop(Node& /*node*/) {
    audio().stopEffect(id);
}

Action CCImageChange::create(std::string_view file, float duration) {
    return makeAction<CCImageChange>(file, duration);
}

void CCImageChange::begin(Node& node) {
    // The wait and the change run on the node as an action of their own, so stopping this step
    // does not reach them.
    node.run(delay(duration()), animate({file}, 0.1F));
}

} // namespace pasture
