// Screen views on their way to a real server.
#include "engine/base/log.h"
#include "game/app/routes.h"
#include "hosts/common/folders.h"
#include "hosts/common/local_java_part.h"
#include "hosts/common/running_game.h"
#include "tests/engine/loopback_server.h"

#include <chrono>
#include <gmock/gmock.h>
#include <thread>

namespace pasture {
namespace {

// Runs the whole game against a local server and follows one screen view from the scene change to
// the logged status of the answer. The request has to match to the letter, up to the end of its
// first line. Then the game moves to the hub while the server stays silent, and both the change of
// scene and the teardown at the end of the test must still finish.
TEST(Analytics, AHitReachesItsServerWhoseAnswerOrSilenceHoldsUpNeitherSceneChangesNorTheExit) {
    engine::LoopbackServer server;
    const TemporaryFolder data;
    LocalJavaPart javaPart("en", [](const JavaCall&) {});
    RunningGame game({.assetFolder = PASTURE_ASSETS,
                      .dataFolder = data.path(),
                      .network = engine::HttpClient::Mode::Online},
                     javaPart);
    game.engine.settings.setString("AnalyticsEndpoint", server.url + "/collect");
    // The title tests the escaping in the query: ö becomes %C3%B6, a space %20 and the ampersand
    // %26, which would otherwise start a new parameter.
    game.engine.settings.setString("AppTitle", "Bö & Co");
    std::vector<std::string> log;
    engine::setLogSink([&log](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    game.launch();
    const auto finishTheChangeOfScene = [&game] {
        while (game.engine.director.isChangingScene()) {
            game.engine.tick();
        }
    };

    routes::cutTo(routes::title);
    finishTheChangeOfScene();
    EXPECT_THAT(server.receive(),
                testing::StartsWith("GET /collect?v=1&ul=en-us&t=appview&sr=568x320&an=B%C3%B6%20%26%20Co"
                                    "&a=448166238&tid=UA-30258367-1&aid=com.quorvel.pasture"
                                    "&cid=B%C3%B6%20%26%20CoUA-30258367-1&_u=.sB&av=1.0.1&_v=ma1b3"
                                    "&cd=Main_Screen&qt=2500&z=185 HTTP/1.1\r\n"));
    server.reply("HTTP/1.0 404 Not Found\r\n\r\nno such page");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The answer is handled while the game ticks, so waiting alone would not do. The deadline
    // turns a lost answer into a failed expectation below instead of an endless loop.
    while (!std::ranges::count(log, "response code: 404") && std::chrono::steady_clock::now() < giveUp) {
        game.engine.tick();
        std::this_thread::yield();
    }
    EXPECT_THAT(log, testing::Contains("response code: 404"));

    // The hub's two hits find nobody to take them.
    const engine::Scene* title = game.engine.director.runningScene();
    routes::fadeTo(routes::hub(1));
    finishTheChangeOfScene();
    EXPECT_NE(game.engine.director.runningScene(), title);
    // The sink writes into log, which is destroyed before game, so it has to be gone by then.
    engine::setLogSink({});
}

} // namespace
} // namespace pasture
