/*
 * Checks that the shipped experiment settings put a participant into the "Control" group and that
 * the group's parameters load with one stage.
 */
#include <gtest/gtest.h>

#include "analytics/contracts/StageCountABTest.h"
#include "app/GameTypes.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/abtest/ABTest.h"
#include "library/abtest/ABTestSettings.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex {
namespace {

class StageCountExperiment : public engine::test::EngineFixture {};

TEST_F(StageCountExperiment, ShippedSettingsAssignAGroupWithItsStageCount) {
    engine::PlayerPrefs::UseStore(nullptr);
    RegisterGameTypes();
    Module::General::ABTest::TakePartInExperiments();
    EXPECT_EQ(Module::General::ABTest::GetAssignedGroup("StagesCountAbTest"), "Control");
    std::shared_ptr<Services::Analytics::StageCountABTest> parameters;
    ASSERT_TRUE(Module::General::ABTest::TryGetTestParameters("StagesCountAbTest", parameters));
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->StageCount(), 1);
    // Counts errors over the whole test, so settings that load with a logged complaint fail here
    // even when the group and its stage count are right.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    engine::PlayerPrefs::UseStore(nullptr);
}

}  // namespace
}  // namespace Brawnex
