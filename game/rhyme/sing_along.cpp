// The frame of the sing-along: the song, the running order of the phases, and the three ways out.
#include "game/rhyme/sing_along.h"

#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/app/routes.h"
#include "game/rhyme/line_up.h"
#include "game/rhyme/lyric_windows.h"
#include "game/rhyme/lyrics.h"
#include "game/ui/motions.h"

#include <utility>

namespace pasture {

using namespace rhyme;

namespace {

constexpr std::string_view song = "old quorvel.mp3";

struct Bird {
    DesignPoint start;
    DesignPoint exit;
    float entryX = 0;
};

constexpr auto flock = std::to_array<Bird>({
    {.start = {9, 685}, .exit = {1309, 735}, .entryX = -109},
    {.start = {14, 638}, .exit = {1314, 688}, .entryX = -114},
    {.start = {45, 660}, .exit = {1345, 710}, .entryX = -145},
});

void muteMusicIfSwitchedOff() {
    if (music == 0) {
        audio().setMusicVolume(0);
    }
}

} // namespace

void Ryms_P2::init() {
    audio().stopAllEffects();
    textures().purge();
    scheduleOnce(&Ryms_P2::SetKeypadON, 2.5F);
    SetTouchOffWithDuration(1);
    scheduleOnce(&Ryms_P2::Start_Sound, 0);

    BackButton = &place("Setting_back.png", {.at = {55, 700}, .scale = meanScale, .z = 1000});
    LyricLabel = &add(make<Lyrics>(), 40);
    ActorLayer1 = &add(make<LineUp>());
    ActorLayer2 = &add(make<Recap>());
    Phase_1();
    releaseBirds();
    startFilm();
    schedule(&Ryms_P2::change_Label_Lyrics_Color, {.interval = 0.1F});
}

// The whole film is one sequence, so that no time is lost between phases and they keep step with the song.
void Ryms_P2::startFilm() {
    struct Cut {
        float secondsAfterLast;
        void (Ryms_P2::*build)();
    };
    static constexpr auto cuts = std::to_array<Cut>({
        // The cow's verse.
        {8, &Ryms_P2::Phase_2},
        {6, &Ryms_P2::Phase_3},
        {5, &Ryms_P2::Phase_4},
        {5, &Ryms_P2::Phase_5},
        {6, &Ryms_P2::Phase_6},
        {5, &Ryms_P2::Phase_7},
        // The pig's.
        {8.8F, &Ryms_P2::Phase_8},
        {5, &Ryms_P2::Phase_9},
        {5.4F, &Ryms_P2::Phase_10},
        {4.5F, &Ryms_P2::Phase_11},
        {2.3F, &Ryms_P2::Phase_12},
        {4.2F, &Ryms_P2::Phase_13},
        // The chickens'.
        {9.5F, &Ryms_P2::Phase_14},
        {5.3F, &Ryms_P2::Phase_15},
        {3.4F, &Ryms_P2::Phase_16},
        {2, &Ryms_P2::Phase_17},
        {6.5F, &Ryms_P2::Phase_18},
        {4, &Ryms_P2::Phase_19},
        // The dog's.
        {10.8F, &Ryms_P2::Phase_20},
        {5, &Ryms_P2::Phase_21},
        {5.6F, &Ryms_P2::Phase_22},
        {3.5F, &Ryms_P2::Phase_23},
        {2, &Ryms_P2::Phase_24},
        // All together, and goodbye.
        {4, &Ryms_P2::Phase_25},
        {17, &Ryms_P2::Phase_26},
    });
    static_assert(cuts.size() + 1 == phaseCount);

    std::vector<Action> film;
    for (const Cut& cut : cuts) {
        film.push_back(delay(cut.secondsAfterLast));
        film.push_back(call([this, build = cut.build] {
            strikeSet();
            ++PhaseNumber;
            (this->*build)();
        }));
    }
    run(sequence(std::move(film)));
}

void Ryms_P2::Phase_13() {
    ActorLayer1->begin();
    phaseLayers.push_back(std::exchange(ActorLayer1, nullptr));
}

void Ryms_P2::Phase_25() {
    ActorLayer2->begin();
    phaseLayers.push_back(std::exchange(ActorLayer2, nullptr));
}

void Ryms_P2::strikeSet() {
    for (Node* layer : phaseLayers) {
        layer->removeFromParent();
    }
    phaseLayers.clear();
    // Removed nodes hold on to their pictures until the tick ends.
    after(0, [] { textures().purge(); });
}

void Ryms_P2::releaseBirds() {
    for (const Bird& bird : flock) {
        Sprite& sprite = place("view01_bird_ani1.png", {.at = bird.start, .scale = meanScale, .z = 2});
        sprite.run(forever(animate(frames("view01_bird_ani%d.png", 1, 9), 0.1F)));
        sprite.run(driftAcross(50, bird.exit, DesignPoint{bird.entryX, bird.exit.y}));
        birds.push_back(&sprite);
    }
}

void Ryms_P2::showBirds(bool shown) {
    for (Sprite* bird : birds) {
        bird->setVisible(shown);
    }
}

// With the music off the song still plays, silently, because the lyrics and the ending follow it.
void Ryms_P2::Start_Sound() {
    audio().stopMusic();
    demoClass::startSound(song, 1, false);
    if (music == 0) {
        demoClass::changeVolume(song, 0);
    }
}

void Ryms_P2::change_Label_Lyrics_Color() {
    const double SongPosition = demoClass::GetSoundDuration(song);
    if (const LyricWindow* window = lyricWindowAt(SongPosition)) {
        LyricLabel->showLine(window->key);
    } else if (SongPosition > songEndPosition) {
        finishWithSong();
    }
}

void Ryms_P2::touchBegan(Vec2 touchPoint) {
    if (BackButton->box().holds(touchPoint) && beginLeaving()) {
        BackButton->run(pulse(0.1F, meanScale * 0.9F, meanScale));
        leaveEarly(0.5F);
        playButtonSound();
    }
}

void Ryms_P2::keyBackClicked() {
    if (beginLeaving()) {
        leaveEarly(0);
    }
}

// The media player is not ours and would sing on after the scene has been dropped.
void Ryms_P2::onExit() {
    beginLeaving();
}

bool Ryms_P2::beginLeaving() {
    if (leaving) {
        return false;
    }
    leaving = true;
    unschedule(&Ryms_P2::change_Label_Lyrics_Color);
    demoClass::stopSound(song);
    return true;
}

void Ryms_P2::leaveEarly(float seconds) {
    audio().playMusic("MAIN  SCREEN MUSIC.mp3");
    muteMusicIfSwitchedOff();
    scheduleOnce(&Ryms_P2::replace, seconds);
}

// After the whole song the farm map is left quiet.
void Ryms_P2::finishWithSong() {
    if (beginLeaving()) {
        replace();
        audio().stopMusic();
        muteMusicIfSwitchedOff();
    }
}

void Ryms_P2::replace() {
    routes::fadeTo(routes::hub(1));
}

} // namespace pasture
