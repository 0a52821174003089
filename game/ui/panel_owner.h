// All that the in-activity panel knows of the activity under it.
#pragma once

#include "engine/scene/node.h"

namespace pasture {

// A child of the activity's layer that hides behind the background while a picture is taken for sharing.
struct Guide {
    engine::Node* node;
    int zDuringCapture;
    int zAfterwards;
};

class PanelOwner {
public:
    // The back key: closes the activity's popup if its flag is set, and says whether it was.
    virtual bool closeOpenPopup() { return false; }
    // They get their z back in this order, so a side panel must come before its icons.
    [[nodiscard]] virtual std::vector<Guide> guides() const { return {}; }
    // What must be frozen besides the layer and its direct children.
    [[nodiscard]] virtual std::vector<engine::Node*> nestedActors() const { return {}; }
    // Such an activity is frozen while the share sheet is open.
    [[nodiscard]] virtual bool runsAgainstTheClock() const { return false; }

protected:
    ~PanelOwner() = default;
};

} // namespace pasture
