// Settings assets loaded from tests/data/settings: defaults for absent fields,
// the load hooks, the per-engine cache, derived types by "$type", copies.

#include <gtest/gtest.h>

#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/DataPath.h"
#include "engine/json/RegisterRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace engine::test {
namespace {

// Nested record: the names passed to the visitor in Fields are the keys each entry of the rewards
// list uses in JSON.
struct RewardEntry {
    std::string key;
    int amount = 0;
    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("amount", amount);
    }
};

class AssetsTestArenaSettings : public SettingsAsset {
public:
    // These initialisers are the defaults that a load keeps for a field that is absent or has the
    // wrong type.
    float gravity = -9.81f;
    int rounds = 3;
    std::string title = "Arena";
    std::vector<RewardEntry> rewards;

    // Not stored: built from `rewards` after each load.
    std::map<std::string, int> rewardByKey;
    // Hook counters per object. They are not listed in Fields, so a copy starts from zero and
    // counts its own calls.
    int afterLoads = 0, enables = 0, disables = 0;

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("gravity", gravity);
        v("rounds", rounds);
        v("title", title);
        v("rewards", rewards);
    }
    void OnAfterDeserialize() override {
        ++afterLoads;
        // Cleared first so that running the hook again cannot keep keys that have left the list.
        // If a key occurs twice, the later entry wins: Coins 10 followed by Coins 30 gives 30.
        rewardByKey.clear();
        for (const auto& r : rewards) rewardByKey[r.key] = r.amount;
    }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class TutorialSettings : public SettingsAsset {
public:
    std::string id;
    template <class V>
    void Fields(V& v) {
        v("id", id);
    }
};

class FightTutorialSettings : public TutorialSettings {
public:
    int punchesToWin = 1;
    template <class V>
    void Fields(V& v) {
        // The base fields are visited explicitly; without this call id would not be read for the
        // derived type.
        TutorialSettings::Fields(v);
        v("punchesToWin", punchesToWin);
    }
};

// Has the same id field as TutorialSettings but does not derive from it, so a refusal can only
// come from the type and not from the shape of the data.
class Unrelated : public SettingsAsset {
public:
    std::string id;
    template <class V>
    void Fields(V& v) {
        v("id", id);
    }
};

class AssetsSettings : public EngineFixture {
protected:
    void SetUp() override {
        savedRoot_ = DataPath::Root();
        DataPath::SetRoot(TestDataDir());
        // Type names in the asset files carry a module after a comma, as the wrong-type error text
        // below shows; this call ties the namespace to that module.
        TypeRegistry::Instance().SetModuleForNamespace("Brawnex", "Brawnex");
        RegisterRecord<AssetsTestArenaSettings>("Brawnex.AssetsTests.AssetsTestArenaSettings");
        RegisterRecord<TutorialSettings>("Brawnex.AssetsTests.TutorialSettings");
        // The second template argument names the base, which lets a request for TutorialSettings
        // produce this type.
        RegisterRecord<FightTutorialSettings, TutorialSettings>(
            "Brawnex.AssetsTests.FightTutorialSettings");
        RegisterRecord<Unrelated>("Brawnex.AssetsTests.Unrelated");
    }
    void TearDown() override { DataPath::SetRoot(savedRoot_); }

private:
    std::filesystem::path savedRoot_;
};

TEST_F(AssetsSettings, LoadsByTypeNameWithDefaultsAndHooks) {
    // With no name given, the type's short name serves as the asset name.
    auto arena = Assets::Load<AssetsTestArenaSettings>();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->Name(), "AssetsTestArenaSettings");
    EXPECT_EQ(arena->rounds, 5);
    EXPECT_EQ(arena->gravity, -9.81f);  // absent: constructor default
    EXPECT_EQ(arena->title, "Arena");
    EXPECT_EQ(arena->rewardByKey, (std::map<std::string, int>{{"Coins", 30}, {"Gems", 2}}));
    EXPECT_EQ(arena->afterLoads, 1);
    EXPECT_EQ(arena->enables, 1);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);

    // Cached per name: the same object, loaded once.
    EXPECT_EQ(Assets::Load<AssetsTestArenaSettings>("AssetsTestArenaSettings"), arena);
    EXPECT_EQ(arena->afterLoads, 1);
    EXPECT_EQ(Assets::FindLoaded("AssetsTestArenaSettings"), arena);

    // Unloading empties the cache entry and runs OnDisable, but arena still keeps the old object
    // alive. Its counter can therefore be read, and the reloaded object cannot land at the same
    // address, which makes the inequality below meaningful.
    EXPECT_TRUE(Assets::Unload("AssetsTestArenaSettings"));
    EXPECT_EQ(arena->disables, 1);
    EXPECT_FALSE(Assets::Unload("AssetsTestArenaSettings"));
    auto reloaded = Assets::Load<AssetsTestArenaSettings>();
    EXPECT_NE(reloaded, arena);
    Assets::UnloadAll();
    EXPECT_EQ(reloaded->disables, 1);
    EXPECT_EQ(Assets::FindLoaded("AssetsTestArenaSettings"), nullptr);
}

TEST_F(AssetsSettings, DerivedTypeNamedInTheFile) {
    // Requested as the base type; the type named in the file decides what is built.
    auto tutorial = Assets::Load<TutorialSettings>("AssetsTestFightTutorial");
    ASSERT_NE(tutorial, nullptr);
    auto* fight = dynamic_cast<FightTutorialSettings*>(tutorial.get());
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->id, "fight");
    EXPECT_EQ(fight->punchesToWin, 4);
    // The cached asset serves requests as its own type and as its bases only.
    EXPECT_EQ(Assets::Load<FightTutorialSettings>("AssetsTestFightTutorial").get(), fight);
    // The name is already cached under another type, so the request gives null and an error, not a
    // second object.
    EXPECT_EQ(Assets::Load<Unrelated>("AssetsTestFightTutorial"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Settings asset \"AssetsTestFightTutorial\" is loaded as "
                               "Brawnex.AssetsTests.FightTutorialSettings, not as "
                               "Brawnex.AssetsTests.Unrelated"));
}

TEST_F(AssetsSettings, FailuresGiveNullAndAClearError) {
    struct Case {
        const char* name;
        std::string error;
    };
    // The cases fail at different stages: finding the file, checking the name, parsing the text
    // and matching the type.
    const std::vector<Case> cases = {
        {"Missing", "Settings asset \"Missing\" was not found (settings/Missing.json)"},
        {"../secrets",
         "Settings asset name \"settings/../secrets.json\" is not inside the data folder"},
        {"AssetsTestBroken",
         "settings/AssetsTestBroken.json: the text is not valid JSON (parse error at line 3, "
         "column "
         "1: syntax error while parsing object key - unexpected end of input; expected string "
         "literal); no value was read"},
        {"AssetsTestWrongType",
         "settings/AssetsTestWrongType.json: type \"Brawnex.AssetsTests.Unrelated, Brawnex\" "
         "cannot "
         "be read as Brawnex.AssetsTests.TutorialSettings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's log gathers messages across the loop, so it is emptied to let each case
        // expect exactly one error.
        log().Clear();
        EXPECT_EQ(Assets::Load<TutorialSettings>(c.name), nullptr);
        EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{c.error});
        // A failed load must leave no entry under its name.
        EXPECT_EQ(Assets::FindLoaded(c.name), nullptr);
    }
}

TEST_F(AssetsSettings, WrongFieldTypesKeepDefaultsAndNameTheFile) {
    auto asset = Assets::Load<AssetsTestArenaSettings>("AssetsTestBadFields");
    ASSERT_NE(asset, nullptr);
    // The bad field falls back to its default of 3, while gravity from the same file is still
    // taken: one wrong value does not discard the rest.
    EXPECT_EQ(asset->rounds, 3);
    EXPECT_EQ(asset->gravity, -3.5f);
    EXPECT_EQ(
        log().Texts(LogLevel::Error),
        std::vector<std::string>{"settings/AssetsTestBadFields.json: field \"rounds\": expected "
                                 "an integer, found a text; the default is kept"});
}

TEST_F(AssetsSettings, CreateInstanceAndInstantiate) {
    // Nothing is read from a file here, so OnEnable runs but the load hook does not.
    auto fresh = Assets::CreateInstance<AssetsTestArenaSettings>();
    EXPECT_EQ(fresh->rounds, 3);
    EXPECT_EQ(fresh->enables, 1);
    EXPECT_EQ(fresh->afterLoads, 0);
    EXPECT_EQ(Assets::FindLoaded(""), nullptr);

    auto arena = Assets::Load<AssetsTestArenaSettings>();
    ASSERT_NE(arena, nullptr);
    // The title now differs from the loaded one, so finding it in the copy shows that the live
    // object is copied and the file is not read again.
    arena->title = "Changed at run time";
    auto copy = Assets::Instantiate(*arena);
    EXPECT_NE(copy, arena);
    EXPECT_EQ(copy->Name(), "AssetsTestArenaSettings(Clone)");
    EXPECT_EQ(copy->title, "Changed at run time");
    EXPECT_EQ(copy->rounds, 5);
    EXPECT_EQ(copy->rewardByKey.at("Gems"), 2);  // rebuilt by the hook
    EXPECT_EQ(copy->afterLoads, 1);              // not copied: a run-time member
    EXPECT_EQ(copy->enables, 1);
    // The copy owns its list: emptying it must leave the original's two rewards in place.
    copy->rewards.clear();
    EXPECT_EQ(arena->rewards.size(), 2u);
}

}  // namespace
}  // namespace engine::test
