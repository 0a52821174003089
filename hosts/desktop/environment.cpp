// The locale and the XDG folders.
#include "hosts/desktop/environment.h"

#include <cstdlib>

namespace pasture::desktop {
namespace {

// Reads the player's language and data folder from the environment; an unset variable reads as
// empty, so one test covers both.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

std::string localeLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (!locale.empty()) {
            // The colon matters for a list: "de:en" gives "de". Without a separator the whole name
            // stays.
            const std::string language = locale.substr(0, locale.find_first_of("_.@:"));
            return language == "C" || language == "POSIX" ? "en" : language;
        }
    }
    return "en";
}

std::string defaultDataFolder() {
    const std::string chosen = variable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME counts as unset.
    return (chosen.starts_with('/') ? chosen : variable("HOME") + "/.local/share") + "/pasture";
}

} // namespace pasture::desktop
