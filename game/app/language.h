// Which language the game speaks, and its texts in that language.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pasture {

inline constexpr int englishLanguageID = 13;

struct OfferedLanguage {
    int id;
    std::string_view titlePicture;
};

// In the order of the language popup's buttons.
inline constexpr std::array<OfferedLanguage, 11> offeredLanguages{{
    {54, "Chinese(Simplified).png"},
    {19, "French.png"},
    {10, "German.png"},
    {15, "Spanish.png"},
    {41, "Russian.png"},
    {29, "Korean.png"},
    {26, "Japanese.png"},
    {34, "Dutch.png"},
    {2, "Arabic.png"},
    {21, "Hindi.png"},
    {englishLanguageID, "MainScreen_title.png"},
}};

// The id of the device's language.
[[nodiscard]] int getCurrentLanguageID();
// Sets `LanguageID` to the child's pick, or else to the device's language.
void refreshLanguage();
// From now on, and in later runs, this language wins over the device's.
void pickLanguage(int id);

// A text without a translation comes back in English, or else as its key.
[[nodiscard]] std::string ZunMultiLanguageString(std::string_view key);

} // namespace pasture
