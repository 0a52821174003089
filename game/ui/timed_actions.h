// Two steps for action sequences: a sound that is cut at a set time, and a change of picture.
#pragma once

#include "engine/action/action.h"
#include "engine/audio/audio.h"

#include <string>

namespace pasture {

// Plays an effect when it starts and stops it when it ends or is stopped.
class CCSoundAction : public engine::Cloned<CCSoundAction> {
public:
    CCSoundAction(std::string_view file, float duration) : Cloned(duration), file(file) {}

    [[nodiscard]] static engine::Action create(std::string_view file, float duration);

private:
    void begin(engine::Node& node) override;
    void stop(engine::Node& node) override;

    std::string file;
    engine::EffectId id = 0;
};

// Gives a sprite another picture when its time is up. Once started, the change comes even if it is stopped.
class CCImageChange : public engine::Cloned<CCImageChange> {
public:
    CCImageChange(std::string_view file, float duration) : Cloned(duration), file(file) {}

    [[nodiscard]] static engine::Action create(std::string_view file, float duration);

private:
    void begin(engine::Node& node) override;

    std::string file;
};

} // namespace pasture
