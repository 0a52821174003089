// Translates each line and sets it in its place under the picture.
#include "game/rhyme/lyrics.h"

#include "game/app/globals.h"
#include "game/app/language.h"
#include "game/app/scene_layer.h"
#include "game/rhyme/lyric_windows.h"

#include <algorithm>
#include <cmath>

namespace pasture::rhyme {
namespace {

// The label starts out with this text and goes back to it for an instrumental break.
constexpr std::string_view blank = " ";
// Translations run longer than the English.
constexpr float translationSqueeze = 0.6F;

// White copies of the line all round it keep the blue readable over mud, cows and the closing veil.
constexpr int outlineCopies = 12;
constexpr float outlineWidth = 4;

struct Line {
    std::string_view key;
    float left = 0;
};

// `left` is the line's left edge in design points, before the factor `fx`. Every key of the lyric
// windows needs a row here, except the empty one.
constexpr auto lines = std::to_array<Line>({
    {.key = "Old Quorvel had a farm", .left = 330},
    {.key = "e i e i o", .left = 460},
    {.key = "And on his farm he had a cow", .left = 320},
    {.key = "With a moo moo here", .left = 430},
    {.key = "And a moo moo there", .left = 430},
    {.key = "Here a moo, there a moo", .left = 300},
    {.key = "Everywhere a moo moo", .left = 300},
    {.key = "And on his farm he had a pig", .left = 300},
    {.key = "With n aoink aoink here", .left = 350},
    {.key = "And n aoink aoink there", .left = 380},
    {.key = "Here n aoink, there n aoink", .left = 270},
    {.key = "Everywhere n aoink aoink", .left = 270},
    {.key = "And on his farm he had some chickens", .left = 320},
    {.key = "With a cluck cluck here", .left = 350},
    {.key = "And a cluck cluck there", .left = 350},
    {.key = "Here a cluck, there a cluck", .left = 350},
    {.key = "Everywhere a cluck cluck", .left = 350},
    {.key = "And on his farm he had a dog", .left = 320},
    {.key = "With a bow bow here", .left = 350},
    {.key = "And a bow bow there", .left = 350},
    {.key = "Here a bow, there a bow", .left = 350},
    {.key = "Everywhere a bow bow", .left = 350},
});

// A key without a row gives `lines.end()`, not null, so the result must not be dereferenced unless
// the key is known to be in the table.
constexpr const Line* findLine(std::string_view key) {
    return std::ranges::find(lines, key, &Line::key);
}

// `showLine` dereferences the found row unchecked. A window whose key is misspelt or has no row
// therefore stops the build here.
static_assert(std::ranges::all_of(lyricWindows, [](const LyricWindow& window) {
    return window.key.empty() || findLine(window.key) != lines.end();
}));

} // namespace

Lyrics::Lyrics() : Label(blank, "Felt", 40) {
    arrange(*this, {.at = {250, 100}, .anchor = Anchor::Left});
    setColor({0, 0, 255});
    for (int copy = 0; copy < outlineCopies; ++copy) {
        // The copies stand 30 degrees apart: copy 0 is shifted by (4, 0), copy 3 by (0, 4).
        const float direction = radians(360.0F * static_cast<float>(copy) / outlineCopies);
        const Vec2 offset = Vec2{std::cos(direction), std::sin(direction)} * outlineWidth;
        outline.push_back(
            &placeOn(*this, make<Sprite>(),
                     {.offset = offset, .scale = unscaled, .z = -1, .anchor = Anchor::BottomLeft}));
    }
}

// The text is set first because `picture()` must already show the new line when the copies take
// it. Calling `setText` alone would leave the old words in the outline.
void Lyrics::setLine(std::string_view text) {
    setText(text);
    for (Sprite* copy : outline) {
        copy->setPicture(picture());
    }
}

void Lyrics::showLine(std::string_view key) {
    // The scene's timer repeats the same key every tenth of a second while a window lasts, so this
    // renders each line once instead of some 25 times in 2.5 seconds.
    if (key == LyricLine) {
        return;
    }
    LyricLine = key;
    if (key.empty()) {
        setLine(blank);
        return;
    }
    setX(findLine(key)->left * fx);
    setLine(ZunMultiLanguageString(key));
    change_Label_LyricsIndexAndLength();
}

void Lyrics::change_Label_LyricsIndexAndLength() {
    // The scale is set outright, not multiplied, so repeated calls do not add up. Only the width
    // changes, and the left anchor keeps the line's start in place.
    setScaleX(LanguageID == englishLanguageID ? fx : fx * translationSqueeze);
}

} // namespace pasture::rhyme
