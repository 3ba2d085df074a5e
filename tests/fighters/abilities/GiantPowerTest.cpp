// The giant power on a fixed clock: the delay, the grow, the effect progress
// and the swap back with the knock-out; a second activation refused; a fighter
// kind without a giant attack; a fighter destroyed while giant; and the
// special-abilities component's lookups.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/Object.h"
#include "fighters/FighterTypes.h"
#include "fighters/abilities/CharacterHulkPowerSpecialAbility.h"
#include "fighters/abilities/CharacterSpecialAbilitiesComponent.h"
#include "fighters/giant/AiCharacterHulkAutomaticAttackComponent.h"
#include "fighters/giant/CharacterHulkAnimationComponent.h"
#include "fighters/giant/CharacterHulkConsciousEffectComponent.h"
#include "fighters/giant/CharacterHulkPickUpComponent.h"
#include "fighters/giant/PlayerCharacterHulkAutomaticAttackComponent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/SwappableFighter.h"

namespace Brawnex::Characters::test {
namespace {

using engine::LogLevel;

// The fixture builds fighters from one shared timing record and counts game time itself, so a test
// can name moments in seconds. The clock starts at zero with the test. In tests that activate
// before any frame has run, elapsed time therefore equals the time since activation.
class GiantPowerTest : public engine::test::EngineFixture {
protected:
    // The settings give a fixed timeline after an activation: waiting until 0.2, growing until
    // 0.6, the effect running until 1.6, a second wait until 1.8 and the shrink done at 2.2. The
    // times passed to RunUntil below are picked around these edges, so changing a duration here
    // means moving them too.
    GiantPowerTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
        auto& giant = settings.hulkSpecialAbility;
        giant.hulkScale = 2;
        giant.activationDelay = 0.2f;
        giant.activationDuration = 0.4f;
        giant.effectDuration = 1;
        giant.deactivationDelay = 0.2f;
        giant.deactivationDuration = 0.4f;
        giant.damageMultiplier = 3;
        giant.materialPropertyName = "_HulkFactor";
    }

    // The fighter is handed the fixture's settings and battle service. As a local of the test body
    // it is destroyed before those members, so the order of lifetimes holds without further care.
    std::unique_ptr<SwappableFighter> Fighter(CharacterType type = CharacterType::PlayerAI) {
        return std::make_unique<SwappableFighter>("Fighter", engine::Vector3{}, type, settings,
                                                  battle);
    }

    /// Runs frames until `seconds` of game time have passed since the start.
    void RunUntil(float seconds) {
        // The half-frame margin absorbs rounding in the summed float. Without it a sum that lands
        // a hair under the wanted time would run one frame too many, and checks placed right on an
        // edge, such as 0.2, would see the next phase.
        while (elapsed + kFrame / 2 < seconds) {
            RunFrames(1);
            elapsed += kFrame;
        }
    }

    /// The four swappable components as the entity shows them now.
    static std::vector<const void*> Swappable(const SwappableFighter& f) {
        // The order matters: tests index the result, with 2 for the conscious effect and 3 for the
        // attack. Addresses are compared rather than contents, so an equal list means the very
        // same objects are back in their slots.
        return {f.control->CharacterAnimationComponent(), f.control->CharacterPickUpComponent(),
                f.control->CharacterConsciousEffectComponent(),
                f.control->CharacterAttackComponent()};
    }

    SpecialAbilitiesSettings settings;
    RosterBattleService battle;
    float elapsed = 0;
};

TEST_F(GiantPowerTest, GrowsAfterTheDelayFightsForTheEffectTimeAndEndsKnockedOut) {
    auto f = Fighter();
    CharacterHulkPowerSpecialAbility& giant = f->Giant();
    const std::vector<const void*> own = Swappable(*f);
    const auto components = f->control->Components();
    int activations = 0, deactivations = 0;
    std::vector<std::pair<float, float>> progress;  // (time, value)
    giant.OnActivate().Subscribe([&] { ++activations; });
    giant.OnDeactivate().Subscribe([&] { ++deactivations; });
    // The callback runs inside RunFrames, before RunUntil has added that frame to the elapsed
    // time. Adding one frame here stamps the value with the end of the frame that produced it.
    giant.OnEffectTimeProgressChanged().Subscribe(
        [&](float value) { progress.emplace_back(elapsed + kFrame, value); });
    // A value that is not the resting one is put in first, so the zero checked after Initialize
    // shows that it was reset and not merely never touched.
    f->skin->SetFloat("_HulkFactor", 0.5f);
    giant.Initialize();
    EXPECT_FLOAT_EQ(f->Glow(), 0);
    // Clearing the journal here leaves just the calls made by the swap itself, which lets the
    // check further down compare the whole list and its order.
    f->journal.lines.clear();

    f->control->CharacterSpecialAbilitiesComponent()
        ->ActivateSpecialAbility<CharacterHulkPowerSpecialAbility>();
    // The swap is at once: giant variants made by the fighter's container,
    // the own ones de-initialised; the slot list keeps the injected ones.
    EXPECT_TRUE(giant.IsActive());
    EXPECT_EQ(activations, 1);
    EXPECT_NE(
        dynamic_cast<CharacterHulkAnimationComponent*>(f->control->CharacterAnimationComponent()),
        nullptr);
    EXPECT_NE(dynamic_cast<CharacterHulkPickUpComponent*>(f->control->CharacterPickUpComponent()),
              nullptr);
    EXPECT_NE(dynamic_cast<CharacterHulkConsciousEffectComponent*>(
                  f->control->CharacterConsciousEffectComponent()),
              nullptr);
    EXPECT_NE(dynamic_cast<AiCharacterHulkAutomaticAttackComponent*>(
                  f->control->CharacterAttackComponent()),
              nullptr);
    // The fighter's component list must not follow the swap, although the four accessors already
    // return giant variants.
    EXPECT_EQ(f->control->Components(), components);
    EXPECT_EQ(f->journal.lines, (std::vector<std::string>{"DeInit:Animation", "DeInit:PickUp",
                                                          "DeInit:Conscious", "DeInit:Attack"}));

    // 0.2 is the exact end of the delay, the last moment at which scale and glow must still be at
    // rest.
    RunUntil(0.2f);  // the delay: nothing grows yet
    EXPECT_FLOAT_EQ(f->Scale(), 1);
    EXPECT_FLOAT_EQ(f->Glow(), 0);
    // Halfway through the growth, 0.2 s into its 0.4 s. The bounds are loose, so they pin no
    // easing curve, just that both values are strictly under way.
    RunUntil(0.4f);  // growing
    EXPECT_GT(f->Scale(), 1.2f);
    EXPECT_LT(f->Scale(), 2);
    EXPECT_GT(f->Glow(), 0.1f);
    EXPECT_LT(f->Glow(), 1);
    // Growing is not part of the effect time, so no progress may have been reported yet.
    EXPECT_TRUE(progress.empty());
    RunUntil(0.6f);  // grown
    EXPECT_FLOAT_EQ(f->Scale(), 2);
    EXPECT_FLOAT_EQ(f->Glow(), 1);
    // The effect starts at 0.6, so at 1.1 half of its one second has passed. The tolerance of 0.03
    // leaves room for about a frame of drift.
    RunUntil(1.1f);  // half the effect time
    ASSERT_FALSE(progress.empty());
    // The first report must not come before the frame that ends at 0.6, with half a frame allowed
    // for rounding.
    EXPECT_GT(progress.front().first, 0.6f - kFrame / 2);
    EXPECT_NEAR(progress.back().second, 0.5f, 0.03f);
    EXPECT_NEAR(giant.EffectTime(), 0.5f, 0.03f);
    EXPECT_TRUE(giant.IsActive());
    EXPECT_EQ(f->conscious->knockOuts, 0);

    // The effect ends at 1.6. The extra 0.02 s makes sure that the ending frame has run while
    // staying well before the shrink at 1.8.
    RunUntil(1.62f);  // delay + grow + effect: the own components are back
    EXPECT_FALSE(giant.IsActive());
    EXPECT_EQ(deactivations, 1);
    // The last report must be exactly the full value, even when the final frame does not land
    // precisely on the end of the effect.
    EXPECT_FLOAT_EQ(progress.back().second, 1);
    EXPECT_EQ(Swappable(*f), own);
    EXPECT_EQ(f->conscious->knockOuts, 1);  // never hit, knocked out all the same
    // The journal was cleared before the activation and the swap added nothing but
    // de-initialisations, so this single Init comes from the swap back.
    EXPECT_EQ(f->journal.Count("Init:Attack"), 1);
    EXPECT_EQ(f->journal.Count("Init:Conscious"), 1);
    EXPECT_FLOAT_EQ(f->Scale(), 2);  // the shrink waits for its delay

    // 1.8 is the end of the second delay (1.6 + 0.2), so the scale has not begun to fall.
    RunUntil(1.8f);
    EXPECT_FLOAT_EQ(f->Scale(), 2);
    // The shrink ends at 2.2. By 2.3 scale and glow must both be back at rest, without a further
    // activation or deactivation event.
    RunUntil(2.3f);
    EXPECT_FLOAT_EQ(f->Scale(), 1);
    EXPECT_FLOAT_EQ(f->Glow(), 0);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(deactivations, 1);
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
}

// The variant is chosen from the fighter's kind at activation: a player gets the player's giant
// attack, a computer-driven kind gets the AI one. The swap happens inside the call, so no frame
// needs to run.
TEST_F(GiantPowerTest, TheGiantAttackFollowsTheFighterKind) {
    auto player = Fighter(CharacterType::Player);
    player->Giant().Activate();
    EXPECT_NE(dynamic_cast<PlayerCharacterHulkAutomaticAttackComponent*>(
                  player->control->CharacterAttackComponent()),
              nullptr);
    auto bot = Fighter(CharacterType::TutorialNotWalkingAI);
    bot->Giant().Activate();
    EXPECT_NE(dynamic_cast<AiCharacterHulkAutomaticAttackComponent*>(
                  bot->control->CharacterAttackComponent()),
              nullptr);
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
}

// The second call comes at 0.9, in the middle of the effect. Had it restarted the power, the end
// would move from 1.6 to 2.5, and the checks at 1.62 would fail.
TEST_F(GiantPowerTest, ASecondActivationWhileGiantIsRefused) {
    auto f = Fighter();
    CharacterHulkPowerSpecialAbility& giant = f->Giant();
    const std::vector<const void*> own = Swappable(*f);
    int activations = 0;
    giant.OnActivate().Subscribe([&] { ++activations; });
    f->journal.lines.clear();
    giant.Activate();
    const std::vector<const void*> giantComponents = Swappable(*f);
    RunUntil(0.9f);
    giant.Activate();  // the gas flask fires again
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(Swappable(*f), giantComponents);
    // At 0.9 the effect has run for about 0.3 s. A timer reset by the refused call would read
    // close to zero.
    EXPECT_GT(giant.EffectTime(), 0.2f);  // the timer runs on

    RunUntil(1.62f);  // ends when the first activation said
    EXPECT_FALSE(giant.IsActive());
    EXPECT_EQ(Swappable(*f), own);
    EXPECT_EQ(f->conscious->knockOuts, 1);
    EXPECT_EQ(f->journal.Count("Init:Attack"), 1);
    // Deactivating a power that has already ended must not swap or knock out a second time, hence
    // the unchanged count of one.
    giant.Deactivate();  // nothing left to bring back
    EXPECT_EQ(Swappable(*f), own);
    EXPECT_EQ(f->conscious->knockOuts, 1);
}

// The second activation at 1.7 falls between the end of the effect and the start of the shrink. It
// is grown again at 2.3 and lasts until 3.3, so the check at 3.0 sees a full giant unless the
// first run's shrink was left going.
TEST_F(GiantPowerTest, ANewActivationWhileShrinkingGrowsAgainForGood) {
    auto f = Fighter();
    CharacterHulkPowerSpecialAbility& giant = f->Giant();
    giant.Activate();
    RunUntil(1.7f);  // ended; the shrink's delay runs
    ASSERT_FALSE(giant.IsActive());
    giant.Activate();
    RunUntil(3.0f);  // the old shrink would have ended at 2.2
    EXPECT_TRUE(giant.IsActive());
    EXPECT_FLOAT_EQ(f->Scale(), 2);
    EXPECT_FLOAT_EQ(f->Glow(), 1);
}

// The missing giant attack affects the attack slot alone. The conscious effect is still replaced
// and brought back, and the knock-out still comes at the end.
TEST_F(GiantPowerTest, AKindWithoutAGiantAttackKeepsItsAttackAndIsKnockedOutAtTheEnd) {
    auto f = Fighter(CharacterType::TutorialWeakWalkingAI);
    const std::vector<const void*> own = Swappable(*f);
    f->Giant().Activate();
    const std::string error =
        "Character type TutorialWeakWalkingAI is not supported for "
        "CharacterHulkPowerSpecialAbility";
    EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{error});
    EXPECT_EQ(f->control->CharacterAttackComponent(), own[3]);
    EXPECT_NE(f->control->CharacterConsciousEffectComponent(), own[2]);

    RunUntil(1.62f);
    // The unsupported kind is reported twice, once at the activation and once more when the power
    // ends.
    EXPECT_EQ(log().Texts(LogLevel::Error), (std::vector<std::string>{error, error}));
    EXPECT_EQ(Swappable(*f), own);
    EXPECT_EQ(f->conscious->knockOuts, 1);
    // The attack was never swapped out, so it must not have been de-initialised along the way.
    EXPECT_EQ(f->journal.Count("DeInit:Attack"), 0);
}

TEST_F(GiantPowerTest, AFighterDestroyedWhileGiantStopsTheEffectAndDropsItsGiantComponents) {
    auto f = Fighter();
    int deactivations = 0;
    f->Giant().OnDeactivate().Subscribe([&] { ++deactivations; });
    f->Giant().Activate();
    // 0.5 lies within the growth, so the power still has a timer and a tween to stop when the root
    // goes.
    RunUntil(0.5f);
    f->journal.lines.clear();
    engine::Object::Destroy(f->root);
    // This runs past 1.6 and 2.2, where the end of the effect and of the shrink would have fallen.
    // From here the test reads just its own counter, the journal and the log, not the destroyed
    // objects.
    RunUntil(2.5f);
    EXPECT_EQ(deactivations, 0);
    // The giant components were active: the own ones are not de-initialised again.
    EXPECT_EQ(f->journal.Count("DeInit:Attack"), 0);
    // The one base-logic entry proves that the teardown did run, so the zero count for the attack
    // is not simply an empty journal.
    EXPECT_EQ(f->journal.Count("DeInit:BaseLogic"), 1);
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
}

TEST_F(GiantPowerTest, AnAbilityTheFighterLacksIsLoggedAndDoesNothing) {
    // A bare ability type that is never given to the fighter, so a lookup by this type has to
    // miss. Its name matters, because the expected messages contain it.
    struct OtherAbility : ISpecialAbility {
        engine::Event<>& OnActivate() override { return event; }
        engine::Event<>& OnDeactivate() override { return event; }
        bool IsActive() const override { return false; }
        void Initialize() override {}
        void DeInitialize() override {}
        void Activate() override {}
        void Deactivate() override {}
        engine::Event<> event;
    };
    auto f = Fighter();
    ICharacterSpecialAbilitiesComponent& abilities =
        *f->control->CharacterSpecialAbilitiesComponent();
    EXPECT_EQ(abilities.GetSpecialAbility<OtherAbility>(), nullptr);
    abilities.ActivateSpecialAbility<OtherAbility>();
    abilities.DeactivateSpecialAbility<OtherAbility>();
    const std::string missing =
        "Special Ability OtherAbility is not exists in CharacterSpecialAbilitiesComponent";
    // One message for each of the three calls: the lookup, the activation and the deactivation.
    EXPECT_EQ(log().Texts(LogLevel::Error), (std::vector<std::string>{missing, missing, missing}));
    EXPECT_FALSE(f->Giant().IsActive());

    // Two abilities of one type: the first one is kept.
    auto first = std::make_shared<OtherAbility>();
    CharacterSpecialAbilitiesComponent twice({first, std::make_shared<OtherAbility>()});
    // The addresses are compared because both entries have the same type, and nothing else would
    // tell the kept one from the refused one.
    EXPECT_EQ(twice.GetSpecialAbility<OtherAbility>(), first.get());
    EXPECT_TRUE(log().Contains(
        LogLevel::Error,
        "Special Ability OtherAbility is already added to CharacterSpecialAbilitiesComponent"));
}

}  // namespace
}  // namespace Brawnex::Characters::test
