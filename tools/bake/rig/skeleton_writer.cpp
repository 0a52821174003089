// Turns a puppet at rest into bones, slots and skins.
#include "tools/bake/rig/skeleton_writer.h"

#include "tools/bake/rig/clip_writer.h"
#include "tools/bake/rig/page.h"
#include "tools/bake/rig/shipped_names.h"

#include <algorithm>
#include <set>

namespace bake::rig {
namespace {

using engine::Vec2;
using namespace json;

// Holds references only, so the puppet, rig and performance must outlive it. It is made for one
// call of write(), which first settles the slot names that the slots, skins and clips all share.
class Writer {
public:
    Writer(const Puppet& puppet, const Rig& rig, const Performance& performance)
        : puppet(puppet), rig(rig), performance(performance), rest(performance.rest) {}

    Result<std::string> write() {
        // Must come first: everything below except the bones reads slotNames or emptySlots.
        if (Error error = nameSlots()) {
            return Failure{*error};
        }
        // The default skin holds every look that has a picture; the others hold only what they
        // replace.
        Texts skins{member("default", object(skin()))};
        for (const SkinRecipe& recipe : rig.skins) {
            const Result<Texts> swapped = swappedLooks(recipe);
            if (!swapped) {
                return swapped.failure();
            }
            skins.push_back(member(recipe.name, object(*swapped)));
        }
        Texts bones;
        // In this order a bone's parent is always listed before the bone.
        for (const std::size_t part : puppet.parentsFirst) {
            bones.push_back(bone(part));
        }
        return object({member("bones", array(bones)), member("slots", array(slots())),
                       member("skins", object(skins)),
                       member("animations", writeClips(puppet, rig, performance, slotNames))});
    }

private:
    Error nameSlots() {
        for (std::size_t part = 0; part < puppet.parts.size(); ++part) {
            const auto drawn = [](const Look& look) { return look.image.width > 0; };
            // One drawn look is enough for a slot. Parts without any, such as the ground and the
            // root, get none here.
            if (std::ranges::any_of(puppet.parts[part].looks, drawn)) {
                slotNames[part] = boneName(puppet, part);
            }
        }
        std::set<std::size_t> renamed;
        for (const auto& [shipped, id] : rig.slots) {
            const std::optional<std::size_t> part = puppet.find(id);
            // "-" asks for a slot that ships empty, so it is tested before the lookup counts as
            // failed.
            if (id == "-") {
                // Kept apart from slotNames, which needs a part for each name.
                emptySlots.push_back(shipped);
            } else if (!part || !renamed.insert(*part).second) {
                return "the slot " + shipped + " needs a part of its own, and " + id + " is none";
            } else {
                // This also makes a slot for a part that draws nothing, if the rig names one.
                slotNames[*part] = shipped;
            }
        }
        return {};
    }

    [[nodiscard]] Vec2 restPosition(std::size_t index) const {
        const Part& part = puppet.parts[index];
        const Shipping& shipping = rig.shipping;
        // The shift sits on the ground alone, and the other bones inherit it from there.
        if (index == Puppet::ground) {
            return shipping.shift;
        }
        if (!part.locator) {
            return shipping.stretch(puppet.offsetInParent(index) + rest[index].shift);
        }
        // Takes the shipped place back to the drawing's units. With shift 10, scale 2 and a
        // mirror, an x of 30 becomes (30 - 10) / 2 = 10 and then -10, since the handedness undoes
        // itself. If the parent lies unmoved at the origin, stretching gives 20, and the ground's
        // shift makes it 30 again.
        const Vec2 shipped = (part.locator->place - shipping.shift) / shipping.scale;
        // A parent squashed flat has no inverse; the place is then used as if the parent had not
        // moved.
        const auto intoParent = placeOf(puppet, rest, part.parent).inverse().value_or(engine::Transform{});
        return shipping.stretch(intoParent.apply(Vec2{shipped.x * shipping.handedness(), shipped.y}));
    }

    [[nodiscard]] std::string bone(std::size_t index) const {
        const Part& part = puppet.parts[index];
        const Vec2 position = restPosition(index);
        // A locator's scale and rotation are taken as written, while a part's come from the rest
        // pose and its turn changes sign in a mirror: 30 degrees become -30.
        const Vec2 scale = part.locator ? Vec2{part.locator->scale, part.locator->scale} : rest[index].scale;
        const float turn =
            part.locator ? part.locator->rotation : rest[index].rotation * rig.shipping.handedness();
        return object(
            {member("name", inQuotes(boneName(puppet, index))),
             index == Puppet::ground ? "" : member("parent", inQuotes(boneName(puppet, part.parent))),
             number("x", position.x, 100, 0), number("y", position.y, 100, 0),
             number("rotation", turn, 100, 0), number("scaleX", scale.x, 1000, 1),
             number("scaleY", scale.y, 1000, 1), part.locator ? member("inheritScale", "false") : ""});
    }

    [[nodiscard]] Texts slots() const {
        Texts list;
        // The map is sorted by part, which gives the draw order. The empty slots follow after it
        // and hang on the ground with no attachment.
        for (const auto& [part, name] : slotNames) {
            list.push_back(
                object({member("name", inQuotes(name)), member("bone", inQuotes(boneName(puppet, part))),
                        member("attachment", attachmentName(puppet, rest, part))}));
        }
        for (const std::string& name : emptySlots) {
            list.push_back(object({member("name", inQuotes(name)),
                                   member("bone", inQuotes(boneName(puppet, Puppet::ground)))}));
        }
        return list;
    }

    // `standsIn` is for an entry filed under the name of another look: it then has to name its own
    // picture.
    [[nodiscard]] std::string attachment(const Part& part, const Look& look, bool standsIn = false) const {
        // The bone sits at the part's pivot, so the picture is placed from there.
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
                // A look with no picture has nothing to attach. A slot may thus end up with an
                // empty list.
                if (look.image.width > 0) {
                    attachments.push_back(member(regionName(part, look), attachment(part, look)));
                }
            }
            list.push_back(member(name, object(attachments)));
        }
        return list;
    }

    [[nodiscard]] Result<Texts> swappedLooks(const SkinRecipe& recipe) const {
        // Gathers all swaps of one part, so that its slot appears once in the skin.
        std::map<std::size_t, Texts> byPart;
        for (const LookSwap& swap : recipe.swaps) {
            // An unknown part falls back on the ground, which has no looks, so the test below
            // refuses it with the same message.
            const std::size_t index = puppet.find(swap.part).value_or(Puppet::ground);
            const Part& part = puppet.parts[index];
            const auto from = std::ranges::find(part.looks, swap.from, &Look::name);
            const auto to = std::ranges::find(part.looks, swap.to, &Look::name);
            // Requiring a slot here is also what lets the lookup by at() below succeed.
            if (from == part.looks.end() || to == part.looks.end() || !slotNames.contains(index)) {
                return Failure{"the skin " + recipe.name + " needs a part " + swap.part + " with the looks " +
                               swap.from + " and " + swap.to};
            }
            // Filed under the old look but showing the new one: for eye=open:shut, clips go on
            // asking for "open" and get the picture of "shut".
            byPart[index].push_back(member(regionName(part, *from), attachment(part, *to, true)));
        }
        Texts list;
        for (const auto& [index, attachments] : byPart) {
            list.push_back(member(slotNames.at(index), object(attachments)));
        }
        return list;
    }

    const Puppet& puppet;
    const Rig& rig;
    const Performance& performance;
    // Part of `performance`, not a copy.
    const Posture& rest;
    SlotNames slotNames;
    Texts emptySlots;
};

} // namespace

Result<std::string> writeSkeleton(const Puppet& puppet, const Rig& rig, const Performance& performance) {
    return Writer(puppet, rig, performance).write();
}

} // namespace bake::rig
