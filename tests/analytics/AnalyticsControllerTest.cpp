/*
 * Checks how an analytics controller loads a typed record from saved preferences as it starts,
 * changes it and saves it. The fixture registers the record type under its key; its helper then
 * creates, injects and registers a controller and runs one frame to start it. The tests inspect
 * the record, the manager, the stored text and the error log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "analytics/AnalyticsService.h"
#include "analytics/controllers/AnalyticsController.h"
#include "engine/core/GameObject.h"
#include "engine/json/RegisterRecord.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/save/PreferenceManager.h"
#include "tests/support/services/SaveFixture.h"

namespace Brawnex::Services::Analytics {
namespace {

struct CountRecord {
    int starts = 0;
    // The name passed here is the key in the stored JSON; the damaged-record test writes the same
    // key by hand.
    template <class V>
    void Fields(V& v) {
        v("starts", starts);
    }
};
constexpr const char* kCountKey = "Brawnex.Tests.CountingController+CountRecord";

/// Counts its starts in its saved record.
class CountingController final : public AnalyticsController {
public:
    void Initialize() override {
        // The result is dereferenced without a null check, so a record has to come back even when
        // nothing readable is stored; starts then goes from 0 to 1.
        record = LoadRecord<CountRecord>();
        ++record->starts;
        SaveRecord(record);
    }
    std::shared_ptr<CountRecord> record;
};

class AnalyticsControllerBase : public test::SaveFixture {
protected:
    AnalyticsControllerBase() { engine::RegisterRecord<CountRecord>(kCountKey); }

    /// A controller made and started as the game scene makes it: injected with
    /// `injected`, registered with the service, started on the next frame.
    CountingController& Start(IPreferenceManager& injected) {
        auto* c = engine::GameObject::Create("Controller")->AddComponent<CountingController>();
        // Injection precedes the frame that starts the controller, because Initialize already
        // loads its record.
        c->Construct(injected);
        service.Construct({}, {c});
        RunFrames(1);
        return *c;
    }

    AnalyticsService service;
};

TEST_F(AnalyticsControllerBase, StartsOnTheScenePreferenceManagerAndKeepsItsRecord) {
    PreferenceManager& scene = MakeManager();
    PreferenceManager& other = MakeManager();
    (void)other;
    CountingController& first = Start(scene);
    EXPECT_EQ(first.PreferenceManager(), &scene);
    EXPECT_EQ(first.record->starts, 1);
    EXPECT_EQ(service.GetAnalyticsController<CountingController>(), &first);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);  // debug messages are off
}

TEST_F(AnalyticsControllerBase, ADamagedRecordIsLoggedKeptAndStartsEmpty) {
    // The text has a string where starts is an int and lacks its closing brace. Both preferences
    // are in place before the manager is made.
    engine::PlayerPrefs::SetString(kCountKey, "{\"starts\": \"many\"");
    engine::PlayerPrefs::SetString(PreferenceManager::KEYS_LIST_KEY,
                                   std::string("[\"") + kCountKey + "\"]");
    engine::PlayerPrefs::Save();
    PreferenceManager& scene = MakeManager();
    CountingController& c = Start(scene);
    EXPECT_EQ(c.record->starts, 1);
    EXPECT_TRUE(LoggedError(kCountKey));
    EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(kCountKey) + ".unreadable"),
              "{\"starts\": \"many\"");
}

TEST_F(AnalyticsControllerBase, DebugMessagesGoToTheErrorLogOnlyWhenSwitchedOn) {
    PreferenceManager& scene = MakeManager();
    auto* c = engine::GameObject::Create("Controller")->AddComponent<CountingController>();
    // Set before the frame runs, since the message is logged during start-up.
    c->isDebugLogMessagesActive = true;
    c->Construct(scene);
    RunFrames(1);
    const auto errors = log().Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("</b> was initialized"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace Brawnex::Services::Analytics
