// The cycle race: the child pedals with a joystick against a rider who never stops.
#pragma once

#include "game/activities/race/race_gauge.h"
#include "game/activities/race/rider.h"
#include "game/ui/activity.h"
#include "game/ui/result_popup.h"

namespace pasture {

class Phase1_V6_Cycle_Race : public Screen<Phase1_V6_Cycle_Race, Activity> {
private:
    using Self = Phase1_V6_Cycle_Race;
    // touchBegan goes from Idle to Held and touchEnded goes back; endRace sets RaceOver from
    // either.
    enum class Knob { Idle, Held, RaceOver };
    // Nobody holds only until the first frame with a lead, so that whichever rider gets ahead
    // first sets off the faces.
    enum class Leader { Nobody, Player, Opponent };

    // In design units a frame.
    static constexpr float topSpeed = 8;
    static constexpr DesignPoint knobRest{927, 102};

    // The set-up, in race_setup.cpp.
    void init() override;
    void arrangePanel();
    void addSky();
    void startCountdown();
    // The riders are children of the track, not of the scene itself.
    [[nodiscard]] std::vector<Node*> nestedActors() const override { return {playerBody, opponentBody}; }
    [[nodiscard]] bool runsAgainstTheClock() const override { return true; }

    // The child's controls, in joystick.cpp.
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void startPedalling();
    void stopPedalling();
    void startRideIn();
    void cancelRideIn();
    void startMoveBg();
    // Scheduled once the track follows the player, it holds the track at y 0, so that a change of
    // lane does not shift the road.
    void FolloLayer() { trackLayer->setY(0); }

    // The race itself, in cycle_race.cpp.
    void StartTouch();
    void update(float seconds) override;
    void moveBg();
    void moveOtherCycle();
    void noteLeader();
    void cycleAnimation() { playerBody->idleFace(); }
    void cycleAnimation2() { opponentBody->idleFace(); }
    void MOveAnimation1();
    void MOveAnimation2();
    void appreciation();
    void win();
    void lose();
    void endRace(DesignPoint knobPlace);
    void compliteView() { logDebug("Phase Complate"); }

    RaceTrack* trackLayer = nullptr;
    Rider* playerBody = nullptr;
    Rider* opponentBody = nullptr;
    // Both gauges hold null pointers until init assigns them, so nothing may advance or read them
    // before that.
    RaceGauge playerBar;
    RaceGauge opponentBar;
    Sprite* joystickBase = nullptr;
    Sprite* joystickKnob = nullptr;
    ResultPopup* resultLayer = nullptr;

    Knob knob = Knob::Idle;
    Leader leader = Leader::Nobody;
    // Kept when pedalling stops, so a rider who stopped in mud starts again from the mud's speed.
    float riderSpeed = topSpeed;
    bool isPedalling = false;
    // False until the first ride-in is completed. After that, startPedalling schedules moveBg
    // directly instead of gliding to the scrolling point.
    bool isScrolling = false;
    EffectId pedalSoundId = 0;
};

} // namespace pasture
