// Keeps each request on the game's thread until the worker has its answer.
#include "engine/net/http_client.h"

#include "engine/net/http_worker.h"

#include <map>
#include <optional>

namespace engine {

struct HttpClient::State {
    Mode mode = Mode::Offline;
    std::map<HttpWorker::Ticket, HttpRequest> waiting;
    HttpWorker::Ticket lastTicket = 0;
    // Started by the first request.
    std::optional<HttpWorker> worker;
};

HttpClient::HttpClient(Mode mode) : state(std::make_unique<State>()) {
    state->mode = mode;
}

HttpClient::~HttpClient() = default;

void HttpClient::get(HttpRequest request) {
    // Called before the mode is tested, so that it hears of requests in both modes.
    if (onRequest) {
        onRequest(request.url);
    }
    if (state->mode == Mode::Offline) {
        return;
    }
    if (!state->worker) {
        state->worker.emplace();
    }
    // The ticket ties an answer to its request, whose callback stays behind on this thread.
    const HttpWorker::Ticket ticket = ++state->lastTicket;
    state->worker->send(ticket, request.url);
    state->waiting.emplace(ticket, std::move(request));
}

void HttpClient::deliver() {
    // This also guards the worker, which does not exist before the first request is sent.
    if (state->waiting.empty()) {
        return;
    }
    for (auto& [ticket, response] : state->worker->takeAnswers()) {
        // The request leaves the map before its callback runs, so the callback may call get() and
        // add another.
        const HttpRequest request = std::move(state->waiting.extract(ticket).mapped());
        response.tag = request.tag;
        if (request.onResponse) {
            request.onResponse(response);
        }
    }
}

} // namespace engine
