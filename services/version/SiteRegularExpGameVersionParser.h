#pragma once
// Reads the app's store page and keeps the highest four-part version found on
// it (ANDROID_REGEX). The page is fetched on a worker thread with the settings'
// timeout; a failed fetch (no network, timeout, refused address, bad status, a
// page too large) is logged as a warning and counts as "no version": the
// stored version stays as it was. The main thread starts a read and polls the
// properties; nothing else touches the parser from the worker.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/IWebClient.h"
#include "services/version/GameVersionParserSettings.h"
#include "services/version/IGameVersionStoreParser.h"

namespace Brawnex::Services {

class SiteRegularExpGameVersionParser final : public IGameVersionStoreParser {
public:
    /// Four dot-separated numbers.
    static constexpr const char* ANDROID_REGEX = R"(\d+[.]{1}\d+[.]{1}\d+[.]{1}\d+)";
    /// Three dot-separated numbers (the iOS lookup's form; not used).
    static constexpr const char* IOS_REGEX = R"(\d+[.]{1}\d+[.]{1}\d+)";

    /// libcurl and settings/GameVersionParserSettings.json (its defaults when
    /// the file is missing).
    SiteRegularExpGameVersionParser();
    SiteRegularExpGameVersionParser(std::shared_ptr<engine::IWebClient> webClient,
                                    GameVersionParserSettings settings);
    /// Stops a running read and waits for its thread.
    ~SiteRegularExpGameVersionParser() override;
    SiteRegularExpGameVersionParser(const SiteRegularExpGameVersionParser&) = delete;
    SiteRegularExpGameVersionParser& operator=(const SiteRegularExpGameVersionParser&) = delete;

    /// Clears the results and takes the running app's version.
    void Construct();

    bool IsParsed() const override { return isParsed.load(std::memory_order_acquire); }
    int32_t StoreCurrentVersion() const override {
        return storeCurrentVersion.load(std::memory_order_acquire);
    }
    int32_t ApplicationCurrentVersion() const override { return applicationCurrentVersion; }

    /// The store page's address for this app.
    std::string Website() const;
    std::string RegexFilter() const { return ANDROID_REGEX; }

    /// Starts reading the store page on a worker thread and returns at once;
    /// IsParsed turns true when the read has finished. A call while a read is
    /// running is logged and skipped.
    void ParseWebsite();

    /// The highest version number among the ANDROID_REGEX matches of `page`
    /// (each read by its first three numbers); 0 when there is none.
    static int32_t FindHighestVersion(std::string_view page);

private:
    std::shared_ptr<engine::IWebClient> webClient;
    GameVersionParserSettings settings;
    int32_t applicationCurrentVersion = 0;
    std::atomic<bool> isParsed{false};
    std::atomic<int32_t> storeCurrentVersion{0};
    std::atomic<bool> isParsing{false};
    std::jthread worker;  // last: stopped and joined before the fields above go
};

}  // namespace Brawnex::Services
