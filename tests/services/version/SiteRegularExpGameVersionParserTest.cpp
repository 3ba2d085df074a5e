// The store-page version check: the version pattern over sample pages, the
// page address, and the read on its worker thread with a stand-in web client
// (no network): a found version, a failed fetch as "no version", a read that
// is stopped when the parser goes.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/Application.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/net/UrlEscape.h"
#include "library/version/VersionHandler.h"
#include "services/installers/GameVersionParserInstaller.h"
#include "services/version/SiteRegularExpGameVersionParser.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::Services {
namespace {

using namespace std::chrono_literals;

/// Serves one canned answer, or blocks until the read is stopped.
class FakeWebClient final : public engine::IWebClient {
public:
    engine::WebResponse Get(const std::string& url, const engine::WebRequestOptions& options,
                            std::stop_token stop) override {
        {
            std::lock_guard lock(mutex);
            urls.push_back(url);
            lastOptions = options;
        }
        if (block) {
            std::mutex m;
            std::condition_variable_any wake;
            std::unique_lock lock(m);
            wake.wait(lock, stop, [] { return false; });
            return {false, 0, {}, "The request was stopped"};
        }
        return answer;
    }

    std::vector<std::string> Urls() {
        std::lock_guard lock(mutex);
        return urls;
    }

    engine::WebResponse answer;
    bool block = false;
    std::mutex mutex;
    std::vector<std::string> urls;
    engine::WebRequestOptions lastOptions;
};

engine::WebResponse Page(std::string text) {
    return {true, 200, std::move(text), {}};
}

class StoreVersionTest : public engine::test::EngineFixture {
protected:
    StoreVersionTest() { RegisterGameTypes(); }

    std::unique_ptr<SiteRegularExpGameVersionParser> MakeParser() {
        auto parser = std::make_unique<SiteRegularExpGameVersionParser>(client, settings);
        parser->Construct();
        return parser;
    }
    /// Polls until the read has finished (bounded).
    static bool WaitParsed(const SiteRegularExpGameVersionParser& parser) {
        for (int i = 0; i < 500 && !parser.IsParsed(); ++i) std::this_thread::sleep_for(10ms);
        return parser.IsParsed();
    }

    std::shared_ptr<FakeWebClient> client = std::make_shared<FakeWebClient>();
    GameVersionParserSettings settings;
};

struct PageCase {
    const char* page;
    int32_t version;
};

TEST_F(StoreVersionTest, HighestFourPartVersionOfThePage) {
    const PageCase cases[] = {
        {"Current Version 1.3.0.0 ... Version 1.4.2.7", 1004002},
        {"only three parts: 1.4.2 and 2.0.1", 0},
        {"", 0},
        {"no numbers at all", 0},
        // A larger version later on the page wins, whatever comes between.
        {"<div>1.4.2.7</div><span>2.0.0.1</span><p>1.9.9.9</p>", 2000000},
        {"9.0.0.0 first, then 10.1.0.0", 10001000},
        // The fourth part is not read: 1.4.2.9 ties with 1.4.2.7.
        {"1.4.2.9 1.4.2.7", 1004002},
        // Five parts: the first four match, the fifth starts no match.
        {"v1.2.3.4.5", 1002003},
        // Two versions joined by a dot: the second starts after the first.
        {"1.2.3.4.5.6.7.8", 5006007},
        // Double dots and letters break a match; a later clean one counts.
        {"1..2.3.4 a1.2.b.4 3.2.1.0", 3002001},
        {"x12.34.56.78y", 12034056},
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(SiteRegularExpGameVersionParser::FindHighestVersion(c.page), c.version) << c.page;
}

TEST_F(StoreVersionTest, ScanFindsWhatThePatternFinds) {
    const std::regex pattern(SiteRegularExpGameVersionParser::ANDROID_REGEX);
    const char* pages[] = {
        "a 1.2.3.4 b 5.6.7.8", "1.2.3.4.5.6.7.8.9", "11.22.33 44.55.66.77", "0.0.0.0",
        "7.7.7.7.7.7.7",       "1.2.3.x4.5.6.7",    "..1.2.3.4..",          "123"};
    for (const char* page : pages) {
        int32_t expected = 0;
        const std::string text(page);
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
            expected =
                std::max(expected, Module::General::VersionHandler::AppVersionToInt(it->str()));
        EXPECT_EQ(SiteRegularExpGameVersionParser::FindHighestVersion(page), expected) << page;
    }
}

TEST_F(StoreVersionTest, LongRunsOfDigitsAndDotsScanInLinearTime) {
    std::string page(2'000'000, '7');
    page += " ";
    for (int i = 0; i < 200'000; ++i) page += "1.";
    page += "1.2.3.4";
    // The dotted ones group by four, which leaves 1.2.3.4 a match of its own.
    EXPECT_EQ(SiteRegularExpGameVersionParser::FindHighestVersion(page), 1002003);
}

TEST_F(StoreVersionTest, ConstructTakesTheRunningVersionAndClearsTheResults) {
    engine::Application::SetVersion("1.5.0");
    auto parser = MakeParser();
    EXPECT_EQ(parser->ApplicationCurrentVersion(), 1005000);
    EXPECT_EQ(parser->StoreCurrentVersion(), 0);
    EXPECT_FALSE(parser->IsParsed());
    EXPECT_EQ(parser->RegexFilter(), R"(\d+[.]{1}\d+[.]{1}\d+[.]{1}\d+)");
}

TEST_F(StoreVersionTest, WebsiteFillsTheEscapedIdentifier) {
    settings.androidUri = "https://store.test/store/apps/details?id={0}";
    auto parser = MakeParser();
    EXPECT_EQ(parser->Website(),
              "https://store.test/store/apps/details?id=" + engine::Application::identifier());
    // An identifier cannot add query keys or a fragment to the address.
    EXPECT_EQ(engine::UrlEscape("com.x&admin=1#y"), "com.x%26admin%3D1%23y");
}

TEST_F(StoreVersionTest, ReadsThePageOffTheMainThread) {
    settings.timeoutSeconds = 2.5f;
    settings.maxPageKilobytes = 64;
    client->answer = Page("<h1>Brawler</h1> Version 1.3.0.0 ... Updated to 1.4.2.7");
    auto parser = MakeParser();
    parser->ParseWebsite();
    ASSERT_TRUE(WaitParsed(*parser));
    EXPECT_EQ(parser->StoreCurrentVersion(), 1004002);
    ASSERT_EQ(client->Urls().size(), 1u);
    EXPECT_EQ(client->Urls()[0], parser->Website());
    EXPECT_EQ(client->lastOptions.timeout, 2500ms);
    EXPECT_EQ(client->lastOptions.maxBytes, 64u * 1024u);
    EXPECT_EQ(client->lastOptions.protocols, "https");
}

TEST_F(StoreVersionTest, FailureOrNoMatchIsNoVersion) {
    auto parser = MakeParser();
    client->answer = Page("release 2.1.0.3");
    parser->ParseWebsite();
    ASSERT_TRUE(WaitParsed(*parser));
    ASSERT_EQ(parser->StoreCurrentVersion(), 2001000);

    // A page without a version and a failed fetch both keep what was found.
    client->answer = Page("maintenance");
    parser->ParseWebsite();
    ASSERT_TRUE(WaitParsed(*parser));
    EXPECT_EQ(parser->StoreCurrentVersion(), 2001000);

    client->answer = {false, 0, {}, "Could not resolve host: store.test"};
    parser->ParseWebsite();
    ASSERT_TRUE(WaitParsed(*parser));
    EXPECT_EQ(parser->StoreCurrentVersion(), 2001000);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "No store version: Could not resolve host: store.test"));
}

TEST_F(StoreVersionTest, ASecondCallWhileReadingIsSkippedAndTheParserStopsTheRead) {
    client->block = true;
    auto parser = MakeParser();
    parser->ParseWebsite();
    parser->ParseWebsite();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "The store page is being read already; the call is skipped"));
    EXPECT_FALSE(parser->IsParsed());

    const auto start = std::chrono::steady_clock::now();
    parser.reset();  // must not wait for a page that never comes
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_LE(client->Urls().size(), 1u);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u);
}

TEST_F(StoreVersionTest, InstallerBuildsTheParserWithTheContainer) {
    engine::Application::SetVersion("1.5.0");
    auto container = std::make_shared<engine::DiContainer>();
    GameVersionParserInstaller installer;
    container->InstallInstance(installer);
    container->ResolveRoots();
    auto parser = container->Resolve<IGameVersionStoreParser>();
    EXPECT_EQ(parser->ApplicationCurrentVersion(), 1005000);
    EXPECT_FALSE(parser->IsParsed());
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);  // its settings loaded
}

}  // namespace
}  // namespace Brawnex::Services
