// The computer fighters' own components with the shipped wardrobe, nickname
// list and AI settings: the nickname and skin an opponent keeps from stage to
// stage, the configured skin of a kind without random skins, the skin odds'
// groups, and the tutorial bots' nickname, default damage and capped health.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "ai/components/AiCharacterAutomaticAttackComponent.h"
#include "ai/components/AiCharacterNicknameComponent.h"
#include "ai/components/AiCharacterSkinComponent.h"
#include "ai/components/AiTutorialAutomaticAttackComponent.h"
#include "ai/components/AiTutorialCharacterNicknameComponent.h"
#include "ai/components/AiTutorialLiveComponent.h"
#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/di/TickableManager.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TextAsset.h"
#include "fighters/FighterTypes.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "services/battle/BattleIntermediateData.h"
#include "services/nicknames/NicknameDatabaseService.h"
#include "services/wardrobe/WardrobeService.h"
#include "services/wardrobe/WardrobeServiceScriptableInstaller.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/fighters/FakeFighter.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/support/fighters/RecordingFeedback.h"
#include "tests/support/fighters/TemplateFighter.h"
#include "tests/support/services/FakePreferenceManager.h"

namespace Brawnex::Characters::test {
namespace {

using Services::Wardrobe::SkinData;

// A fake fighter whose skin effects are recorded. The accessor is const, so the recorder has to be
// mutable to be handed out as a non-const pointer. The fixture keeps one of these for a whole
// test, so the count of skin effects adds up over the stages run on it.
class EffectsFighter final : public FakeFighter {
public:
    ICharacterEffectsComponent<>* CharacterEffectsComponent() const override { return &effects; }
    mutable RecordingEffects effects;
};

/// A fighter's visual data: a skinned mesh renderer with the template's material.
struct Visual : IDataHoldable<CharacterVisualData> {
    // Every Visual makes its own body object, so two of them share no renderer, and what one has
    // put on can't show up on the other.
    Visual() {
        auto* go = engine::GameObject::Create("Body");
        data.skinnedMeshRenderer = go->AddComponent<engine::SkinnedMeshRenderer>();
        data.skinnedMeshRenderer->SetSharedMaterial(engine::Material::Create("Standard"));
    }
    const CharacterVisualData& Data() const override { return data; }
    engine::SkinnedMeshRenderer& Renderer() const { return *data.skinnedMeshRenderer; }
    CharacterVisualData data;
};

class AiFighterComponents : public engine::test::EngineFixture {
protected:
    // The types are registered and the data root is set before the first load, since the loads
    // below depend on both. The services come next because they are built from the loaded assets.
    AiFighterComponents() {
        RegisterGameTypes();
        RegisterFighterTypes();
        engine::DataPath::SetRoot(engine::test::DataDir());
        settings = engine::Assets::Load<GameSettingsInstaller>("GameSettingsInstaller");
        auto wardrobeAsset =
            engine::Assets::Load<Services::Wardrobe::WardrobeServiceScriptableInstaller>();
        auto names = engine::Resources::LoadShared<engine::TextAsset>(
            Nicknames::NicknameDatabaseService::DEFAULT_DATABASE);
        wardrobe = std::make_unique<Services::Wardrobe::WardrobeService>(
            prefs, wardrobeAsset->SkinGroupsData(), wardrobeAsset->wardrobeSettings);
        nicknames = std::make_unique<Nicknames::NicknameDatabaseService>(names, prefs);
        fighter = engine::GameObject::Create("Ai")->AddComponent<EffectsFighter>();
        // The tuning is a member of the fixture, so a test can change it before it builds a
        // component, as the configured skin test does with SetSkin.
        tuning = settings->aiInputParametersByType.Get(CharacterType::PlayerAI);
    }

    /// One stage's nickname and skin components of an AI fighter with `stage`.
    struct Stage {
        std::string nickname;
        SkinData skin;
    };
    // Plays one stage: new components are built over the record passed in, so that record is the
    // only thing a caller carries from one stage to the next. The fighter is the same in every
    // call. The result is returned by value because both components end with this function.
    Stage RunStage(BattleIntermediateData& stage, Visual& visual) {
        AiCharacterNicknameComponent nickname(*nicknames, stage);
        AiCharacterSkinComponent skin(*wardrobe, visual, settings->characterAiSkinsSettings,
                                      *fighter, stage, tuning);
        nickname.Initialize();
        skin.Initialize();
        return {nickname.Nickname(), skin.SkinData()};
    }

    // Both services are built with these preferences. Members are destroyed in reverse order, so
    // this one must stay declared above them to outlive them.
    Tests::FakePreferenceManager prefs;
    std::shared_ptr<GameSettingsInstaller> settings;
    std::unique_ptr<Services::Wardrobe::WardrobeService> wardrobe;
    std::unique_ptr<Nicknames::NicknameDatabaseService> nicknames;
    // Not owned here: the component belongs to its game object.
    EffectsFighter* fighter = nullptr;
    AiInputParameters tuning;
};

TEST_F(AiFighterComponents, AnOpponentKeepsItsNicknameAndSkinThroughTheLaterStages) {
    // With a configured skin instead of random ones, every opponent would wear the same skin and
    // the variety check at the end could not hold.
    ASSERT_TRUE(tuning.IsRandomSkin());
    std::set<std::string> nicknamesSeen, skinsSeen;
    for (int opponent = 0; opponent < 12; ++opponent) {
        // A new record for each opponent, so the first stage has nothing stored to reuse and has
        // to draw.
        BattleIntermediateData record;
        Visual first;
        const Stage one = RunStage(record, first);
        ASSERT_FALSE(one.nickname.empty());
        ASSERT_FALSE(one.skin.skinName.empty());
        EXPECT_EQ(record.PlayerNickname, one.nickname);
        EXPECT_EQ(record.SkinData.skinName, one.skin.skinName);
        nicknamesSeen.insert(one.nickname);
        skinsSeen.insert(one.skin.skinName);

        // The next stage's fighter gets the record; the draws would differ.
        engine::Random::InitState(1000 + opponent);
        // A new body as well, so the second stage can repeat the look only through the record.
        Visual second;
        const Stage two = RunStage(record, second);
        EXPECT_EQ(two.nickname, one.nickname);
        EXPECT_EQ(two.skin.skinName, one.skin.skinName);
    }
    // Twelve opponents must bring at least seven different nicknames and, below, at least three
    // different skins. Repeats are allowed, as the draws are independent.
    EXPECT_GT(nicknamesSeen.size(), 6u);  // drawn, not fixed
    EXPECT_GT(skinsSeen.size(), 2u);
    // Twelve opponents with two stages each make 24: the effect plays for a skin taken from the
    // record as well as for one newly drawn.
    EXPECT_EQ(fighter->effects.skinEffects.size(), 24u);  // once per fighter
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(AiFighterComponents, AKindWithoutRandomSkinsWearsItsConfiguredSkinOverTheStoredOne) {
    const auto& database = wardrobe->SkinsDatabase();
    // std::next below needs a second group. The configured skin comes from that one and the stored
    // skin from the first.
    ASSERT_GE(database.size(), 2u);
    const std::string group = std::next(database.begin())->first;
    const std::string name = std::next(database.begin())->second.begin()->first;
    tuning.SetSkin(false, group, name);

    BattleIntermediateData record;
    record.SkinData = database.begin()->second.begin()->second;  // another skin, stored
    Visual visual;
    const Stage stage = RunStage(record, visual);
    EXPECT_EQ(stage.skin.skinName, name);
    // The configured skin also replaces the one in the record, so a later stage would find this
    // one there.
    EXPECT_EQ(record.SkinData.skinName, name);
}

TEST_F(AiFighterComponents, EverySkinGroupOfTheAiOddsIsInTheWardrobeWithSkins) {
    const auto& odds = settings->characterAiSkinsSettings.AiSkinsProbabilities;
    // Without entries the loop below would check nothing and still pass.
    ASSERT_FALSE(odds.Keys().empty());
    for (float chance : odds.Keys()) {
        const auto group = wardrobe->SkinsDatabase().find(odds.Get(chance));
        ASSERT_NE(group, wardrobe->SkinsDatabase().end()) << odds.Get(chance);
        EXPECT_FALSE(group->second.empty()) << odds.Get(chance);
    }
}

TEST_F(AiFighterComponents, TheSkinDressesTheBodyWithCopiesOfItsMaterials) {
    BattleIntermediateData record;
    Visual visual;
    const auto look = visual.Renderer().sharedMaterial();
    AiCharacterSkinComponent skin(*wardrobe, visual, settings->characterAiSkinsSettings, *fighter,
                                  record, tuning);
    // Only a name, with neither material nor mesh, so the renderer must keep the very material it
    // had. Initialize is not called in this test, so no draw interferes.
    SkinData bare;
    bare.skinName = "Bare";
    skin.SetSkinData(bare);
    skin.SetSkin(visual.data);
    EXPECT_EQ(visual.Renderer().sharedMaterial(), look);  // nothing to put on

    SkinData dressed;
    dressed.skinMaterial = engine::Material::Create("Standard");
    dressed.skinMaterial->name = "Stripes";
    dressed.additionalSkinMaterials = {engine::Material::Create("Standard")};
    dressed.skinMesh = std::make_shared<engine::Mesh>();
    skin.SetSkinData(dressed);
    skin.SetSkin(visual.data);
    // One main material and one additional make two. The first is a different object with the same
    // name, so changing it on this body leaves the skin's own material alone. The mesh is not
    // copied: the renderer holds the same one.
    const auto worn = visual.Renderer().sharedMaterials();
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_NE(worn[0], dressed.skinMaterial);
    EXPECT_EQ(worn[0]->name, "Stripes");
    EXPECT_EQ(visual.Renderer().sharedMesh(), dressed.skinMesh);
}

TEST_F(AiFighterComponents, AMissingSkinGroupIsLoggedAndTheFighterKeepsItsLook) {
    CharacterAiSkinsSettings odds;
    // The only entry added, so the draw has no valid group to fall back on.
    odds.AiSkinsProbabilities.Add(1, "No such group");
    BattleIntermediateData record;
    Visual visual;
    const auto look = visual.Renderer().sharedMaterial();
    AiCharacterSkinComponent skin(*wardrobe, visual, odds, *fighter, record, tuning);
    skin.Initialize();
    EXPECT_EQ(visual.Renderer().sharedMaterial(), look);
    EXPECT_TRUE(record.SkinData.skinName.empty());
    // The whole list is compared, so a second error would fail the test too.
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"The AI skin group \"No such group\" is not in the "
                                       "wardrobe or holds no skin; the fighter keeps its look"});
}

TEST_F(AiFighterComponents, TutorialBotsHaveTheFixedNicknameAndPunchWithTheKindsDefaultDamage) {
    AiTutorialCharacterNicknameComponent nickname(*nicknames);
    EXPECT_EQ(nickname.Nickname(), Nicknames::NicknameDatabaseService::AI_TUTORIAL_NICKNAME);

    TemplateFighter body({0, 0, 0});
    ASSERT_NE(body.control, nullptr);
    FakeCalculatableParams rolled;
    rolled.damage = 37;
    CharacterBaseParameters kind = settings->PlayerSettings.AiWeakTutorialCharacterParameters();
    // If the default were 37 as well, the check below could not tell it from the rolled damage.
    ASSERT_NE(kind.defaultDamage, 37);
    const ColliderParameters& colliders = settings->characterColliderParameters;
    AiTutorialAutomaticAttackComponent tutorial(*body.control, kind, rolled, *body.control,
                                                *body.control, colliders);
    EXPECT_EQ(tutorial.Damage(), float(kind.defaultDamage));
    // A negative default is raised to 0 rather than turned into healing. The component is built
    // anew after the change.
    kind.defaultDamage = -5;
    AiTutorialAutomaticAttackComponent negative(*body.control, kind, rolled, *body.control,
                                                *body.control, colliders);
    EXPECT_EQ(negative.Damage(), 0);
    // Built with the same default of -5 and the same roll of 37, so the different result comes
    // from the component's type alone.
    AiCharacterAutomaticAttackComponent plain(*body.control, kind, rolled, *body.control,
                                              *body.control, colliders);
    EXPECT_EQ(plain.Damage(), 37);  // a computer fighter's rolled damage

    // Health: the smaller of the kind's default and the roll (100 here), at least 0.
    NullBattleService battle;
    engine::TickableManager ticks;
    // Worked through: 150 against the roll of 100 gives 100, 60 stays 60, and -5 is raised to 0.
    for (const auto& [defaultHealth, expected] :
         {std::pair{150, 100.0f}, std::pair{60, 60.0f}, std::pair{-5, 0.0f}}) {
        kind.defaultHealth = defaultHealth;
        AiTutorialLiveComponent live(*body.control, battle, ticks, rolled, kind, *body.control,
                                     *body.control, *body.control, {});
        EXPECT_EQ(live.Health(), expected) << defaultHealth;
        // The maximum is capped along with the health, so a bot with a default of 60 starts full
        // at 60 of 60.
        EXPECT_EQ(live.HealthMax(), expected) << defaultHealth;
    }
}

}  // namespace
}  // namespace Brawnex::Characters::test
