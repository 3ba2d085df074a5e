// The wardrobe's scenarios: first-run dressing, catalogue repair, status
// changes and their guards, in one table over a small catalogue.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/wardrobe/WardrobeService.h"
#include "services/wardrobe/WardrobeTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/FakePreferenceManager.h"

namespace Brawnex::Services::Wardrobe {
namespace {

// Runs the wardrobe service through a table of named scenarios, each a function that receives the
// fixture, starts the service and checks its lists, worn skin, events, log lines or saves. One
// parameterised test calls the function of its row, and every row gets a fresh fixture, so no
// state passes between scenarios. A scenario for a returning player stores and fills its record
// first, because the service repairs and offers skins while it is being built.
constexpr const char* kKey = "Brawnex.Services.Wardrobe.WardrobeServiceSD";

SkinData Skin(std::string name) {
    SkinData skin;
    skin.skinName = std::move(name);
    return skin;
}

SkinGroupData Group(std::string name, std::vector<std::string> skins) {
    SkinGroupData group;
    group.groupName = std::move(name);
    for (auto& skin : skins) group.skins.push_back(Skin(std::move(skin)));
    return group;
}

// Basic: Red, Blue; Rare: Gold, Red (a name two groups hold).
std::vector<SkinGroupData> Catalogue() {
    // The order matters: Basic is the first group and Red its first skin, so fallbacks land on
    // Red, while the shared name tests lookups that have no group.
    return {Group("Basic", {"Red", "Blue"}), Group("Rare", {"Gold", "Red"})};
}

// Public members: the scenario table drives the fixture from outside.
class WardrobeTest : public engine::test::EngineFixture {
public:
    WardrobeTest() { RegisterWardrobeTypes(); }

    // The inherited log() is protected and the scenario lambdas are not members, so they need this
    // public way in.
    engine::CaptureSink& Log() { return log(); }

    // The default skin is Blue, not the first in its group, so a proper default can be told from a
    // fallback to Red. The returned reference lasts until the next Start or the end of the
    // fixture.
    WardrobeService& Start(WardrobeSettings settings = {"Basic", "Blue"},
                           std::vector<SkinGroupData> catalogue = Catalogue()) {
        wardrobe = std::make_unique<WardrobeService>(prefs, catalogue, settings);
        return *wardrobe;
    }
    /// A returning player's record, stored before the service starts.
    std::shared_ptr<WardrobeServiceSD> Saved() {
        auto record = std::make_shared<WardrobeServiceSD>();
        // Scenarios fill the returned record after this save and still expect the service to see
        // the entries, so the stored record and the returned one must be the same object.
        prefs.SaveValue(record);
        // Forgets this save, so a later SaveCount covers only what the service writes.
        prefs.saves.clear();
        return record;
    }
    // A missing group and an empty list both read as empty here; a scenario that must tell them
    // apart looks the key up itself.
    static std::vector<std::string> Names(const SkinNameLists& lists, const std::string& group) {
        auto it = lists.find(group);
        return it == lists.end() ? std::vector<std::string>{} : it->second;
    }

    // Declared before the service, so it is destroyed after it.
    Tests::FakePreferenceManager prefs;
    std::unique_ptr<WardrobeService> wardrobe;
};

using Strings = std::vector<std::string>;

// The name becomes part of the gtest name, so it must be unique and hold only letters, digits or
// underscores.
struct Scenario {
    const char* name;
    std::function<void(WardrobeTest&)> run;
};

// The parameter is added in a derived class because Scenario already refers to WardrobeTest in its
// function's signature.
class WardrobeScenarios : public WardrobeTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(WardrobeScenarios, Run) {
    GetParam().run(*this);
}

const Scenario kScenarios[] = {
    {"NewPlayerGetsTheDefaultSkinAndEveryOtherUnlocked",
     [](WardrobeTest& t) {
         auto& w = t.Start();
         EXPECT_EQ(w.PlayerSkinGroupName(), "Basic");
         EXPECT_EQ(w.PlayerSkinName(), "Blue");
         EXPECT_TRUE(w.IsSkinOpened("Basic", "Blue"));
         EXPECT_TRUE(w.IsSkinViewed("Basic", "Blue"));
         // Unlocked means on offer, not owned: Blue is already owned, so it is absent from that
         // list.
         EXPECT_FALSE(w.IsSkinUnlocked("Basic", "Blue"));
         EXPECT_EQ(WardrobeTest::Names(w.UnlockedSkins(), "Basic"), Strings{"Red"});
         EXPECT_EQ(WardrobeTest::Names(w.UnlockedSkins(), "Rare"), (Strings{"Gold", "Red"}));
         // The saved record is the service's own.
         auto saved = t.prefs.records[kKey].As<WardrobeServiceSD>();
         ASSERT_TRUE(saved);
         EXPECT_EQ(saved->PlayerSkinName, "Blue");
     }},
    {"DefaultNameMissingGivesTheFirstSkin",
     [](WardrobeTest& t) {
         auto& w = t.Start({"Basic", "Purple"});
         EXPECT_EQ(w.PlayerSkinGroupName(), "Basic");
         // Basic exists but holds no Purple, so the group is kept and its first skin is worn.
         EXPECT_EQ(w.PlayerSkinName(), "Red");
         EXPECT_TRUE(w.IsSkinOpened("Basic", "Red"));
     }},
    {"EmptyDefaultNamesTryOnceThenReportAnError",
     [](WardrobeTest& t) {
         auto& w = t.Start({"", ""});
         EXPECT_TRUE(
             t.Log().Contains(engine::LogLevel::Error,
                              "The default skin <b>/</b> is not in the wardrobe settings!"));
         EXPECT_EQ(w.PlayerSkinName(), "Red");
         EXPECT_TRUE(w.IsSkinOpened("Basic", "Red"));
     }},
    {"AnEmptyCatalogueDoesNotLoopEither",
     [](WardrobeTest& t) {
         auto& w = t.Start({"", ""}, {});
         EXPECT_TRUE(
             t.Log().Contains(engine::LogLevel::Error, "The wardrobe settings hold no skin!"));
         // With no skin to fall back on, the getter still returns a skin, one with an empty name.
         EXPECT_EQ(w.GetPlayerSkinData().skinName, "");
         EXPECT_TRUE(w.AvailableSkins().empty());
     }},
    {"OwnedSkinOfARemovedGroupIsOwnedWhereItsNameLives",
     [](WardrobeTest& t) {
         auto saved = t.Saved();
         // Red moves from Old to both Basic and Rare, since both hold that name. Ghost is in no
         // group and drops out of the owned lists.
         saved->AvailableSkins["Old"] = {"Red", "Ghost"};
         saved->AvailableSkins["Basic"] = {"Blue"};
         auto& w = t.Start();
         EXPECT_TRUE(WardrobeTest::Names(w.AvailableSkins(), "Old").empty());
         EXPECT_EQ(w.AvailableSkins().count("Old"), 1u);  // the emptied key stays
         EXPECT_EQ(WardrobeTest::Names(w.AvailableSkins(), "Basic"), (Strings{"Blue", "Red"}));
         EXPECT_EQ(WardrobeTest::Names(w.AvailableSkins(), "Rare"), Strings{"Red"});
         // An owned skin is not offered again; the rest is.
         EXPECT_EQ(WardrobeTest::Names(w.UnlockedSkins(), "Rare"), Strings{"Gold"});
         // Blue and Red are both owned, so Basic has nothing left to offer and loses its key
         // instead of keeping an empty list.
         EXPECT_TRUE(w.UnlockedSkins().find("Basic") == w.UnlockedSkins().end());
     }},
    {"AReturningPlayerSavesTheRecordOnceAtStart",
     [](WardrobeTest& t) {
         auto saved = t.Saved();
         saved->AvailableSkins["Basic"] = {"Blue"};
         int unlocked = 0;
         auto& w = t.Start();
         // Three skins offered again, one flush.
         EXPECT_EQ(t.prefs.SaveCount(kKey), 1);
         EXPECT_EQ(WardrobeTest::Names(w.UnlockedSkins(), "Rare"), (Strings{"Gold", "Red"}));
         // Subscribed after the start, so the counter sees only the call below and not the offers
         // made while the service was built.
         w.OnSkinUnlocked().Subscribe([&](std::string, std::string) { ++unlocked; });
         w.SetSkinStatusUnlock("Basic", "Blue");  // owned: not offered
         EXPECT_EQ(unlocked, 0);
     }},
    {"OpeningALockedOrOwnedSkinChangesNothing",
     [](WardrobeTest& t) {
         auto& w = t.Start();
         int opened = 0;
         w.OnSkinOpened().Subscribe([&](std::string, std::string) { ++opened; });
         // Gold starts on offer; locking it withdraws the offer, which gives the open call below a
         // locked skin to refuse.
         w.SetSkinStatusLock("Rare", "Gold");
         EXPECT_FALSE(w.IsSkinUnlocked("Rare", "Gold"));
         // Taken after the lock, so the comparison at the end covers just the two refused open
         // calls.
         const int saves = t.prefs.SaveCount(kKey);
         w.SetSkinStatusOpen("Rare", "Gold");
         w.SetSkinStatusOpen("Basic", "Blue");
         EXPECT_EQ(opened, 0);
         EXPECT_FALSE(w.IsSkinOpened("Rare", "Gold"));
         EXPECT_EQ(t.prefs.SaveCount(kKey), saves);
     }},
    {"OpeningTheLastUnlockedSkinOfAGroupRemovesItsEntry",
     [](WardrobeTest& t) {
         auto& w = t.Start();
         std::vector<std::string> events;
         w.OnSkinOpened().Subscribe(
             [&](std::string g, std::string n) { events.push_back(g + "/" + n); });
         // Blue is owned from the start, so Red is the only skin Basic still offers.
         w.SetSkinStatusOpen("Basic", "Red");
         EXPECT_TRUE(w.UnlockedSkins().find("Basic") == w.UnlockedSkins().end());
         EXPECT_EQ(events, Strings{"Basic/Red"});
         // Closing leaves the owned list without offering it again.
         w.SetSkinStatusClose("Basic", "Red");
         EXPECT_FALSE(w.IsSkinOpened("Basic", "Red"));
         EXPECT_FALSE(w.IsSkinUnlocked("Basic", "Red"));
     }},
    {"WearingASkinThatIsNotOpenedChangesNothing",
     [](WardrobeTest& t) {
         auto& w = t.Start();
         int changed = 0;
         w.OnSkinChanged().Subscribe([&](std::string, std::string) { ++changed; });
         w.SetPlayerSkin("Rare", "Gold");
         EXPECT_TRUE(
             t.Log().Contains(engine::LogLevel::Info,
                              "Attempt to set player skin <b>Rare/Gold</b>, but it's not open!"));
         EXPECT_EQ(w.PlayerSkinName(), "Blue");
         EXPECT_EQ(changed, 0);
         w.SetSkinStatusOpen("Rare", "Gold");
         // This overload gets no group name and has to find one; Gold is only in Rare, so the
         // result is clear. The count of 1 shows that the refused attempt raised no event.
         w.SetPlayerSkin(w.GetSkinData("Rare", "Gold"));
         EXPECT_EQ(w.PlayerSkinGroupName(), "Rare");
         EXPECT_EQ(changed, 1);
     }},
    {"LookupsFallBackToTheFirstSkinAndTheFirstGroup",
     [](WardrobeTest& t) {
         auto& w = t.Start();
         // The fallback ignores the group asked for: Rare begins with Gold, yet the answer is Red,
         // the first skin of the first group.
         EXPECT_EQ(w.GetSkinData("Rare", "Nope").skinName, "Red");
         EXPECT_TRUE(t.Log().Contains(engine::LogLevel::Info,
                                      "Can't get skin Nope from group Rare!Return default skin!"));
         std::string group;
         ASSERT_TRUE(w.TryGetSkinGroup("Red", group));
         EXPECT_EQ(group, "Basic");
         EXPECT_FALSE(w.TryGetSkinGroup("Nope", group));
         // A failed search also clears the output, which still held Basic from the call before.
         EXPECT_EQ(group, "");
         SkinData ghost = Skin("Ghost");
         w.SetPlayerSkin(ghost);
         EXPECT_TRUE(
             t.Log().Contains(engine::LogLevel::Error, "Can't find skin group for skin Ghost"));
     }},
    {"AWornSkinThatVanishedReadsAsTheFirstSkin",
     [](WardrobeTest& t) {
         auto saved = t.Saved();
         saved->AvailableSkins["Basic"] = {"Blue"};
         saved->PlayerSkinGroupName = "Basic";
         saved->PlayerSkinName = "Blue";
         // The catalogue no longer has Blue, though the record both owns and wears it.
         auto& w = t.Start({"Basic", "Blue"}, {Group("Basic", {"Red"})});
         EXPECT_EQ(w.GetPlayerSkinData().skinName, "Red");
         EXPECT_EQ(w.PlayerSkinName(), "Blue");  // the worn names stay
     }},
};

INSTANTIATE_TEST_SUITE_P(Wardrobe, WardrobeScenarios, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Brawnex::Services::Wardrobe
