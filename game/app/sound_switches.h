// The music and voice switches of the title screen and the in-activity panel.
#pragma once

#include <string_view>

namespace pasture {

void toggleMusic();
// Voices are effects, so this silences every effect.
void toggleVoice();
[[nodiscard]] std::string_view voiceButtonPicture();

} // namespace pasture
