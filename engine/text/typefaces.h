// The pack's font files, each opened when a letter first needs it.
#pragma once

#include <map>
#include <string>
#include <string_view>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class Assets;
using Typeface = FT_FaceRec_*;

class Typefaces {
public:
    explicit Typefaces(Assets& assets);
    ~Typefaces();
    Typefaces(const Typefaces&) = delete;
    Typefaces& operator=(const Typefaces&) = delete;

    // Null for a missing or broken file.
    [[nodiscard]] Typeface open(std::string_view file);
    // The first of "fallback-1.ttf", "fallback-2.ttf", ... that has the letter, or null.
    [[nodiscard]] Typeface fallbackFor(char32_t letter);

private:
    struct Opened {
        // The face reads from these for as long as it lives.
        std::string bytes;
        Typeface face = nullptr;
    };

    Assets& assets;
    FT_LibraryRec_* library = nullptr;
    std::map<std::string, Opened, std::less<>> files;
};

[[nodiscard]] bool hasLetter(Typeface face, char32_t letter);

} // namespace engine
