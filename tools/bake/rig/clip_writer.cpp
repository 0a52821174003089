// Turns films into as few straight keys as will pass for them.
#include "tools/bake/rig/clip_writer.h"

#include <cmath>

namespace bake::rig {
namespace {

using engine::Vec2;
using namespace json;

// The game turns the short way between two keys, so a wheel needs a key at least this often.
constexpr float widestTurn = 150;

// The frames to keep so that straight lines between them stay within `tolerance` of all the others.
void keepCorners(const std::vector<Vec2>& values, std::size_t first, std::size_t last, float tolerance,
                 bool isTurn, std::vector<std::size_t>& kept) {
    // The middle is where to split if no frame strays too far but the turn is too wide.
    std::size_t worst = (first + last) / 2;
    float worstError = tolerance;
    for (std::size_t frame = first + 1; frame < last; ++frame) {
        const float share = static_cast<float>(frame - first) / static_cast<float>(last - first);
        // Compares with where the line is at that same frame, not with its nearest point, so
        // timing counts too. For values 0, 5 and 4 the line is at 2 in the middle, which makes an
        // error of 3.
        const float error = distance(values[frame], values[first] + (values[last] - values[first]) * share);
        if (error > worstError) {
            worst = frame;
            worstError = error;
        }
    }
    const bool tooWide = isTurn && std::abs(values[last].x - values[first].x) > widestTurn;
    // A split needs a frame in between, which keeps `worst` strictly inside and ends the
    // recursion. An even turn of 360 degrees over frames 0 to 60 is halved to 180, still above
    // 150, and then to 90, so frames 15, 30, 45 and 60 are kept.
    if (last - first > 1 && (worstError > tolerance || tooWide)) {
        keepCorners(values, first, worst, tolerance, isTurn, kept);
        keepCorners(values, worst, last, tolerance, isTurn, kept);
    } else {
        // Only the end is added. The caller puts in the very first frame, so the list rises and
        // holds no frame twice.
        kept.push_back(last);
    }
}

enum class Timeline { Rotate, Translate, Scale };

// Holds references only, and is used up within the one statement in writeClips.
class ClipWriter {
public:
    ClipWriter(const Puppet& puppet, const Rig& rig, const Performance& performance)
        : puppet(puppet), rig(rig), rest(performance.rest), films(performance.films) {}

    [[nodiscard]] Texts clips(const SlotNames& slotNames) const {
        std::vector<Texts> bones(films.size());
        // Parts are the outer loop because boneKeys has to see all the films before it can tell
        // whether a timeline is needed. It returns one list for each film, in the order of
        // `films`, and these are dealt out to the films below.
        for (const std::size_t part : puppet.parentsFirst) {
            const Texts turns = boneKeys(part, Timeline::Rotate);
            const Texts shifts = boneKeys(part, Timeline::Translate);
            const Texts scales = boneKeys(part, Timeline::Scale);
            for (std::size_t film = 0; film < films.size(); ++film) {
                bones[film].push_back(
                    member(boneName(puppet, part),
                           object({member("rotate", turns[film]), member("translate", shifts[film]),
                                   member("scale", scales[film])})));
            }
        }
        std::vector<Texts> slots(films.size());
        for (const auto& [part, name] : slotNames) {
            const Texts looks = slotKeys(part);
            for (std::size_t film = 0; film < films.size(); ++film) {
                slots[film].push_back(member(name, object({member("attachment", looks[film])})));
            }
        }
        Texts list;
        for (std::size_t film = 0; film < films.size(); ++film) {
            // A film with several names is written out in full under each of them.
            for (const std::string& name : films[film].names) {
                list.push_back(member(name, object({member("bones", object(bones[film])),
                                                    member("slots", object(slots[film]))})));
            }
        }
        return list;
    }

private:
    // Each frame's departure from the rest pose. A turn is kept in x and never jumps by a full circle.
    [[nodiscard]] std::vector<Vec2> trace(const Film& film, std::size_t part, Timeline timeline) const {
        std::vector<Vec2> values;
        for (const Posture& frame : film.frames) {
            const PartState& now = frame[part];
            if (timeline == Timeline::Rotate) {
                // Measured from the rest posture, whose limbs are already bent, so a clip that
                // stays at rest comes out as zero.
                const float turn = (now.rotation - rest[part].rotation) * rig.shipping.handedness();
                const float before = values.empty() ? 0 : values.back().x;
                // Picks the full circle nearest to the frame before. After 170, a turn of -175
                // differs by -345, which rounds to -1 circle, and so becomes 185. Without this,
                // keepCorners would see a jump and keep needless keys. The first frame is compared
                // with 0.
                values.push_back({turn - 360 * std::round((turn - before) / 360), 0});
            } else if (timeline == Timeline::Translate) {
                values.push_back(rig.shipping.stretch(now.shift - rest[part].shift));
            } else {
                // Kept as growth less 1, so that no change is zero here as in the other timelines
                // and boneKeys can test them all alike; boneKey adds the 1 again. From 0.5 to 0.6
                // is a growth of 0.2. A rest size of zero has no ratio and counts as unchanged.
                const auto growth = [](float size, float usual) { return usual == 0 ? 0 : size / usual - 1; };
                values.push_back(
                    {growth(now.scale.x, rest[part].scale.x), growth(now.scale.y, rest[part].scale.y)});
            }
        }
        return values;
    }

    // About a third of a pixel at the size for which the page is made.
    [[nodiscard]] float toleranceOf(Timeline timeline) const {
        if (timeline == Timeline::Translate) {
            // Shifts are in units and not pixels, hence the division: at a resolution of 2 a shift
            // may be off by 0.15.
            return 0.3F / rig.resolution;
        }
        // Turns are in degrees, and scales are shares of the size at rest.
        return timeline == Timeline::Rotate ? 0.2F : 0.002F;
    }

    static std::string timeOf(const Film& film, std::size_t frame) {
        // The last frame has to land on the film's full length, so the division is by the gaps
        // between frames, one fewer than the frames. This needs at least two of them. Frame 15 of
        // 31 in half a second is at 0.25.
        const double share = static_cast<double>(frame) / static_cast<double>(film.frames.size() - 1);
        return number("time", film.seconds * share, 1000);
    }

    static std::string boneKey(const std::string& time, Timeline timeline, Vec2 value) {
        if (timeline == Timeline::Rotate) {
            return object({time, number("angle", value.x, 10)});
        }
        if (timeline == Timeline::Translate) {
            return object({time, number("x", value.x, 10, 0), number("y", value.y, 10, 0)});
        }
        return object({time, number("x", value.x + 1, 1000, 1), number("y", value.y + 1, 1000, 1)});
    }

    // For each film, the keys of one timeline: in all of them if any moves it, so that no clip inherits
    // anything from the one before. The ground's turn is keyed to the very end and gives a clip its length.
    [[nodiscard]] Texts boneKeys(std::size_t part, Timeline timeline) const {
        const bool givesLength = part == Puppet::ground && timeline == Timeline::Rotate;
        bool used = givesLength;
        Texts lists;
        for (const Film& film : films) {
            const std::vector<Vec2> values = trace(film, part, timeline);
            // Starts with frame 0, which keepCorners leaves to its caller.
            std::vector<std::size_t> kept{0};
            keepCorners(values, 0, values.size() - 1, toleranceOf(timeline), timeline == Timeline::Rotate,
                        kept);
            // Two equal keys say no more than one, so a part that holds still in a film keeps just
            // its first. The ground's turn needs its second key to mark the end.
            if (kept.size() == 2 && values.front() == values.back() && !givesLength) {
                kept.pop_back();
            }
            // A single key matters too if it differs from rest, as with a part that a clip holds
            // to one side throughout. When one film needs the timeline, the others keep their keys
            // even at rest: a still part gets one key with zero departure.
            used = used || kept.size() > 1 || values.front() != Vec2{};
            Texts keys;
            for (const std::size_t frame : kept) {
                keys.push_back(boneKey(timeOf(film, frame), timeline, values[frame]));
            }
            lists.push_back(array(keys));
        }
        // Still one entry for each film, because clips picks them by the film's index.
        return used ? lists : Texts(films.size(), "[]");
    }

    [[nodiscard]] Texts slotKeys(std::size_t part) const {
        const std::string atRest = attachmentName(puppet, rest, part);
        bool used = false;
        Texts lists;
        for (const Film& film : films) {
            Texts keys;
            std::string shown;
            for (std::size_t frame = 0; frame < film.frames.size(); ++frame) {
                // A look has no values in between, so a key is written only at the frame where the
                // name changes, and no tolerance applies.
                if (std::string name = attachmentName(puppet, film.frames[frame], part); name != shown) {
                    shown = std::move(name);
                    // One look other than the one at rest, in any film, is enough to keep the keys
                    // of all of them. If none differs, the lists are dropped below.
                    used = used || shown != atRest;
                    keys.push_back(object({timeOf(film, frame), member("name", shown)}));
                }
            }
            lists.push_back(array(keys));
        }
        return used ? lists : Texts(films.size(), "[]");
    }

    // The rest posture and the films belong to the same performance, which must outlive the writer
    // along with the puppet and the rig.
    const Puppet& puppet;
    const Rig& rig;
    const Posture& rest;
    const std::vector<Film>& films;
};

} // namespace

std::string writeClips(const Puppet& puppet, const Rig& rig, const Performance& performance,
                       const SlotNames& slotNames) {
    return object(ClipWriter(puppet, rig, performance).clips(slotNames));
}

} // namespace bake::rig
