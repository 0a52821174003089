// The six passes over the field, and the voices and the hand between them.
#include "game/activities/field/field_work.h"

#include "engine/scene/particles.h"
#include "game/activities/field/passers_by.h"
#include "game/ui/pointing_hand.h"

namespace pasture {
namespace {

// Six accepted taps take the field through six passes, and `fieldStage` says which one comes next.
// touchBegan() checks the tap, lets one of three methods start the vehicle and the strip's change
// together, and then moves the stage on. driveAcross() reads the pass from the table and hangs the
// engine sound and the cheer on the vehicle as timed calls. Those calls run later and so see the
// following stage. The cheer brings the pointing hand back for the next tap, and the last pass
// also sets off the closing celebration.
enum Stage { HarvestLower = 1, HarvestUpper, PloughLower, PloughUpper, SowLower, SowUpper, Done };

constexpr float crossingSeconds = 15;

// In seconds, one after the other.
struct EngineSound {
    float wait;
    float runs;
    float quiet;
};

struct Pass {
    DesignPoint from;
    float toX;
    bool isMirrored = false;
    bool parks = false;
    EngineSound engine;
    DesignPoint burst;
    float burstWait = crossingSeconds;
};

// The three times add up to 14.7 seconds, so the cheer begins shortly before the harvester arrives
// at 15. The sowing passes add up to 16, so there it comes after the arrival.
constexpr EngineSound harvesting{.wait = 0.5F, .runs = 14, .quiet = 0.2F};
constexpr EngineSound ploughingLower{.wait = 1, .runs = 13, .quiet = 1};
constexpr EngineSound ploughingUpper{.wait = 1, .runs = 13.5F, .quiet = 0.5F};
constexpr EngineSound sowing{.wait = 1, .runs = 14, .quiet = 1};
constexpr DesignPoint overLower{512, 135};
constexpr DesignPoint overUpper{512, 385};

// In the order of the stages. The harvester is drawn facing left, the red tractor facing right.
constexpr std::array<Pass, SowUpper> passes{{
    {.from = {1600, 60}, .toX = -450, .parks = true, .engine = harvesting, .burst = overLower},
    {.from = {-500, 310}, .toX = 1500, .isMirrored = true, .engine = harvesting, .burst = overUpper},
    {.from = {1450, 55},
     .toX = -600,
     .isMirrored = true,
     .parks = true,
     .engine = ploughingLower,
     .burst = overLower},
    {.from = {-400, 295}, .toX = 1600, .engine = ploughingUpper, .burst = overUpper},
    {.from = {1450, 55}, .toX = -600, .isMirrored = true, .engine = sowing, .burst = overLower},
    {.from = {-400, 295}, .toX = 1600, .engine = sowing, .burst = {512, 300}, .burstWait = 15.1F},
}};

struct CheerVoice {
    const char* file;
    float seconds;
};

constexpr std::array<CheerVoice, 5> cheers{{
    {"GOOD JOB .mp3", 1.38F},
    {"PERFECT .mp3", 1.22F},
    {"WONDERFUL .mp3", 1.15F},
    {"VERY NICE .mp3", 1.17F},
    {"AHA .mp3", 1.09F},
}};

// The emitter becomes a child of the vehicle, so it travels with it and is mirrored along with it.
Particles& addEmitter(Skeleton& vehicle, const char* file, Vec2 point, float scale, int z) {
    return placeOn(vehicle, make<Particles>(file), {.offset = point, .scale = unscaled * scale, .z = z});
}

} // namespace

void Phase1_V2_TractorView::init() {
    sendScreenView("Phase1_V2_TractorView");
    SetTouchOffWithDuration(1);
    addPanel();
    addParticleLayer(1000);
    centreLayoutBox();
    background = &place("P1_V2_BG_iphone.png", fullScreen());
    // awaitedStrip() dereferences both optionals without a check, so they have to be filled before
    // a touch or the hand asks for a strip.
    lowerStrip.emplace(*this, CropStrip::lower);
    upperStrip.emplace(*this, CropStrip::upper);
    addVehicles();
    addCycleGirl(*this);
    addDucks(*this);

    hand = &addPointingHand(*this, 1000);
    scheduleOnce(&Phase1_V2_TractorView::showHandIndication, 1.5F);
    run(delay(0.5F), CCSoundAction::create("THE CROP IS READY TO BE HARVESTED .mp3", 2.53F));
}

void Phase1_V2_TractorView::addVehicles() {
    Skeleton& cutter =
        placeSkeleton("Grain cuter tractor", 0.33F, {.offset = ParkedPosition, .scale = meanScale, .z = 40});
    cutter.play("drive blinks", Loop::Yes);
    addEmitter(cutter, "Grain_Cutting.plist", {-300, 75}, 0.6F, 0);
    addEmitter(cutter, "DirtySmoke.plist", {115, 25}, 0.6F, 10);
    addEmitter(cutter, "DirtySmoke.plist", {-110, 25}, 0.4F, 10);
    Particles& harvesterSmoke = addEmitter(cutter, "SilencerSmoke.plist", {-50, 345}, 1, 1);
    harvester = {&cutter, &harvesterSmoke};

    Skeleton& tractor = placeSkeleton("Tractor", 0.26F, {.at = {1450, 55}, .scale = {-fx, DS}, .z = 40});
    tractor.play("driving_EB", Loop::Yes);
    addEmitter(tractor, "DirtySmoke.plist", {-115, 8}, 0.6F, 10);
    addEmitter(tractor, "DirtySmoke.plist", {90, 8}, 0.4F, 10);
    Particles& tractorSmoke = addEmitter(tractor, "SilencerSmoke.plist", {70, 280}, 1, 1);
    redTractor = {&tractor, &tractorSmoke};
}

void Phase1_V2_TractorView::touchBegan(Vec2 point) {
    // The vehicle of the pass before must have no action left, or two passes would overlap. At
    // stages 2 and 3 that was the harvester, from stage 4 on the tractor. At stage 1 the tractor
    // is asked too, which has not been sent across yet.
    const bool harvesterWentLast = fieldStage == HarvestUpper || fieldStage == PloughLower;
    const Vehicle& previous = harvesterWentLast ? harvester : redTractor;
    if (fieldStage == Done || !awaitedStrip().holds(point) || previous.body->actionCount() > 0) {
        return;
    }
    audio().playEffect("tap.mp3");
    if (fieldStage < PloughLower) {
        grainCuttingAction();
    } else if (fieldStage < SowLower) {
        redTractor_FertilingProcess_1();
    } else {
        redTractor_FertilingProcess_2();
    }
    // Comes after the pass has started, because driveAcross() and awaitedStrip() both read the
    // stage to find the pass and the strip for this tap.
    ++fieldStage;
    // The cheer schedules the hand for two seconds later, and a tap may come sooner. Without this
    // the hand would appear while the vehicle is crossing.
    unschedule(&Phase1_V2_TractorView::showHandIndication);
    hand->stopAllActions();
    hand->setPosition(ParkedPosition);
}

void Phase1_V2_TractorView::touchEnded(Vec2 point) {
    logTouch(point);
}

void Phase1_V2_TractorView::grainCuttingAction() {
    driveAcross(harvester);
    awaitedStrip().harvest();
}

void Phase1_V2_TractorView::redTractor_FertilingProcess_1() {
    driveAcross(redTractor);
    awaitedStrip().plough();
}

void Phase1_V2_TractorView::redTractor_FertilingProcess_2() {
    redTractor.body->play("driving_blinks_With_Back_Part", Loop::Yes);
    driveAcross(redTractor);
    awaitedStrip().sow();
}

void Phase1_V2_TractorView::driveAcross(const Vehicle& vehicle) {
    using Self = Phase1_V2_TractorView;
    // Stage 1 is entry 0. The check for Done in touchBegan() keeps stage 7 from getting here,
    // where at() would throw.
    const Pass& pass = passes.at(fieldStage - 1);
    const DesignPoint end{pass.toX, pass.from.y};
    Skeleton& body = *vehicle.body;
    // The calls that stop the engine loop and give the cheer are actions of the body too. Clearing
    // them here loses nothing, since touchBegan() waits until the previous pass has run out.
    body.stopAllActions();
    body.setScale(pass.isMirrored ? mirrored(meanScale) : meanScale);
    body.setPosition(pass.from);
    // Runs side by side with the sequence of sounds below, and the vehicle counts as busy until
    // both are over.
    body.run(moveTo(crossingSeconds, end), placeAt(pass.parks ? ParkedPosition : Vec2(end)));

    Action praise = call(this, &Self::appriciationVocal);
    // The stage has not moved on yet at this point, so this tests the pass that is now starting,
    // unlike the checks in the delayed calls.
    if (fieldStage == SowUpper) {
        praise = sequence(call(this, &Self::phaseComplate), delay(0.1F), std::move(praise));
    }
    body.run(delay(pass.engine.wait), call(this, &Self::StartTractorSound), delay(pass.engine.runs),
             call(this, &Self::StopTractorSound), delay(pass.engine.quiet), std::move(praise));

    vehicle.exhaust->setScale(end.x < pass.from.x ? mirrored(unscaled) : unscaled);
    particleLayer->ShowParticle(false, pass.burst, pass.burstWait);
}

// By now the stage has moved on to the pass after the one that is running.
void Phase1_V2_TractorView::StartTractorSound() {
    tractorSoundId = playLoop(fieldStage == HarvestUpper ? "tractor 2.mp3" : "tractor.mp3");
}

void Phase1_V2_TractorView::appriciationVocal() {
    const CheerVoice& cheer = dice().pick(cheers);
    Action voice = CCSoundAction::create(cheer.file, cheer.seconds);
    // Decided now: a quick tap can start the next pass before the cheer is over.
    if (fieldStage == PloughLower) {
        voice = sequence(std::move(voice), call(hintVocal));
    }
    run(std::move(voice));
    if (fieldStage != Done) {
        rescheduleOnce(&Phase1_V2_TractorView::showHandIndication, 2);
    }
}

void Phase1_V2_TractorView::hintVocal() {
    audio().playEffect("IT'S TIME TO PLOUGH FOR NEW CROP.mp3");
}

void Phase1_V2_TractorView::showHandIndication() {
    hand->setRotation(pointingDown);
    pointAt(*hand, awaitedStrip().handPlace());
}

void Phase1_V2_TractorView::phaseComplate() {
    // The opacity of the background doubles as a flag that lets the celebration happen once: the
    // change to CoolingDown turns later calls away.
    if (background->opacity() != OpacityFlag::Armed) {
        return;
    }
    background->setOpacity(OpacityFlag::CoolingDown);
    add(ParticleSetup::create(), 1000).ShowParticle(true, {}, 1);
    panel->NextButtonScaleEffect(0);
    run(delay(1), CCSoundAction::create("WOW THE CROPS ARE READY .mp3", 2.76F));
}

} // namespace pasture
