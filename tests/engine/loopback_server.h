// A real server on the loopback interface, for one request. It says only what the test tells it to.
#pragma once

#include <arpa/inet.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace engine {

// Listens on a port the system picks and puts its address in url, then serves one exchange.
// receive waits for the client and keeps the connection that reply writes to, so receive comes
// first.
class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        // The port stays zero, which lets bind choose a free one; getsockname then writes the
        // chosen port back into address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, generic, size), 0);
        EXPECT_EQ(listen(listener, 1), 0);
        EXPECT_EQ(getsockname(listener, generic, &size), 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~LoopbackServer() {
        close(connection);
        close(listener);
    }

    std::string receive() {
        connection = accept(listener, nullptr, nullptr);
        std::string request;
        // Going byte by byte stops right after the blank line that ends the headers, so a body
        // stays unread. A client that hangs up ends the loop too.
        for (char byte = 0; !request.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;) {
            request += byte;
        }
        return request;
    }
    void reply(std::string_view bytes) const {
        EXPECT_EQ(write(connection, bytes.data(), bytes.size()), std::ssize(bytes));
        shutdown(connection, SHUT_WR);
    }

    std::string url;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int connection = -1;
};

} // namespace engine
