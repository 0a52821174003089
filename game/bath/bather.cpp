// The animal's own clocks.
#include "game/bath/bather.h"

namespace pasture::bath {

// Idle clips, glances and blinks all end in perform, which plays the first cue and queues the
// others behind it. Timers repeat the blink and bring back an idle that has a period. The
// constructor fills blink through relax before it starts the blink timer.
Bather::Bather(std::string_view name, float loadScale, Manners manners)
    : Skeleton(name, loadScale), manners(std::move(manners)) {
    setFace(Face::Glum);
    relax();
    idealanimation();
    restartBlinking();
}

void Bather::setFace(Face face) {
    setSkin(face == Face::Glum ? "unwell" : face == Face::Beaming ? "cured" : "default");
}

void Bather::perform(const Cues& cues) {
    for (const Cue& cue : cues) {
        if (&cue == &cues.front()) {
            play(cue.clip, cue.loop);
        } else {
            queue(cue.clip, cue.loop);
        }
    }
}

void Bather::notice(const Mood& mood) {
    blink = mood.blink.empty() ? manners.blink : mood.blink;
    restartBlinking();
    // The blink has already changed by now, so a tool picked during the pause still alters it.
    if (!lookGate.pass(manners.lookPause)) {
        return;
    }
    perform(mood.look.empty() ? manners.look : mood.look);
    // A waiting idle would break into the look, so its timer is dropped. After lookSeconds idal
    // plays the idle and starts its period afresh.
    if (manners.idlePeriod > 0) {
        unschedule(&Bather::idealanimation);
        scheduleOnce(&Bather::idal, manners.lookSeconds);
    }
}

void Bather::idealanimation() {
    perform(manners.idle);
    if (manners.idlePeriod > 0) {
        rescheduleOnce(&Bather::idealanimation, manners.idlePeriod);
    }
}

void Bather::restartBlinking() {
    unschedule(&Bather::idleEB_Animation);
    schedule(&Bather::idleEB_Animation, {.interval = 11, .delay = 5});
}

} // namespace pasture::bath
