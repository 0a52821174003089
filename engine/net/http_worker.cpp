// Runs every transfer side by side with libcurl, so that a slow server holds up no other.
#include "engine/net/http_worker.h"

#include <atomic>
#include <curl/curl.h>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

// A long, because easySetopt is variadic and libcurl reads this option as a long.
constexpr long timeoutSeconds = 30;
constexpr int idleMilliseconds = 60'000;
// In bytes, 1,048,576. A body that would grow past it fails its transfer.
constexpr std::size_t largestBody = 1 << 20;

// Loaded by the first request, which most games never make: linked in, it would bring thirty more libraries
// into every launch. It stays loaded, since a name look-up may outlive the worker.
class Curl {
    // Before the functions, which are looked up as they are initialised.
    void* library = dlopen("libcurl.so.4", RTLD_LAZY);
    // Must stay between the library and the functions: members are initialised in the order of
    // their declaration, and find() both reads and writes this one.
    bool complete = library != nullptr;

    template <class Function>
    Function* find(const char* name) {
        // After one failure this skips the remaining look-ups, so `complete` ends up true only if
        // the library and every function were found.
        void* address = complete ? dlsym(library, name) : nullptr;
        complete = address != nullptr;
        return reinterpret_cast<Function*>(address);
    }

public:
    [[nodiscard]] bool isLoaded() const { return complete; }

// The header supplies only the type and dlsym the address, so nothing here needs linking to
// libcurl.
#define CURL_FUNCTION(member, name) decltype(name)* const member = find<decltype(name)>(#name)
    CURL_FUNCTION(globalInit, curl_global_init);
    CURL_FUNCTION(globalCleanup, curl_global_cleanup);
    CURL_FUNCTION(easyInit, curl_easy_init);
    CURL_FUNCTION(easySetopt, curl_easy_setopt);
    CURL_FUNCTION(easyGetinfo, curl_easy_getinfo);
    CURL_FUNCTION(easyStrerror, curl_easy_strerror);
    CURL_FUNCTION(easyCleanup, curl_easy_cleanup);
    CURL_FUNCTION(multiInit, curl_multi_init);
    CURL_FUNCTION(multiAddHandle, curl_multi_add_handle);
    CURL_FUNCTION(multiRemoveHandle, curl_multi_remove_handle);
    CURL_FUNCTION(multiPerform, curl_multi_perform);
    CURL_FUNCTION(multiPoll, curl_multi_poll);
    CURL_FUNCTION(multiWakeup, curl_multi_wakeup);
    CURL_FUNCTION(multiInfoRead, curl_multi_info_read);
    CURL_FUNCTION(multiCleanup, curl_multi_cleanup);
#undef CURL_FUNCTION
};

struct Order {
    HttpWorker::Ticket ticket = 0;
    std::string url;
};

// libcurl hands over the body in pieces. Returning less than `count` makes it end the transfer
// with a write error: with 1,048,000 bytes held, a piece of 1,000 is refused, and the answer
// arrives as failed.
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
    // The worker thread's loop. While it runs, `underWay` belongs to this thread alone, and the
    // other threads use `multi` only to wake it.
    void run() {
        while (!stopping) {
            startOrders();
            int running = 0;
            curl.multiPerform(multi, &running);
            collectEnded();
            // Sleeps until there is traffic, a timer is due or a wake-up comes. A wake-up sent
            // while the loop is busy is remembered and ends the next poll at once, so an order is
            // not left lying.
            curl.multiPoll(multi, nullptr, 0, idleMilliseconds, nullptr);
        }
        // What is still under way gets no answer, but each transfer must be taken off `multi`
        // before that is cleaned up.
        for (const auto& [transfer, answer] : underWay) {
            close(transfer);
        }
    }

    void startOrders() {
        for (const Order& order : take(orders)) {
            CURL* transfer = curl.easyInit();
            // libcurl keeps a pointer to this answer's body. Map nodes do not move, so the pointer
            // holds while other transfers come and go.
            Answer& answer = underWay[transfer] = {.ticket = order.ticket};
            curl.easySetopt(transfer, CURLOPT_URL, order.url.c_str());
            curl.easySetopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
            curl.easySetopt(transfer, CURLOPT_TIMEOUT, timeoutSeconds);
            // Without this, libcurl may use signals for its timeouts, which does not go well with
            // several threads.
            curl.easySetopt(transfer, CURLOPT_NOSIGNAL, 1L);
            // Closing a transfer would otherwise wait for its name look-up.
            curl.easySetopt(transfer, CURLOPT_QUICK_EXIT, 1L);
            curl.easySetopt(transfer, CURLOPT_WRITEFUNCTION, appendBody);
            curl.easySetopt(transfer, CURLOPT_WRITEDATA, &answer.response.body);
            curl.multiAddHandle(multi, transfer);
        }
    }

    void collectEnded() {
        int left = 0;
        while (const CURLMsg* message = curl.multiInfoRead(multi, &left)) {
            CURL* transfer = message->easy_handle;
            // The transfer has ended and writes no more, so its answer may now move away from the
            // address libcurl was given.
            Answer answer = std::move(underWay.extract(transfer).mapped());
            long status = 0;
            curl.easyGetinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
            answer.response.status = static_cast<int>(status);
            // This says that the exchange was completed, not that the server agreed: a 404 arrives
            // with `succeeded` true and `status` 404. If no response came, the status is 0.
            answer.response.succeeded = message->data.result == CURLE_OK;
            if (!answer.response.succeeded) {
                answer.response.error = curl.easyStrerror(message->data.result);
            }
            // The message is no longer valid once its transfer is removed, so its result is read
            // before this.
            close(transfer);
            const std::scoped_lock lock(mutex);
            answers.push_back(std::move(answer));
        }
    }

    void close(CURL* transfer) const {
        curl.multiRemoveHandle(multi, transfer);
        curl.easyCleanup(transfer);
    }

    // Swaps the list for an empty one, so the lock is held only for a moment and the items are
    // handled outside it.
    template <class Item>
    std::vector<Item> take(std::vector<Item>& shared) {
        const std::scoped_lock lock(mutex);
        return std::exchange(shared, {});
    }

    const Curl curl;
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
    // Without the library no thread is started, and send() answers each request itself.
    if (!state->curl.isLoaded()) {
        return;
    }
    state->curl.globalInit(CURL_GLOBAL_DEFAULT);
    state->multi = state->curl.multiInit();
    // Started last, since run() uses `multi` at once.
    state->thread = std::thread(&State::run, state.get());
}

HttpWorker::~HttpWorker() {
    if (!state->curl.isLoaded()) {
        return;
    }
    // Set before the wake-up, so that the woken loop sees it; otherwise the poll could sleep for
    // up to a minute more. The join must precede the clean-up, because run() closes its transfers
    // on the way out.
    state->stopping = true;
    state->curl.multiWakeup(state->multi);
    state->thread.join();
    state->curl.multiCleanup(state->multi);
    state->curl.globalCleanup();
}

void HttpWorker::send(Ticket ticket, std::string url) {
    const std::scoped_lock lock(state->mutex);
    if (!state->curl.isLoaded()) {
        // The failure takes the same way back as any answer, so the caller's callback still hears
        // of it.
        state->answers.push_back({.ticket = ticket, .response = {.error = "libcurl cannot be loaded"}});
        return;
    }
    // Listed before the wake-up, so that the woken loop finds it.
    state->orders.push_back({ticket, std::move(url)});
    state->curl.multiWakeup(state->multi);
}

std::vector<HttpWorker::Answer> HttpWorker::takeAnswers() {
    return state->take(state->answers);
}

} // namespace engine
