// The shipped catalogues in data/ load without errors and start the services.
// The weapon table is checked with the weapons it makes (tests/world/items).

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/DataPath.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TextAsset.h"
#include "services/audio/SoundLibrariesTypes.h"
#include "services/nicknames/NicknameDatabaseService.h"
#include "services/wardrobe/WardrobeService.h"
#include "services/wardrobe/WardrobeServiceScriptableInstaller.h"
#include "services/wardrobe/WardrobeTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/services/FakePreferenceManager.h"

namespace Brawnex {
namespace {

// Points the data root at the directory DataDir() names, loads the wardrobe asset and the nickname
// database from it, and builds both services on a fake preference store. The test checks the
// starting skin, three portraits per skin, minimum catalogue sizes and a log free of errors and
// warnings.
class DefaultCataloguesTest : public engine::test::EngineFixture {
protected:
    DefaultCataloguesTest() {
        // The fixture's constructor runs before the test body, so the types and the data root are
        // in place before the first load.
        Services::Wardrobe::RegisterWardrobeTypes();
        Audio::RegisterSoundLibrariesTypes();
        engine::DataPath::SetRoot(engine::test::DataDir());
    }
    Tests::FakePreferenceManager prefs;
};

TEST_F(DefaultCataloguesTest, StartTheServicesCleanly) {
    using namespace Services::Wardrobe;
    auto wardrobeAsset = engine::Assets::Load<WardrobeServiceScriptableInstaller>();
    auto names = engine::Resources::LoadShared<engine::TextAsset>(
        Nicknames::NicknameDatabaseService::DEFAULT_DATABASE);
    ASSERT_TRUE(wardrobeAsset && names);

    WardrobeService wardrobe(prefs, wardrobeAsset->SkinGroupsData(),
                             wardrobeAsset->wardrobeSettings);
    // The preferences hold no record, so the player is dressed from the settings. A default name
    // its group lacked would give another skin and fail here.
    EXPECT_EQ(wardrobe.PlayerSkinGroupName(), wardrobeAsset->wardrobeSettings.DefaultSkinGroup());
    EXPECT_EQ(wardrobe.PlayerSkinName(), wardrobeAsset->wardrobeSettings.DefaultSkinName());
    EXPECT_GE(wardrobe.SkinsDatabase().size(), 3u);
    // Every skin's portraits come from the generated Portraits sheet.
    for (const auto& group : wardrobeAsset->SkinGroupsData())
        for (const auto& skin : group.skins) {
            const auto owned = skin.SkinAvatar(), locked = skin.SkinAvatarNotPurchased(),
                       dead = skin.SkinDeadAvatar();
            ASSERT_TRUE(owned && locked && dead) << skin.skinName;
            // The sprite names follow the skin name: a skin Red needs Red, RedLocked and RedDead.
            EXPECT_EQ(owned->name, skin.skinName);
            EXPECT_EQ(locked->name, skin.skinName + "Locked");
            EXPECT_EQ(dead->name, skin.skinName + "Dead");
        }

    Nicknames::NicknameDatabaseService nicknames(names, prefs);
    EXPECT_GE(nicknames.Nicknames().size(), 50u);

    // Counted last, so loading, both service starts and the portrait lookups are all covered.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace Brawnex
