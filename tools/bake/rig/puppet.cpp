// Finds the parts of a drawing, renders each look alone and joins the parts up.
#include "tools/bake/rig/puppet.h"

#include <fnmatch.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace bake::rig {
namespace {

using engine::Vec2;

// A part as the drawing has it, before parents are looked up.
struct Cut {
    Part part;
    std::string parent;
    // Already turned to y up. Without it joinParts falls back on the middle of the ink, and for a
    // part with no ink on the parent's pivot.
    std::optional<Vec2> pivot;
    // The upper edge of the ink, y up, from the first look that has any.
    double top = 0;
};

// Commas count as blanks, so "12,30" and "12 30" both give two words, and an empty text gives
// none.
std::vector<std::string> wordsOf(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

bool isHidden(pugi::xml_node element) {
    return std::string_view(element.attribute("display").value()) == "none";
}

Error applyChanges(Drawing& drawing, const Rig& rig) {
    for (const auto& [id, attribute, value] : rig.changes) {
        if (Error error = drawing.set(id, attribute, value)) {
            return error;
        }
    }
    return rig.swaps.empty() ? Error{} : drawing.recolour(rig.swaps);
}

// Trimmed to its ink and one clear pixel all round, which keeps the edges of a turned part smooth.
Error renderLook(const Drawing& drawing, const std::string& id, Region ink, double density, Look& look) {
    // Flooring the left edge can take up to a pixel off the right margin. With ink at 10.3, 5
    // wide, and a density of 2, left is 20 - 3 = 17 and width is 10 + 6 = 16, so pixels 17 to 33
    // hold ink from 20.6 to 30.6.
    constexpr int margin = 3;
    const int left = static_cast<int>(std::floor(ink.x * density)) - margin;
    const int top = static_cast<int>(std::floor(ink.y * density)) - margin;
    const int width = static_cast<int>(std::ceil(ink.width * density)) + 2 * margin;
    const int height = static_cast<int>(std::ceil(ink.height * density)) + 2 * margin;
    // The region is worked back from whole pixels, so that its edges fall on the pixel grid and a
    // pixel is exactly 1 / density units wide.
    const Result<Image> whole =
        drawing.render({left / density, top / density, width / density, height / density}, width, height, id);
    if (!whole) {
        return whole.error();
    }
    // A picture without ink is no error: the look keeps its empty image, which later means that
    // there is nothing to ship.
    if (const PixelBox box = whole->inkBox(); box.width > 0) {
        look.image = Image(box.width + 2, box.height + 2);
        look.image.copy(*whole, box, 1, 1);
        // The clear border is even all round, so the middle of the ink box is also the middle of
        // the image. With left 17, box.x 3, a box 11 wide and a density of 2, x is (17 + 3 + 5.5)
        // / 2 = 12.75.
        look.centre = {static_cast<float>((left + box.x + box.width / 2.0) / density),
                       static_cast<float>(-(top + box.y + box.height / 2.0) / density)};
    }
    return {};
}

// Parts that are left out are measured all the same, so that skeletons of one drawing move alike.
Error cutLook(const Drawing& drawing, const Rig& rig, Cut& cut) {
    Part& part = cut.part;
    const Result<Region> ink = drawing.inkBounds(part.id);
    // The look stays in the list with an empty image, and the part stays unmeasured for the next
    // look to try.
    if (!ink || ink->width <= 0 || ink->height <= 0) {
        return {};
    }
    // A height of 0 marks a part not yet measured, so the first look with ink settles the size and
    // later looks leave it alone. Ink at y -100 and 40 high gives a pivot y of 100 - 20 = 80 and a
    // top of 100.
    if (part.height == 0) {
        part.height = ink->height;
        part.pivot = {static_cast<float>(ink->x + ink->width / 2),
                      static_cast<float>(-ink->y - ink->height / 2)};
        cut.top = -ink->y;
    }
    // `without` wins over `only`, and an empty `only` keeps everything.
    if (matchesAny(rig.without, part.id) || (!rig.only.empty() && !matchesAny(rig.only, part.id))) {
        return {};
    }
    return renderLook(drawing, part.id, *ink, rig.resolution * rig.shipping.scale, part.looks.back());
}

void setHidden(pugi::xml_node element, bool hidden) {
    // Removed first, so that hiding twice does not leave two `display` attributes.
    element.remove_attribute("display");
    if (hidden) {
        element.append_attribute("display") = "none";
    }
}

std::string lookOf(pugi::xml_node element) {
    return element.attribute("data-look").value();
}

Error cutLooks(const Drawing& drawing, pugi::xml_node group, const Rig& rig, Cut& cut) {
    const pugi::xpath_node_set choices = group.select_nodes(".//*[@data-look]");
    std::vector<std::string> names;
    std::string rest;
    for (const pugi::xpath_node& choice : choices) {
        // Several elements may share a look; they are shown and hidden together, so the name is
        // listed once.
        if (std::ranges::count(names, lookOf(choice.node())) == 0) {
            names.push_back(lookOf(choice.node()));
        }
        // The first choice that is not hidden. This has to be read before showOnly overwrites the
        // `display` attributes.
        rest = rest.empty() && !isHidden(choice.node()) ? lookOf(choice.node()) : rest;
    }
    // The nodes are handles, so this edits the document itself although `drawing` is const here.
    const auto showOnly = [&choices](const std::string& name) {
        for (const pugi::xpath_node& choice : choices) {
            setHidden(choice.node(), lookOf(choice.node()) != name);
        }
    };
    // The rest look goes first: it gives the part its size. Without one, that is what all looks share.
    std::erase(names, rest);
    // With "open" hidden and "shut" visible the order becomes shut, open. A group without choices
    // gets a single look with an empty name.
    names.insert(names.begin(), rest);
    for (const std::string& name : names) {
        showOnly(name);
        // Added before the cut, because cutLook fills in the last look of the part.
        cut.part.looks.push_back({.name = name});
        if (Error error = cutLook(drawing, rig, cut)) {
            return error;
        }
    }
    showOnly(rest);
    return {};
}

Result<Cut> cutPart(const Drawing& drawing, pugi::xml_node group, const Rig& rig) {
    // Whether the group is hidden is noted here, before it is made visible for measuring and
    // rendering.
    Cut cut{.part = {.id = group.attribute("id").value(),
                     .hidden = isHidden(group),
                     .shownWith = wordsOf(group.attribute("data-with").value())},
            .parent = group.attribute("data-parent").as_string("root")};
    if (const std::vector<std::string> pivot = wordsOf(group.attribute("data-pivot").value());
        !pivot.empty()) {
        const std::optional<float> x = parseNumber(pivot.front());
        const std::optional<float> y = parseNumber(pivot.back());
        // A single word would be both front and back, so the count is checked as well as the
        // numbers.
        if (pivot.size() != 2 || !x || !y) {
            return Failure{"the pivot of " + cut.part.id + " is not two numbers"};
        }
        cut.pivot = {*x, -*y};
    }
    setHidden(group, false);
    if (Error error = cutLooks(drawing, group, rig, cut)) {
        return Failure{cut.part.id + ": " + *error};
    }
    return cut;
}

// Only parts are drawn, so any other ink at the top of the drawing would be lost.
Error checkAllIsInParts(const Drawing& drawing) {
    constexpr std::array<std::string_view, 11> shapes{
        "circle", "ellipse", "image", "line", "path", "polygon", "polyline", "rect", "svg", "text", "use"};
    // Only direct children are looked at. Elements that are neither groups nor listed shapes pass.
    for (const pugi::xml_node element : drawing.root().children()) {
        const std::string name = element.name();
        if (name == "g" && !element.attribute("id")) {
            return "a group at the top of the drawing has no id";
        }
        if (std::ranges::count(shapes, name) > 0) {
            return "a <" + name + "> at the top of the drawing is in no part";
        }
    }
    return {};
}

Error checkLeftOut(const std::vector<Cut>& cuts, const Rig& rig) {
    for (const std::vector<std::string>* patterns : {&rig.without, &rig.only}) {
        for (const std::string& pattern : *patterns) {
            // A pattern that fits nothing is refused, so a misspelt name cannot go unnoticed.
            // Locators are not among the cuts yet and do not count.
            if (std::ranges::none_of(cuts,
                                     [&](const Cut& cut) { return matchesAny({pattern}, cut.part.id); })) {
                return "there is no part " + pattern + " to keep or leave out";
            }
        }
    }
    return {};
}

Error joinParts(const std::vector<Cut>& cuts, Puppet& puppet) {
    std::vector<bool> joined(cuts.size());
    joined[Puppet::ground] = true;
    puppet.parentsFirst = {Puppet::ground};
    // Breadth first: the list grows while it is walked, hence the index instead of an iterator.
    // Each part is joined once, to the first parent reached that bears the right id.
    for (std::size_t next = 0; next < puppet.parentsFirst.size(); ++next) {
        const std::size_t parent = puppet.parentsFirst[next];
        if (puppet.parts[parent].locator) {
            continue; // it may bear the name of a part, and carries nothing
        }
        for (std::size_t index = 0; index < cuts.size(); ++index) {
            if (!joined[index] && cuts[index].parent == puppet.parts[parent].id) {
                Part& part = puppet.parts[index];
                part.parent = parent;
                // The parent's pivot is final by now, since parents are joined before their
                // children.
                part.pivot =
                    cuts[index].pivot.value_or(part.height > 0 ? part.pivot : puppet.parts[parent].pivot);
                joined[index] = true;
                puppet.parentsFirst.push_back(index);
            }
        }
    }
    // A missing parent is looked for first, so that the message can name it.
    for (std::size_t index = 0; index < cuts.size(); ++index) {
        const Cut& cut = cuts[index];
        if (!joined[index] && !puppet.find(cut.parent)) {
            return cut.part.id + " hangs on " + cut.parent + ", which is no part";
        }
    }
    return puppet.parentsFirst.size() == cuts.size() ? Error{} : "some parts hang on each other in a ring";
}

} // namespace

std::optional<std::size_t> Puppet::find(std::string_view id) const {
    // The first match wins. Locators come last, so a part of the drawing is found before a locator
    // of the same name.
    const auto found = std::ranges::find(parts, id, &Part::id);
    return found == parts.end() ? std::nullopt : std::optional<std::size_t>(found - parts.begin());
}

Vec2 Puppet::offsetInParent(std::size_t part) const {
    return parts[part].pivot - parts[parts[part].parent].pivot;
}

bool matchesAny(const std::vector<std::string>& patterns, const std::string& id) {
    return std::ranges::any_of(
        patterns, [&id](const std::string& pattern) { return fnmatch(pattern.c_str(), id.c_str(), 0) == 0; });
}

Result<Puppet> cutPuppet(Drawing drawing, const Rig& rig) {
    if (Error error = applyChanges(drawing, rig)) {
        return Failure{*error};
    }
    if (Error error = checkAllIsInParts(drawing)) {
        return Failure{*error};
    }
    // These two must stay first and in this order, to match Puppet::ground and Puppet::root.
    std::vector<Cut> cuts{{.part = {.id = "ground"}}, {.part = {.id = "root"}, .parent = "ground"}};
    for (const pugi::xml_node group : drawing.root().children("g")) {
        Result<Cut> cut = cutPart(drawing, group, rig);
        if (!cut) {
            return cut.failure();
        }
        cuts.push_back(std::move(*cut));
    }
    if (Error error = checkLeftOut(cuts, rig)) {
        return Failure{*error};
    }
    for (const Locator& locator : rig.locators) {
        cuts.push_back({.part = {.id = locator.name, .locator = locator}, .parent = locator.part});
    }
    Puppet puppet;
    for (const Cut& cut : cuts) {
        // Parts keep the index of their cut; joinParts relies on it.
        puppet.parts.push_back(cut.part);
        // Parts that are hidden at rest do not make the puppet taller.
        puppet.height = std::max<float>(puppet.height, cut.part.hidden ? 0 : cut.top);
    }
    if (Error error = joinParts(cuts, puppet)) {
        return Failure{*error};
    }
    return puppet;
}

} // namespace bake::rig
