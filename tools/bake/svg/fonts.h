// The fonts of the pack, where their Debian packages put them.
#pragma once

#include <array>

namespace bake {

// In the order in which they are tried for a letter: Latin; Cyrillic and Arabic; Hindi; Chinese, Japanese
// and Korean.
inline constexpr std::array fontFiles{
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

// Hides every other font from this process, so that what else is installed cannot change the pack.
void usePackFonts();

} // namespace bake
