#pragma once
// Blocking HTTP(S) GET requests, made off the main thread by the services that
// read a web page (the store-page version check). The game holds the interface
// so tests can serve pages without a network; CurlWebClient is the real one.
//
// Every failure (no network, a refused address or protocol, a timeout, a
// status outside 200..299, a page larger than allowed, a stop request) comes
// back as a response with `ok` false and an English `error`; nothing throws.

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>

namespace engine {

struct WebRequestOptions {
    /// The whole request, connection included.
    std::chrono::milliseconds timeout{10000};
    /// A longer body fails the request.
    size_t maxBytes = 8u << 20;
    /// Comma-separated schemes the address and redirects may use ("https",
    /// "http,https"); any other, `file` and the like, is refused.
    std::string protocols = "https";
};

struct WebResponse {
    bool ok = false;
    /// The HTTP status, 0 when none arrived.
    long responseCode = 0;
    std::string text;
    std::string error;
};

class IWebClient {
public:
    virtual ~IWebClient() = default;
    /// Blocks until the page has arrived, failed, timed out or `stop` was
    /// requested. Safe to call from any thread, from several at once.
    virtual WebResponse Get(const std::string& url, const WebRequestOptions& options,
                            std::stop_token stop) = 0;
};

}  // namespace engine
