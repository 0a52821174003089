// Adds up the layers of each clip, frame by frame.
#include "tools/bake/rig/animator.h"

#include "tools/bake/rig/binding.h"

#include <algorithm>
#include <cmath>

namespace bake::rig {
namespace {

constexpr double framesPerSecond = 60;
constexpr double easeSeconds = 0.35;

// Where a layer stands within the clip or the round of a motion that holds it.
struct Moment {
    double time = 0; // 0 to 1
    double seconds = 0;
    double strength = 1;
    bool showsLooks = true;
};

// An S-curve that is level at both ends: 0.25 gives 0.15625 and 0.5 gives 0.5. The clamp lets
// callers pass times outside the window, which come out as 0 or 1.
double smooth(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

// A layer that eases one way only takes its whole window for that, and holds on the other side.
double weightOf(const Layer& layer, double time, double seconds) {
    if (layer.easesIn && layer.easesOut) {
        // A window of 2 seconds has ramps of 0.175, so the layer is at full strength from 0.175 to
        // 0.825. In one of 0.5 seconds the ramp would be 0.7 and is cut to 0.5, so the two meet in
        // the middle. Outside the window one factor is 0.
        const double ramp = std::min(easeSeconds / seconds, 0.5);
        return smooth(time / ramp) * smooth((1 - time) / ramp);
    }
    if (layer.easesIn || layer.easesOut) {
        return smooth(layer.easesIn ? time : 1 - time);
    }
    return time >= 0 && time <= 1 ? 1 : 0;
}

// Keeps references only, so the puppet, the rig and the bound rig must outlive it.
class Animator {
public:
    Animator(const Puppet& puppet, const Rig& rig, const BoundRig& bound)
        : puppet(puppet), rig(rig), boundRig(bound) {}

    [[nodiscard]] Performance perform() const {
        Posture posed = asDrawn(puppet);
        // The pose is a single instant in the middle of one second. A layer that spans it all and
        // eases both ways is past its ramp of 0.35 and counts in full, while one that eases one
        // way counts half.
        play(boundRig.pose, {.time = 0.5, .seconds = 1}, posed);
        // Bends a copy. The clips build on the unbent pose and bend their limbs themselves once
        // their layers are in.
        Performance performance{.rest = withLimbsBent(posed)};
        for (std::size_t clip = 0; clip < rig.clips.size(); ++clip) {
            performance.films.push_back(film(rig.clips[clip], boundRig.clips[clip], posed));
        }
        return performance;
    }

private:
    [[nodiscard]] Film film(const ClipRecipe& clip, const std::vector<BoundLayer>& layers,
                            const Posture& posed) const {
        Film film{.names = clip.names, .seconds = clip.seconds};
        // Rounding up keeps the frames at most a sixtieth of a second apart and puts the last one
        // exactly on the end: 0.51 seconds make 31 steps and 32 frames. The clip must last longer
        // than 0, because the time is divided by the steps.
        const int steps = static_cast<int>(std::ceil(clip.seconds * framesPerSecond));
        for (int step = 0; step <= steps; ++step) {
            // Each frame starts from the pose and not from the frame before, so movements do not
            // pile up.
            Posture posture = posed;
            play(layers, {.time = static_cast<double>(step) / steps, .seconds = clip.seconds}, posture);
            film.frames.push_back(withLimbsBent(std::move(posture)));
        }
        return film;
    }

    [[nodiscard]] Posture withLimbsBent(Posture posture) const {
        for (const Limb& limb : boundRig.limbs) {
            bend(puppet, limb, posture);
        }
        return posture;
    }

    // Adds the layers to the posture in order and calls itself for the layers within a motion,
    // whose time runs from 0 to 1 in each round.
    void play(const std::vector<BoundLayer>& layers, const Moment& outer, Posture& posture) const {
        for (const BoundLayer& bound : layers) {
            const Layer& layer = *bound.layer;
            // The share of the layer's own window, below 0 before it and above 1 after it. With a
            // window from 0.25 to 0.75, an outer time of 0.5 gives 0.5.
            const double time = (outer.time - layer.from) / (layer.to - layer.from);
            const double seconds = outer.seconds * (layer.to - layer.from);
            const double weight = weightOf(layer, time, seconds);
            if (weight == 0) {
                continue;
            }
            // Fits a whole number of rounds into the window, so that the last one is not cut
            // short: 2 seconds with a round every 0.6 make 3.33, so 3 rounds of 0.667 seconds. A
            // count given by the layer goes first.
            const double fitting = bound.every > 0 ? std::max(std::round(seconds / bound.every), 1.0) : 1;
            const double rounds = layer.rounds > 0 ? layer.rounds : fitting;
            // With 3 rounds, time 0.4 becomes 1.2 and so 0.2 of the second round. A time past the
            // end is pinned to 1, as fmod would wrap it to 0 and a layer that holds would jump
            // back to its start. Strengths multiply on the way down; a look cannot be shown in
            // part, so it needs a weight above 0.3 at each level.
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
        // One hundredth of the chosen height, so 5 percent of a puppet 400 high is 20 units of the
        // drawing.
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
        // Scales blend from 1 towards the value, so 1.5 at strength 0.5 gives 1.25 and strength 0
        // changes nothing. Shifts and turns of several layers add up, while their scales multiply.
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
            // A turn ignores the way the rig faces, whereas a pitch changes sign with it.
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
        // Looks are handled in play and do not come here; the case keeps the switch complete.
        case Channel::Show:
            break;
        }
    }

    const Puppet& puppet;
    const Rig& rig;
    const BoundRig& boundRig;
};

} // namespace

Result<Performance> perform(const Puppet& puppet, const Rig& rig, const std::vector<Motions>& libraries) {
    const Result<BoundRig> bound = bindRig(puppet, rig, libraries);
    if (!bound) {
        return bound.failure();
    }
    return Animator(puppet, rig, *bound).perform();
}

} // namespace bake::rig
