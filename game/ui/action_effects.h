// Ready-made entries, exits and wiggles for any node.
#pragma once

#include "engine/scene/node.h"

namespace pasture {

enum class ActionEffects {
    EntryFromTop,
    EntryFromBottom,
    EntryFromLeft,
    EntryFromRight,
    ExitToTop,
    ExitToBottom,
    ExitToLeft,
    ExitToRight,
    PopSmall,
    PopBig,
    Shake,
    Jelly,
};

class CCActionEffects {
public:
    CCActionEffects() = delete;

    // An entry ends, and an exit starts, where the node stands now. Only `Shake` stops its other actions.
    static void CCEntryAction(engine::Node& node, float duration, float wait, ActionEffects kind);
    static void CCEntryAction(engine::Node& node, float duration, ActionEffects kind) {
        CCEntryAction(node, duration, 0, kind);
    }
    static void CCEntryAction(engine::Node& node, ActionEffects kind) { CCEntryAction(node, 0, 0, kind); }
};

} // namespace pasture
