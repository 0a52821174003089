// Splitting at blanks.
#include "hosts/drive/words.h"

#include <utility>

namespace pasture::drive {
namespace {

constexpr std::string_view blanks = " \t\r\n";

// Text of nothing but blanks has to return early, since substr would throw when given npos as its
// start.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

// Only a view is kept, so the line must outlive this object.
Words::Words(std::string_view line) : remaining(trimmed(line)) {}

// For the last word the search gives npos, and substr then takes all that is left. Trimming again
// lets atEnd() tell the truth after each word.
std::string_view Words::next() {
    const std::string_view word = remaining.substr(0, remaining.find_first_of(blanks));
    remaining = trimmed(remaining.substr(word.size()));
    return word;
}

std::string_view Words::rest() {
    return std::exchange(remaining, {});
}

} // namespace pasture::drive
