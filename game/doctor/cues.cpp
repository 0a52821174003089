// What each cue does to the scene.
#include "game/doctor/cues.h"

#include "game/doctor/doctor_scene.h"

namespace pasture::doctor::cue {

// Builds callables and does nothing to the scene itself; DoctorScene::react runs them later, in
// the order of their list. What depends on the scene, such as its idle clip, is therefore looked
// up at the moment of the event. Names are captured as views and `note` keeps a bare pointer, so
// the text must outlive the table, as string literals do. Cues that use `play` replace the current
// clip, and those that use `queue` line up behind it.
Cue act(std::string_view clip, std::string_view rest) {
    return [=](DoctorScene& scene) {
        Skeleton& animal = scene.body().skeleton();
        animal.play(clip);
        animal.queue(rest.empty() ? scene.patient().clips.AnimIdle : rest, Loop::Yes);
    };
}

Cue queueUp(std::vector<std::string_view> clips) {
    return [clips = std::move(clips)](DoctorScene& scene) {
        Skeleton& animal = scene.body().skeleton();
        for (const std::string_view clip : clips) {
            animal.queue(clip);
        }
        animal.queue(scene.patient().clips.AnimIdle, Loop::Yes);
    };
}

Cue hold(std::vector<std::string_view> clips) {
    return [clips = std::move(clips)](DoctorScene& scene) {
        Skeleton& animal = scene.body().skeleton();
        // Clearing first lets the new clips start without waiting for a looping one. No idle clip
        // follows them, which is why the last pose stays.
        animal.clearTracks();
        for (const std::string_view clip : clips) {
            animal.queue(clip);
        }
    };
}

Cue loop(std::string_view clip) {
    return [=](DoctorScene& scene) { scene.body().skeleton().play(clip, Loop::Yes); };
}

Cue idle() {
    // std::function calls a member function pointer on the scene it is handed, so no lambda is
    // needed.
    return &DoctorScene::Ideal_Animation;
}

Cue idleAfter(float seconds) {
    return [=](DoctorScene& scene) { scene.rescheduleOnce(&DoctorScene::Ideal_Animation, seconds); };
}

Cue stopIdling() {
    // idleAfter and the repeating idle loop schedule the same callback, so this stops a first idle
    // that is still waiting as well as the loop.
    return [](DoctorScene& scene) { scene.unschedule(&DoctorScene::Ideal_Animation); };
}

Cue happy() {
    return &DoctorScene::Happy_Animation;
}

Cue happyAfter(float seconds) {
    return [=](DoctorScene& scene) { scene.scheduleOnce(&DoctorScene::Happy_Animation, seconds); };
}

Cue sound(std::string_view file) {
    return [=](DoctorScene& /*scene*/) { audio().playEffect(file); };
}

Cue prompt(std::string_view file) {
    return [=](DoctorScene& scene) { scene.narrator().prompt(file); };
}

Cue murmur(std::string_view file) {
    return [=](DoctorScene& scene) { scene.narrator().Remove_Arrow_Sound(file); };
}

Cue cheer(std::vector<std::string_view> choices) {
    return [choices = std::move(choices)](DoctorScene& scene) { scene.narrator().cheer(choices); };
}

Cue hushVoice() {
    return [](DoctorScene& scene) { scene.narrator().hushVoice(); };
}

Cue hushPrompt() {
    return [](DoctorScene& scene) { scene.narrator().hushPrompt(); };
}

Cue showPanel() {
    return [](DoctorScene& scene) { scene.settingPanel().ShowPanel(); };
}

Cue hideHint() {
    return [](DoctorScene& scene) { scene.hints().HideHint(); };
}

Cue touchOff(float seconds) {
    return [=](DoctorScene& scene) { scene.SetTouchOffWithDuration(seconds); };
}

Cue note(const char* text) {
    return [=](DoctorScene& /*scene*/) { logDebug("%s", text); };
}

Cue untilFirstSuccess(Cue before, Cue afterwards) {
    // Asks at each run, and the conditional picks one of the two stored cues without copying it.
    return [before = std::move(before), afterwards = std::move(afterwards)](DoctorScene& scene) {
        (scene.hasSucceeded() ? afterwards : before)(scene);
    };
}

} // namespace pasture::doctor::cue
