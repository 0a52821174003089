// The sound stage: a job for each spoken line and for each recipe that has a shipped name.
#include "tools/bake/sound/mixer.h"
#include "tools/bake/sound/song.h"
#include "tools/bake/sound/voices.h"
#include "tools/bake/stages.h"

#include <algorithm>

namespace bake {
namespace {

using namespace sound;

RecipeBook readRecipes(Plan& plan) {
    RecipeBook book;
    for (const Path& file : findFiles(plan.content, ".sounds")) {
        const Result<std::vector<Line>> lines = readManifest(file);
        if (Error error = lines ? addRecipes(book, *lines) : lines.error()) {
            plan.errors.push_back(*error);
        }
    }
    return book;
}

Error bakeRecipe(const Recipe& recipe, const Path& file) {
    const Result<Clip> clip = mixRecipe(recipe);
    if (Error error = clip ? master(*clip, recipe.mastering, file) : clip.error()) {
        return "\"" + file.filename().string() + "\": " + *error;
    }
    return {};
}

void planRecipes(Plan& plan) {
    const RecipeBook book = readRecipes(plan);
    for (const auto& [name, lines] : book) {
        Result<Recipe> recipe = parseRecipe(book, name);
        if (!recipe) {
            // A broken part also breaks all that use it; once is enough to say so.
            if (std::ranges::count(plan.errors, recipe.error()) == 0) {
                plan.errors.push_back(recipe.error());
            }
        } else if (name.ends_with(".mp3")) {
            plan.jobs.push_back({
                .source = lines.front().file,
                .outputs = {name},
                .fingerprint = recipe->fingerprint.add(recipe->sheet.empty() ? "" : describeLyricWindows()),
                .run = [recipe = *recipe, file = plan.output / name] { return bakeRecipe(recipe, file); },
            });
        }
    }
}

} // namespace

void planSounds(Plan& plan) {
    planRecipes(plan);
    for (const Path& script : findFiles(plan.content, ".voices")) {
        planVoices(plan, script);
    }
}

} // namespace bake
