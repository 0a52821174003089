// The text stage: the table of translations from the `.texts` files, and the fonts that can show them.
#include "tools/bake/core/plan_lines.h"
#include "tools/bake/core/property_list.h"
#include "tools/bake/stages.h"
#include "tools/bake/svg/fonts.h"

#include <set>

namespace bake {
namespace {

// Gathers the lines of the `.texts` files into one table that holds, for each English key, a text
// per language, then plans a job for the table and one for each font that can be read.
// Translations wait in a list until all lines are in, so a file may come before the English one
// that lists its keys. With an empty table neither the property list nor the fonts are planned.
constexpr int languageCount = 55;
constexpr int english = 13;

struct Translation {
    Line line;
    int language = 0;
};

// Each file starts with `language=ID`. The English one lists the keys; the others pair keys with texts.
class Translations {
public:
    Error read(const Line& line) {
        if (const std::optional<std::string> id = line.option("language")) {
            // Text that is no number becomes -1 and so fails the same range check; the highest id
            // accepted is 54.
            const double number = parseNumber(*id).value_or(-1);
            if (number < 0 || number >= languageCount) {
                return "a language id is a number below " + std::to_string(languageCount);
            }
            languageOf[line.file] = static_cast<int>(number);
            return {};
        }
        const auto language = languageOf.find(line.file);
        if (language == languageOf.end()) {
            return "language=ID must come first";
        }
        const std::string& key = line.words[0].text;
        if (line.words.size() != (language->second == english ? 1U : 2U)) {
            return "expected a key and, except in English, its text";
        }
        // The pair is checked across files, so two files of one language can't both give a key.
        if (!seen.emplace(language->second, key).second) {
            return '"' + key + "\" stands twice in this language";
        }
        if (language->second == english) {
            // Each slot starts as the key itself, which is what a language without a translation
            // keeps.
            table[key] = std::vector(languageCount, key);
        } else {
            // The whole line is kept so that finish can still report an unknown key against it.
            translations.push_back({line, language->second});
        }
        return {};
    }

    PropertyList finish(std::vector<std::string>& errors) {
        for (const auto& [line, language] : translations) {
            if (const auto entry = table.find(line.words[0].text); entry != table.end()) {
                // The get throws on any other kind of value, but read puts only vectors in the
                // table.
                std::get<std::vector<std::string>>(entry->second)[language] = line.words[1].text;
            } else {
                errors.push_back(line.error("English has no \"" + line.words[0].text + '"'));
            }
        }
        // This empties the table, so finish is good for one call.
        return std::move(table);
    }

private:
    std::map<Path, int> languageOf;
    std::set<std::pair<int, std::string>> seen;
    std::vector<Translation> translations;
    PropertyList table;
};

// The game tries the fallbacks in order until one is absent.
void planFonts(Plan& plan, const Path& source) {
    for (std::size_t index = 0; index < fontFiles.size(); ++index) {
        // Numbers follow the position in fontFiles: index 0 takes the fixed name, index 1 gives
        // "fallback-1.ttf".
        const std::string name = index == 0 ? "comicbd01.ttf" : "fallback-" + std::to_string(index) + ".ttf";
        Result<std::string> font = readFile(fontFiles[index]);
        if (!font) {
            plan.errors.push_back(source.string() + ": " + font.error() + " (see packages.txt)");
            continue;
        }
        // Taken before the bytes move into the job, which writes those same bytes without reading
        // the font again.
        const Fingerprint fingerprint = Fingerprint{}.add(*font);
        plan.jobs.push_back({.source = source,
                             .outputs = {name},
                             .fingerprint = fingerprint,
                             .run = [bytes = std::move(*font), file = plan.output / name] {
                                 return writeFile(file, bytes);
                             }});
    }
}

} // namespace

void planTexts(Plan& plan) {
    Translations translations;
    planLines(plan, ".texts", [&](const Line& line) { return translations.read(line); });
    const PropertyList table = translations.finish(plan.errors);
    if (!table.empty()) {
        const Path source = plan.content / "text";
        plan.jobs.push_back(propertyListJob(plan, source, "MultiLanguage.plist", table));
        planFonts(plan, source);
    }
}

} // namespace bake
