// Every layer is brought to one loudness before its gain applies, so a recipe's gains read as its balance.
#include "tools/bake/sound/mixer.h"

#include "tools/bake/sound/song.h"

#include <cmath>

namespace bake::sound {
namespace {

// What scatter=1 does to each repeat, either way.
constexpr double scatteredShareOfInterval = 0.5;
// At the extremes of the roll, four semitones alter the speed by a factor of about 1.26 up or
// down.
constexpr double scatteredSemitones = 4;
constexpr double scatteredDecibels = 6;

constexpr double closingFadeSeconds = 0.12;

// Wraps bare notes in an ABC heading. An eighth lasts `step` seconds, so step 0.1 becomes a tempo
// of 600; the tempo is rounded to a whole number, which makes very short steps slightly inexact.
std::string scoreOfNotes(const RecipeLayer& layer) {
    return "X:1\nM:none\nL:1/8\nQ:1/8=" + std::to_string(std::lround(60 / layer.step)) +
           "\nK:C\n%%MIDI program " + std::to_string(std::lround(layer.instrument)) + '\n' + layer.music +
           '\n';
}

Result<Clip> singPhrase(const RecipeLayer& layer) {
    const Result<Melody> melody = parseMelody(layer.music);
    if (!melody) {
        return melody.failure();
    }
    return sing({{layer.words, melody->timed(0, layer.step)}});
}

Result<Clip> soundOf(const RecipeLayer& layer, const Song& song, Dice& dice) {
    switch (layer.kind) {
    case LayerKind::Tone:
        return synthesiseTone(layer.patch);
    case LayerKind::Noise:
        return synthesiseNoise(layer.patch, dice);
    case LayerKind::Throat:
        return synthesiseThroat(layer.patch, dice);
    case LayerKind::Notes:
        return playScore(scoreOfNotes(layer));
    case LayerKind::Sing:
        return singPhrase(layer);
    case LayerKind::Score:
        return playScore(layer.music);
    case LayerKind::Band:
        return playScore(song.accompaniment);
    case LayerKind::Singer:
        return sing(song.lines);
    case LayerKind::Use:
        break;
    }
    // Reached by `use` alone, whose part must have been filled in when the recipe was parsed. The
    // part is mixed with its own song and its own dice, so its rolls do not depend on the layers
    // around it.
    return mixRecipe(*layer.part);
}

// Plays the sound `times` times from each start. Gain and speed run once over all the repeats
// together, not afresh for each start.
void place(Clip& mix, const Clip& sound, const Placement& placement, const std::vector<double>& starts,
           Dice& dice) {
    const auto times = static_cast<std::size_t>(placement.times);
    const std::size_t count = starts.size() * times;
    for (std::size_t i = 0; i < count; ++i) {
        const double progress = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
        // With starts 0 and 4, three times and every 0.5, repeat 4 is the second one after start 4
        // and falls at 4.5 seconds. Scatter is a share of `every`, so without an interval it moves
        // nothing in time. The dice are rolled even when scatter is 0, which keeps later rolls the
        // same whatever its value.
        const double beat = i % times + placement.scatter * scatteredShareOfInterval * dice.roll();
        const double semitones = placement.scatter * scatteredSemitones * dice.roll();
        const double decibels = placement.scatter * scatteredDecibels * dice.roll();
        mixInto(mix, spedUp(sound, valueAt(placement.speed, progress) * std::exp2(semitones / 12)),
                starts[i / times] + beat * placement.every,
                fromDecibels(valueAt(placement.gain, progress) + decibels));
    }
}

Error addLayer(Clip& mix, const RecipeLayer& layer, const Song& song, Dice& dice) {
    Result<Clip> sound = soundOf(layer, song, dice);
    if (!sound) {
        return sound.error();
    }
    const double loudness = loudnessOf(*sound);
    const Placement& placement = layer.placement;
    const std::vector<double> starts = placement.cue.empty() ? placement.starts : song.cuesOf(placement.cue);
    // Written as a negation so that a loudness that is not a number is refused along with 0,
    // before the division below. The starts are empty when the cue finds no accents in the song.
    if (!(loudness > 0) || starts.empty()) {
        return "it is silent";
    }
    amplify(*sound, 1 / loudness);
    place(mix, *sound, placement, starts, dice);
    return {};
}

// A loop takes precedence over a length if the recipe has both. A fixed length may cut the mix or
// pad it with silence, while without either the sound ends shortly after its last heard sample.
void fitLength(Clip& mix, const Recipe& recipe) {
    if (recipe.loop > 0) {
        foldIntoLoop(mix, recipe.loop);
    } else if (recipe.length > 0) {
        mix.resize(samplesIn(recipe.length));
        fadeOut(mix, closingFadeSeconds);
    } else {
        trimEnd(mix);
    }
}

} // namespace

Result<Clip> mixRecipe(const Recipe& recipe) {
    // Without a sheet the song is empty, which suits recipes whose layers do not follow one.
    const Result<Song> song = recipe.sheet.empty() ? Song{} : arrangeSong(recipe.sheet);
    if (!song) {
        return song.failure();
    }
    Clip mix;
    Dice dice;
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        if (Error error = addLayer(mix, recipe.layers[i], *song, dice)) {
            return Failure{"layer " + std::to_string(i + 1) + ": " + *error};
        }
    }
    if (recipe.room > 0) {
        Result<Clip> wet =
            applyEffects(mix, "pad 0 2 reverb " + formatNumber(recipe.room) + " 60 70 0 10 -3");
        if (!wet) {
            return wet.failure();
        }
        mix = std::move(*wet);
    }
    // Has to come after the reverberation, so that its tail is folded into the loop or faded out
    // with the rest.
    fitLength(mix, recipe);
    return mix;
}

} // namespace bake::sound
