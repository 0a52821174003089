// Cuts a source into lines and words.
#include "tools/bake/core/manifest.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {
namespace {

// Turns a manifest's text into lines of words, each word with an optional key and a mark if any of
// it was quoted. parseManifest cuts the text into rows, addWords cuts a row into words, and a lone
// backslash at the end joins the next row to the same line. An unclosed quote stops the whole
// parse. The number and split helpers below serve single values.
bool isBlank(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\r';
}

// Moves the quoted text at the front of `rest` to `text`. False if its closing quote is missing.
bool takeQuoted(std::string_view& rest, std::string& text) {
    // Starts at 1 to step over the opening quote.
    for (std::size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest.remove_prefix(at + 1);
            return true;
        }
        const bool escaped = rest[at] == '\\' && at + 1 < rest.size();
        // A backslash takes the next letter as it is, so \" does not close the quote; only \n
        // changes, into a line break.
        at += escaped ? 1 : 0;
        text += escaped && rest[at] == 'n' ? '\n' : rest[at];
    }
    return false;
}

// The caller must strip blanks first: at a blank this takes nothing, and the loop in addWords
// would not advance.
std::optional<Word> takeWord(std::string_view& rest) {
    Word word;
    while (!rest.empty() && !isBlank(rest.front())) {
        if (rest.front() == '"') {
            word.quoted = true;
            if (!takeQuoted(rest, word.text)) {
                return std::nullopt;
            }
            // The word goes on after the closing quote, so size="a b"c is one word with the text a
            // bc.
            continue;
        }
        // Only the first = splits off a key: a=b=c has the key a and the text b=c. A word that
        // starts with = has no key there.
        if (rest.front() == '=' && word.key.empty() && !word.text.empty()) {
            word = {.key = word.text};
        } else {
            word.text += rest.front();
        }
        rest.remove_prefix(1);
    }
    return word;
}

Error addWords(std::string_view rest, Line& line) {
    // A # starts a comment only where a word could begin, so a#b stays whole.
    while (!rest.empty() && rest.front() != '#') {
        if (isBlank(rest.front())) {
            rest.remove_prefix(1);
            continue;
        }
        std::optional<Word> word = takeWord(rest);
        if (!word) {
            return line.error("a quote is not closed");
        }
        line.words.push_back(std::move(*word));
    }
    return {};
}

// Removes the mark that joins the next line to this one, and tells whether there was one.
bool takeContinuation(Line& line) {
    // A quoted backslash is ordinary text. Comments are already gone, so one may follow the mark.
    if (line.words.empty() || line.words.back().quoted || line.words.back().text != "\\") {
        return false;
    }
    line.words.pop_back();
    return true;
}

std::string spell(const std::vector<Word>& words) {
    std::string text;
    for (const Word& word : words) {
        text += text.empty() ? "" : " ";
        text += word.key.empty() ? "" : word.key + '=';
        text += word.quoted ? '"' + word.text + '"' : word.text;
    }
    return text;
}

} // namespace

std::string Line::error(std::string_view reason) const {
    return file.string() + ':' + std::to_string(number) + ": " + std::string(reason);
}

std::optional<std::string> Line::option(std::string_view key) const {
    // If a key is repeated, the first one counts.
    const auto found = std::ranges::find(words, key, &Word::key);
    return found == words.end() ? std::nullopt : std::optional(found->text);
}

bool Line::has(std::string_view flag) const {
    return std::ranges::any_of(
        words, [flag](const Word& word) { return word.key.empty() && !word.quoted && word.text == flag; });
}

Result<std::vector<Line>> readManifest(const Path& file) {
    const Result<std::string> text = readFile(file);
    return text ? parseManifest(*text, file) : text.failure();
}

Result<std::vector<Line>> parseManifest(std::string_view text, const Path& file) {
    std::vector<Line> lines;
    int number = 0;
    bool continued = false;
    for (const std::string& row : split(text, "\n")) {
        ++number;
        if (!continued) {
            // Joined rows share one Line with the number of the first, so an error in row 4 that
            // continues row 3 is reported at 3.
            lines.push_back({.file = file, .number = number, .indented = !row.empty() && isBlank(row[0])});
        }
        if (Error error = addWords(row, lines.back())) {
            return Failure{*error};
        }
        continued = takeContinuation(lines.back());
        lines.back().text = spell(lines.back().words);
    }
    // Empty lines go only now, because a row with just the joining mark has no words left but must
    // still receive the next row.
    std::erase_if(lines, [](const Line& line) { return line.words.empty(); });
    return lines;
}

std::optional<double> parseNumber(std::string_view text) {
    if (text.starts_with('+')) {
        // from_chars does not accept a leading plus.
        text.remove_prefix(1);
    }
    double number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text must be used, so 12px is refused, as are inf and nan.
    if (error != std::errc{} || end != last || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::vector<double>> parseNumbers(std::string_view text, std::string_view separator) {
    std::vector<double> numbers;
    for (const std::string& piece : split(text, separator)) {
        const std::optional<double> number = parseNumber(piece);
        // An empty piece is no number, so both 1,,2 and an empty text give nothing.
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::string formatNumber(double number) {
    std::string text = std::to_string(number);
    // to_string writes six decimals, so there is a point to stop at: 2.5 comes as 2.500000 and
    // ends as 2.5, while 100 becomes "100." and then loses the point.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    // A tiny negative such as -0.0000001 is cut down to -0.
    return text == "-0" ? "0" : text;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // The separator must not be empty, or it would be found at 0 forever.
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest is added even when empty, so there is at least one piece, and "a," gives a and an
    // empty one.
    pieces.emplace_back(text);
    return pieces;
}

} // namespace bake
