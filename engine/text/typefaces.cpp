// Opens font files with FreeType.
#include "engine/text/typefaces.h"

#include "engine/io/assets.h"

#include <freetype/freetype.h>

namespace engine {

// Keeps one FreeType library and a map from file name to opened face. open() fills an entry on the
// first request and answers later ones from it, failures included, and fallbackFor() walks the
// numbered files through open().
Typefaces::Typefaces(Assets& assets) : assets(assets) {
    FT_Init_FreeType(&library);
}

// This also frees the faces, and it runs before `files` is destroyed, so their bytes are still
// there.
Typefaces::~Typefaces() {
    FT_Done_FreeType(library);
}

Typeface Typefaces::open(std::string_view file) {
    const auto [entry, isNew] = files.try_emplace(std::string(file));
    Opened& opened = entry->second;
    if (!isNew) {
        return opened.face;
    }
    if (std::optional<std::string> bytes = assets.read(file)) {
        opened.bytes = std::move(*bytes);
        // Taken after the move, because the face reads this very buffer; map entries stay where
        // they are as others are added.
        const auto* start = reinterpret_cast<const FT_Byte*>(opened.bytes.data());
        if (FT_New_Memory_Face(library, start, std::ssize(opened.bytes), 0, &opened.face) != 0) {
            opened = {};
            assets.reportBroken(file, "it is not a font");
        }
    }
    return opened.face;
}

Typeface Typefaces::fallbackFor(char32_t letter) {
    // The first number without a file ends the search, so the numbers must have no gap. A broken
    // file has a null face and is passed over.
    for (int number = 1;; ++number) {
        const std::string file = "fallback-" + std::to_string(number) + ".ttf";
        if (!files.contains(file) && !assets.has(file)) {
            return nullptr;
        }
        if (Typeface face = open(file); hasLetter(face, letter)) {
            return face;
        }
    }
}

bool hasLetter(Typeface face, char32_t letter) {
    return face != nullptr && FT_Get_Char_Index(face, letter) != 0;
}

} // namespace engine
