// Particle files, and the births, flight and deaths of particles.
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/png.h"
#include "engine/scene/particles.h"
#include "tests/engine/scratch_pack.h"

#include <gmock/gmock.h>
#include <map>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Builds small particle files and checks what comes of them at sixty ticks to the second. The
// first tests drive an Emitter by hand through advance and look at its particles. The ParticleNode
// tests run the same kind of file through a whole engine and scene, and judge it by the quads
// drawn and the nodes left.
std::string particleFile(const std::map<std::string, std::string>& numbers) {
    std::string xml = "<plist><dict><key>textureFileName</key><string>dot.png</string>";
    for (const auto& [key, value] : numbers) {
        xml += "<key>" + key + "</key><real>" + value + "</real>";
    }
    return xml + "</dict></plist>";
}

void advance(Emitter& emitter, int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        emitter.advance(1.0F / 60, {});
    }
}

TEST(Emitter, AParticleLivesAsItsFileSays) {
    ScratchPack pack;
    pack.write("jet.plist", particleFile({{"maxParticles", "120"},
                                          {"particleLifespan", "2"},
                                          {"angle", "90"},
                                          {"speed", "100"},
                                          {"gravityx", "-40"},
                                          {"startParticleSize", "10"},
                                          {"finishParticleSize", "30"},
                                          {"rotationEnd", "90"},
                                          {"startColorRed", "0"},
                                          {"finishColorAlpha", "0"}}));
    Emitter emitter(ParticleLibrary(pack.assets).get("jet.plist"), 1);
    advance(emitter, 61);

    // 120 particles over a life of 2 seconds make 60 births a second, one a tick. The oldest is
    // then about a second old, halfway through its life: speed lifts it 100, gravity pulls it by
    // 40 / 2 = 20 to the left, and size, rotation and colour are midway between start and finish.
    EXPECT_NEAR(emitter.particles().size(), 61, 1);
    const Particle& oldest = emitter.particles().front();
    EXPECT_NEAR(oldest.offset.x, -20, 1);
    EXPECT_NEAR(oldest.offset.y, 100, 2);
    EXPECT_NEAR(oldest.size(), 20, 0.5);
    EXPECT_NEAR(oldest.rotation(), 45, 1);
    EXPECT_NEAR(oldest.color().r, 127, 3);
    EXPECT_NEAR(oldest.color().a, 127, 3);
}

TEST(Emitter, VarianceSpreadsBothWaysAndTheCountIsNeverPassed) {
    Emitter emitter({.count = 200, .lifespan = {0, 2}, .positionVariance = {50, 0}}, 1);
    advance(emitter, 30);
    EXPECT_EQ(emitter.particles().size(), 200U);
    const auto [leftmost, rightmost] = std::ranges::minmax(
        emitter.particles(), {}, [](const Particle& particle) { return particle.offset.x; });
    // With 200 particles spread over -50 to 50, the outermost should lie in the last 5 points on
    // each side, and none beyond.
    EXPECT_NEAR(leftmost.offset.x, -47.5, 2.5);
    EXPECT_NEAR(rightmost.offset.x, 47.5, 2.5);
}

TEST(Emitter, EndsByItselfOrWhenStoppedAndStartsAgain) {
    Emitter emitter({.count = 60, .duration = 0.5F, .lifespan = {1}}, 1);
    // Stopped before its first tick, the emitter has no particle to wait for, so one tick finishes
    // it.
    emitter.stop();
    advance(emitter, 1);
    EXPECT_TRUE(emitter.isFinished());

    for (int run = 0; run < 2; ++run) {
        emitter.restart();
        advance(emitter, 50);
        // At 60 births a second, half a second gives 30. After 50 ticks the first is not yet a
        // second old, so all still live; the last dies at about tick 90, before the 95 of the
        // whole run.
        EXPECT_NEAR(emitter.particles().size(), 30, 1);
        EXPECT_FALSE(emitter.isFinished());
        advance(emitter, 45);
        EXPECT_TRUE(emitter.isFinished());
    }

    emitter.definition.duration = ParticleDefinition::endless;
    emitter.restart();
    advance(emitter, 600);
    emitter.stop();
    advance(emitter, 30);
    // An endless emitter holds about 60 living particles. Half a second after the stop, the older
    // half has died and the rest fly on.
    EXPECT_NEAR(emitter.particles().size(), 30, 2);
}

TEST(Emitter, ABadFileIsLoggedAndEmitsNothing) {
    ScratchPack pack;
    // 70 characters end inside the second key tag, just after the texture's name, so the XML is
    // broken off.
    pack.write("cut.plist", particleFile({{"maxParticles", "5"}}).substr(0, 70));
    pack.write("no-count.plist", particleFile({{"speed", "5"}}));
    // Four thousand million is more than a signed 32-bit integer holds, and the 1e300 below is
    // more than a float holds.
    pack.write("swarm.plist", particleFile({{"maxParticles", "4000000000"}}));
    pack.write("fast.plist", particleFile({{"maxParticles", "5"}, {"speed", "1e300"}}));
    ParticleLibrary library(pack.assets);
    for (const char* name : {"absent.plist", "cut.plist", "no-count.plist", "swarm.plist", "fast.plist"}) {
        Emitter emitter(library.get(name), 1);
        advance(emitter, 1);
        EXPECT_TRUE(emitter.isFinished()) << name;
        // Exactly one warning is expected for each file, so neither a silent failure nor a
        // repeated message passes.
        EXPECT_THAT(pack.takeWarnings(), ElementsAre(HasSubstr(name)));
    }
}

struct QuadRecorder : Canvas {
    void drawPicture(Texture&, const Transform&, const PictureStyle&) override {}
    void drawQuad(Texture&, const Quad& quad) override { quads.push_back(quad); }

    std::vector<Quad> quads;
};

class ParticleNode : public testing::Test {
protected:
    ParticleNode() {
        pack.write("dot.png", encodePng(Bitmap({1, 1})).value());
        pack.write("puff.plist", particleFile({{"maxParticles", "90"},
                                               {"particleLifespan", "1"},
                                               {"duration", "0.5"},
                                               {"speed", "60"},
                                               {"startParticleSize", "4"},
                                               {"blendFuncDestination", "1"}}));
        engine.director.showNow(scene);
    }

    void tick(int count) {
        for (int i = 0; i < count; ++i) {
            engine.tick();
        }
    }

    // The pack comes before the engine because the engine's settings read its folder.
    ScratchPack pack;
    Engine engine{{.assetFolder = pack.folder, .dataFolder = pack.folder}};
    SceneRef scene = make<Scene>();
};

TEST_F(ParticleNode, TheLivingStayBehindAndTakeTheNodesScale) {
    Node& cart = scene->add(make<Node>());
    Particles& puff = cart.add(make<Particles>("puff.plist"));
    puff.setPosition({100, 50});
    puff.setScale({-2, 0.5F});
    // The first particle is born here, before the node and its parent move. With speed 60 it then
    // flies one point a tick.
    tick(1);
    puff.setPosition({300, 200});
    cart.setPosition({0, 7});
    tick(10);

    QuadRecorder canvas;
    engine.director.draw(canvas);
    ASSERT_FALSE(canvas.quads.empty());
    const Vec2 oldestTopLeft = canvas.quads.front().corners[0];
    // Ten ticks of flight less half the size of 4 give 8, which the scale of -2 turns into 16 to
    // the left of the birthplace at 100. The node's own move to 300 does not carry the particle
    // along.
    EXPECT_NEAR(oldestTopLeft.x, 100 - 2 * (10 - 2), 0.01);
    // The parent's move of 7 does carry it, and half the size at a scale of 0.5 adds 1.
    EXPECT_NEAR(oldestTopLeft.y, 50 + 7 + 1, 0.01);
    // The newest particle has not flown yet: its corner is at 300 - 2 * -2 = 304.
    EXPECT_NEAR(canvas.quads.back().corners[0].x, 304, 0.01);
    EXPECT_EQ(canvas.quads.back().blend, Blend::Additive);
}

TEST_F(ParticleNode, LeavesWhenFinishedOnlyIfAskedAndChangesOnlyItsOwnDefinition) {
    Particles& endless = scene->add(make<Particles>("puff.plist"));
    endless.definition().duration = ParticleDefinition::endless;
    endless.removeWhenFinished();
    scene->add(make<Particles>("puff.plist")).removeWhenFinished();
    const Particles& kept = scene->add(make<Particles>("puff.plist"));
    // Half a second of births and a life of one second end at about tick 90, so all three nodes
    // are there at 60. By 100 the second has left, the first still emits, and the third has
    // finished but was never asked to go.
    tick(60);
    EXPECT_EQ(scene->children().size(), 3U);
    tick(40);
    EXPECT_EQ(scene->children().size(), 2U);
    EXPECT_TRUE(kept.isFinished());
}

} // namespace
} // namespace engine
