// Looks up the motions, parts and looks that a rig names.
#include "tools/bake/rig/binding.h"

#include <algorithm>

namespace bake::rig {
namespace {

// Layers of the pose and the clips have a holder of depth 0, so motions can be nested thirteen
// deep before the search gives up.
constexpr int deepestNesting = 12;
// How many places at the front of `scopes` belong to the rig itself. It must match the list in
// Binder's constructor, since bindMovement is strict below this number and lenient from it on.
constexpr std::size_t scopesOfTheRig = 2;

// The motion that holds a layer, so that one which names itself gets the motion it hides.
struct Holder {
    // Empty for the layers of the pose and the clips, which no motion holds.
    std::string name;
    std::size_t scope = 0;
    int depth = 0;
};

class Binder {
public:
    Binder(const Puppet& puppet, const Rig& rig, const std::vector<Motions>& libraries)
        : puppet(puppet), rig(rig), scopes{&rig.ownMotions, &rig.sharedMotions} {
        for (const Motions& library : libraries) {
            scopes.push_back(&library);
        }
    }

    Error bind(BoundRig& bound) const {
        if (Error error = bindLimbs(bound.limbs)) {
            return error;
        }
        if (Error error = bindLayers({}, rig.pose, bound.pose)) {
            return error;
        }
        // Bound once and then copied to the front of each clip, so these layers play before the
        // clip's own. The pose goes without them. One entry is added for each clip, in order,
        // because the animator uses the same index for the recipe and its bound layers.
        std::vector<BoundLayer> always;
        if (Error error = bindLayers({}, rig.always, always)) {
            return error;
        }
        for (const ClipRecipe& clip : rig.clips) {
            if (Error error = bindLayers({}, clip.layers, bound.clips.emplace_back(always))) {
                return error;
            }
        }
        return {};
    }

private:
    Error bindLimbs(std::vector<Limb>& limbs) const {
        for (const Reach& reach : rig.reaches) {
            const std::optional<std::size_t> upper = puppet.find(reach.upper);
            const std::optional<std::size_t> lower = puppet.find(reach.lower);
            const std::optional<std::size_t> target = puppet.find(reach.target);
            // The upper part must be the direct parent of the lower one. That test comes last
            // because it reads the lower part, which has to be found first.
            if (!upper || !lower || !target || puppet.parts[*lower].parent != *upper) {
                return "reach " + reach.upper + " needs a part, its child and a target";
            }
            limbs.push_back({.upper = *upper, .lower = *lower, .target = *target});
        }
        return {};
    }

    Error bindLayers(const Holder& holder, const std::vector<Layer>& layers,
                     std::vector<BoundLayer>& bound) const {
        for (const Layer& layer : layers) {
            // Filled in place. The reference stays valid because the calls below add to the
            // entry's own lists and not to the one it sits in. The pointer to the layer requires
            // that the rig and the libraries stay where they are.
            BoundLayer& next = bound.emplace_back(BoundLayer{.layer = &layer});
            if (Error error = layer.pick ? bindMovement(*layer.pick, holder.scope, next)
                                         : bindMotion(layer, holder, next)) {
                return error;
            }
        }
        return {};
    }

    Error bindMotion(const Layer& layer, const Holder& holder, BoundLayer& bound) const {
        // Two motions that hold each other would go round for ever, as each has a name other than
        // its holder's and is sought from the first scope again.
        if (holder.depth > deepestNesting) {
            return layer.origin + "the motion " + layer.motion + " holds itself";
        }
        // If the rig's own "walk" has a layer "walk", the search starts one scope later and finds
        // the shared or library motion of that name. Other names start at 0, so a motion of the
        // rig also replaces the one that a library's motion asks for.
        std::size_t scope = layer.motion == holder.name ? holder.scope + 1 : 0;
        while (scope < scopes.size() && !scopes[scope]->contains(layer.motion)) {
            ++scope;
        }
        if (scope == scopes.size()) {
            return layer.origin + "there is no motion " + layer.motion;
        }
        const Motion& motion = scopes[scope]->at(layer.motion);
        bound.every = motion.every;
        for (const Movement& movement : motion.movements) {
            if (Error error = bindMovement(movement, scope, bound)) {
                return error;
            }
        }
        // The scope where this motion was found goes along, both for a layer that repeats its name
        // and for how strictly names are checked.
        return bindLayers({layer.motion, scope, holder.depth + 1}, motion.layers, bound.inner);
    }

    Error bindMovement(const Movement& movement, std::size_t scope, BoundLayer& bound) const {
        // One entry for each part, so a movement whose pattern fits three parts is played three
        // times.
        for (const std::size_t part : partsNamed(movement.parts)) {
            bound.movements.push_back({.movement = &movement, .part = part});
        }
        return scope < scopesOfTheRig ? checkNames(movement) : Error{};
    }

    // A name means a locator only if no part has it.
    [[nodiscard]] std::vector<std::size_t> partsNamed(const std::vector<std::string>& patterns) const {
        // In the order of the puppet's parts, and a part that fits several patterns is listed
        // once.
        std::vector<std::size_t> found;
        for (std::size_t index = 0; index < puppet.parts.size(); ++index) {
            const Part& part = puppet.parts[index];
            const bool named = std::ranges::count(patterns, part.id) > 0 && puppet.find(part.id) == index;
            if (part.locator ? named : matchesAny(patterns, part.id)) {
                found.push_back(index);
            }
        }
        return found;
    }

    [[nodiscard]] Error checkNames(const Movement& movement) const {
        for (const std::string& pattern : movement.parts) {
            // Patterns are tried one at a time; together, a good name would hide a misspelt one
            // beside it.
            if (partsNamed({pattern}).empty()) {
                return movement.origin + "there is no part " + pattern;
            }
        }
        if (movement.channel != Channel::Show) {
            return {};
        }
        // Each list of choices needs at least one of the parts to be able to show it. The test
        // calls the same function as the animator, on a state that is thrown away.
        for (const std::vector<std::string>& choices : movement.looks) {
            const auto canShow = [&](std::size_t part) {
                PartState trial;
                return show(puppet.parts[part], choices, trial);
            };
            if (std::ranges::none_of(partsNamed(movement.parts), canShow)) {
                return movement.origin + movement.parts.front() + " has no look " + choices.front();
            }
        }
        return {};
    }

    const Puppet& puppet;
    const Rig& rig;
    std::vector<const Motions*> scopes; // in the order in which they are searched
};

} // namespace

Result<BoundRig> bindRig(const Puppet& puppet, const Rig& rig, const std::vector<Motions>& libraries) {
    // The result points into the rig and the libraries but not into the Binder, which may go at
    // the end of the statement.
    BoundRig bound;
    if (Error error = Binder(puppet, rig, libraries).bind(bound)) {
        return Failure{*error};
    }
    return bound;
}

} // namespace bake::rig
