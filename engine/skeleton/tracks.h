// Plays clips on numbered tracks, each with a queue. A higher track applies over a lower one.
//
// A tick is: tracks.advance(seconds * timeScale); tracks.apply(pose); pose.updateWorld();
#pragma once

#include "engine/skeleton/skeleton_data.h"

#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Pose;

class Tracks {
public:
    // `data` is not null.
    explicit Tracks(std::shared_ptr<const SkeletonData> data);

    // Starts a clip now and drops the track's queue. An unknown clip changes nothing and gives false.
    bool set(int track, std::string_view clip, bool loop);
    // Plays a clip after the track's last one: at once if the track is empty or finished, and behind a
    // looping clip at the end of a cycle. A positive delay counts from the start of that last clip instead.
    // An unknown clip changes nothing and gives false.
    bool queue(int track, std::string_view clip, bool loop, float delay = 0);
    // The pose stays as it is.
    void clear(int track);
    void clearAll();

    void advance(float seconds);
    // A clip that has ended is applied one last time, and its track is empty from then on.
    void apply(Pose& pose);

    // Empty when the track is empty or finished.
    [[nodiscard]] std::string_view currentClip(int track) const;

private:
    struct Entry {
        const Clip* clip = nullptr;
        bool loop = false;
        double start = 0; // on the clock of the entry before
    };
    struct Track {
        std::deque<Entry> entries; // the first is playing
        double time = 0;
        std::vector<Entry> ended; // left since the last apply; `start` is the time at which each was left

        [[nodiscard]] bool finished() const;
    };

    std::shared_ptr<const SkeletonData> shared;
    std::map<int, Track> tracks;
};

} // namespace engine
