// Language ids, the child's pick, and the translation table.
#include "game/app/language.h"

#include "engine/io/property_list.h"
#include "engine/io/settings.h"
#include "engine/services.h"
#include "game/app/demo_class.h"
#include "game/app/design.h"
#include "game/app/globals.h"

#include <algorithm>

namespace pasture {
namespace {

// A language's id is its place here. Three codes have a leading blank and so never match a device; the Java
// part and stored settings know those devices as English.
constexpr std::array<std::string_view, 55> LanguageCodeTable{
    "ad", "af", "ar", "be",  "bg", "bn", "bs", "ca",  "cs",  "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa",  "fi", "fr", "he", "hi",  " hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", " lv", "mk", "mr", "nl", "no",  "pa",  "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr",  "sv", "ta", "te", " th", "tr",  "uk", "ur", "vi", "zh"};

constexpr std::string_view pickedKey = "IsLocalAppLanguage";
constexpr std::string_view pickedIdKey = "MyMultiLanguageID";

} // namespace

int getCurrentLanguageID() {
    const auto* const found = std::ranges::find(LanguageCodeTable, demoClass::deviceLanguage());
    return found != LanguageCodeTable.end() ? static_cast<int>(found - LanguageCodeTable.begin())
                                            : englishLanguageID;
}

void refreshLanguage() {
    LanguageID = settings().getBool(pickedKey) ? settings().getInt(pickedIdKey) : getCurrentLanguageID();
}

void pickLanguage(int id) {
    LanguageID = id;
    settings().setBool(pickedKey, true);
    settings().setInt(pickedIdKey, id);
    settings().flush();
}

std::string ZunMultiLanguageString(std::string_view key) {
    refreshLanguage();
    const std::optional<Property> table = loadPropertyList(assets(), "MultiLanguage.plist");
    if (const Property* texts = table ? table->find(key) : nullptr) {
        for (const int id : {LanguageID, englishLanguageID}) {
            if (id >= 0 && id < std::ssize(texts->items) && !texts->items[id].text.empty()) {
                return texts->items[id].text;
            }
        }
    }
    return std::string(key);
}

} // namespace pasture
