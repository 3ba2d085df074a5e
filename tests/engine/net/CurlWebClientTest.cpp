// The libcurl web client against a small HTTP server on the loopback address:
// a page, a status error, a page over the size limit, a server that never
// answers (timeout and stop), and the refused protocols and redirects.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/net/CurlWebClient.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Answers each connection on 127.0.0.1 with `reply` once the request has
/// arrived; an empty reply holds the connection open without answering.
/// Stops by itself when destroyed.
class LoopbackServer {
public:
    // Port 0 lets the system choose a free port, which getsockname reads back for Url(). The
    // socket already listens before the thread starts, so a client may connect as soon as the
    // constructor returns: the connection waits in the backlog until Serve() accepts it.
    explicit LoopbackServer(std::string reply) : reply_(std::move(reply)) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        listen(listen_, 4);
        socklen_t length = sizeof(address);
        getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: stop_ ends the waits in Serve(), join waits for the thread to leave, and
    // only then is the listening socket closed, since the thread polls it until the end.
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        close(listen_);
    }

    std::string Url(const std::string& path = "/page") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Connections() const { return connections_; }

private:
    // Polls in slices of 20 ms so that a change of stop_ is noticed soon even when nothing
    // arrives. False means the server is stopping; true can also mean that the peer hung up, which
    // the following recv reports.
    bool WaitReadable(int fd) const {
        pollfd p{fd, POLLIN, 0};
        while (!stop_)
            if (poll(&p, 1, 20) > 0) return true;
        return false;
    }

    // Handles one connection at a time on the server thread. With an empty reply the first client
    // occupies it until the destructor sets stop_.
    void Serve() {
        while (WaitReadable(listen_)) {
            const int client = accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            ++connections_;
            std::string request;
            char buffer[1024];
            // The request may arrive in several pieces, so they are gathered until the blank line
            // that ends the headers. A GET has no body to wait for after it.
            while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
                const ssize_t n = recv(client, buffer, sizeof(buffer), 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            if (reply_.empty()) {
                while (!stop_) std::this_thread::sleep_for(10ms);
            } else {
                // A client that gives up early, for instance at its size limit, may have closed
                // the connection. Without MSG_NOSIGNAL, sending to it could raise SIGPIPE and end
                // the whole test process.
                send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            }
            close(client);
        }
    }

    std::string reply_;
    int listen_ = -1;
    int port_ = 0;
    // Written by the test's thread and read by the server thread, hence atomic; connections_ goes
    // the other way.
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

// Each line in `headers` must bring its own "\r\n", because the blank line that ends the header
// block is appended directly after it.
std::string Reply(const std::string& status, const std::string& body,
                  const std::string& headers = {}) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

// Allows plain http, which the default options refuse and the loopback server needs.
WebRequestOptions Http(std::chrono::milliseconds timeout = 5000ms) {
    WebRequestOptions options;
    options.protocols = "http";
    options.timeout = timeout;
    return options;
}

TEST(CurlWebClient, GetsAPage) {
    LoopbackServer server(Reply("200 OK", "<p>Version 1.4.2.7</p>"));
    const WebResponse page = CurlWebClient().Get(server.Url(), Http(), {});
    EXPECT_TRUE(page.ok) << page.error;
    EXPECT_EQ(page.responseCode, 200);
    EXPECT_EQ(page.text, "<p>Version 1.4.2.7</p>");
}

TEST(CurlWebClient, StatusErrorsAndLargePagesFail) {
    {
        LoopbackServer server(Reply("404 Not Found", "missing"));
        const WebResponse page = CurlWebClient().Get(server.Url(), Http(), {});
        EXPECT_FALSE(page.ok);
        EXPECT_EQ(page.responseCode, 404);
        EXPECT_EQ(page.error, "The server answered with status 404");
    }
    {
        LoopbackServer server(Reply("200 OK", std::string(5000, 'x')));
        WebRequestOptions options = Http();
        options.maxBytes = 1000;
        const WebResponse page = CurlWebClient().Get(server.Url(), options, {});
        EXPECT_FALSE(page.ok);
        EXPECT_EQ(page.error, "The page is larger than 1000 bytes");
        // The 5000-byte body breaks the 1000-byte limit, and no truncated part of it is handed
        // out.
        EXPECT_TRUE(page.text.empty());
    }
}

TEST(CurlWebClient, ASilentServerTimesOut) {
    LoopbackServer server("");
    const auto start = std::chrono::steady_clock::now();
    const WebResponse page = CurlWebClient().Get(server.Url(), Http(300ms), {});
    EXPECT_FALSE(page.ok);
    EXPECT_FALSE(page.error.empty());
    // Ten times the 300 ms limit: slack for a slow machine, yet below the 5 s default of Http().
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST(CurlWebClient, AStopRequestEndsTheTransferAtOnce) {
    LoopbackServer server("");
    std::stop_source stop;
    std::thread stopper([&] {
        std::this_thread::sleep_for(100ms);
        stop.request_stop();
    });
    const auto start = std::chrono::steady_clock::now();
    // The 30 s timeout is far beyond the 900 ms allowed below, so a pass shows that the stop
    // request after about 100 ms ended the transfer.
    const WebResponse page = CurlWebClient().Get(server.Url(), Http(30000ms), stop.get_token());
    const auto took = std::chrono::steady_clock::now() - start;
    stopper.join();
    EXPECT_FALSE(page.ok);
    EXPECT_EQ(page.error, "The request was stopped");
    EXPECT_LT(took, 900ms);
}

TEST(CurlWebClient, RefusesOtherProtocolsRedirectsAndEndlessTimeouts) {
    CurlWebClient client;
    LoopbackServer server(Reply("200 OK", "plain"));
    // The default allows https only: neither plain http nor a local file is read.
    EXPECT_FALSE(client.Get(server.Url(), WebRequestOptions{}, {}).ok);
    EXPECT_FALSE(client.Get("file:///etc/hostname", WebRequestOptions{}, {}).ok);
    // Connections are counted on accept, before any request is read, so even one without a request
    // would show here.
    EXPECT_EQ(server.Connections(), 0);

    // Http() permits the first hop, so this tests the redirect target: the local file's text must
    // not end up in the response.
    LoopbackServer redirect(Reply("302 Found", "", "Location: file:///etc/hostname\r\n"));
    const WebResponse moved = client.Get(redirect.Url(), Http(), {});
    EXPECT_FALSE(moved.ok);
    EXPECT_TRUE(moved.text.empty());

    // libcurl takes a timeout of 0 as no limit at all, so the client has to reject it itself.
    const WebResponse endless = client.Get(server.Url(), Http(0ms), {});
    EXPECT_FALSE(endless.ok);
    EXPECT_EQ(endless.error, "A timeout of 0 ms was refused");
}

}  // namespace
}  // namespace engine
