// Layers, scenes and the base of transitions.
#include "engine/scene/layer.h"

#include "engine/scene/director.h"
#include "engine/services.h"

namespace engine {
namespace {

void fillWindow(Node& node) {
    node.setSize(director().designArea());
    // Set together with the corner placement below: a layer at (0, 0) covers the design area
    // exactly, yet scales and turns about its middle.
    node.setAnchor(Anchor::Centre);
    node.setPlacedByCorner(true);
}

} // namespace

Layer::Layer() {
    fillWindow(*this);
}

Scene::Scene() {
    fillWindow(*this);
}

Transition::Transition(float seconds, SceneRef incoming) : length(seconds), incoming(std::move(incoming)) {
    // `this->` is needed: the plain name means the parameter, which is already moved from and
    // null.
    this->incoming->setVisible(false);
}

void Transition::hideOutShowIn() {
    if (outgoing) {
        outgoing->setVisible(false);
    }
    incoming->setVisible(true);
}

} // namespace engine
