// The stage that bakes characters: one job for each skeleton of each rig file.
#include "engine/skeleton/skeleton_data.h"
#include "tools/bake/rig/page.h"
#include "tools/bake/rig/skeleton_writer.h"
#include "tools/bake/stages.h"

namespace bake {
namespace {

using namespace rig;

// The motions of one file, with a fingerprint that passes changes in its lines on to the jobs that
// use it.
struct Library {
    Motions motions;
    Fingerprint fingerprint;
};
using Libraries = std::map<std::string, Library>; // by kind

// All that a job needs, held as its own copies, because the libraries and drawings read while
// planning are gone when it runs. The bound rig points into these members during a bake.
struct Character {
    Rig rig;
    Drawing drawing;
    std::vector<Motions> libraries;
};

std::string pageName(const Rig& rig) {
    return rig.name + ".skin.png";
}

// Builds everything in memory and tries it in the engine's own loader before the first file is
// written, so a skeleton that the game would refuse leaves no new files behind. The three writes
// stop at the first that fails.
Error bakeCharacter(const Character& character, const Path& output) {
    const Rig& rig = character.rig;
    const Result<Puppet> puppet = cutPuppet(character.drawing, rig);
    if (!puppet) {
        return puppet.error();
    }
    const Result<Performance> performance = perform(*puppet, rig, character.libraries);
    if (!performance) {
        return performance.error();
    }
    const Result<Page> page = packPage(*puppet, pageName(rig));
    const Result<std::string> json = writeSkeleton(*puppet, rig, *performance);
    if (!page || !json) {
        return page ? json.error() : page.error();
    }
    if (const engine::LoadedSkeleton loaded = engine::loadSkeleton(*json, page->atlas); !loaded.data) {
        return "the game would refuse it: " + loaded.error;
    }
    if (Error error = writePng(output / pageName(rig), page->image)) {
        return error;
    }
    if (Error error = writeFile(output / (rig.name + ".atlas"), page->atlas)) {
        return error;
    }
    return writeFile(output / (rig.name + ".json"), *json);
}

Libraries readLibraries(Plan& plan) {
    Libraries libraries;
    for (const Path& file : findFiles(plan.content, ".motions")) {
        const Result<std::vector<Line>> lines = readManifest(file);
        // A failure to read and a failure to parse end up in the same result, so one check below
        // covers both, and the lines can be used again after it.
        Result<Motions> motions = lines ? parseMotions(*lines) : lines.failure();
        if (!motions) {
            // A bad file is reported and the rest are still read. Its kind is then missing from
            // the map, so planSkeleton also turns down the rigs that ask for it.
            plan.errors.push_back(motions.error());
            continue;
        }
        Library& library = libraries[file.stem()];
        library.motions = std::move(*motions);
        for (const Line& line : *lines) {
            library.fingerprint.add(line.text);
        }
    }
    return libraries;
}

// Colours begin like comments, so those of a `swap` line are put in quotes before the file is cut into words.
Result<std::vector<Rig>> readRigs(const Path& file) {
    const Result<std::string> text = readFile(file);
    if (!text) {
        return text.failure();
    }
    std::string source;
    for (const std::string& row : split(*text, "\n")) {
        const bool swaps = row.find("swap ") != std::string::npos;
        for (const std::string& word : split(row, " ")) {
            // On a row with a swap, `#fff:#000` is put in quotes. A lone `#` or a word such as
            // `#note` has no `:#` and stays as it was.
            const bool colours = swaps && word.starts_with('#') && word.find(":#") != std::string::npos;
            source += colours ? '"' + word + "\" " : word + ' ';
        }
        // Each word was followed by a space, and the last of these becomes the newline that the
        // split took away.
        source.back() = '\n';
    }
    const Result<std::vector<Line>> lines = parseManifest(source, file);
    return lines ? parseRigs(*lines) : lines.failure();
}

// Takes its own copy of the rig, since it adds a kind and then moves the rig into the character.
Error planSkeleton(Rig rig, const Path& file, const Libraries& libraries, SvgLibrary& drawings, Plan& plan) {
    if (rig.drawing.empty()) {
        return "no drawing is named";
    }
    // The drawing's path is relative to the folder of the rig file.
    Result<Drawing> drawing = drawings.extract(file.parent_path() / rig.drawing);
    if (!drawing) {
        return drawing.error();
    }
    // The names and the fingerprint are read here, before the rig is moved away.
    Job job{.source = file,
            .outputs = {rig.name + ".json", rig.name + ".atlas", pageName(rig)},
            .fingerprint = rig.fingerprint};
    job.fingerprint.add(drawing->fingerprint());

    // Added last, so that motions of the kinds the rig names are found before common ones. It also
    // means that each skeleton needs a common library.
    rig.kinds.emplace_back("common");
    // Shared, so that copies of the closure below refer to one character and do not duplicate its
    // drawing and motions.
    const auto character = std::make_shared<Character>(Character{std::move(rig), std::move(*drawing)});
    for (const std::string& kind : character->rig.kinds) {
        const auto library = libraries.find(kind);
        if (library == libraries.end()) {
            // Leaves before the job is added, so a skeleton without one of its libraries plans
            // nothing.
            return "there is no " + kind + ".motions";
        }
        character->libraries.push_back(library->second.motions);
        // An edit to a library changes the fingerprints of the characters whose kinds include it
        // and leaves the others alone.
        job.fingerprint.add(library->second.fingerprint);
    }
    job.run = [character, output = plan.output]() -> Error {
        const Error error = bakeCharacter(*character, output);
        return error ? character->rig.name + ": " + *error : error;
    };
    plan.jobs.push_back(std::move(job));
    return {};
}

} // namespace

void planCharacters(Plan& plan) {
    // Read before any rig, as planSkeleton looks its kinds up here. An error in one file or
    // skeleton is noted and the loop goes on, so a single run reports them all.
    const Libraries libraries = readLibraries(plan);
    SvgLibrary drawings;
    for (const Path& file : findFiles(plan.content, ".rig")) {
        const Result<std::vector<Rig>> rigs = readRigs(file);
        if (!rigs || rigs->empty()) {
            plan.errors.push_back(rigs ? file.string() + ": there is no skeleton" : rigs.error());
            continue;
        }
        for (const Rig& rig : *rigs) {
            if (const Error error = planSkeleton(rig, file, libraries, drawings, plan)) {
                plan.errors.push_back(file.string() + ": " + rig.name + ": " + *error);
            }
        }
    }
}

} // namespace bake
