// The reader for every line-and-word source: manifests, rigs, scripts and recipes.
//
// Words are parted by blanks. Double quotes keep blanks, `=` and `#` inside a word, and \" \\ and \n work
// between them. A `#` that begins a word begins a comment. A `\` at the end of a line joins the next to it.
#pragma once

#include "tools/bake/core/files.h"

namespace bake {

struct Word {
    std::string key;     // what stands before the first unquoted `=`; empty for a plain word
    std::string text;    // the plain word or the value, without its quotes
    bool quoted = false; // whether `text` had any
};

struct Line {
    Path file;
    int number = 0;
    bool indented = false;
    std::vector<Word> words; // never empty
    std::string text;        // the words again, without spacing or comment, for fingerprints

    // "file:line: reason"
    [[nodiscard]] std::string error(std::string_view reason) const;
    // The value of `key=value`.
    [[nodiscard]] std::optional<std::string> option(std::string_view key) const;
    // Whether the line has this plain, unquoted word.
    [[nodiscard]] bool has(std::string_view flag) const;
};

Result<std::vector<Line>> readManifest(const Path& file);
Result<std::vector<Line>> parseManifest(std::string_view text, const Path& file);

// The whole of `text` as a finite number, such as "-3", "+2" or ".5".
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);
// Numbers with a separator between them, such as "3,4", "568x320" or "1..4".
[[nodiscard]] std::optional<std::vector<double>> parseNumbers(std::string_view text,
                                                              std::string_view separator);
// At most six decimals, and no trailing zeros.
[[nodiscard]] std::string formatNumber(double number);
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view separator);

} // namespace bake
