// Whose turn it is: picking a tool up, putting it back, the hints and the voices between the turns.
#include "game/activities/cleaning/tractor_cleaning.h"

#include "engine/scene/particles.h"

namespace pasture {
namespace {

using Self = phase2_tractorcleaning;

// Runs the turns with two values: turn is the tool that is due, selectedTool the one in hand or
// None. A touch on the due icon picks its item up, each move goes to that tool's own work method,
// and lifting the finger puts the item back with the turn unchanged. When the work method finds
// the job done it calls finishTurn, which puts the tool back, advances turn and announces what
// comes next. After that, further moves of the same finger do nothing, because selectedTool is
// None.
constexpr float returnSeconds = 0.2F;

struct Announcement {
    float wait;
    std::string_view voice;
    float seconds;
};

// What is said when each tool has done its work.
constexpr std::array<Announcement, 5> afterTurn{{
    {.wait = 2, .voice = "LET'S DO WELDING .mp3", .seconds = 1.54F},
    {.wait = 2, .voice = "CLEAN THE HARVESTER .mp3", .seconds = 1.56F},
    {.wait = 2, .voice = "WASH IT WITH WATER .mp3", .seconds = 1.54F},
    {.wait = 2, .voice = "WIPE THE HARVESTER .mp3", .seconds = 1.59F},
    {.wait = 1.6F, .voice = "YES THE HARVESTER IS READY .mp3", .seconds = 2.24F},
}};

constexpr DesignPoint onHarvester{610, 450};

} // namespace

void phase2_tractorcleaning::touchBegan(Vec2 point) {
    if (selectedTool == Tool::None && turn != Tool::None && icon(turn).box().holds(point)) {
        pickUp(point);
    }
}

void phase2_tractorcleaning::pickUp(Vec2 finger) {
    audio().playEffect("tap.mp3");
    selectedTool = turn;
    item(turn).setPosition(icon(turn).position());
    item(turn).setVisible(true);
    icon(turn).setVisible(false);
    unschedule(turn < Tool::Soap ? &Self::blinkhint : &Self::oneWayHint);
    hintLayer->HideHint();

    if (turn == Tool::Tyre) {
        tyreHint->setImage("phase2_tractorclean_front-tyre-glow.png");
    } else if (turn == Tool::Welder) {
        lightTorch();
    } else if (turn == Tool::Shower) {
        turnOnShower(finger);
    }
}

void phase2_tractorcleaning::touchMoved(Vec2 point) {
    // Indexed by Tool, so the entries must keep the order of the enum; None is kept out by the
    // test below.
    constexpr std::array<void (Self::*)(Vec2), toolCount> work{
        &Self::moveTyre, &Self::moveWelder, &Self::moveSoap, &Self::spray, &Self::moveTowel};
    if (selectedTool != Tool::None) {
        panel->HidePanel();
        (this->*work[static_cast<std::size_t>(selectedTool)])(point);
    }
}

// Holds the tool in hand above the finger, and says where that is.
DesignPoint phase2_tractorcleaning::carry(Vec2 finger, float above) {
    const DesignPoint at = inDesignUnits(finger) + DesignPoint{0, above};
    item(selectedTool).setPosition(at);
    return at;
}

DesignPoint phase2_tractorcleaning::placeOf(const Node& decal) const {
    // Decals hang on bones, so their place is taken relative to the scene and put in design units,
    // the units of the tool boxes they are tested against.
    return inDesignUnits(decal.positionIn(*this));
}

void phase2_tractorcleaning::touchEnded(Vec2 point) {
    logTouch(point);
    if (selectedTool == Tool::None) {
        if (turn > Tool::Welder) {
            scheduleOnce(&Self::oneWayHint, 0.5F);
        }
        return;
    }
    // Longer than the 0.2 seconds of the flight home, so the hide() at its end is past before the
    // same tool can be picked up again.
    SetTouchOffWithDuration(0.4F);
    putBack();
    hintLayer->HideRoundHint();
    hintLayer2->HideRoundHint();
    if (turn == Tool::Tyre) {
        tyreHint->setImage("phase2_tractorclean_front-tyre-hint.png");
        scheduleOnce(&Self::blinkhint, 0.5F);
    } else if (turn != Tool::Towel) {
        scheduleOnce(&Self::oneWayHint, 0.5F);
    }
}

// The tool in hand stops working and flies home.
void phase2_tractorcleaning::putBack() {
    unschedule(&Self::schedulewelding);
    unschedule(&Self::scheduleshower);
    audio().stopEffect(toolLoop);
    stopAction(rub);

    Vec2 home = icon(selectedTool).position();
    if (selectedTool == Tool::Shower) {
        // The shower in use is drawn at the finger plus showerFromHand, so its way home needs the
        // same shift for the hand to end at the icon.
        home = home + showerFromHand;
        showerParticle->stop();
        showerArea->setPosition(ParkedPosition);
    }
    item(selectedTool).run(moveTo(returnSeconds, home), hide());
    icon(selectedTool).run(delay(returnSeconds), show());
    selectedTool = Tool::None;
    panel->ShowPanel();
}

void phase2_tractorcleaning::finishTurn() {
    const auto finished = static_cast<std::size_t>(turn);
    putBack();
    icon(turn).setOpacity(OpacityFlag::Dimmed);
    turn = static_cast<Tool>(finished + 1);
    // None is 5, one past the last icon, so it must not be used as an index.
    if (turn != Tool::None) {
        icon(turn).setOpacity(OpacityFlag::Armed);
    }
    appre();
    // Finishing the welder gives finished = 1: turn becomes Soap, and entry 1 asks for the
    // harvester to be cleaned.
    const Announcement& next = afterTurn[finished];
    run(delay(next.wait), CCSoundAction::create(next.voice, next.seconds));
}

void phase2_tractorcleaning::blinkhint() {
    // A blink that falls due after the welder's turn does nothing.
    if (turn <= Tool::Welder) {
        const float height = turn == Tool::Tyre ? 585 : 490;
        hintLayer->BlinkHint(DesignPoint{130, height} + towardsLeftEdge, 0.5F);
    }
}

// It knows only the washing tools: while the torch is still due, it starts at the soap.
void phase2_tractorcleaning::oneWayHint() {
    constexpr std::array<float, toolCount> heights{370, 370, 370, 270, 160};
    if (turn != Tool::None) {
        const Vec2 from = DesignPoint{100, heights[static_cast<std::size_t>(turn)]} + towardsLeftEdge;
        hintLayer->OneWayHintAnimation(0.1F, from, onHarvester, 10000, 1);
    }
}

void phase2_tractorcleaning::appre() {
    sayOneOf(std::array{"GOOD JOB .mp3", "PERFECT .mp3", "THAT'S NICE .mp3"}, 2);
}

void phase2_tractorcleaning::viewComplete() {
    celebrateFinish(0.1F);
}

} // namespace pasture
