// The fighter's effects on the shipped effect pools: where each effect goes,
// one set of stars and one glow at a time, what a death releases, the pools
// getting their one-shots back, and the effects following the battle HUD
// and the result windows from the moment those windows exist.

#include "fighters/feedback/CharacterEffectsComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/FrameTicker.h"
#include "tests/support/ui/StubCanvasService.h"
#include "ui/framework/windows/GameCanvasWindow.h"
#include "ui/screens/windows/DefeatCanvasWindow.h"
#include "ui/screens/windows/VictoryCanvasWindow.h"
#include "world/effects/VisualEffectsService.h"

namespace Brawnex::Characters::test {
namespace {

using Effect = FighterCharacterEffectType;
using engine::ParticleSystem;
using engine::Vector3;

/// The real pools, with every effect handed out kept in order.
class CountingEffectService final : public IVisualEffectService {
public:
    // The wrapper holds a reference, not a copy, so the pools have to outlive it. The fixture sees
    // to that by declaring the real service before this one.
    explicit CountingEffectService(IVisualEffectService& pools) : pools(pools) {}
    ParticleSystem* GetCharacterDeathEffect(DeathType::Type type) override {
        return Keep(pools.GetCharacterDeathEffect(type));
    }
    ParticleSystem* GetCharacterConsciousEffect() override {
        // Counted before the pool answers, so a request that comes back empty counts too. A
        // component that skips the pool because it already has stars leaves the number alone.
        ++starsTaken;
        return Keep(pools.GetCharacterConsciousEffect());
    }
    void UnattachConclusionActiveEffect(ParticleSystem* e) override {
        pools.UnattachConclusionActiveEffect(e);
    }
    ParticleSystem* GetCharacterHealthGenerationEffect() override {
        return Keep(pools.GetCharacterHealthGenerationEffect());
    }
    void UnattachHealthGenerationActiveEffect(ParticleSystem* e) override {
        pools.UnattachHealthGenerationActiveEffect(e);
    }
    ParticleSystem* GetPunchEffect() override { return Keep(pools.GetPunchEffect()); }
    ParticleSystem* GetLastPunchEffect() override { return Keep(pools.GetLastPunchEffect()); }
    ParticleSystem* GetReviveEffect() override { return Keep(pools.GetReviveEffect()); }
    ParticleSystem* GetDeathSmokeEffect() override { return Keep(pools.GetDeathSmokeEffect()); }
    ParticleSystem* GetItemWaitingEffect() override { return Keep(pools.GetItemWaitingEffect()); }
    ParticleSystem* GetVisualEffect(VisualEffectType type, bool hasLifeTime) override {
        return Keep(pools.GetVisualEffect(type, hasLifeTime));
    }
    void ReturnVisualEffect(VisualEffectType type, ParticleSystem* e) override {
        pools.ReturnVisualEffect(type, e);
    }
    void ReturnWeaponWaitingEffect(ParticleSystem* e) override {
        pools.ReturnWeaponWaitingEffect(e);
    }

    // Null has two meanings here: nothing was requested yet, or the latest request found its pool
    // empty. A test that asserts on non-null rules out both.
    ParticleSystem* Last() const { return taken.empty() ? nullptr : taken.back(); }

    // One entry per request, nulls included, and returning an effect removes nothing. An unchanged
    // size therefore proves that no effect was asked for at all.
    std::vector<ParticleSystem*> taken;
    int starsTaken = 0;

private:
    ParticleSystem* Keep(ParticleSystem* effect) {
        taken.push_back(effect);
        return effect;
    }
    IVisualEffectService& pools;
};

using WindowsCanvasService = UI::test::StubCanvasService;

/// A fighter's physics parts: the model, the main body and the head.
struct PhysicalParts : IDataHoldable<CharacterPhysicalData> {
    // The parts are nested, model over body over head, and parented before they are placed. The
    // local offsets add up to the body at (1, 1, 2) and the head at (1, 1.6, 2), so the three
    // places differ and an effect put on the wrong part shows up in the checks.
    PhysicalParts() {
        engine::GameObject* model = engine::GameObject::Create("Model");
        auto* body = engine::GameObject::Create("Body")->AddComponent<engine::Rigidbody>();
        auto* head = engine::GameObject::Create("Head")->AddComponent<engine::Rigidbody>();
        body->transform()->SetParent(model->transform(), false);
        head->transform()->SetParent(body->transform(), false);
        model->transform()->SetPosition({1, 0, 2});
        body->transform()->SetLocalPosition({0, 1, 0});
        head->transform()->SetLocalPosition({0, 0.6f, 0});
        data.physicsModel = model;
        data.characterRigidbody = body;
        data.characterHead = head;
    }
    const CharacterPhysicalData& Data() const override { return data; }
    engine::Transform* Body() const { return data.CharacterRigidbody()->transform(); }
    engine::Transform* Head() const { return data.CharacterHead()->transform(); }
    CharacterPhysicalData data;
};

class CharacterEffectsComponentTest : public engine::test::EngineFixture {
protected:
    // Each step builds on the one before: the pools are made from the loaded library, and the
    // counting service wraps the pools. The ticker object is given the address of the fixture's
    // tick manager, which lets RunFrames drive the components that registered there.
    CharacterEffectsComponentTest() {
        RegisterGameTypes();
        library = engine::Assets::Load<VisualEffectsLibrary>("VisualEffectsLibrary");
        pools = std::make_unique<VisualEffectsService>(*library);
        counted = std::make_unique<CountingEffectService>(*pools);
        engine::GameObject::Create("Ticker")->AddComponent<FrameTicker>()->ticks = &ticks;
    }
    // Returns a component that is already initialised, on the fixture's shared canvas, pools and
    // tick manager but with the caller's own physics parts. The parts are passed by reference and
    // have to stay alive as long as the component.
    std::unique_ptr<CharacterEffectsComponent> Make(PhysicalParts& parts) {
        auto effects =
            std::make_unique<CharacterEffectsComponent>(canvas, *counted, ticks, parts);
        effects->Initialize();
        return effects;
    }
    // Tests compare this whole list, not just look for a message, so an unexpected or repeated
    // error fails them as well.
    std::vector<std::string> Errors() { return log().Texts(engine::LogLevel::Error); }

    // Declaration order matters from here on: members are destroyed in reverse, so the counting
    // service goes before the pools it refers to, and the pools before the library they were built
    // from.
    std::shared_ptr<VisualEffectsLibrary> library;
    std::unique_ptr<VisualEffectsService> pools;
    std::unique_ptr<CountingEffectService> counted;
    WindowsCanvasService canvas;
    engine::TickableManager ticks;
    PhysicalParts parts;
};

TEST_F(CharacterEffectsComponentTest, EachEffectIsPlacedWhereItBelongsAndNoneIsAnError) {
    auto effects = Make(parts);
    engine::Transform* point = engine::GameObject::Create("Point")->transform();
    point->SetPosition({3, 1.5f, -1});

    // These three hit effects go exactly to the point passed in, which lies away from the fighter
    // at (3, 1.5, -1), so a position taken from the body or the head would not match.
    for (Effect type : {Effect::Punch, Effect::LastPunch, Effect::WeaponPunch}) {
        SCOPED_TRACE(engine::EnumName(type));
        effects->SetEffectStatus(type, point, false);  // the flag does not matter
        ParticleSystem* effect = counted->Last();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->transform()->position(), point->position());
        EXPECT_TRUE(effect->gameObject()->activeSelf());
        EXPECT_TRUE(effect->isPlaying());
    }
    // The same point is passed but must be ignored: the revive effect stands at the model's
    // position (1, 0, 2), not at (3, 1.5, -1).
    effects->SetEffectStatus(Effect::Revive, point, true);
    ASSERT_NE(counted->Last(), nullptr);
    EXPECT_EQ(counted->Last()->transform()->position(), Vector3(1, 0, 2));  // the model's root

    // The stars ignore the point too. They become a child of the head, raised by OFFSET_HEAD along
    // its y axis, and so move with it.
    effects->SetEffectStatus(Effect::Conscious, point, true);
    ParticleSystem* stars = effects->ConclusionEffect();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->transform()->parent(), parts.Head());
    EXPECT_EQ(stars->transform()->localPosition(), Vector3(0, CharacterEffectsComponent::OFFSET_HEAD, 0));
    EXPECT_TRUE(stars->isPlaying());

    // The glow starts as a child of the body, pushed out along z by OFFSET_BODY. That offset holds
    // until the first tick, which moves it to the body's centre.
    effects->SetEffectStatus(Effect::HealthGeneration, point, true);
    ParticleSystem* glow = effects->HealthGenerationEffect();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->transform()->parent(), parts.Body());
    EXPECT_EQ(glow->transform()->localPosition(), Vector3(0, 0, CharacterEffectsComponent::OFFSET_BODY));
    // Each frame it is held upright on the body's centre, however the body turns.
    parts.Body()->SetRotation(engine::Quaternion::Euler(0, 0, 70));
    // One frame is enough for the component's tick to correct the glow. The body has just been
    // rolled by 70 degrees, so a glow that merely kept its local rotation would lean with it;
    // pointing along world up shows that the rotation is set in world space.
    RunFrames(1);
    EXPECT_EQ(glow->transform()->localPosition(), Vector3::zero());
    EXPECT_LT(Vector3::Angle(glow->transform()->forward(), Vector3::up()), 0.01f);

    // The size is taken just before the call, so the comparison covers this one request. The error
    // list must then hold this single message, which also proves that the earlier effects in the
    // test logged nothing.
    const size_t taken = counted->taken.size();
    effects->SetEffectStatus(Effect::None, point, true);
    EXPECT_EQ(counted->taken.size(), taken);
    EXPECT_EQ(Errors(), std::vector<std::string>{"None not found realization!"});
}

TEST_F(CharacterEffectsComponentTest, OneSetOfStarsAtATimeAndAnEmptyPoolIsReported) {
    auto effects = Make(parts);
    // A null point is accepted here because the stars take their place from the head.
    effects->SetEffectStatus(Effect::Conscious, nullptr, true);
    ParticleSystem* stars = effects->ConclusionEffect();
    effects->SetEffectStatus(Effect::Conscious, nullptr, true);
    // The second call kept the stars already held and did not go to the pool. Without that, the
    // first set would lose its owner and could not be released.
    EXPECT_EQ(counted->starsTaken, 1);
    EXPECT_EQ(effects->ConclusionEffect(), stars);

    // Released, the stars go back to their pool (and come out again).
    effects->SetEffectStatus(Effect::Conscious, nullptr, false);
    // Release does two things: the component forgets the pointer, and the pooled object is
    // switched off. The object itself still exists, which is why the test can go on reading it
    // through its old pointer.
    EXPECT_EQ(effects->ConclusionEffect(), nullptr);
    EXPECT_FALSE(stars->gameObject()->activeSelf());

    // Every star of the pool on other fighters: this one gets none.
    std::vector<std::unique_ptr<PhysicalParts>> others;
    // Declared after the parts, so these components are destroyed first, while the parts they
    // refer to still exist. The parts are held by pointer so that growing the vector does not move
    // them.
    std::vector<std::unique_ptr<CharacterEffectsComponent>> knockedOut;
    // The loop takes as many stars as the pool holds, which works only if the released set really
    // came back. With a pool of 5, a set still out would leave 4, and the fifth fighter would log
    // an error.
    for (int i = 0; i < library->DefaultEffectCountGenerate(); ++i) {
        others.push_back(std::make_unique<PhysicalParts>());
        knockedOut.push_back(Make(*others.back()));
        knockedOut.back()->SetEffectStatus(Effect::Conscious, nullptr, true);
    }
    EXPECT_TRUE(Errors().empty());
    // One request more than the pool can serve. The component reports it and stays without stars,
    // and does not take a set from another fighter.
    effects->SetEffectStatus(Effect::Conscious, nullptr, true);
    EXPECT_EQ(effects->ConclusionEffect(), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "Not found free conclusion effect for use. Abort effect call!"});
}

TEST_F(CharacterEffectsComponentTest, DeathsReleaseTheStarsAndTheGlowAndPlayTheirEffect) {
    auto effects = Make(parts);
    // Puts the fighter back into the state with both stars and glow before each kind of death. The
    // asserts leave just this lambda when they fail, so the test body would still carry on after
    // it.
    auto knockOut = [&] {
        effects->SetEffectStatus(Effect::Conscious, nullptr, true);
        effects->SetEffectStatus(Effect::HealthGeneration, nullptr, true);
        ASSERT_NE(effects->ConclusionEffect(), nullptr);
        ASSERT_NE(effects->HealthGenerationEffect(), nullptr);
    };
    knockOut();
    // Read after the knock-out, whose own two requests must not count against the death that
    // follows.
    const size_t taken = counted->taken.size();
    effects->ActivateDeathEffect(DeathType::Type::None);
    EXPECT_EQ(effects->ConclusionEffect(), nullptr);
    EXPECT_EQ(effects->HealthGenerationEffect(), nullptr);
    EXPECT_EQ(counted->taken.size(), taken);  // no effect of its own

    // The stars and the glow were released by the previous death, so they are requested afresh
    // here. The water effect is requested after them, which is what makes Last() refer to it.
    knockOut();
    effects->ActivateDeathEffect(DeathType::Type::Water);
    EXPECT_EQ(effects->ConclusionEffect(), nullptr);
    ASSERT_NE(counted->Last(), nullptr);
    EXPECT_EQ(counted->Last()->transform()->position(), parts.Body()->position());
    EXPECT_TRUE(counted->Last()->isPlaying());

    knockOut();
    // With the flag off, the smoke must not even release the stars. The same call with the flag on
    // releases both the stars and the glow and places the smoke at the body.
    effects->SetEffectStatus(Effect::DeathSmoke, nullptr, false);  // off: nothing
    EXPECT_NE(effects->ConclusionEffect(), nullptr);
    effects->SetEffectStatus(Effect::DeathSmoke, nullptr, true);
    EXPECT_EQ(effects->ConclusionEffect(), nullptr);
    EXPECT_EQ(effects->HealthGenerationEffect(), nullptr);
    EXPECT_EQ(counted->Last()->transform()->position(), parts.Body()->position());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CharacterEffectsComponentTest, WeaponHitsKeepGettingTheirEffectPastThePoolSize) {
    auto effects = Make(parts);
    // The size is read from the library, so the test goes past the pool's limit whatever number
    // the asset holds.
    const int pool = library->DefaultEffectCountGenerate();
    // Three rounds of a pool's worth of weapon hits, each round after the
    // last one's effects have finished: every hit gets one.
    for (int round = 0; round < 3; ++round) {
        for (int hit = 0; hit < pool; ++hit) {
            effects->SetEffectStatus(Effect::WeaponPunch, parts.Head(), true);
            // An empty answer is recorded as null and becomes Last(), so a hit that got nothing
            // cannot hide behind the effect of the hit before it.
            EXPECT_NE(counted->Last(), nullptr) << "round " << round << ", hit " << hit;
        }
        // The frames let the one-shots finish and go back to their pool. If they did not return, a
        // pool of 5 would be used up by round 0, and the first hit of round 1, the sixth, would
        // get nothing.
        RunFrames(60);
    }
}

TEST_F(CharacterEffectsComponentTest, TheSkinEffectStaysOnTheBodyUntilTheFighterGoes) {
    auto effects = Make(parts);
    // A skin without an effect must not reach the pools, or it would add an entry here.
    effects->ActivateCharacterSkinEffect(VisualEffectType::None);
    EXPECT_TRUE(counted->taken.empty());
    effects->ActivateCharacterSkinEffect(VisualEffectType::FrostVipSkin);
    ParticleSystem* frost = counted->Last();
    ASSERT_NE(frost, nullptr);
    EXPECT_EQ(frost->transform()->parent(), parts.Body());
    EXPECT_EQ(frost->transform()->position(), parts.Body()->position());
    EXPECT_TRUE(frost->isPlaying());
    // Repeating the type leaves the effect in place and requests no second one. The size stays at
    // 1 because the None call before added nothing either.
    effects->ActivateCharacterSkinEffect(VisualEffectType::FrostVipSkin);
    EXPECT_EQ(counted->taken.size(), 1u);  // one per type

    effects->SetEffectStatus(Effect::Conscious, nullptr, true);
    ParticleSystem* stars = effects->ConclusionEffect();
    // Leaving has to hand back the skin effect as well as the stars, since both belong to pools
    // that outlive the fighter. It also takes the component off the tick manager, whose count
    // falls to 0, so no later frame can tick a component that is gone.
    effects->DeInitialize();
    EXPECT_FALSE(frost->gameObject()->activeSelf());
    EXPECT_FALSE(stars->gameObject()->activeSelf());
    EXPECT_EQ(effects->ConclusionEffect(), nullptr);
    EXPECT_EQ(ticks.Count(), 0u);
}

TEST_F(CharacterEffectsComponentTest, EffectsStopWhileAResultWindowShowsAndPlayWithTheHud) {
    auto* hud = canvas.Add<UI::GameCanvasWindow>();
    auto* victory = canvas.Add<UI::VictoryCanvasWindow>();
    auto* defeat = canvas.Add<UI::DefeatCanvasWindow>();
    // Set before the component is made, so Initialize already finds all three windows and no frame
    // has to run before the first show.
    canvas.initialized = true;
    auto effects = Make(parts);
    effects->SetEffectStatus(Effect::Conscious, nullptr, true);
    effects->SetEffectStatus(Effect::HealthGeneration, nullptr, true);
    ParticleSystem* stars = effects->ConclusionEffect();
    ParticleSystem* glow = effects->HealthGenerationEffect();

    // Every show of the windows counts, not only the first.
    for (UI::CanvasWindow* result : {static_cast<UI::CanvasWindow*>(victory),
                                     static_cast<UI::CanvasWindow*>(defeat),
                                     static_cast<UI::CanvasWindow*>(victory)}) {
        // The order is victory, defeat, victory again: the repeat shows that a window is still
        // followed after its first show and after the HUD has resumed the effects in between.
        result->Show(true);
        EXPECT_FALSE(effects->IsEffectsVisible());
        EXPECT_FALSE(stars->isPlaying());
        EXPECT_FALSE(glow->isPlaying());
        // Started while hidden: placed, active, and still.
        effects->SetEffectStatus(Effect::Punch, parts.Head(), true);
        EXPECT_TRUE(counted->Last()->gameObject()->activeSelf());
        EXPECT_FALSE(counted->Last()->isPlaying());

        // The HUD resumes the very stars and glow that were stopped. They were paused in place,
        // not returned to the pool, so the pointers read before the loop stay valid.
        hud->Show(true);
        EXPECT_TRUE(effects->IsEffectsVisible());
        EXPECT_TRUE(stars->isPlaying());
        EXPECT_TRUE(glow->isPlaying());
    }
    // Gone, the fighter no longer follows the windows.
    effects->DeInitialize();
    // The window outlives the component, so DeInitialize has to come off its notifications before
    // the object is destroyed. A callback left behind would run on freed memory at the next show.
    effects.reset();
    victory->Show(true);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CharacterEffectsComponentTest, WindowsAreFollowedOnceBuiltAndAMissingOneIsReported) {
    // Just one of the three windows exists, and the canvas is not marked as initialised yet.
    // Initialize must wait quietly then and not report windows that may still be built.
    auto* victory = canvas.Add<UI::VictoryCanvasWindow>();
    auto effects = Make(parts);
    EXPECT_TRUE(Errors().empty());
    victory->Show(true);
    EXPECT_TRUE(effects->IsEffectsVisible());  // not followed yet

    // The canvas is built: from the next frame the windows there are
    // followed, and the two that are not are reported once.
    canvas.initialized = true;
    // One frame would be enough to find the windows. Running three and comparing the exact list
    // proves that the search ends after its first try, as otherwise the two messages would repeat
    // each frame.
    RunFrames(3);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "Not found window Brawnex.UI.GameCanvasWindow; the fighter's effects do not "
                  "follow it.",
                  "Not found window Brawnex.UI.DefeatCanvasWindow; the fighter's effects do not "
                  "follow it."}));
    // The earlier show went unnoticed, so the window is shown again. A missing HUD or defeat
    // window does not keep the one that exists from being followed.
    victory->Show(true);
    EXPECT_FALSE(effects->IsEffectsVisible());
}

}  // namespace
}  // namespace Brawnex::Characters::test
