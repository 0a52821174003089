// Binds layers to motions and parts, then adds them up frame by frame.
#include "tools/bake/rig/animator.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

constexpr double framesPerSecond = 60;
constexpr double easeSeconds = 0.35;
constexpr int deepestNesting = 12;

struct StandIn {
    std::string_view wanted;
    std::string_view shown;
};
constexpr std::array<StandIn, 3> standIns{{{"happy", "closed"}, {"wince", "closed"}, {"oh", "open"}}};

struct BoundMovement {
    const Movement* movement = nullptr;
    std::size_t part = 0;
};

struct BoundLayer {
    const Layer* layer = nullptr;
    double every = 0;
    std::vector<BoundLayer> inner;
    std::vector<BoundMovement> movements;
};

// Where a layer stands within the clip or the round of a motion that holds it.
struct Moment {
    double time = 0; // 0 to 1
    double seconds = 0;
    double strength = 1;
    bool showsLooks = true;
};

double smooth(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

// A layer that eases one way only takes its whole window for that, and holds on the other side.
double weightOf(const Layer& layer, double time, double seconds) {
    if (layer.easesIn && layer.easesOut) {
        const double ramp = std::min(easeSeconds / seconds, 0.5);
        return smooth(time / ramp) * smooth((1 - time) / ramp);
    }
    if (layer.easesIn || layer.easesOut) {
        return smooth(layer.easesIn ? time : 1 - time);
    }
    return time >= 0 && time <= 1 ? 1 : 0;
}

bool showLook(const Part& part, std::string_view name, PartState& state) {
    const auto look = std::ranges::find(part.looks, name, &Look::name);
    if (look != part.looks.end()) {
        state.look = look - part.looks.begin();
        state.hidden = false;
    }
    return look != part.looks.end();
}

void show(const Part& part, std::span<const std::string> choices, PartState& state) {
    for (const std::string& choice : choices) {
        if (showLook(part, choice, state) || choice == "-") {
            return;
        }
        if (choice == "on" || choice == "off") {
            state.hidden = choice == "off";
            return;
        }
    }
    for (const std::string& choice : choices) {
        const auto* const standIn = std::ranges::find(standIns, choice, &StandIn::wanted);
        if (standIn != standIns.end() && showLook(part, standIn->shown, state)) {
            return;
        }
    }
}

class Animator {
public:
    Animator(const Puppet& puppet, const Rig& rig, const std::vector<Motions>& libraries)
        : puppet(puppet), rig(rig), scopes{&rig.ownMotions, &rig.sharedMotions} {
        for (const Motions& library : libraries) {
            scopes.push_back(&library);
        }
    }

    Result<Performance> perform() {
        if (Error error = bindLimbs()) {
            return Failure{*error};
        }
        std::vector<BoundLayer> pose;
        if (Error error = bind(rig.pose, pose)) {
            return Failure{*error};
        }
        std::vector<BoundLayer> always;
        if (Error error = bind(rig.always, always)) {
            return Failure{*error};
        }
        Posture posed = asDrawn(puppet);
        play(pose, {.time = 0.5, .seconds = 1}, posed);
        Performance performance{.rest = withLimbsBent(posed)};
        for (const ClipRecipe& clip : rig.clips) {
            std::vector<BoundLayer> layers = always;
            if (Error error = bind(clip.layers, layers)) {
                return Failure{*error};
            }
            performance.films.push_back(film(clip, layers, posed));
        }
        return performance;
    }

private:
    // The motion that holds a layer, so that one which names itself gets the motion it hides.
    struct Holder {
        std::string name;
        std::size_t scope = 0;
        int depth = 0;
    };

    Error bindLimbs() {
        for (const Reach& reach : rig.reaches) {
            const std::optional<std::size_t> upper = puppet.find(reach.upper);
            const std::optional<std::size_t> lower = puppet.find(reach.lower);
            const std::optional<std::size_t> target = puppet.find(reach.target);
            if (!upper || !lower || !target || puppet.parts[*lower].parent != *upper) {
                return "reach " + reach.upper + " needs a part, its child and a target";
            }
            limbs.push_back({.upper = *upper, .lower = *lower, .target = *target});
        }
        return {};
    }

    // A name means a locator only if no part has it.
    void bindParts(const Movement& movement, BoundLayer& bound) const {
        for (std::size_t index = 0; index < puppet.parts.size(); ++index) {
            const Part& part = puppet.parts[index];
            const bool named =
                std::ranges::count(movement.parts, part.id) > 0 && puppet.find(part.id) == index;
            if (part.locator ? named : matchesAny(movement.parts, part.id)) {
                bound.movements.push_back({.movement = &movement, .part = index});
            }
        }
    }

    Error bindMotion(const Layer& layer, const Holder& holder, BoundLayer& bound) const {
        if (holder.depth > deepestNesting) {
            return layer.origin + "the motion " + layer.motion + " holds itself";
        }
        for (std::size_t scope = layer.motion == holder.name ? holder.scope + 1 : 0; scope < scopes.size();
             ++scope) {
            if (const auto found = scopes[scope]->find(layer.motion); found != scopes[scope]->end()) {
                bound.every = found->second.every;
                for (const Movement& movement : found->second.movements) {
                    bindParts(movement, bound);
                }
                return bindWithin({layer.motion, scope, holder.depth + 1}, found->second.layers, bound.inner);
            }
        }
        return layer.origin + "there is no motion " + layer.motion;
    }

    Error bindWithin(const Holder& holder, const std::vector<Layer>& layers,
                     std::vector<BoundLayer>& bound) const {
        for (const Layer& layer : layers) {
            bound.push_back({.layer = &layer});
            if (layer.pick) {
                bindParts(*layer.pick, bound.back());
                if (bound.back().movements.empty() && holder.depth == 0) {
                    return layer.origin + "there is no part " + layer.pick->parts.front();
                }
            } else if (Error error = bindMotion(layer, holder, bound.back())) {
                return error;
            }
        }
        return {};
    }

    Error bind(const std::vector<Layer>& layers, std::vector<BoundLayer>& bound) const {
        return bindWithin({}, layers, bound);
    }

    [[nodiscard]] Film film(const ClipRecipe& clip, const std::vector<BoundLayer>& layers,
                            const Posture& posed) const {
        Film film{.names = clip.names, .seconds = clip.seconds};
        const int steps = static_cast<int>(std::ceil(clip.seconds * framesPerSecond));
        for (int step = 0; step <= steps; ++step) {
            Posture posture = posed;
            play(layers, {.time = static_cast<double>(step) / steps, .seconds = clip.seconds}, posture);
            film.frames.push_back(withLimbsBent(std::move(posture)));
        }
        return film;
    }

    [[nodiscard]] Posture withLimbsBent(Posture posture) const {
        for (const Limb& limb : limbs) {
            bend(puppet, limb, posture);
        }
        return posture;
    }

    void play(const std::vector<BoundLayer>& layers, const Moment& outer, Posture& posture) const {
        for (const BoundLayer& bound : layers) {
            const Layer& layer = *bound.layer;
            const double time = (outer.time - layer.from) / (layer.to - layer.from);
            const double seconds = outer.seconds * (layer.to - layer.from);
            const double weight = weightOf(layer, time, seconds);
            if (weight == 0) {
                continue;
            }
            const double fitting = bound.every > 0 ? std::max(std::round(seconds / bound.every), 1.0) : 1;
            const double rounds = layer.rounds > 0 ? layer.rounds : fitting;
            const Moment moment{.time = time >= 1 ? 1 : std::fmod(std::max(time, 0.0) * rounds, 1),
                                .seconds = seconds / rounds,
                                .strength = outer.strength * layer.strength * weight,
                                .showsLooks = outer.showsLooks && weight > 0.3};
            play(bound.inner, moment, posture);
            for (const auto& [movement, part] : bound.movements) {
                if (movement->channel != Channel::Show) {
                    const double value = movement->valueAt(moment.time, bound.every > 0);
                    move(puppet.parts[part], *movement, value, moment.strength, posture[part]);
                } else if (moment.showsLooks) {
                    show(puppet.parts[part], movement->looksAt(moment.time), posture[part]);
                }
            }
        }
    }

    [[nodiscard]] float unitOf(const Part& part, Unit unit) const {
        if (unit == Unit::Drawing) {
            return 1;
        }
        return (unit == Unit::PartPercent ? part.height : puppet.height) / 100;
    }

    // The way round that takes a part up and away from the body.
    static float liftOf(const Part& part, float ahead) {
        if (part.id.ends_with("-left")) {
            return -1;
        }
        return part.id.ends_with("-right") ? 1 : -ahead;
    }

    void move(const Part& part, const Movement& movement, float value, float strength,
              PartState& state) const {
        const float ahead = rig.facesLeft ? -1 : 1;
        const float amount = value * strength;
        const float length = amount * unitOf(part, movement.unit);
        const float factor = 1 + (value - 1) * strength;
        switch (movement.channel) {
        case Channel::Right:
            state.shift.x += length;
            break;
        case Channel::Up:
            state.shift.y += length;
            break;
        case Channel::Forward:
            state.shift.x += length * ahead;
            break;
        case Channel::Turn:
            state.rotation -= amount;
            break;
        case Channel::Pitch:
            state.rotation += amount * ahead;
            break;
        case Channel::Lift:
            state.rotation += amount * liftOf(part, ahead);
            break;
        case Channel::Scale:
            state.scale = state.scale * factor;
            break;
        case Channel::Width:
            state.scale.x *= factor;
            break;
        case Channel::Height:
            state.scale.y *= factor;
            break;
        case Channel::Show:
            break;
        }
    }

    const Puppet& puppet;
    const Rig& rig;
    std::vector<const Motions*> scopes;
    std::vector<Limb> limbs;
};

} // namespace

Result<Performance> perform(const Puppet& puppet, const Rig& rig, const std::vector<Motions>& libraries) {
    return Animator(puppet, rig, libraries).perform();
}

} // namespace bake
