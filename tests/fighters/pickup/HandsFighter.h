/*
 * The constructor hands the template a callback that creates the pick-up and pickable components
 * for the chosen style and rebinds them in the fighter's container. The same instances stay in
 * members, so what a test calls is what the control uses. A driver on the fighter's root then
 * receives the tick list, and the destructor deinitializes the control while that list still
 * exists. A test normally knocks one fighter out, starts the stepwise tries on another and reads
 * the result through the accessors.
 */
#pragma once
// A fighter made from the template with the real hand pick-up, pickable and
// sensing components (fakes for the rest, including a live and a conscious
// component the test switches), the shipped computer fighters' tuning, and
// the frame and physics ticks of its sub-container driven by the engine.

#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/di/TickableManager.h"
#include "fighters/FighterTypes.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "fighters/pickable/CharacterPickableAutoRotationComponent.h"
#include "fighters/pickable/CharacterPickableComponent.h"
#include "fighters/pickup/CharacterPickUpAutoRotationComponent.h"
#include "fighters/pickup/CharacterPickUpComponent.h"
#include "fighters/sensing/CharacterRaycastComponent.h"
#include "tests/support/fighters/FakeGameTimeService.h"
#include "tests/support/fighters/TemplateFighter.h"
#include "tests/support/fighters/TickDriver.h"
#include "world/items/FighterPickableItemController.h"

namespace Brawnex::Characters::test {

/// What the player's base logic does while walking: a pick-up try each step.
class PickUpEveryStep : public engine::MonoBehaviour {
public:
    // Not owned. It has to be set before the next physics step, because FixedUpdate dereferences
    // it without a check.
    ICharacterPickUpComponent* pickUp = nullptr;
    // The tries go on after an item is taken, so a test destroys this component before dropping
    // the item; otherwise the following steps would go on trying to pick up.
    void FixedUpdate() override { pickUp->PickUpNearestItem(); }
};

struct HandsFighter {
    // Tail builds the base components; AutoRotation builds the classes derived from them, which
    // also take the tick list and, for pick-up, the battle service.
    enum class Style { Tail, AutoRotation };

    // The fakes are held here and bound in the container as the same instances, so a flag changed
    // by a test is what the fighter's other components read.
    std::shared_ptr<FakeLive> live = std::make_shared<FakeLive>();
    std::shared_ptr<FakeConscious> conscious = std::make_shared<FakeConscious>();
    std::shared_ptr<FakeAttack> attack = std::make_shared<FakeAttack>();
    // Null until the constructor's callback creates them. The base type holds either style.
    std::shared_ptr<CharacterPickUpComponent> pickUp;
    std::shared_ptr<CharacterPickableComponent> pickable;
    std::unique_ptr<TemplateFighter> fighter;
    // Declared last, so it is destroyed before the fighter and the components that were given it.
    // That is why the destructor body has to deinitialize the control first.
    engine::TickableManager ticks;

    HandsFighter(const engine::Vector3& at, const CharacterBaseParameters& parameters,
                 FakeGameTimeService& time, IBattleService& battle,
                 CharacterType type = CharacterType::PlayerAI, Style style = Style::Tail,
                 const engine::Quaternion& rotation = engine::Quaternion::identity()) {
        // Built in the constructor body, not the initializer list: the callback assigns pickUp and
        // pickable and uses ticks, which is declared after fighter and would not exist yet. The
        // callback captures by reference, so it must run during this call.
        fighter = std::make_unique<TemplateFighter>(
            at,
            [&](engine::DiContainer& c, CharacterControl& control) {
                if (style == Style::Tail) {
                    pickUp = std::make_shared<CharacterPickUpComponent>(control, parameters,
                                                                        control, time);
                    pickable = std::make_shared<CharacterPickableComponent>(control, control,
                                                                            control, battle);
                } else {
                    pickUp = std::make_shared<CharacterPickUpAutoRotationComponent>(
                        control, parameters, control, time, ticks, battle);
                    pickable = std::make_shared<CharacterPickableAutoRotationComponent>(
                        control, control, control, battle, ticks, parameters);
                }
                c.Rebind<ICharacterPickUpComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterPickUpComponent>(pickUp));
                c.Rebind<ICharacterPickableComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterPickableComponent>(pickable));
                // The real sensing component goes to the container alone; no member keeps it, so a
                // test reaches it through the control.
                c.Rebind<ICharacterRaycastComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterRaycastComponent>(
                        std::make_shared<CharacterRaycastComponent>(control, parameters, ticks,
                                                                    control)));
                c.Rebind<ICharacterLiveComponent>().FromInstance(live);
                c.Rebind<ICharacterConsciousEffectComponent>().FromInstance(conscious);
                c.Rebind<ICharacterAttackComponent>().FromInstance(attack);
                c.Rebind<CharacterBaseParameters>().FromInstance(parameters);
                c.Rebind<CharacterType>().FromInstance(type);
            },
            rotation);
        // Without a control there is nothing to tick. Construction still finishes, so a test can
        // assert on Control() and stop with a clear failure.
        if (!fighter->control) return;
        // The driver keeps the address of a member. The unique_ptr and the declared destructor
        // leave this struct neither copyable nor movable, so the address stays valid for its whole
        // life.
        fighter->root->AddComponent<TickDriver>()->ticks = &ticks;
    }
    ~HandsFighter() {
        // The engine may outlive the fixture's fighters: leave the ticks first.
        if (fighter && fighter->control) fighter->control->DeInitialize();
    }

    // Null when the template gave no control. Check it before using Item, the hand accessors or
    // KnockOut, which need a built fighter.
    CharacterControl* Control() const { return fighter->control; }
    // The control seen through its entity interface, for comparing with the owner and carrier that
    // items and pickable components report.
    ICharacterEntity* Entity() const { return fighter->control; }
    // Null if the control has no item or one of another type.
    Items::FighterPickableItemController* Item() const {
        return dynamic_cast<Items::FighterPickableItemController*>(
            fighter->control->pickupData.FighterPickableControl());
    }
    FighterHandControl& RightHand() const { return fighter->control->bodyData.RightHandControl(); }
    FighterHandControl& LeftHand() const { return fighter->control->bodyData.LeftHandControl(); }
    /// Knocked out: unconscious, the ragdoll limp.
    void KnockOut() {
        // Sets the shared fake that the container also holds, so the control sees the change at
        // once. The body mode is a separate step, as the fake does not touch the ragdoll.
        conscious->conscious = false;
        fighter->Body().SetBodyMode(BodyMode::Death);
    }
    /// Tries a pick-up every physics step from now on.
    void TryPickUpEveryStep() {
        // The component borrows the pointer; pickUp is declared before fighter and so outlives it.
        // Each call adds another component, so call it once per fighter.
        fighter->root->AddComponent<PickUpEveryStep>()->pickUp = pickUp.get();
    }
};

/// The shipped tuning of computer fighters.
inline CharacterBaseParameters ShippedParameters() {
    // If the asset does not load, the result is a default-constructed parameter set rather than a
    // failure.
    auto settings = engine::Assets::Load<GameSettingsInstaller>("GameSettingsInstaller");
    return settings ? settings->PlayerSettings.AiCharacterBaseParameters()
                    : CharacterBaseParameters{};
}

}  // namespace Brawnex::Characters::test
