// The animal of a doctor scene, and the places on it where things are pinned.
#pragma once

#include "game/doctor/patient.h"
#include "game/ui/skeleton_sprite.h"

namespace pasture::doctor {

class Body {
public:
    static constexpr int z = 5;

    enum class Mood { Unwell, Cured };

    struct DecalLook {
        Vec2 scale = unscaled;
        float rotation = 0;
        // `rotation` then counts from the bone's.
        bool turnsWithBone = false;
        bool visible = true;
    };

    Body(Node& layer, const Figure& figure);

    [[nodiscard]] Skeleton& skeleton() const { return animal; }
    // The idle clips also serve happier scenes, so the face comes from a skin, if the skeleton has one.
    void setMood(Mood mood);

    Sprite& addDecal(std::string_view file, const Pin& pin, const DecalLook& look);
    // Where the pin is now, in the layer. Nothing without its bone.
    [[nodiscard]] std::optional<Vec2> pointOf(const Pin& pin) const;

private:
    [[nodiscard]] Vec2 offsetOf(const Pin& pin) const;

    const Figure& figure;
    Skeleton& animal;
};

} // namespace pasture::doctor
