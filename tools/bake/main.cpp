// pasture-bake: turns content/ into the default pack, and draws pages for looking it over.
#include "tools/bake/bake.h"
#include "tools/bake/contact_sheet.h"
#include "tools/bake/stages.h"

#include <cstdio>
#include <span>
#include <unistd.h>

namespace {

constexpr const char* usage = R"(usage: pasture-bake [options]
  --content DIR          the sources (content)
  --output DIR           the pack (build/assets)
  --only WHAT            pictures, characters, sounds, particles, texts, or how some sources' paths begin
  --sheet WHAT FILE.png  bake only that, and put its pictures on one page
  --strip NAME FILE.png [CLIP...]
                         bake the characters, and draw the clips of one as film strips
)";

// The defaults hold for each option left out. An empty `film` or `sheet` means that no such page
// was asked for.
struct Options {
    bake::Request request{.content = "content", .output = "build/assets"};
    bake::Path sheet;
    std::string character;
    std::vector<std::string> clips;
    bake::Path film;
};

// Each round takes an option with its values off the front. A lone word left at the end, such as
// an option without its value, gives nothing, and `main` then prints the usage.
std::optional<Options> parseOptions(std::span<char*> words) {
    Options options;
    while (words.size() >= 2) {
        const std::string_view option = words[0];
        std::size_t used = 2;
        if (option == "--content") {
            options.request.content = words[1];
        } else if (option == "--output") {
            options.request.output = words[1];
        } else if (option == "--only") {
            options.request.only = words[1];
        } else if (option == "--sheet" && words.size() >= 3) {
            // `--sheet`, `--strip` and `--only` all set `request.only`, so the last of them on the
            // command line decides what is baked.
            options.request.only = words[1];
            options.sheet = words[used++];
        } else if (option == "--strip" && words.size() >= 3) {
            options.request.only = "characters";
            options.character = words[1];
            options.film = words[used++];
            // The clips run up to the next word that begins with `--`. With two clips `used` ends
            // at 5: the option, the name, the file and both clips.
            while (used < words.size() && !std::string_view(words[used]).starts_with("--")) {
                options.clips.emplace_back(words[used++]);
            }
        } else {
            return std::nullopt;
        }
        words = words.subspan(used);
    }
    return words.empty() ? std::optional(options) : std::nullopt;
}

// One line that counts up on a terminal; in a log, a line for each quarter of a long bake.
void showProgress(std::size_t done, std::size_t total) {
    constexpr std::size_t longBake = 200;
    if (isatty(STDOUT_FILENO) != 0) {
        // The carriage return without a line break lets the next count overwrite this one.
        std::printf("Baking %zu of %zu\r", done, total);
    } else if (total >= longBake && done % (total / 4 + 1) == 0) {
        // With 200 jobs the step is 200 / 4 + 1 = 51, which gives lines at 51, 102 and 153.
        // Shorter bakes print nothing in a log.
        std::printf("Baking %zu of %zu\n", done, total);
    }
    // Text without a line break would otherwise sit in the buffer and not show up on the terminal.
    std::fflush(stdout);
}

// Film strips take precedence: when both pages were asked for, only the strips are drawn. Both
// read from the output folder, so the bake has to come first.
bake::Error drawPage(const Options& options, const bake::Outcome& outcome) {
    const bake::Request& request = options.request;
    if (!options.film.empty()) {
        return bake::drawFilmStrips(request.output, options.character, options.clips, options.film);
    }
    if (!options.sheet.empty()) {
        return bake::drawContactSheet(request.output, outcome.outputs, options.sheet);
    }
    return {};
}

} // namespace

int main(int count, char** arguments) {
    // The first argument is the program's own name and is skipped.
    std::optional<Options> options = parseOptions(std::span(arguments, count).subspan(1));
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    options->request.progress = showProgress;
    bake::Outcome outcome = bake::bakePack(options->request);
    // The page is tried even after a bake with errors, and its own error joins the others.
    if (const bake::Error error = drawPage(*options, outcome)) {
        outcome.errors.push_back(*error);
    }
    std::printf("Baked %zu of the %zu files in %s\n", outcome.baked.size(), outcome.outputs.size(),
                options->request.output.c_str());
    for (const std::string& error : outcome.errors) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
    }
    // 0 means no errors and 1 at least one, while 2 above is kept for a command line that could
    // not be read.
    return outcome.errors.empty() ? 0 : 1;
}
