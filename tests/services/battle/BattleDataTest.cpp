/*
 * Loads the shipped battle options with the game types registered first, and fails if the default
 * fight style or the default of one stage changes, or if an error is logged along the way.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "services/battle/BattleDataInstaller.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex {
namespace {

class BattleData : public engine::test::EngineFixture {};

TEST_F(BattleData, ShippedBattleOptionsLoadCleanly) {
    RegisterGameTypes();
    auto asset = engine::Assets::Load<BattleDataInstaller>("BattleDataInstaller");
    // Fatal on failure, because the checks below dereference the asset.
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->battleOptions.DefaultFightStyleType(), FightStyleType::TailGrabStyle);
    EXPECT_EQ(asset->battleOptions.DefaultStagesCount(), 1);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Brawnex
