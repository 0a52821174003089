// Screen views on their way to a real server.
#include "game/app/routes.h"
#include "hosts/common/folders.h"
#include "hosts/common/local_java_part.h"
#include "hosts/common/running_game.h"
#include "tests/engine/loopback_server.h"

#include <gmock/gmock.h>

namespace pasture {
namespace {

TEST(Analytics, AHitReachesItsServerWhoseSilenceHoldsUpNeitherSceneChangesNorTheExit) {
    engine::LoopbackServer server;
    const TemporaryFolder data;
    LocalJavaPart javaPart("en", [](const JavaCall&) {});
    RunningGame game({.assetFolder = PASTURE_ASSETS,
                      .dataFolder = data.path(),
                      .network = engine::HttpClient::Mode::Online},
                     javaPart);
    game.engine.settings.setString("AnalyticsEndpoint", server.url + "/collect");
    game.launch();
    const auto finishTheChangeOfScene = [&game] {
        while (game.engine.director.isChangingScene()) {
            game.engine.tick();
        }
    };

    routes::cutTo(routes::title);
    finishTheChangeOfScene();
    EXPECT_THAT(server.receive(),
                testing::AllOf(testing::StartsWith("GET /collect?v=1&ul=en-us&t=appview&sr=568x320"
                                                   "&an=Quorvel%20Bright%20Pasture%20Play&"),
                               testing::HasSubstr("&cd=Main_Screen&qt=2500&z=185 HTTP/1.1\r\n")));

    const engine::Scene* title = game.engine.director.runningScene();
    routes::fadeTo(routes::hub(1));
    finishTheChangeOfScene();
    EXPECT_NE(game.engine.director.runningScene(), title);
}

} // namespace
} // namespace pasture
