// The effect pools: made once under "Particles", handed out first-inactive
// without growing, returned by hand or after their duration on unscaled time,
// and a destroyed instance made again in its place.

#include "world/effects/VisualEffectsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "world/effects/EffectsTypes.h"

namespace Brawnex {
namespace {

using Death = Characters::DeathType::Type;
using engine::ParticleSystem;

// Exercises the effect service against a small library built in the fixture, in which some
// templates are left out on purpose. The service is created on the first call to Service(), and
// that is when the pools are filled and missing templates are logged. A test then asks for an
// effect, shows it to mark it as in use, and gets it back into the pool by an explicit return or
// by letting frames run. Expected error counts therefore include the four start-up messages. The
// last test builds a separate service on the shipped library, which must log none.
class VisualEffectsServiceTest : public engine::test::EngineFixture {
protected:
    VisualEffectsServiceTest() {
        engine::RegisterEngineTypes();
        RegisterEffectsTypes();
        // The data root is set before the templates below are fetched, since they are loaded from
        // the resources under it.
        engine::DataPath::SetRoot(engine::test::DataDir());
        library = engine::Assets::CreateInstance<VisualEffectsLibrary>();
        // Two different sizes let a test tell which count a pool uses: the punch pool takes the
        // larger one, 5, and the other pools filled here take 3.
        library->defaultEffectCountGenerate = 3;
        library->manyEffectCountGenerate = 5;
        library->punchEffect = Template("Punch");
        library->consciousEffect = Template("ConsciousStars");
        library->weaponWaitingEffect = Template("WeaponWaiting");
        library->deathEffects.Add(Death::Water, Template("Water"));
        library->effects.Add(VisualEffectType::WeaponBreak, Template("WeaponBreak"));
    }
    static ParticleSystem* Template(const std::string& name) {
        auto* prefab = engine::Resources::Load<engine::GameObject>("Effects/" + name);
        // A prefab that isn't found gives a null template, which the library then holds like an
        // effect that was never set.
        return prefab ? prefab->GetComponent<ParticleSystem>() : nullptr;
    }
    VisualEffectsService& Service() {
        // Creation waits for the first call, so a test can still change the library before the
        // pools are made. The service is given the library by reference; the library is declared
        // first and so outlives it.
        if (!service) service = std::make_unique<VisualEffectsService>(*library);
        return *service;
    }
    /// The library's complaints at start about the pools it leaves empty.
    static constexpr size_t kMissingTemplates = 4;
    static void Show(ParticleSystem* effect) {
        // Being active is what marks an instance as in use. An effect that was handed out but not
        // activated can be handed out again.
        effect->gameObject()->SetActive(true);
        effect->Play();
    }

    std::shared_ptr<VisualEffectsLibrary> library;
    std::unique_ptr<VisualEffectsService> service;
};

TEST_F(VisualEffectsServiceTest, EveryPoolIsMadeAtStartUnderOneParent) {
    engine::Transform* parent = Service().ParticlesParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->name(), "Particles");
    // Punch 5; stars, waiting glow, Water and WeaponBreak 3 each; the pools
    // without a template are empty.
    EXPECT_EQ(parent->childCount(), 5 + 4 * 3);
    for (int i = 0; i < parent->childCount(); ++i) {
        // Pooled instances wait inactive and stopped, so nothing plays before it is asked for.
        EXPECT_FALSE(parent->GetChild(i)->gameObject()->activeSelf());
        EXPECT_TRUE(parent->GetChild(i)->GetComponent<ParticleSystem>()->isStopped());
    }
    // The library's missing templates are named once, at start.
    EXPECT_EQ(
        log().Texts(engine::LogLevel::Error),
        (std::vector<std::string>{
            "Not found lastPunchEffect in library!", "Not found healthGenerationEffect in library!",
            "Not found reviveEffect in library!", "Not found smokeDeathEffect in library!"}));
    EXPECT_EQ(Service().GetReviveEffect(), nullptr);
    // Asking an empty pool gives null without another message, so the count stays at the four from
    // the start.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 4u);
}

TEST_F(VisualEffectsServiceTest, APoolGivesNoneWhenEveryInstanceIsInUse) {
    std::vector<ParticleSystem*> stars;
    for (int i = 0; i < 3; ++i) {
        ParticleSystem* effect = Service().GetCharacterConsciousEffect();
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->gameObject()->activeSelf());
        // Until it is shown, the next request may choose the same one.
        EXPECT_EQ(Service().GetCharacterConsciousEffect(), effect);
        Show(effect);
        stars.push_back(effect);
    }
    // All three instances are active now. The pool doesn't grow, so callers have to be ready for
    // null.
    EXPECT_EQ(Service().GetCharacterConsciousEffect(), nullptr);

    // Handed back (parented elsewhere meanwhile), it is the next one given.
    engine::GameObject* head = engine::GameObject::Create("Head");
    // Callers may hang an effect on another object while they use it, so a return has to restore
    // the parent as well as stop and deactivate it.
    stars[1]->transform()->SetParent(head->transform());
    Service().UnattachConclusionActiveEffect(stars[1]);
    EXPECT_EQ(stars[1]->transform()->parent(), Service().ParticlesParent());
    EXPECT_FALSE(stars[1]->gameObject()->activeSelf());
    EXPECT_TRUE(stars[1]->isStopped());
    // A second return leaves it as it is; none is ignored.
    Service().UnattachConclusionActiveEffect(stars[1]);
    Service().UnattachConclusionActiveEffect(nullptr);
    EXPECT_EQ(stars[1]->transform()->parent(), Service().ParticlesParent());
    // It is the only inactive instance of the three, so the search for the first inactive one must
    // end at it.
    EXPECT_EQ(Service().GetCharacterConsciousEffect(), stars[1]);
}

TEST_F(VisualEffectsServiceTest, ALifetimeEffectReturnsAfterItsDurationInWallClockTime) {
    // The slow case tells the two clocks apart: at scale 0.1 the 0.4 s effect would last 200
    // frames on scaled time, but it must still be back after about 20.
    for (float timeScale : {1.0f, 0.1f}) {
        engine::Time::SetTimeScale(timeScale);
        ParticleSystem* punch = Service().GetPunchEffect();
        ASSERT_NE(punch, nullptr);
        Show(punch);
        const float duration = punch->main().duration;  // 0.4 s
        // 0.4 s is 20 frames, so the effect is checked at about 18 and again three frames later.
        // The margin on both sides absorbs the truncation of the division.
        RunFrames(static_cast<int>(duration / kFrame) - 2);
        EXPECT_TRUE(punch->gameObject()->activeSelf()) << timeScale;
        RunFrames(3);
        EXPECT_FALSE(punch->gameObject()->activeSelf()) << timeScale;
        EXPECT_EQ(punch->transform()->parent(), Service().ParticlesParent());
    }
    // The scale is global engine state, so it is put back before the part below counts on normal
    // time.
    engine::Time::SetTimeScale(1.0f);
    // Keyed effects ask for theirs.
    ParticleSystem* shards = Service().GetVisualEffect(VisualEffectType::WeaponBreak, false);
    Show(shards);
    RunFrames(100);
    EXPECT_TRUE(shards->gameObject()->activeSelf());
    Service().ReturnVisualEffect(VisualEffectType::WeaponBreak, shards);
    EXPECT_FALSE(shards->gameObject()->activeSelf());
}

/// Gives its effect back when its object goes, as a fighter's effects do.
class EffectHolder : public engine::MonoBehaviour {
public:
    void OnDestroy() override {
        // Both fields are set after the component is added, so the check covers a holder that goes
        // before it was given anything.
        if (service && effect) service->UnattachConclusionActiveEffect(effect);
    }
    VisualEffectsService* service = nullptr;
    ParticleSystem* effect = nullptr;
};

TEST_F(VisualEffectsServiceTest, AnInstanceDestroyedWithItsHolderIsMadeAgain) {
    engine::GameObject* fighter = engine::GameObject::Create("Fighter");
    ParticleSystem* first = Service().GetCharacterConsciousEffect();
    // As a child of the fighter the effect is destroyed along with it, which leaves the pool with
    // a dead instance in one of its slots.
    first->transform()->SetParent(fighter->transform());
    Show(first);
    // Given back while it is going with its holder: it stays with the holder.
    auto* holder = fighter->AddComponent<EffectHolder>();
    holder->service = &Service();
    holder->effect = first;
    engine::Object::Destroy(fighter);
    // Destruction takes effect with the frame, so one has to run before the pool can meet the dead
    // instance.
    RunFrames(1);

    // The loss is noticed on this request and not when the fighter goes: the pool logs it, makes a
    // new instance and hands that one out.
    ParticleSystem* made = Service().GetCharacterConsciousEffect();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error).back(),
              "Particle will be destroyed earlier. Create new!");
    // Four messages from the start plus one for the replacement. The early return from the holder
    // adds none.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), kMissingTemplates + 1);
    EXPECT_EQ(made->transform()->parent(), Service().ParticlesParent());
    EXPECT_FALSE(made->gameObject()->activeSelf());
    // The pool keeps its size: three at once still, not four.
    for (int i = 0; i < 3; ++i) {
        ParticleSystem* effect = Service().GetCharacterConsciousEffect();
        ASSERT_NE(effect, nullptr);
        Show(effect);
    }
    EXPECT_EQ(Service().GetCharacterConsciousEffect(), nullptr);
}

TEST_F(VisualEffectsServiceTest, KindsMissingFromTheLibraryGiveNoneWithAnError) {
    EXPECT_NE(Service().GetCharacterDeathEffect(Death::Water), nullptr);
    EXPECT_EQ(Service().GetCharacterDeathEffect(Death::SharkBite), nullptr);
    EXPECT_EQ(Service().GetVisualEffect(VisualEffectType::WeaponPunch, true), nullptr);
    // The kind is looked up even though the effect is null, so an unknown kind is reported on a
    // return too.
    Service().ReturnVisualEffect(VisualEffectType::TeleportEffect, nullptr);
    const auto errors = log().Texts(engine::LogLevel::Error);
    // The first four messages come from creating the service, so the comparison starts after them.
    EXPECT_EQ(std::vector<std::string>(errors.begin() + kMissingTemplates, errors.end()),
              (std::vector<std::string>{"Not found death effect SharkBite in library!",
                                        "Not found effect WeaponPunch",
                                        "Not found effect TeleportEffect"}));
}

TEST_F(VisualEffectsServiceTest, TheShippedLibraryHasEveryEffect) {
    auto shipped = engine::Assets::Load<VisualEffectsLibrary>();
    ASSERT_NE(shipped, nullptr);
    // A separate service is used, because the fixture's own one would bring in the small library
    // and its four errors.
    VisualEffectsService pools(*shipped);
    // Nothing is shown in this test, so repeated requests don't use up a pool, and null can only
    // mean that a kind has no template.
    for (Death type : {Death::BloodExplosion, Death::LaserBeamDeath, Death::GasDeath, Death::Water,
                       Death::GreenWater, Death::SharkBite})
        EXPECT_NE(pools.GetCharacterDeathEffect(type), nullptr) << engine::EnumName(type);
    for (auto type : {VisualEffectType::FrostVipSkin, VisualEffectType::TeleportEffect,
                      VisualEffectType::WeaponBreak, VisualEffectType::CharacterWeaponAutoRotation,
                      VisualEffectType::WeaponPunch})
        EXPECT_NE(pools.GetVisualEffect(type, false), nullptr) << engine::EnumName(type);
    for (ParticleSystem* effect :
         {pools.GetPunchEffect(), pools.GetLastPunchEffect(), pools.GetCharacterConsciousEffect(),
          pools.GetCharacterHealthGenerationEffect(), pools.GetReviveEffect(),
          pools.GetDeathSmokeEffect(), pools.GetItemWaitingEffect()})
        EXPECT_NE(effect, nullptr);
    // One-shot effects do not loop: their pools get them back.
    EXPECT_FALSE(pools.GetPunchEffect()->main().loop);
    EXPECT_EQ(pools.GetItemWaitingEffect()->shape().shapeType,
              engine::ParticleSystemShapeType::Mesh);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Warning).empty());
}

}  // namespace
}  // namespace Brawnex
