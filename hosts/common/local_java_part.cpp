// Answers the game's calls from the engine's own services.
#include "hosts/common/local_java_part.h"

#include "engine/audio/audio.h"
#include "engine/audio/song_player.h"
#include "engine/services.h"

namespace pasture {
namespace {

// Every method of the media player names the song first, and there is only ever one.
JavaValue callMediaPlayer(const JavaCall& call) {
    engine::SongPlayer& song = engine::audio().song();
    const std::vector<JavaValue>& arguments = call.arguments;
    if (call.method == "startSound") {
        song.start(std::get<std::string>(arguments[0]), std::get<float>(arguments[1]),
                   engine::Loop{std::get<bool>(arguments[2])});
    } else if (call.method == "stopSound") {
        song.stop();
    } else if (call.method == "changeVolume") {
        song.setVolume(std::get<float>(arguments[1]));
    } else if (call.method == "getCurrentPosition") {
        return song.position();
    }
    return {};
}

} // namespace

LocalJavaPart::LocalJavaPart(std::string language, Listener listener)
    : language(std::move(language)), listener(std::move(listener)) {}

std::optional<JavaValue> LocalJavaPart::call(const JavaCall& call) {
    listener(call);
    if (call.owner == JavaClass::MediaPlayer) {
        return callMediaPlayer(call);
    }
    return call.method == "getCurrentLanguage" ? JavaValue(language) : JavaValue();
}

} // namespace pasture
