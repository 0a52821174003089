// Cuts an element out of its sheet, together with all it refers to.
//
// librsvg draws nothing for a broken reference, or for one into another folder, and reports success. So
// references are followed here, and it only ever sees documents that are complete.
#include "tools/bake/svg/elements.h"
#include "tools/bake/svg/shelf.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>

namespace bake {
namespace {

// Builds a self-contained drawing from one element of a sheet. SvgLibrary::extract finds the
// element on the shelf and hands it to an Extraction, which copies it and then works through a
// queue of wanted elements, putting each into the drawing's definitions. Adopting a copy renames
// its ids and references and queues the targets of those references, until nothing new is wanted.
// Colour swaps and overrides come last, when all copies are in place. An artboard, an svg directly
// below the sheet's outermost one, is defined as a symbol.
bool isArtboard(pugi::xml_node element) {
    return isNamed(element, "svg") && isNamed(element.parent(), "svg") &&
           element.parent().parent() == element.root();
}

// Where "file#id" or "#id" stands in an attribute's value.
struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
};

// An href is a reference as a whole, so it is found once, from 0, and embedded data is passed
// over. In other attributes the next url( counts: in url('#glow') the span starts at 5, past the
// quote, and is 5 long.
std::optional<Span> findReference(pugi::xml_attribute attribute, std::string_view value, std::size_t from) {
    if (const std::string_view name = attribute.name(); name == "href" || name == "xlink:href") {
        return from == 0 && !value.starts_with("data:") ? std::optional(Span{0, value.size()}) : std::nullopt;
    }
    constexpr std::string_view opening = "url(";
    const std::size_t url = value.find(opening, from);
    // Adding to npos would wrap round to 3 and search a value that has no url( at all. Passed on
    // as npos, it makes the next search fail too.
    const std::size_t start = url == value.npos ? url : value.find_first_not_of("'\" ", url + opening.size());
    const std::size_t end = value.find_first_of("'\")", start);
    return end == value.npos ? std::nullopt : std::optional(Span{start, end - start});
}

// Builds one drawing.
class Extraction {
public:
    Extraction(Shelf& shelf, Element subject) : shelf(shelf), subject(subject) {
        // With no prefix for the subject's own sheet, its ids stay as written, and changes can
        // name them so.
        prefixes[subject.sheet] = "";
    }

    Result<Drawing> run(Changes changes) {
        copySubject();
        adopt(drawing.root(), subject);
        pugi::xml_node definitions = drawing.root().append_child("defs");
        // A whole sheet brings its styles along among its children. For a smaller subject they are
        // queued here, since prefixOf queues them only for other sheets.
        if (subject.node != subject.sheet->drawing.root()) {
            wantStyles(*subject.sheet);
        }
        // This must come before the loop, which copies what the new values refer to.
        for (Override& change : changes.overrides) {
            followReferences(change);
        }
        while (!wanted.empty() && !error) {
            const Element next = wanted.front();
            wanted.pop_front();
            // Elements that refer to each other in a circle end here, as a copied one is not
            // defined again.
            if (!isCopied(next.node)) {
                define(next, definitions);
            }
        }
        if (const Error failure = error ? error : apply(changes)) {
            return Failure{*failure};
        }
        // Without the move, returning a member would copy the whole document.
        return std::move(drawing);
    }

private:
    Error apply(const Changes& changes) {
        // Swaps go first, so a colour that an override sets is not swapped. After a failure, no
        // further change is tried.
        Error failure = changes.swaps.empty() ? Error{} : drawing.recolour(changes.swaps);
        for (const Override& change : changes.overrides) {
            failure = failure ? failure : drawing.set(change.id, change.attribute, change.value);
        }
        return failure;
    }

    // The nearest <svg> becomes the root and keeps what it inherited; groups on the way keep their
    // attributes.
    void copySubject() {
        std::vector<pugi::xml_node> way;
        pugi::xml_node board = subject.node;
        // The way runs from just below the board down to the subject, and is empty if the subject
        // is itself an svg.
        for (; board && !isNamed(board, "svg"); board = board.parent()) {
            way.insert(way.begin(), board);
        }
        pugi::xml_node copy = drawing.root();
        // Going outwards, the nearest value wins, because inherit leaves alone what the copy
        // already has.
        for (pugi::xml_node outer = board; outer; outer = outer.parent()) {
            inherit(copy, outer, outer == board);
        }
        copy.remove_attribute("x");
        copy.remove_attribute("y");
        for (const pugi::xml_node step : way) {
            // An ancestor such as defs would keep its content from being drawn, so ancestors
            // become plain groups.
            copy = copy.append_child(step == subject.node ? step.name() : "g");
            inherit(copy, step, true);
        }
        for (const pugi::xml_node child : subject.node.children()) {
            copy.append_copy(child);
        }
    }

    static void inherit(pugi::xml_node heir, pugi::xml_node from, bool everything) {
        constexpr std::array<std::string_view, 7> notInherited{"id",     "x",       "y",        "width",
                                                               "height", "viewBox", "transform"};
        for (const pugi::xml_attribute attribute : from.attributes()) {
            const bool inherited = everything || std::ranges::count(notInherited, attribute.name()) == 0;
            if (inherited && !heir.attribute(attribute.name())) {
                heir.append_copy(attribute);
            }
        }
    }

    [[nodiscard]] bool isCopied(pugi::xml_node node) const {
        // A copy takes in everything below it, so a copied ancestor is enough. The empty node
        // above the document ends the search.
        return node && (copies.contains(node) || isCopied(node.parent()));
    }

    void define(Element element, pugi::xml_node definitions) {
        // Its parts that were copied earlier must go, or their ids would stand twice.
        forEachElement(element.node, [&](pugi::xml_node part) {
            // If a gradient was copied alone and the group around it is wanted now, the group's
            // copy replaces it. The gradient gets the same name again, so references to it still
            // hold.
            if (const auto earlier = copies.find(part); earlier != copies.end()) {
                definitions.remove_child(earlier->second);
                copies.erase(earlier);
            }
        });
        pugi::xml_node copy = definitions.append_copy(element.node);
        if (isArtboard(element.node)) {
            // Only a <use> says where it goes and how large it is.
            copy.set_name("symbol");
            copy.remove_attribute("x");
            copy.remove_attribute("y");
        }
        adopt(copy, element);
    }

    // Gives the ids and references in a fresh copy the names that they have in this drawing.
    void adopt(pugi::xml_node copy, Element original) {
        copies[original.node] = copy;
        // This stays valid while followReferences adds prefixes, because a map does not move its
        // entries.
        const std::string& prefix = prefixOf(*original.sheet);
        forEachElement(copy, [&](pugi::xml_node element) {
            for (pugi::xml_attribute attribute : element.attributes()) {
                if (attribute.name() == std::string_view("id")) {
                    attribute.set_value((prefix + attribute.value()).c_str());
                } else {
                    followReferences(element, attribute, *original.sheet);
                }
            }
        });
    }

    void followReferences(pugi::xml_node element, pugi::xml_attribute attribute, const Sheet& sheet) {
        std::size_t from = 0;
        while (const std::optional<Span> span = findReference(attribute, attribute.value(), from)) {
            std::string value = attribute.value();
            const std::string reference = value.substr(span->start, span->length);
            const Result<Element> target = resolve(reference, sheet);
            if (!target) {
                error = "broken reference \"" + reference + "\" in " + sheet.file.string() + ": " +
                        target.error();
                return;
            }
            wanted.push_back(*target);
            const std::string local = '#' + prefixOf(*target->sheet) + target->node.attribute("id").value();
            attribute.set_value(value.replace(span->start, span->length, local).c_str());
            // Searching goes on behind the new text, or it would be taken for a reference again.
            // When url(hat.svg#glow) becomes url(#hat:glow), `from` is 4 + 9 = 13, the closing
            // bracket.
            from = span->start + local.size();
            // An element that refers to an artboard without giving a size takes the artboard's
            // own.
            for (const char* side : {"width", "height"}) {
                if (isArtboard(target->node) && !element.attribute(side)) {
                    element.append_copy(target->node.attribute(side));
                }
            }
        }
    }

    // A new value may refer to something that the drawing did not use before.
    void followReferences(Override& change) {
        // A scratch element takes the value through the same steps as a copied attribute.
        // References in it are read as if they stood on the subject's sheet.
        pugi::xml_document scrap;
        const pugi::xml_node element = scrap.append_child("use");
        setAttribute(element, change.attribute.c_str(), change.value);
        followReferences(element, element.first_attribute(), *subject.sheet);
        change.value = element.first_attribute().value();
    }

    Result<Element> resolve(const std::string& reference, const Sheet& sheet) {
        // "#brim" means the same sheet, and "../hats/hat.svg#brim" is looked up from that sheet's
        // folder. Without an id after the mark there is nothing to find.
        const std::size_t mark = reference.find('#');
        if (mark == std::string::npos || mark + 1 == reference.size()) {
            return Failure{"it names no id"};
        }
        const Path file = mark == 0 ? sheet.file : sheet.file.parent_path() / reference.substr(0, mark);
        return shelf.find(file, reference.substr(mark + 1));
    }

    const std::string& prefixOf(const Sheet& sheet) {
        if (!prefixes.contains(&sheet)) {
            std::string prefix = sheet.file.stem().string() + ':';
            // Sheets in different folders may share a file name: the first hat.svg gets "hat:" and
            // the next "_hat:", which keeps their ids apart.
            while (std::ranges::any_of(prefixes, [&](const auto& taken) { return taken.second == prefix; })) {
                prefix.insert(0, "_");
            }
            prefixes[&sheet] = prefix;
            wantStyles(sheet);
        }
        return prefixes[&sheet];
    }

    // A style applies without being referred to, so following references would miss it.
    void wantStyles(const Sheet& sheet) {
        for (const pugi::xml_node style : sheet.styles) {
            wanted.push_back({&sheet, style});
        }
    }

    Shelf& shelf;
    Element subject;
    Drawing drawing;
    // The keys are addresses, so a sheet must stay where it is during the run.
    std::map<const Sheet*, std::string> prefixes;
    std::map<pugi::xml_node, pugi::xml_node> copies; // by the element on its sheet
    // May hold an element more than once; run checks for an earlier copy when it takes one out.
    std::deque<Element> wanted;
    Error error;
};

} // namespace

struct SvgLibrary::Sheets : Shelf {};

SvgLibrary::SvgLibrary() : sheets(std::make_unique<Sheets>()) {}

// Defaulted here, where Sheets is complete, as deleting it requires.
SvgLibrary::~SvgLibrary() = default;

// The shelf serves all calls, while each has its own Extraction. The changes are copied into run,
// which rewrites the references in them.
Result<Drawing> SvgLibrary::extract(const Path& file, const std::string& id, const Changes& changes) {
    const Result<Element> subject = sheets->find(file, id);
    return subject ? Extraction(*sheets, *subject).run(changes) : subject.failure();
}

} // namespace bake
