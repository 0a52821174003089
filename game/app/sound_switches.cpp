// Flips a switch and sets its volume.
#include "game/app/sound_switches.h"

#include "engine/audio/audio.h"
#include "engine/services.h"
#include "game/app/globals.h"

namespace pasture {

void toggleMusic() {
    music = 1 - music;
    engine::audio().setMusicVolume(static_cast<float>(music));
    // A share leaves switched-off music paused.
    if (music == 1 && !Share_is) {
        engine::audio().resumeMusic();
    }
}

void toggleVoice() {
    vocal = 1 - vocal;
    engine::audio().setEffectsVolume(static_cast<float>(vocal));
}

std::string_view voiceButtonPicture() {
    return vocal == 1 ? "MainScreen_Vocal on.png" : "MainScreen_Vocal-off.png";
}

} // namespace pasture
