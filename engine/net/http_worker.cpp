// Runs every transfer side by side with libcurl, so that a slow server holds up no other.
#include "engine/net/http_worker.h"

#include <atomic>
#include <curl/curl.h>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr long timeoutSeconds = 30;
constexpr int idleMilliseconds = 60'000;
constexpr std::size_t largestBody = 1 << 20;

struct Order {
    HttpWorker::Ticket ticket = 0;
    std::string url;
};

std::size_t appendBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > largestBody) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

} // namespace

struct HttpWorker::State {
    void run() {
        while (!stopping) {
            startOrders();
            int running = 0;
            curl_multi_perform(multi, &running);
            collectEnded();
            curl_multi_poll(multi, nullptr, 0, idleMilliseconds, nullptr);
        }
        for (const auto& [transfer, answer] : underWay) {
            close(transfer);
        }
    }

    void startOrders() {
        for (const Order& order : take(orders)) {
            CURL* transfer = curl_easy_init();
            Answer& answer = underWay[transfer] = {.ticket = order.ticket};
            curl_easy_setopt(transfer, CURLOPT_URL, order.url.c_str());
            curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(transfer, CURLOPT_TIMEOUT, timeoutSeconds);
            curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
            // Closing a transfer would otherwise wait for its name look-up.
            curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
            curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendBody);
            curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &answer.response.body);
            curl_multi_add_handle(multi, transfer);
        }
    }

    void collectEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            CURL* transfer = message->easy_handle;
            Answer answer = std::move(underWay.extract(transfer).mapped());
            long status = 0;
            curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
            answer.response.status = static_cast<int>(status);
            answer.response.succeeded = message->data.result == CURLE_OK;
            if (!answer.response.succeeded) {
                answer.response.error = curl_easy_strerror(message->data.result);
            }
            close(transfer);
            const std::scoped_lock lock(mutex);
            answers.push_back(std::move(answer));
        }
    }

    void close(CURL* transfer) const {
        curl_multi_remove_handle(multi, transfer);
        curl_easy_cleanup(transfer);
    }

    template <class Item>
    std::vector<Item> take(std::vector<Item>& shared) {
        const std::scoped_lock lock(mutex);
        return std::exchange(shared, {});
    }

    CURLM* multi = nullptr;
    std::map<CURL*, Answer> underWay;
    std::atomic<bool> stopping = false;
    std::thread thread;

    // Guards the two lists that cross between the threads.
    std::mutex mutex;
    std::vector<Order> orders;
    std::vector<Answer> answers;
};

HttpWorker::HttpWorker() : state(std::make_unique<State>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    state->multi = curl_multi_init();
    state->thread = std::thread(&State::run, state.get());
}

HttpWorker::~HttpWorker() {
    state->stopping = true;
    curl_multi_wakeup(state->multi);
    state->thread.join();
    curl_multi_cleanup(state->multi);
    curl_global_cleanup();
}

void HttpWorker::send(Ticket ticket, std::string url) {
    const std::scoped_lock lock(state->mutex);
    state->orders.push_back({ticket, std::move(url)});
    curl_multi_wakeup(state->multi);
}

std::vector<HttpWorker::Answer> HttpWorker::takeAnswers() {
    return state->take(state->answers);
}

} // namespace engine
