// Copies the scene graph.
#include "hosts/drive/tree.h"

#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/particles.h"
#include "engine/scene/skeleton.h"

#include <cstdlib>
#include <cxxabi.h>

namespace pasture::drive {
namespace {

// Empty unless the node is one of the game's own layers.
std::string classNameOf(const engine::Node& node) {
    // A node that is not a Layer, nor derived from one, gets an empty name before any demangling
    // is done.
    if (dynamic_cast<const engine::Layer*>(&node) == nullptr) {
        return {};
    }
    // The demangler hands back a buffer from malloc, so it must be released with free and not
    // delete. It gives null on failure, in which case the deleter is not run and the name below
    // becomes empty.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = demangled ? demangled.get() : "";
    // Keeps what follows the last colon, so pasture::menu::Barn gives Barn. A bare engine::Layer
    // fails the prefix test and gives an empty string.
    return name.starts_with("pasture::") ? std::string(name.substr(name.rfind(':') + 1)) : "";
}

// Label is tested within the Sprite branch because a label is a sprite too: it reports its text
// and leaves the file empty. Only a node that is none of the drawable kinds goes by its class
// name.
void describe(const engine::Node& node, TreeNode& copy) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        if (const auto* label = dynamic_cast<const engine::Label*>(sprite)) {
            copy.text = label->text();
        } else {
            copy.file = sprite->file();
        }
    } else if (const auto* skeleton = dynamic_cast<const engine::Skeleton*>(&node)) {
        copy.file = skeleton->file();
        copy.clip = skeleton->currentClip();
    } else if (const auto* particles = dynamic_cast<const engine::Particles*>(&node)) {
        copy.file = particles->file();
    } else {
        copy.className = classNameOf(node);
    }
}

// The position is given in the parent's space, so it goes through parentToWorld, while the local
// box needs the node's own transform as well. Under a parent that only shifts by (100, 50), a
// child at (10, 5) has its `at` at (110, 55). One hidden node makes `shown` false for its whole
// branch, though each descendant keeps its own `visible`.
TreeNode copyBranch(const engine::Node& node, const engine::Transform& parentToWorld, bool parentShown) {
    const engine::Transform toWorld = parentToWorld * node.toParentTransform();
    TreeNode copy{.position = node.position(),
                  .z = node.z(),
                  .scaleX = node.scale().x,
                  .scaleY = node.scale().y,
                  .rotation = node.rotation(),
                  .opacity = node.opacity(),
                  .visible = node.isVisible(),
                  .at = parentToWorld.apply(node.position()),
                  .box = toWorld.apply(node.localBox()),
                  .shown = parentShown && node.isVisible()};
    describe(node, copy);
    copy.children.reserve(node.children().size());
    for (const engine::NodeRef& child : node.children()) {
        copy.children.push_back(copyBranch(*child, toWorld, copy.shown));
    }
    return copy;
}

} // namespace

TreeNode copyTree(const engine::Node& root) {
    return copyBranch(root, {}, true);
}

// Only the first child is looked at. The result is empty for a scene without children, and also
// when that child is not one of the game's layers.
std::string sceneClassOf(const engine::Node& scene) {
    return scene.children().empty() ? "" : classNameOf(*scene.children().front());
}

} // namespace pasture::drive
