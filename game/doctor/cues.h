// The words in which a patient's table says how the animal and the narrator react to an event.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace pasture::doctor {

class DoctorScene;

using Cue = std::function<void(DoctorScene&)>;
using Reaction = std::vector<Cue>;

namespace cue {

// Breaks off what the animal is doing for one clip, and then loops `rest` or else the idle clip.
[[nodiscard]] Cue act(std::string_view clip, std::string_view rest = {});
// The same behind whatever is playing.
[[nodiscard]] Cue queueUp(std::vector<std::string_view> clips);
// Plays the clips and holds the last pose.
[[nodiscard]] Cue hold(std::vector<std::string_view> clips);
[[nodiscard]] Cue loop(std::string_view clip);

[[nodiscard]] Cue idle();
[[nodiscard]] Cue idleAfter(float seconds);
[[nodiscard]] Cue stopIdling();
[[nodiscard]] Cue happy();
[[nodiscard]] Cue happyAfter(float seconds);

[[nodiscard]] Cue sound(std::string_view file);
// A line that the next pick of a tool cuts off.
[[nodiscard]] Cue prompt(std::string_view file);
// These two stay silent when they come too soon after the last.
[[nodiscard]] Cue murmur(std::string_view file = "HMM.mp3");
[[nodiscard]] Cue cheer(std::vector<std::string_view> choices);
[[nodiscard]] Cue hushVoice();
[[nodiscard]] Cue hushPrompt();

[[nodiscard]] Cue showPanel();
[[nodiscard]] Cue hideHint();
[[nodiscard]] Cue touchOff(float seconds);
[[nodiscard]] Cue note(const char* text);

[[nodiscard]] Cue untilFirstSuccess(Cue before, Cue afterwards);

} // namespace cue
} // namespace pasture::doctor
