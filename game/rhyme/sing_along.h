// The sing-along: a film of 26 phases that runs on its own clock while the lyrics follow the song.
#pragma once

#include "game/app/scene_layer.h"

namespace pasture {

namespace rhyme {
class LineUp;
class Lyrics;
class Recap;
} // namespace rhyme

class Ryms_P2 : public Screen<Ryms_P2> {
public:
    static constexpr int phaseCount = 26;

    void init() override;
    // Counted from 1.
    [[nodiscard]] int phase() const { return PhaseNumber; }

private:
    void touchBegan(Vec2 touchPoint) override;
    void keyBackClicked() override;
    void onExit() override;

    void Start_Sound();
    void change_Label_Lyrics_Color();
    // False when another way out has already been taken.
    bool beginLeaving();
    void leaveEarly(float seconds);
    void finishWithSong();
    void replace();

    void startFilm();
    void strikeSet();
    // A layer that lasts for the current phase, and with it every action and timer on it or below it.
    template <class Kind = Layer>
    Kind& addPhaseLayer(int z = 0) {
        Kind& layer = add(make<Kind>(), z);
        phaseLayers.push_back(&layer);
        return layer;
    }
    void releaseBirds();
    void showBirds(bool shown);

    // farm_gate.cpp
    void Phase_1();
    void Phase_26();
    // cow_verse.cpp
    void Phase_2();
    void Phase_3();
    void Phase_4();
    void Phase_6();
    Layer& Background_Metod();
    // corner_cows.cpp
    void Phase_5();
    // tractor_drive.cpp
    void Phase_7();
    void Phase_19();
    // garden.cpp
    void Phase_8();
    void Phase_20() { Phase_8(); }
    // pig_verse.cpp
    void Phase_9();
    void Phase_10();
    void Phase_11();
    void Phase_12();
    // sing_along.cpp: their stages are ready, and only begin.
    void Phase_13();
    void Phase_25();
    // chicken_verse.cpp
    void Phase_14();
    void Phase_17();
    void Phase_18();
    // hen_yard.cpp
    void Phase_15();
    void Phase_16();
    // dog_verse.cpp
    void Phase_21();
    void Phase_22();
    void Phase_23();
    void Phase_24();

    int PhaseNumber = 1;
    std::vector<Node*> phaseLayers;
    // They fly through the whole film at z 2: over a phase's layers at z 0 and 1, and behind those at z 2.
    std::vector<Sprite*> birds;
    // Each waits, hidden, until its phase takes it over.
    rhyme::LineUp* ActorLayer1 = nullptr;
    rhyme::Recap* ActorLayer2 = nullptr;

    Sprite* BackButton = nullptr;
    rhyme::Lyrics* LyricLabel = nullptr;
    bool leaving = false;
};

} // namespace pasture
