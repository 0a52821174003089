// Reads recipes, with the scores and the other recipes that they refer to.
#include "tools/bake/sound/recipe.h"

#include <algorithm>
#include <array>
#include <variant>

namespace bake::sound {
namespace {

// Counts the steps of `use` below the recipe first asked for, which has depth 0.
constexpr int deepestUse = 8;
constexpr double longestSeconds = 600;

struct KindName {
    std::string_view name;
    LayerKind kind;
    std::string_view argument; // what follows the name, if anything
};

// A kind with an argument takes it as the second word of its line, and its options start at the
// third; the others have options from the second word on.
constexpr std::array kindNames{
    KindName{"tone", LayerKind::Tone},
    KindName{"noise", LayerKind::Noise},
    KindName{"throat", LayerKind::Throat},
    KindName{"notes", LayerKind::Notes, "its notes"},
    KindName{"sing", LayerKind::Sing, "its notes"},
    KindName{"score", LayerKind::Score, "a file"},
    KindName{"band", LayerKind::Band},
    KindName{"singer", LayerKind::Singer},
    KindName{"use", LayerKind::Use, "a recipe"},
};

// Where the value of `key=value` goes, and the range of its numbers.
struct Option {
    std::string_view key;
    // Points into the layer or recipe being read, so an option is valid only while that object
    // stays where it is.
    std::variant<double*, std::vector<double>*, Wobble*, std::string*> target;
    double least = 0;
    double most = longestSeconds;
};

// The type of the target decides how the text is read: a string takes it whole, without a range,
// and the rest take numbers separated by commas. All numbers are checked before the first is
// stored, so a refused value leaves the target as it was.
Error store(const Option& option, const std::string& text) {
    if (auto* const* words = std::get_if<std::string*>(&option.target)) {
        **words = text;
        return {};
    }
    // Text that is not numbers becomes an empty list, and so gets the same message as a number out
    // of range.
    const std::vector<double> numbers = parseNumbers(text, ",").value_or(std::vector<double>{});
    const auto inRange = [&](double number) { return number >= option.least && number <= option.most; };
    if (numbers.empty() || !std::ranges::all_of(numbers, inRange)) {
        return "takes numbers from " + formatNumber(option.least) + " to " + formatNumber(option.most);
    }
    if (auto* const* list = std::get_if<std::vector<double>*>(&option.target)) {
        **list = numbers;
    } else if (auto* const* wobble = std::get_if<Wobble*>(&option.target)) {
        // The rate and the depth are both held to the one range of the option.
        if (numbers.size() != 2) {
            return "takes a rate and a depth";
        }
        **wobble = {.rate = numbers[0], .depth = numbers[1]};
    } else if (numbers.size() == 1) {
        *std::get<double*>(option.target) = numbers[0];
    } else {
        return "takes one number";
    }
    return {};
}

Error readOptions(const Line& line, std::size_t firstWord, const std::vector<Option>& options) {
    for (const Word& word : std::span(line.words).subspan(firstWord)) {
        // If a key is given twice, the later value replaces the earlier. A word without a key
        // matches no option, and the message then shows the word itself.
        const auto option = std::ranges::find(options, word.key, &Option::key);
        if (option == options.end()) {
            return line.error("unknown option " + (word.key.empty() ? word.text : word.key));
        }
        if (Error error = store(*option, word.text)) {
            return line.error(word.key + " " + *error);
        }
    }
    return {};
}

bool isSynthesised(LayerKind kind) {
    return kind == LayerKind::Tone || kind == LayerKind::Noise || kind == LayerKind::Throat;
}

// Lists what this kind of layer accepts. An option of another kind is left out rather than
// ignored, so pitch= on a `notes` line is reported as unknown. The pointers lead into `layer`,
// which must outlive the list and not move while it is in use.
std::vector<Option> optionsOf(RecipeLayer& layer) {
    Placement& placement = layer.placement;
    Patch& patch = layer.patch;
    std::vector<Option> options{
        {"at", &placement.starts},
        {"times", &placement.times, 1, 5000},
        {"every", &placement.every},
        {"scatter", &placement.scatter, 0, 1},
        {"gain", &placement.gain, -60, 20},
        {"speed", &placement.speed, 0.2, 5},
        {"on", &placement.cue},
    };
    const auto addIf = [&](bool applies, std::initializer_list<Option> more) {
        if (applies) {
            options.insert(options.end(), more);
        }
    };
    addIf(isSynthesised(layer.kind), {{"for", &patch.seconds},
                                      {"pitch", &patch.pitch, 10, 12000},
                                      {"shape", &patch.shape},
                                      {"attack", &patch.attack},
                                      {"release", &patch.release},
                                      {"decay", &patch.decay},
                                      {"vibrato", &patch.vibrato},
                                      {"flutter", &patch.flutter}});
    addIf(layer.kind == LayerKind::Tone, {{"partials", &patch.partials, 0.1, 40}});
    addIf(layer.kind == LayerKind::Noise, {{"focus", &patch.focus, 0.2, 100}});
    addIf(layer.kind == LayerKind::Throat, {{"vowels", &patch.vowels},
                                            {"size", &patch.size, 0.4, 3},
                                            {"rough", &patch.rough, 0, 1},
                                            {"breath", &patch.breath, 0, 1}});
    addIf(layer.kind == LayerKind::Notes,
          {{"instrument", &layer.instrument, 0, 127}, {"step", &layer.step, 0.01}});
    addIf(layer.kind == LayerKind::Sing, {{"words", &layer.words}, {"step", &layer.step, 0.01}});
    return options;
}

// Reads only what the line itself says; resolve then fetches the music or the part that it names.
Result<RecipeLayer> parseLayer(const Line& line) {
    const auto kind = std::ranges::find(kindNames, line.words[0].text, &KindName::name);
    if (kind == kindNames.end()) {
        return Failure{line.error("unknown layer " + line.words[0].text)};
    }
    RecipeLayer layer{.kind = kind->kind};
    const bool hasArgument = !kind->argument.empty();
    // The argument must be a bare word. In a line such as "use gain=3" the second word has a key,
    // which shows that the argument was left out.
    if (hasArgument && (line.words.size() < 2 || !line.words[1].key.empty())) {
        return Failure{line.error(std::string(kind->name) + " needs " + std::string(kind->argument))};
    }
    if (Error error = readOptions(line, hasArgument ? 2 : 1, optionsOf(layer))) {
        return Failure{*error};
    }
    // A written for=0 is refused just like a missing one, as both leave the length at 0.
    if (isSynthesised(layer.kind) && (layer.patch.seconds == 0 || layer.patch.pitch.empty())) {
        return Failure{line.error(std::string(kind->name) + " needs for= and pitch=")};
    }
    if (!areVowels(layer.patch.vowels)) {
        return Failure{line.error("unknown vowel in " + layer.patch.vowels)};
    }
    return layer;
}

// The name is relative to the folder of the recipe's own file. The text itself goes into the
// fingerprint, because the line would stay the same when only the score changes.
Error readScore(const Line& line, const std::string& name, std::string& abc, Fingerprint& fingerprint) {
    const Result<std::string> text = readFile(line.file.parent_path() / name);
    if (!text) {
        return line.error(text.error());
    }
    abc = *text;
    fingerprint.add(abc);
    return {};
}

// The heading's first word is the recipe's name, so the options begin after it.
Error parseHeading(const Line& line, Recipe& recipe) {
    double cut = 0;
    // Holds the file's name, while recipe.sheet receives the file's contents.
    std::string sheet;
    // The least loop of 0.1 keeps foldIntoLoop from getting a length of no samples. A recipe
    // without loop= keeps 0, which means that it does not loop.
    const std::vector<Option> options{
        {"level", &recipe.mastering.level, -60, -10},
        {"cut", &cut},
        {"loop", &recipe.loop, 0.1},
        {"length", &recipe.length},
        {"room", &recipe.room, 0, 100},
        {"sheet", &sheet},
    };
    if (Error error = readOptions(line, 1, options)) {
        return error;
    }
    // Both a missing cut and cut=0 leave the mastering's own setting alone.
    if (cut > 0) {
        recipe.mastering.cut = cut;
    }
    recipe.fingerprint.add(line.text);
    return sheet.empty() ? Error{} : readScore(line, sheet, recipe.sheet, recipe.fingerprint);
}

// Declared ahead because a part is read by the same function that reads the recipe using it.
Result<Recipe> parseLines(const RecipeBook& book, const std::vector<Line>& lines, int depth);

// Reads the named recipe in full and hangs it on the layer. Its fingerprint goes into that of the
// user, so a change deep in a part reaches every recipe above it.
Error resolvePart(const RecipeBook& book, const Line& line, int depth, RecipeLayer& layer,
                  Fingerprint& fingerprint) {
    const std::string& name = line.words[1].text;
    // Must come before book.at below, which throws for an unknown name.
    if (!book.contains(name)) {
        return line.error("no recipe is called " + name);
    }
    // Recipes that use each other in a ring are not tracked by name; they simply run into this
    // depth. An honest chain of more than eight uses is stopped by the same check.
    if (depth == deepestUse) {
        return line.error(name + " uses itself");
    }
    const Result<Recipe> part = parseLines(book, book.at(name), depth + 1);
    if (!part) {
        return part.error();
    }
    layer.part = std::make_shared<Recipe>(*part);
    fingerprint.add(part->fingerprint);
    return {};
}

// Fetches what the layer's line only names.
Error resolve(const RecipeBook& book, const Line& line, int depth, RecipeLayer& layer, Recipe& recipe) {
    // Looks at the sheet of this recipe alone: a part that follows a song needs its own sheet=,
    // even if the recipe using it has one.
    const bool followsSong =
        layer.kind == LayerKind::Band || layer.kind == LayerKind::Singer || !layer.placement.cue.empty();
    if (followsSong && recipe.sheet.empty()) {
        return line.error("this layer needs a sheet= in the recipe's heading");
    }
    switch (layer.kind) {
    case LayerKind::Notes:
    case LayerKind::Sing:
        // The second word exists, since parseLayer has refused a line without it.
        layer.music = line.words[1].text;
        return {};
    case LayerKind::Score:
        return readScore(line, line.words[1].text, layer.music, recipe.fingerprint);
    case LayerKind::Use:
        return resolvePart(book, line, depth, layer, recipe.fingerprint);
    default:
        return {};
    }
}

// Expects at least the heading in `lines`, which addRecipes ensures by storing it as soon as it
// opens an entry.
Result<Recipe> parseLines(const RecipeBook& book, const std::vector<Line>& lines, int depth) {
    Recipe recipe;
    // The heading goes first because resolve checks the sheet that it loads.
    if (Error error = parseHeading(lines.front(), recipe)) {
        return Failure{*error};
    }
    for (const Line& line : std::span(lines).subspan(1)) {
        Result<RecipeLayer> layer = parseLayer(line);
        if (!layer) {
            return layer.failure();
        }
        if (Error error = resolve(book, line, depth, *layer, recipe)) {
            return Failure{*error};
        }
        recipe.fingerprint.add(line.text);
        recipe.layers.push_back(std::move(*layer));
    }
    if (recipe.layers.empty()) {
        return Failure{lines.front().error("the recipe has no layers")};
    }
    return recipe;
}

} // namespace

// Sorts the lines of one file into the book: a line that is not indented opens a recipe, and the
// indented ones after it are its layers. After an error, the recipes stored before it stay in the
// book.
Error addRecipes(RecipeBook& book, const std::vector<Line>& lines) {
    // Stays valid while recipes are added, because a std::map does not move its values.
    std::vector<Line>* open = nullptr;
    for (const Line& line : lines) {
        if (!line.indented) {
            open = &book[line.words[0].text];
            // A new entry is still empty here, so one with lines means that the name was taken, in
            // this file or in one read earlier.
            if (!open->empty()) {
                return line.error(line.words[0].text + " is also in " + open->front().file.string());
            }
        } else if (open == nullptr) {
            return line.error("a layer before the first recipe");
        }
        open->push_back(line);
    }
    return {};
}

// The name must be in the book, or book.at throws.
Result<Recipe> parseRecipe(const RecipeBook& book, const std::string& name) {
    return parseLines(book, book.at(name), 0);
}

} // namespace bake::sound
