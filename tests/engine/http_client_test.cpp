// The HTTP client against a real server on the loopback interface.
#include "engine/net/http_client.h"
#include "tests/engine/loopback_server.h"

#include <gmock/gmock.h>
#include <optional>
#include <thread>

namespace engine {
namespace {

using testing::StartsWith;

// Sends requests to small local servers and checks the answers that come back. get stores the
// response from the callback, which must run on the thread that built the fixture, and awaitAnswer
// calls deliver on that thread until a response is there. A test with a server lets it receive the
// request before replying.
class Http : public testing::Test {
protected:
    void get(const std::string& url, const std::string& tag = "") {
        client->get({.url = url, .tag = tag, .onResponse = [this](const HttpResponse& response) {
                         EXPECT_EQ(std::this_thread::get_id(), gameThread);
                         answer = response;
                     }});
    }
    HttpResponse awaitAnswer() {
        // The old answer is cleared first, so that it cannot be taken for the new one. There is no
        // time limit: the loop ends only with a response.
        for (answer.reset(); !answer; client->deliver()) {
            std::this_thread::yield();
        }
        return *answer;
    }

    std::optional<HttpClient> client{HttpClient::Mode::Online};
    std::optional<HttpResponse> answer;
    std::thread::id gameThread = std::this_thread::get_id();
};

TEST_F(Http, AnswersOnTheGamesThreadWhateverTheServerSays) {
    struct Case {
        const char* reply;
        bool succeeded;
        int status;
        const char* body;
    };
    for (const Case& expected : {
             // A 404 that arrives whole counts as success. A body of 3 bytes where 9 were
             // announced fails, yet keeps its status and text. A reply with nothing in it fails
             // with status 0.
             Case{"HTTP/1.0 200 OK\r\n\r\nmoo", true, 200, "moo"},
             Case{"HTTP/1.0 404 Not Found\r\n\r\nno cow", true, 404, "no cow"},
             Case{"HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\ncut", false, 200, "cut"},
             Case{"", false, 0, ""},
         }) {
        SCOPED_TRACE(expected.reply);
        LoopbackServer server;
        get(server.url + "/collect?cd=Main%20Screen", "hit");
        EXPECT_THAT(server.receive(), StartsWith("GET /collect?cd=Main%20Screen HTTP/1.1"));
        server.reply(expected.reply);

        const HttpResponse response = awaitAnswer();
        EXPECT_EQ(response.tag, "hit");
        EXPECT_EQ(response.succeeded, expected.succeeded);
        EXPECT_EQ(response.error.empty(), expected.succeeded);
        EXPECT_EQ(response.status, expected.status);
        EXPECT_EQ(response.body, expected.body);
    }
}

TEST_F(Http, ASilentServerHoldsUpNeitherOtherRequestsNorTheExit) {
    LoopbackServer silent;
    LoopbackServer quick;
    get(silent.url, "silent");
    // Waiting for the request makes sure it is under way before the second one starts.
    silent.receive();
    get(quick.url, "quick");
    quick.receive();
    quick.reply("HTTP/1.0 200 OK\r\n\r\n");
    EXPECT_EQ(awaitAnswer().tag, "quick");

    // Destroys the client with a request still open, which must not wait for the silent server.
    client.reset();
    // The abandoned request must not have called back, or its tag would stand here.
    EXPECT_EQ(answer->tag, "quick");
}

TEST_F(Http, ReadsNoLocalFile) {
    get(std::string("file://") + __FILE__);
    // The address names this source file, so a client that could read local files would return its
    // text.
    const HttpResponse response = awaitAnswer();
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.body, "");
}

} // namespace
} // namespace engine
