/*
 * Checks how version texts become numbers, which change handlers run between a stored and a
 * current version, and how A/B test groups are assigned. Run sets up one application start: it
 * stores the old version, sets the current one, installs a handler per comparer and initialises a
 * VersionHandler. The tests then read the outcome from its static functions, the log and the
 * returned names. The A/B fixture builds on the same Run, because an experiment's condition for a
 * new draw is a version comparer too.
 */
#include "library/version/VersionHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "library/LibraryTypes.h"
#include "library/abtest/ABTest.h"
#include "library/version/VersionHandlerSettings.h"
#include "tests/support/EngineFixture.h"

namespace Module::General {
namespace {

// The expected numbers are three parts joined as digits, the second and third padded to three:
// "1.2.3" is 1, 002, 003. A fourth part is ignored and an unreadable one counts as 0. A part above
// 999 makes the number longer and is not carried: "1.1234.0" is 1, 1234, 000, where a sum would
// give 2234000.
TEST(LibraryVersionHandler, AppVersionToInt) {
    struct Case {
        const char* text;
        int32_t number;
    } cases[] = {{"1.2.3", 1002003},   {"1.4.0.0", 1004000},  {"0.0.0", 0},
                 {"2.10.15", 2010015}, {"1.4.0.7", 1004000},  {"", 0},
                 {"1.x.2", 1000002},   {"1.1234.0", 11234000}};
    for (const auto& c : cases)
        EXPECT_EQ(VersionHandler::AppVersionToInt(c.text), c.number) << c.text;
}

struct RecordingHandler : IVersionChangeHandler {
    RecordingHandler(VersionComparer c, std::vector<std::string>& log, std::string name,
                     bool throws = false)
        : comparer(c), calls(log), name(std::move(name)), throws(throws) {}
    VersionComparer GetVersionComparer() const override { return comparer; }
    void Execute(const VersionChangeInfo&) override {
        // Recorded before the throw, so a failing handler still appears among the calls.
        calls.push_back(name);
        if (throws) throw std::runtime_error("migration failed");
    }
    VersionComparer comparer;
    // Refers to the local vector in Run, so a handler may be executed only while that call lasts.
    std::vector<std::string>& calls;
    std::string name;
    bool throws;
};

class LibraryVersionHandlerRun : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        engine::PlayerPrefs::UseStore(nullptr);
        engine::RegisterEngineComponents();
        RegisterLibraryTypes();
        RegisterLibrarySelfInstancing();
    }
    // Stored version, current version and handlers must all be set before Initialize, which
    // compares the versions and runs the handlers. The returned names are in the order of
    // execution.
    std::vector<std::string> Run(const char* stored, const char* current, bool throwing = false) {
        engine::PlayerPrefs::SetString(VersionHandler::VersionPrefsKey(), stored);
        engine::Application::SetVersion(current);
        auto* settings = VersionHandlerSettings::Instance();
        // The settings object is shared, so handlers of an earlier call have to go first.
        settings->extraHandlers.clear();
        std::vector<std::string> calls;
        using C = VersionComparer;
        // Only the first handler in the list can throw, which leaves the others behind it to show
        // that the run continues.
        for (auto [c, n] : {std::pair{C::Greater, "greater"}, std::pair{C::NotEqual, "notEqual"},
                            std::pair{C::Always, "always"}, std::pair{C::Less, "less"},
                            std::pair{C::None, "none"}})
            settings->extraHandlers.push_back(
                std::make_shared<RecordingHandler>(c, calls, n, throwing && c == C::Greater));
        engine::GameObject::Create("VersionHandler")->AddComponent<VersionHandler>()->Initialize();
        return calls;
    }
};

TEST_F(LibraryVersionHandlerRun, ComparerTable) {
    // Greater means that the current version is above the stored one: 1004000 against 1003009.
    EXPECT_EQ(Run("1.3.9", "1.4.0"), (std::vector<std::string>{"greater", "notEqual", "always"}));
    EXPECT_EQ(VersionHandler::GetVersionComparisonResult(), VersionComparisonResult::Upgrade);
    // The number still describes the version before this start, while the text below is already
    // the newly stored one.
    EXPECT_EQ(VersionHandler::LastVersionNumber(), 1003009);
    EXPECT_EQ(VersionHandler::LastVersion(), "1.4.0");
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);  // the handler with comparer None
}

TEST_F(LibraryVersionHandlerRun, SameVersionRunsNothingAndDowngradeRunsLess) {
    // Even the Always handler stays out: it runs on every change of version, not on every start.
    EXPECT_TRUE(Run("1.4.0", "1.4.0").empty());
    EXPECT_EQ(VersionHandler::LastVersion(), "1.4.0");
}

TEST_F(LibraryVersionHandlerRun, DowngradeRunsLess) {
    // 1004000 is below 1005000, so Less replaces Greater; the other two run on a change in either
    // direction.
    EXPECT_EQ(Run("1.5.0", "1.4.0"), (std::vector<std::string>{"notEqual", "always", "less"}));
}

TEST_F(LibraryVersionHandlerRun, ThrowingHandlerIsLoggedOthersRunAndTheVersionIsStored) {
    EXPECT_EQ(Run("1.3.9", "1.4.0", true),
              (std::vector<std::string>{"greater", "notEqual", "always"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Exception, "migration failed"));
    // The new version is stored despite the exception, so a next start with it counts as unchanged
    // and runs no handlers.
    EXPECT_EQ(VersionHandler::LastVersion(), "1.4.0");
}

class LibraryABTest : public LibraryVersionHandlerRun {
protected:
    void Configure(VersionComparer condition) {
        auto* settings = ABTestSettings::Instance();
        settings->experiments.clear();
        // The experiment without groups comes first, so the later two are reached only if its
        // error does not end the loop.
        for (const char* name : {"Empty", "StagesCountAbTest", "SoundAdActiveTest"}) {
            Experiment e;
            e.experimentName = name;
            e.reassignCondition = condition;
            if (std::string(name) != "Empty") {
                e.groupsAndParameters.Add("A", std::make_shared<TestGroupParameters>());
                e.groupsAndParameters.Add("B", std::make_shared<TestGroupParameters>());
            }
            settings->experiments.push_back(e);
        }
    }
};

TEST_F(LibraryABTest, AssignsOnceAndKeepsTheGroupOnTheSameVersion) {
    // Fixes the comparison result as unchanged before the experiments look at it.
    Run("1.4.0", "1.4.0");
    Configure(VersionComparer::NotEqual);
    int assigned = 0;
    ABTest::OnNewGroupAssigned().Subscribe(
        [&](const std::string&, const std::string&) { ++assigned; });
    ABTest::TakePartInExperiments();
    // The condition NotEqual is not met, yet two groups are drawn: an experiment with no stored
    // group gets one regardless of the condition.
    EXPECT_EQ(assigned, 2);
    // The experiment without groups is reported and the later ones are still assigned.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "<b>ABTest:</b> Experiment \"<b>Empty</b>\" has no groups"));
    const std::string group = ABTest::GetAssignedGroup("StagesCountAbTest");
    // The draw may give either group, so the test accepts both and compares the stored text with
    // the result.
    EXPECT_TRUE(group == "A" || group == "B");
    EXPECT_EQ(engine::PlayerPrefs::GetString("StagesCountAbTest : A/B Test assigned group"), group);
    EXPECT_FALSE(ABTest::WasAssignedGroupExists("Empty"));

    ABTest::TakePartInExperiments();  // second start, same version
    // Now the groups exist and the version is unchanged, so nothing is drawn again.
    EXPECT_EQ(assigned, 2);

    std::shared_ptr<TestGroupParameters> params;
    EXPECT_TRUE(ABTest::TryGetTestParameters("StagesCountAbTest", params));
    EXPECT_NE(params, nullptr);
    // Without an assigned group the look-up fails, and the error shows the placeholder in place of
    // a group name.
    EXPECT_FALSE(ABTest::TryGetTestParameters("Empty", params));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "<b>ABTest:</b> There is no parameters for test group \"<b>Not "
                               "Assigned</b>\""));
    EXPECT_FALSE(ABTest::TryGetTestParameters("Missing", params));
}

TEST_F(LibraryABTest, AlwaysDrawsAgainAtEveryStart) {
    Run("1.4.0", "1.4.0");
    Configure(VersionComparer::Always);
    int assigned = 0;
    ABTest::OnNewGroupAssigned().Subscribe(
        [&](const std::string&, const std::string&) { ++assigned; });
    ABTest::TakePartInExperiments();
    ABTest::TakePartInExperiments();
    // Two experiments with groups times two starts. The event is raised for each draw, even if the
    // same group comes up again.
    EXPECT_EQ(assigned, 4);
}

}  // namespace
}  // namespace Module::General
