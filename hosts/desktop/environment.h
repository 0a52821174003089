// What the desktop's environment variables say about the player.
#pragma once

#include <string>

namespace pasture::desktop {

// "de" for the locale de_AT.UTF-8.
[[nodiscard]] std::string localeLanguage();
// The game's own folder below the XDG data folder.
[[nodiscard]] std::string defaultDataFolder();

} // namespace pasture::desktop
