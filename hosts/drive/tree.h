// A copy of the scene graph at one moment, for whoever drives the game to look at.
#pragma once

#include "engine/base/geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace pasture::drive {

inline constexpr engine::Rect window{0, 0, 568, 320};

struct TreeNode {
    // Each is empty where it does not apply.
    std::string className;
    std::string file;
    std::string text;
    std::string clip;

    // In the parent's space.
    engine::Vec2 position;
    int z = 0;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    int opacity = 255;
    bool visible = false;

    // In the window: the node's position, and the box around it.
    engine::Vec2 at;
    engine::Rect box;
    // Visible, as is every ancestor.
    bool shown = false;

    std::vector<TreeNode> children;

    [[nodiscard]] engine::Vec2 centre() const { return box.centre(); }
    // Whether any of it would be drawn. Something else may still cover it.
    [[nodiscard]] bool onScreen() const { return shown && opacity > 0 && box.meets(window); }
};

[[nodiscard]] TreeNode copyTree(const engine::Node& root);
// A scene goes by the class of its layer.
[[nodiscard]] std::string sceneClassOf(const engine::Node& scene);

} // namespace pasture::drive
