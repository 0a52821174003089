// Keeps each track's clock and hands over from clip to clip without losing time.
#include "engine/skeleton/tracks.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void applyAt(const Clip& clip, bool loop, double time, Pose& pose) {
    const bool wraps = loop && clip.duration > 0;
    clip.apply(pose, static_cast<float>(wraps ? std::fmod(time, clip.duration) : time));
}

// When a clip that has played for `elapsed` comes to its end, or to the end of its cycle.
double endOf(const Clip& clip, bool loop, double elapsed) {
    const bool wraps = loop && clip.duration > 0;
    return wraps ? (std::floor(elapsed / clip.duration) + 1) * clip.duration : clip.duration;
}

} // namespace

bool Tracks::Track::finished() const {
    return entries.size() == 1 && !entries.front().loop && time >= entries.front().clip->duration;
}

Tracks::Tracks(std::shared_ptr<const SkeletonData> data) : shared(std::move(data)) {}

bool Tracks::set(int track, std::string_view clip, bool loop) {
    const Clip* found = shared->findClip(clip);
    if (found != nullptr) {
        tracks[track] = {.entries = {{.clip = found, .loop = loop}}};
    }
    return found != nullptr;
}

bool Tracks::queue(int track, std::string_view clip, bool loop, float delay) {
    const Clip* found = shared->findClip(clip);
    const auto playing = tracks.find(track);
    if (found == nullptr || playing == tracks.end() || playing->second.finished()) {
        return set(track, clip, loop);
    }
    std::deque<Entry>& entries = playing->second.entries;
    const double elapsed = entries.size() == 1 ? playing->second.time : 0;
    const double start = delay > 0 ? delay : endOf(*entries.back().clip, entries.back().loop, elapsed);
    entries.push_back({.clip = found, .loop = loop, .start = std::max(start, elapsed)});
    return true;
}

void Tracks::clear(int track) {
    tracks.erase(track);
}

void Tracks::clearAll() {
    tracks.clear();
}

void Tracks::advance(float seconds) {
    for (auto& [number, track] : tracks) {
        track.time += seconds;
        while (track.entries.size() > 1 && track.time >= track.entries[1].start) {
            const double handOver = track.entries[1].start;
            track.ended.push_back(track.entries.front());
            track.ended.back().start = handOver;
            track.entries.pop_front();
            track.time -= handOver;
        }
    }
}

// A clip that was left is applied as it stood at that moment, so that its last keys are never skipped.
void Tracks::apply(Pose& pose) {
    for (auto& [number, track] : tracks) {
        for (const Entry& entry : track.ended) {
            applyAt(*entry.clip, entry.loop, entry.start, pose);
        }
        track.ended.clear();
        applyAt(*track.entries.front().clip, track.entries.front().loop, track.time, pose);
    }
    std::erase_if(tracks, [](const auto& numbered) { return numbered.second.finished(); });
}

std::string_view Tracks::currentClip(int track) const {
    const auto found = tracks.find(track);
    if (found == tracks.end() || found->second.finished()) {
        return {};
    }
    return found->second.entries.front().clip->name;
}

} // namespace engine
