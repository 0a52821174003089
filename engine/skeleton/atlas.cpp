// Reads a text atlas. A blank line opens a page; any other bare line opens a region; "key: value" lines
// describe whichever was opened last.
#include "engine/skeleton/atlas.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {
namespace {

// Reads the text line by line, remembering whether a page or a region is open, since that decides
// what the next line means. The first malformed line ends the parse with a message and leaves the
// atlas partly filled. When all lines are read, a last pass checks that each region has a size and
// fills in missing untrimmed sizes. Numbers are whole pixels within a fixed limit.
constexpr int largestSide = 16384;
constexpr std::size_t mostPages = 64;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    // For text that is all blanks the search finds nothing, and the minimum limits the cut to the
    // whole text. Below, "not found" plus one wraps to 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::optional<float> parsePixels(std::string_view text) {
    text = trimmed(text);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number from 0 to 16384, so "12px", "-1" and an empty text all
    // fail.
    if (error != std::errc{} || end != text.data() + text.size() || number < 0 || number > largestSide) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

template <class Pair>
bool parsePair(std::string_view text, Pair& pair) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return false;
    }
    const std::optional<float> first = parsePixels(text.substr(0, comma));
    // Everything after the first comma must be a single number, so "1,2,3" fails on "2,3".
    const std::optional<float> second = parsePixels(text.substr(comma + 1));
    // The pair is written even on failure, with 0 for a bad half, so the result must be checked
    // before it is used.
    pair = {first.value_or(0), second.value_or(0)};
    return first && second;
}

bool describeRegion(AtlasRegion& region, std::string_view key, std::string_view value) {
    if (key == "rotate") {
        region.rotated = value == "true";
        // Any word but "true" and "false" is malformed, an angle such as "90" included.
        return region.rotated || value == "false";
    }
    if (key == "xy") {
        return parsePair(value, region.corner);
    }
    if (key == "size") {
        return parsePair(value, region.size);
    }
    if (key == "orig") {
        return parsePair(value, region.untrimmed);
    }
    // Unknown keys are accepted unread; only a bad "offset" fails here.
    return key != "offset" || parsePair(value, region.offset);
}

// A page is opened by name from the pack's folder, and must not lead out of it.
bool isPlainFileName(std::string_view name) {
    return name.find_first_of("/\\") == std::string_view::npos;
}

std::string completeRegions(Atlas& atlas) {
    for (AtlasRegion& region : atlas.regions) {
        if (region.size.width <= 0 || region.size.height <= 0) {
            return "region \"" + region.name + "\" has no size";
        }
        // One missing side is enough to replace both, which means that nothing was trimmed.
        if (region.untrimmed.width <= 0 || region.untrimmed.height <= 0) {
            region.untrimmed = region.size;
        }
    }
    return {};
}

} // namespace

std::string parseAtlas(std::string_view text, Atlas& atlas) {
    enum class Within { Nothing, Page, Region };
    Within within = Within::Nothing;
    atlas = {};
    // Blank lines are counted too, so the number in a message matches the text.
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may lack a line break; the minimum then keeps the cut inside the text.
        text.remove_prefix(std::min(end + 1, text.size()));

        const std::size_t colon = line.find(':');
        bool sound = true;
        if (line.empty()) {
            within = Within::Nothing;
        } else if (within == Within::Nothing) {
            // The line after a blank one is taken as a page name even if it holds a colon. The
            // count is tested before the page is added, so the 64th page passes and the 65th
            // fails.
            sound = isPlainFileName(line) && atlas.pages.size() < mostPages;
            atlas.pages.push_back({.image = std::string(line)});
            within = Within::Page;
        } else if (colon == std::string_view::npos) {
            // A region can open only after a page has, so there is a last page to refer to.
            atlas.regions.push_back({.name = std::string(line), .page = atlas.pages.size() - 1});
            within = Within::Region;
        } else if (const std::string_view key = trimmed(line.substr(0, colon)); within == Within::Page) {
            // Page keys other than "size" are skipped.
            sound = key != "size" || parsePair(line.substr(colon + 1), atlas.pages.back().size);
        } else {
            sound = describeRegion(atlas.regions.back(), key, trimmed(line.substr(colon + 1)));
        }
        if (!sound) {
            return "line " + std::to_string(number) + " of the atlas is malformed";
        }
    }
    return atlas.pages.empty() ? "the atlas has no page" : completeRegions(atlas);
}

} // namespace engine
