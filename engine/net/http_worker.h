// The thread that talks to servers. It sees addresses and answers, never the game's callbacks.
#pragma once

#include "engine/net/http_client.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpWorker {
public:
    using Ticket = unsigned;
    struct Answer {
        Ticket ticket = 0;
        HttpResponse response;
    };

    HttpWorker();
    ~HttpWorker();

    void send(Ticket ticket, std::string url);
    [[nodiscard]] std::vector<Answer> takeAnswers();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
