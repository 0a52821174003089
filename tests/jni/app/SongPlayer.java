// Stands in for the media player.
package com.quorvel.pasture;

final class SongPlayer {
    static void startSound(String file, float volume, boolean loop) {
        Scenarios.calls.add("start " + file + " " + volume + " " + loop);
    }
    static void stopSound(String file) { Scenarios.calls.add("stop " + file); }
    static void changeVolume(String file, float volume) { Scenarios.calls.add("volume " + file + " " + volume); }
    static float getCurrentPosition(String file) { return file.equals("song.mp3") ? 12.5f : -1; }
}
