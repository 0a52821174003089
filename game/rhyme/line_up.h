// The two big numbers of the sing-along, in which three girls dance while animals pop in from the edges.
// Their many actors are made with the scene and wait hidden, so that the film does not stall on them.
#pragma once

#include "game/rhyme/stagecraft.h"

namespace pasture::rhyme {

class DanceStage : public Layer {
protected:
    DanceStage();

    // Paints the scenery, starts the girls and shows the layer.
    void raiseCurtain();
    Skeleton& addAnimal(std::string_view skeleton, float loadScale, Vec2 at, Vec2 scale = meanScale,
                        float rotation = 0);

private:
    std::vector<Skeleton*> girls;
};

// The break after the pig's verse.
class LineUp : public DanceStage {
public:
    LineUp();
    void begin();

private:
    void Phase13_flowerAction();
    void Phase13_PigAction();
    void Phase13_DogAction();
    void Phase13_CowAction();
    void Phase13_lineShowAction();
    void flyHen();

    std::vector<Skeleton*> flowers;
    std::vector<Skeleton*> pigs;
    std::vector<Skeleton*> dogs;
    std::vector<Skeleton*> cows;
    Skeleton* hen = nullptr;
    bool HenFirstPassDone = false;
    std::vector<PopLine> PopLines;
};

// The last verse, which calls the dogs, the pigs and the cows again.
class Recap : public DanceStage {
public:
    Recap();
    void begin();

private:
    void Phase25_AnimalSelect1(std::size_t index, float hold, float wait);
    void Phase25_lineShowAction();

    std::vector<Skeleton*> animals;
};

} // namespace pasture::rhyme
