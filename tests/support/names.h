// The pictures and sounds that every scene shares, as tests look and listen for them.
#pragma once

namespace pasture::test {

inline constexpr const char* hand = "Indication_Hand.png";
inline constexpr const char* gearButton = "Setting_setting.png";
inline constexpr const char* homeButton = "Setting_menu.png";
inline constexpr const char* shareButton = "Setting_share.png";
inline constexpr const char* backButton = "Setting_back.png";
inline constexpr const char* nextButton = "Setting_next.png";
inline constexpr const char* smallBurstSound = "particle 1.mp3";
inline constexpr const char* largeBurstSound = "particle 2.mp3";

} // namespace pasture::test
