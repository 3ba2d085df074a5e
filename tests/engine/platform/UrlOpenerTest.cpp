// The URL opener: headless it records, a plugged-in backend gets each
// accepted address, and an address with a control character is refused.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {
namespace {

class RecordingBackend final : public UrlOpener::Backend {
public:
    bool Open(const std::string& url) override {
        // Recorded before the result is returned, so a call that is told to fail shows up here
        // too.
        opened.push_back(url);
        return succeed;
    }
    std::vector<std::string> opened;
    bool succeed = true;
};

using UrlOpenerTest = EngineFixture;

TEST_F(UrlOpenerTest, RecordsEveryAddressAndHandsItToTheBackend) {
    // With no backend plugged in the call succeeds and is only recorded.
    EXPECT_TRUE(UrlOpener::Open("https://brawler.example/privacy"));
    // Shared, so the test can still change succeed and read the list after handing the backend
    // over.
    auto backend = std::make_shared<RecordingBackend>();
    UrlOpener& opener = engine().Service<UrlOpener>();
    opener.SetBackend(backend);
    EXPECT_TRUE(opener.OpenURL("market://details?id=com.brawler.game"));
    backend->succeed = false;
    EXPECT_FALSE(opener.OpenURL("market://x"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "UrlOpener: could not open market://x"));
    EXPECT_EQ(backend->opened, (std::vector<std::string>{"market://details?id=com.brawler.game",
                                                          "market://x"}));
    // One address from before the backend, one that opened and one that failed: a failure doesn't
    // remove the request.
    EXPECT_EQ(opener.requests().size(), 3u);
}

TEST_F(UrlOpenerTest, AnEmptyAddressOrOneWithAControlCharacterIsRefused) {
    auto backend = std::make_shared<RecordingBackend>();
    engine().Service<UrlOpener>().SetBackend(backend);
    // The empty string, a line break, a tab, and 0x7f, the one ASCII control character that lies
    // above the printable range and not below it.
    for (const std::string& bad : {std::string(), std::string("https://a.example/\n--x"),
                                  std::string("a\tb"), std::string("x\x7f")}) {
        EXPECT_FALSE(UrlOpener::Open(bad));
    }
    // Refusal comes before both the backend and the record of requests, and each of the four
    // addresses logs one error.
    EXPECT_TRUE(backend->opened.empty());
    EXPECT_TRUE(engine().Service<UrlOpener>().requests().empty());
    EXPECT_EQ(log().Count(LogLevel::Error), 4u);
}

}  // namespace
}  // namespace engine::test
