// Takes a command line apart, word by word.
#pragma once

#include "engine/io/numbers.h"

#include <optional>
#include <string_view>

namespace pasture::drive {

class Words {
public:
    explicit Words(std::string_view line);

    [[nodiscard]] bool atEnd() const { return remaining.empty(); }
    // Empty at the end of the line.
    std::string_view next();
    // All that is left, inner blanks included.
    std::string_view rest();

    // Nothing unless the whole of the next word is a finite number.
    template <class Number>
    std::optional<Number> number() {
        return engine::parseNumber<Number>(next());
    }

private:
    std::string_view remaining;
};

} // namespace pasture::drive
