/*
 * Fetches the app's store page on a worker thread and reduces it to one number, the highest
 * four-part version found. Construct resets the results, ParseWebsite starts a read, and callers
 * then poll. The main thread and the worker share only atomics: isParsing guards against a second
 * read, isParsed announces the end, and storeCurrentVersion keeps the last version found. The
 * address and request limits come from the settings record.
 */
#include "services/version/SiteRegularExpGameVersionParser.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "engine/net/CurlWebClient.h"
#include "engine/net/UrlEscape.h"
#include "library/extensions/Extensions.h"
#include "library/version/VersionHandler.h"

namespace Brawnex::Services {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

GameVersionParserSettings LoadSettings() {
    if (auto loaded = engine::Assets::Load<GameVersionParserSettings>()) return *loaded;
    return {};
}

// Turns the settings into request limits: the default 10 seconds becomes 10000 ms, and 4096
// kilobytes becomes 4194304 bytes. NaN and infinity become 0, and finite values are held between 0
// and 600 seconds.
engine::WebRequestOptions RequestOptions(const GameVersionParserSettings& settings) {
    engine::WebRequestOptions options;
    // A zero or broken timeout would mean waiting forever; the client refuses it.
    const float seconds = std::isfinite(settings.timeoutSeconds) ? settings.timeoutSeconds : 0.0f;
    options.timeout = std::chrono::milliseconds(
        static_cast<int64_t>(std::clamp(seconds, 0.0f, 600.0f) * 1000.0f));
    // A negative size is raised to 0 before the cast, which would otherwise wrap it to a huge
    // unsigned limit.
    options.maxBytes = static_cast<size_t>(std::max(settings.maxPageKilobytes, 0)) * 1024u;
    options.protocols = "https";
    return options;
}

}  // namespace

SiteRegularExpGameVersionParser::SiteRegularExpGameVersionParser()
    : SiteRegularExpGameVersionParser(std::make_shared<engine::CurlWebClient>(), LoadSettings()) {}

SiteRegularExpGameVersionParser::SiteRegularExpGameVersionParser(
    std::shared_ptr<engine::IWebClient> webClient, GameVersionParserSettings settings)
    : webClient(std::move(webClient)), settings(std::move(settings)) {}

// The worker writes to this object's atomics, so it must have ended before they are destroyed. The
// stop request reaches the client through the token passed to Get.
SiteRegularExpGameVersionParser::~SiteRegularExpGameVersionParser() {
    worker.request_stop();
    if (worker.joinable()) worker.join();
}

void SiteRegularExpGameVersionParser::Construct() {
    isParsed.store(false, std::memory_order_release);
    storeCurrentVersion.store(0, std::memory_order_release);
    applicationCurrentVersion =
        Module::General::VersionHandler::AppVersionToInt(engine::Application::version());
}

std::string SiteRegularExpGameVersionParser::Website() const {
    return Module::General::SafeStringFormat(settings.androidUri,
                                             engine::UrlEscape(engine::Application::identifier()));
}

void SiteRegularExpGameVersionParser::ParseWebsite() {
    if (isParsing.load(std::memory_order_acquire)) {
        engine::Debug::LogWarning("The store page is being read already; the call is skipped");
        return;
    }
    if (!webClient) {
        engine::Debug::LogError("The store page cannot be read: no web client");
        return;
    }
    if (worker.joinable()) worker.join();  // the last read has finished
    isParsed.store(false, std::memory_order_release);
    isParsing.store(true, std::memory_order_release);
    // The client, address and options are captured by value, so the worker reads no plain field of
    // the parser; `this` serves only for the atomics.
    worker = std::jthread([this, client = webClient, url = Website(),
                           options = RequestOptions(settings)](std::stop_token stop) {
        const engine::WebResponse page = client->Get(url, options, stop);
        if (page.ok) {
            const int32_t version = FindHighestVersion(page.text);
            // A page without a match yields 0 and leaves an earlier result in place.
            if (version > 0) storeCurrentVersion.store(version, std::memory_order_release);
        } else if (!stop.stop_requested()) {
            // A read stopped by the destructor ends without a warning.
            engine::Debug::LogWarning("No store version: " + page.error);
        }
        // Stored after the version, so a poll that sees true also sees the version of this read.
        // Clearing isParsing comes last, when the result is complete.
        isParsed.store(true, std::memory_order_release);
        isParsing.store(false, std::memory_order_release);
    });
}

int32_t SiteRegularExpGameVersionParser::FindHighestVersion(std::string_view page) {
    // The matches of ANDROID_REGEX, left to right and without overlap: four
    // runs of digits joined by single dots, each run taken whole. A match can
    // only start where a run of digits starts, and when none starts at a run's
    // first digit none starts inside it. Scanned by hand: the standard regex
    // engine recurses per character and could exhaust the stack on a hostile page.
    int32_t highest = 0;
    const size_t n = page.size();
    size_t i = 0;
    while (i < n) {
        if (!IsDigit(page[i])) {
            ++i;
            continue;
        }
        const size_t start = i;
        size_t p = i;
        bool matched = true;
        for (int part = 0; part < 4 && matched; ++part) {
            const size_t runStart = p;
            while (p < n && IsDigit(page[p])) ++p;
            if (p == runStart) {
                matched = false;
            } else if (part < 3) {
                if (p < n && page[p] == '.')
                    ++p;
                else
                    matched = false;
            }
        }
        if (matched) {
            const std::string text(page.substr(start, p - start));
            highest = std::max(highest, Module::General::VersionHandler::AppVersionToInt(text));
            // Scanning resumes behind the whole match, which keeps matches from overlapping.
            i = p;
        } else {
            while (i < n && IsDigit(page[i])) ++i;
        }
    }
    return highest;
}

}  // namespace Brawnex::Services
