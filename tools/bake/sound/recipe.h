// Recipes: how an effect, a call or a piece of music is layered together. docs/pack.md has the format.
#pragma once

#include "tools/bake/core/fingerprint.h"
#include "tools/bake/core/manifest.h"
#include "tools/bake/sound/studio.h"
#include "tools/bake/sound/synth.h"

#include <map>
#include <memory>

namespace bake::sound {

struct Recipe;

enum class LayerKind { Tone, Noise, Throat, Notes, Sing, Score, Band, Singer, Use };

// When and how a layer's sound is played. `gain` and `speed` run over the repeats.
struct Placement {
    std::vector<double> starts{0};
    double times = 1;
    double every = 0;
    double scatter = 0;
    Contour gain{0};
    Contour speed{1};
    std::string cue; // a word of the song, on whose accents the layer sounds in place of `starts`
};

struct RecipeLayer {
    LayerKind kind = LayerKind::Tone;
    Placement placement;
    Patch patch;                        // of a tone, a noise or a throat
    std::string music;                  // the ABC of notes, a sung phrase or a score
    std::string words;                  // of a sung phrase
    double instrument = 0;              // General MIDI, from 0
    double step = 0.1;                  // seconds to a note of length 1
    std::shared_ptr<const Recipe> part; // what `use` plays
};

struct Recipe {
    Mastering mastering;
    double loop = 0;   // seconds after which it joins its own start
    double length = 0; // seconds to which it is padded or faded
    double room = 0;   // reverberation, 0 to 100
    std::string sheet; // the song's ABC, for `band`, `singer` and cues
    std::vector<RecipeLayer> layers;
    Fingerprint fingerprint; // of its lines, scores and parts
};

// The lines of every recipe by name, its heading first.
using RecipeBook = std::map<std::string, std::vector<Line>>;

[[nodiscard]] Error addRecipes(RecipeBook& book, const std::vector<Line>& lines);
Result<Recipe> parseRecipe(const RecipeBook& book, const std::string& name);

} // namespace bake::sound
