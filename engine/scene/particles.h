// A node that emits particles from the moment it is entered.
#pragma once

#include "engine/particles/emitter.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <string>
#include <string_view>

namespace engine {

// Its scale and rotation act on all its particles. When it moves within its parent, the living stay behind,
// unless its definition has them follow it.
class Particles : public Node {
public:
    // A missing or broken file gives a node that emits nothing and is soon finished.
    explicit Particles(std::string_view file);

    [[nodiscard]] const std::string& file() const { return source; }
    // This node's own copy, to read and to change.
    [[nodiscard]] ParticleDefinition& definition() { return emitter.definition; }
    void setImage(std::string_view image);

    // Ends the births; the living finish their lives.
    void stop() { emitter.stop(); }
    // Clears the living and emits again from the start.
    void restart() { emitter.restart(); }
    [[nodiscard]] bool isEmitting() const { return emitter.isEmitting(); }
    [[nodiscard]] bool isFinished() const { return emitter.isFinished(); }
    void removeWhenFinished() { leavesWhenFinished = true; }

protected:
    void update(float seconds) override;
    void draw(Canvas& canvas, const Transform& toWorld) const override;

private:
    std::string source;
    Emitter emitter;
    TextureRef texture;
    bool leavesWhenFinished = false;
};

} // namespace engine
