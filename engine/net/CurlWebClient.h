#pragma once
// IWebClient on libcurl: one transfer per call, redirects followed (at most
// five, within the allowed protocols), compressed pages accepted. A stop
// request wakes the transfer at once.

#include "engine/net/IWebClient.h"

namespace engine {

class CurlWebClient final : public IWebClient {
public:
    /// Initialises libcurl once per process (call on the main thread first).
    CurlWebClient();

    WebResponse Get(const std::string& url, const WebRequestOptions& options,
                    std::stop_token stop) override;
};

}  // namespace engine
