// Turns postures into bones and slots, and films into as few straight keys as will pass for them.
#include "tools/bake/rig/skeleton_writer.h"

#include "tools/bake/rig/page.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace bake {
namespace {

using engine::Vec2;
using Texts = std::vector<std::string>;

// The game turns the short way between two keys, so a wheel needs a key at least this often.
constexpr float widestTurn = 150;

std::string inQuotes(std::string_view text) {
    std::string result = "\"";
    for (const char letter : text) {
        result += letter == '"' || letter == '\\' ? "\\" : "";
        result += letter;
    }
    return result + '"';
}

std::string joined(const Texts& items) {
    std::string text;
    for (const std::string& item : items) {
        text += text.empty() || item.empty() ? item : ',' + item;
    }
    return text;
}

std::string object(const Texts& members) {
    return '{' + joined(members) + '}';
}

std::string array(const Texts& items) {
    return '[' + joined(items) + ']';
}

// Members that would say nothing come out empty and are dropped by `joined`.
std::string member(std::string_view name, const std::string& value) {
    return value == "{}" || value == "[]" ? "" : inQuotes(name) + ':' + value;
}

std::string number(std::string_view name, double value, double steps, std::optional<double> usual = {}) {
    const double rounded = std::round(value * steps) / steps;
    return rounded == usual ? "" : member(name, formatNumber(rounded));
}

// The frames to keep so that straight lines between them stay within `tolerance` of all the others.
void keepCorners(const std::vector<Vec2>& values, std::size_t first, std::size_t last, float tolerance,
                 bool isTurn, std::vector<std::size_t>& kept) {
    std::size_t worst = (first + last) / 2;
    float worstError = tolerance;
    for (std::size_t frame = first + 1; frame < last; ++frame) {
        const float share = static_cast<float>(frame - first) / static_cast<float>(last - first);
        const float error = distance(values[frame], values[first] + (values[last] - values[first]) * share);
        if (error > worstError) {
            worst = frame;
            worstError = error;
        }
    }
    const bool tooWide = isTurn && std::abs(values[last].x - values[first].x) > widestTurn;
    if (last - first > 1 && (worstError > tolerance || tooWide)) {
        keepCorners(values, first, worst, tolerance, isTurn, kept);
        keepCorners(values, worst, last, tolerance, isTurn, kept);
    } else {
        kept.push_back(last);
    }
}

enum class Timeline { Rotate, Translate, Scale };

class Writer {
public:
    Writer(const Puppet& puppet, const Rig& rig, const Performance& performance)
        : puppet(puppet), rig(rig), rest(performance.rest), films(performance.films) {}

    Result<std::string> write() {
        if (Error error = nameSlots()) {
            return Failure{*error};
        }
        Texts skins{member("default", object(skin()))};
        for (const SkinRecipe& recipe : rig.skins) {
            const Result<Texts> swapped = swappedLooks(recipe);
            if (!swapped) {
                return swapped.failure();
            }
            skins.push_back(member(recipe.name, object(*swapped)));
        }
        Texts bones;
        for (const std::size_t part : puppet.parentsFirst) {
            bones.push_back(bone(part));
        }
        return object({member("bones", array(bones)), member("slots", array(slots())),
                       member("skins", object(skins)), member("animations", object(clips()))});
    }

private:
    Error nameSlots() {
        for (std::size_t part = 0; part < puppet.parts.size(); ++part) {
            const auto drawn = [](const Look& look) { return look.image.width > 0; };
            if (std::ranges::any_of(puppet.parts[part].looks, drawn)) {
                slotNames[part] = boneName(part);
            }
        }
        std::set<std::size_t> renamed;
        for (const auto& [shipped, id] : rig.slots) {
            const std::optional<std::size_t> part = puppet.find(id);
            if (id == "-") {
                emptySlots.push_back(shipped);
            } else if (!part || !renamed.insert(*part).second) {
                return "the slot " + shipped + " needs a part of its own, and " + id + " is none";
            } else {
                slotNames[*part] = shipped;
            }
        }
        return {};
    }

    // The mark keeps parts apart from the names that scenes ask for, such as "body".
    [[nodiscard]] std::string boneName(std::size_t part) const {
        return (puppet.parts[part].locator ? "" : "_") + puppet.parts[part].id;
    }

    [[nodiscard]] Vec2 restPosition(std::size_t index) const {
        const Part& part = puppet.parts[index];
        const Shipping& shipping = rig.shipping;
        if (index == Puppet::ground) {
            return shipping.shift;
        }
        if (!part.locator) {
            return shipping.stretch(puppet.offsetInParent(index) + rest[index].shift);
        }
        const Vec2 shipped = (part.locator->place - shipping.shift) / shipping.scale;
        const auto intoParent = placeOf(puppet, rest, part.parent).inverse().value_or(engine::Transform{});
        return shipping.stretch(intoParent.apply(Vec2{shipped.x * shipping.handedness(), shipped.y}));
    }

    [[nodiscard]] std::string bone(std::size_t index) const {
        const Part& part = puppet.parts[index];
        const Vec2 position = restPosition(index);
        const Vec2 scale = part.locator ? Vec2{part.locator->scale, part.locator->scale} : rest[index].scale;
        const float turn =
            part.locator ? part.locator->rotation : rest[index].rotation * rig.shipping.handedness();
        return object({member("name", inQuotes(boneName(index))),
                       index == Puppet::ground ? "" : member("parent", inQuotes(boneName(part.parent))),
                       number("x", position.x, 100, 0), number("y", position.y, 100, 0),
                       number("rotation", turn, 100, 0), number("scaleX", scale.x, 1000, 1),
                       number("scaleY", scale.y, 1000, 1),
                       part.locator ? member("inheritScale", "false") : ""});
    }

    [[nodiscard]] std::string attachmentName(const Posture& posture, std::size_t index) const {
        const std::optional<std::size_t> look = visibleLook(puppet, posture, index);
        return look ? inQuotes(regionName(puppet.parts[index], puppet.parts[index].looks[*look])) : "null";
    }

    [[nodiscard]] Texts slots() const {
        Texts list;
        for (const auto& [part, name] : slotNames) {
            list.push_back(object({member("name", inQuotes(name)), member("bone", inQuotes(boneName(part))),
                                   member("attachment", attachmentName(rest, part))}));
        }
        for (const std::string& name : emptySlots) {
            list.push_back(
                object({member("name", inQuotes(name)), member("bone", inQuotes(boneName(Puppet::ground)))}));
        }
        return list;
    }

    [[nodiscard]] std::string attachment(const Part& part, const Look& look, bool standsIn = false) const {
        const Vec2 centre = rig.shipping.stretch(look.centre - part.pivot);
        return object({standsIn ? member("name", inQuotes(regionName(part, look))) : "",
                       number("x", centre.x, 100, 0), number("y", centre.y, 100, 0),
                       number("scaleX", rig.shipping.handedness(), 1, 1),
                       number("width", look.image.width / double{rig.resolution}, 100),
                       number("height", look.image.height / double{rig.resolution}, 100)});
    }

    [[nodiscard]] Texts skin() const {
        Texts list;
        for (const auto& [index, name] : slotNames) {
            const Part& part = puppet.parts[index];
            Texts attachments;
            for (const Look& look : part.looks) {
                if (look.image.width > 0) {
                    attachments.push_back(member(regionName(part, look), attachment(part, look)));
                }
            }
            list.push_back(member(name, object(attachments)));
        }
        return list;
    }

    [[nodiscard]] Result<Texts> swappedLooks(const SkinRecipe& recipe) const {
        std::map<std::size_t, Texts> byPart;
        for (const LookSwap& swap : recipe.swaps) {
            const std::size_t index = puppet.find(swap.part).value_or(Puppet::ground);
            const Part& part = puppet.parts[index];
            const auto from = std::ranges::find(part.looks, swap.from, &Look::name);
            const auto to = std::ranges::find(part.looks, swap.to, &Look::name);
            if (from == part.looks.end() || to == part.looks.end() || !slotNames.contains(index)) {
                return Failure{"the skin " + recipe.name + " needs a part " + swap.part + " with the looks " +
                               swap.from + " and " + swap.to};
            }
            byPart[index].push_back(member(regionName(part, *from), attachment(part, *to, true)));
        }
        Texts list;
        for (const auto& [index, attachments] : byPart) {
            list.push_back(member(slotNames.at(index), object(attachments)));
        }
        return list;
    }

    // Each frame's departure from the rest pose. A turn is kept in x and never jumps by a full circle.
    [[nodiscard]] std::vector<Vec2> trace(const Film& film, std::size_t part, Timeline timeline) const {
        std::vector<Vec2> values;
        for (const Posture& frame : film.frames) {
            const PartState& now = frame[part];
            if (timeline == Timeline::Rotate) {
                const float turn = (now.rotation - rest[part].rotation) * rig.shipping.handedness();
                const float before = values.empty() ? 0 : values.back().x;
                values.push_back({turn - 360 * std::round((turn - before) / 360), 0});
            } else if (timeline == Timeline::Translate) {
                values.push_back(rig.shipping.stretch(now.shift - rest[part].shift));
            } else {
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
            return 0.3F / rig.resolution;
        }
        return timeline == Timeline::Rotate ? 0.2F : 0.002F;
    }

    static std::string timeOf(const Film& film, std::size_t frame) {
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
            std::vector<std::size_t> kept{0};
            keepCorners(values, 0, values.size() - 1, toleranceOf(timeline), timeline == Timeline::Rotate,
                        kept);
            if (kept.size() == 2 && values.front() == values.back() && !givesLength) {
                kept.pop_back();
            }
            used = used || kept.size() > 1 || values.front() != Vec2{};
            Texts keys;
            for (const std::size_t frame : kept) {
                keys.push_back(boneKey(timeOf(film, frame), timeline, values[frame]));
            }
            lists.push_back(array(keys));
        }
        return used ? lists : Texts(films.size(), "[]");
    }

    [[nodiscard]] Texts slotKeys(std::size_t part) const {
        const std::string atRest = attachmentName(rest, part);
        bool used = false;
        Texts lists;
        for (const Film& film : films) {
            Texts keys;
            std::string shown;
            for (std::size_t frame = 0; frame < film.frames.size(); ++frame) {
                if (std::string name = attachmentName(film.frames[frame], part); name != shown) {
                    shown = std::move(name);
                    used = used || shown != atRest;
                    keys.push_back(object({timeOf(film, frame), member("name", shown)}));
                }
            }
            lists.push_back(array(keys));
        }
        return used ? lists : Texts(films.size(), "[]");
    }

    [[nodiscard]] Texts clips() const {
        std::vector<Texts> bones(films.size());
        for (const std::size_t part : puppet.parentsFirst) {
            const Texts turns = boneKeys(part, Timeline::Rotate);
            const Texts shifts = boneKeys(part, Timeline::Translate);
            const Texts scales = boneKeys(part, Timeline::Scale);
            for (std::size_t film = 0; film < films.size(); ++film) {
                bones[film].push_back(member(
                    boneName(part), object({member("rotate", turns[film]), member("translate", shifts[film]),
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
            for (const std::string& name : films[film].names) {
                list.push_back(member(name, object({member("bones", object(bones[film])),
                                                    member("slots", object(slots[film]))})));
            }
        }
        return list;
    }

    const Puppet& puppet;
    const Rig& rig;
    const Posture& rest;
    const std::vector<Film>& films;
    std::map<std::size_t, std::string> slotNames; // by part, which is also the draw order
    Texts emptySlots;
};

} // namespace

Result<std::string> writeSkeleton(const Puppet& puppet, const Rig& rig, const Performance& performance) {
    return Writer(puppet, rig, performance).write();
}

} // namespace bake
