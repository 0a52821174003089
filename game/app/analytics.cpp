// Builds and sends one hit of the measurement protocol.
#include "game/app/analytics.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "game/app/design.h"

namespace pasture {
namespace {

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    // The text is taken byte by byte, so a space becomes %20 and a letter of two bytes in UTF-8
    // becomes two escapes.
    for (const char letter : text) {
        if (unreserved.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            // Where char is signed, a byte above 127 would be widened to a negative number and
            // printed with eight hex digits. The cast keeps it at two.
            encoded += numbered("%%%02X", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

std::string query(std::string_view screen) {
    const std::string title = settings().getString("AppTitle", "Quorvel Bright Pasture Play");
    const std::string trackingId = settings().getString("AnalyticsTrackingId", "UA-30258367-1");
    const Size window = director().designArea();
    const std::vector<std::pair<std::string, std::string>> fields{
        {"v", "1"},
        {"ul", "en-us"},
        {"t", "appview"},
        {"sr",
         numbered("%dx", static_cast<int>(window.width)) + numbered("%d", static_cast<int>(window.height))},
        {"an", title},
        {"a", "448166238"},
        {"tid", trackingId},
        {"aid", settings().getString("AppPackage", "com.quorvel.pasture")},
        {"cid", title + trackingId},
        {"_u", ".sB"},
        {"av", "1.0.1"},
        {"_v", "ma1b3"},
        {"cd", std::string(screen)},
        {"qt", "2500"},
        {"z", "185"},
    };
    std::string text;
    for (const auto& [key, value] : fields) {
        // The first field opens the query with a question mark and the others follow with an
        // ampersand. Only the values are encoded, so a new key must consist of characters that a
        // URL takes as they are.
        text += (text.empty() ? "?" : "&") + key + "=" + percentEncoded(value);
    }
    return text;
}

} // namespace

void GoogleAnalytics::call_google_analytics(std::string_view screen) {
    // Without an endpoint in the settings nothing is sent. The query brings its own question mark,
    // so the endpoint must not have one.
    const std::string endpoint = settings().getString("AnalyticsEndpoint");
    if (!endpoint.empty()) {
        runningEngine().http.get(
            {.url = endpoint + query(screen), .tag = "POST test1", .onResponse = onHttpRequestCompleted});
    }
}

// The answer is only logged. The game doesn't wait for it, and a failed hit is not sent again from
// here.
void GoogleAnalytics::onHttpRequestCompleted(const HttpResponse& response) {
    if (!response.tag.empty()) {
        logDebug("%s completed", response.tag.c_str());
    }
    logDebug("response code: %d", response.status);
    logDebug("response code: HTTP Status Code: %d, tag = %s", response.status, response.tag.c_str());
    if (response.status == 200) {
        logDebug("Success. Thank You");
    }
    // This is tested apart from the status above, so the log shows both the code and either the
    // body or the error. Both texts are passed as arguments and not as the format, so a percent
    // sign in them does no harm.
    if (response.succeeded) {
        // To the log, not the terminal: these are a stranger's bytes.
        logDebug("Http Test, dump data: %s", response.body.c_str());
    } else {
        logDebug("response failed");
        logDebug("error buffer: %s", response.error.c_str());
    }
}

} // namespace pasture
