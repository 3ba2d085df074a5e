/*
 * Builds a complete fighter from the template and replaces chosen bindings in its sub-container,
 * mixing real pick-up, pickable, sensing and consciousness components with fakes for life, attack
 * and base logic. The struct keeps shared pointers to most of them, so a test can call or read the
 * same objects the fighter uses. A driver on the fighter's root runs the tick manager with the
 * engine's frames, which lets time-based work such as the throw charge advance. Construction may
 * leave no control, so a test should check Control() before it uses the other accessors.
 */
#pragma once
// A fighter made from the template with a body-grab pick-up, the real
// pickable, sensing and consciousness components (fakes for the rest), the
// shipped computer fighters' tuning, and its sub-container's ticks driven by
// the engine.

#include <memory>

#include "fighters/conscious/CharacterConsciousEffectComponent.h"
#include "fighters/pickup/CharacterGrabPickUpComponent.h"
#include "fighters/pickup/CharacterPickUpGrabWithWeaponAutoRotationComponent.h"
#include "tests/fighters/pickup/HandsFighter.h"

namespace Brawnex::Characters::test {

/// Records what the consciousness component does to the control.
struct RecordingBaseLogic : FakeBaseLogic {
    // Reads back the value last written, so code that asks whether the control is blocked sees its
    // own earlier call, and a test can follow the block through a wake-up.
    bool IsControlBlocked() const override { return blocked; }
    void SetIsControlBlocked(bool value) override { blocked = value; }
    bool blocked = false;
};

struct GrabFighter {
    enum class Style { BodyGrab, WithWeapon };

    std::shared_ptr<FakeLive> live = std::make_shared<FakeLive>();
    std::shared_ptr<FakeAttack> attack = std::make_shared<FakeAttack>();
    std::shared_ptr<RecordingBaseLogic> logic = std::make_shared<RecordingBaseLogic>();
    std::shared_ptr<GrabPickUpComponentBase> pickUp;
    std::shared_ptr<CharacterPickableComponent> pickable;
    std::shared_ptr<CharacterConsciousEffectComponent> conscious;
    std::unique_ptr<TemplateFighter> fighter;
    engine::TickableManager ticks;

    // The components are built inside a callback because they need the CharacterControl that the
    // template brings. They are created first and bound afterwards, each under the interface by
    // which the rest of the fighter finds it.
    GrabFighter(const engine::Vector3& at, const CharacterBaseParameters& parameters,
                IBattleService& battle, CharacterType type = CharacterType::PlayerAI,
                Style style = Style::BodyGrab) {
        fighter = std::make_unique<TemplateFighter>(
            at, [&](engine::DiContainer& c, CharacterControl& control) {
                // The body grab is given the tick manager, while the weapon variant is built
                // without it.
                if (style == Style::BodyGrab)
                    pickUp = std::make_shared<CharacterGrabPickUpComponent>(
                        control, parameters, control, control, ticks);
                else
                    pickUp = std::make_shared<CharacterPickUpGrabWithWeaponAutoRotationComponent>(
                        control, parameters, control, control);
                pickable =
                    std::make_shared<CharacterPickableComponent>(control, control, control, battle);
                // Takes the animation from the container and the attack from the member above.
                // That same attack is bound below, so calls made by this component show up in the
                // fake the test reads.
                conscious = std::make_shared<CharacterConsciousEffectComponent>(
                    control, *c.Resolve<ICharacterAnimationComponent<>>(), *attack, parameters,
                    control, control);
                c.Rebind<ICharacterPickUpComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterPickUpComponent>(pickUp));
                c.Rebind<ICharacterPickableComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterPickableComponent>(pickable));
                c.Rebind<ICharacterConsciousEffectComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterConsciousEffectComponent>(conscious));
                // No member keeps the sensing component; the container's binding holds it.
                c.Rebind<ICharacterRaycastComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterRaycastComponent>(
                        std::make_shared<CharacterRaycastComponent>(control, parameters, ticks,
                                                                    control)));
                c.Rebind<ICharacterBaseLogicComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterBaseLogicComponent>(logic));
                c.Rebind<ICharacterLiveComponent>().FromInstance(live);
                c.Rebind<ICharacterAttackComponent>().FromInstance(attack);
                c.Rebind<CharacterBaseParameters>().FromInstance(parameters);
                c.Rebind<CharacterType>().FromInstance(type);
            });
        // Without a control there is nothing to drive. The destructor makes the same check.
        if (!fighter->control) return;
        fighter->root->AddComponent<TickDriver>()->ticks = &ticks;
    }
    ~GrabFighter() {
        // Runs while the tick manager and the components are still alive, because members are
        // destroyed only after the destructor's body.
        if (fighter && fighter->control) fighter->control->DeInitialize();
    }

    CharacterControl* Control() const { return fighter->control; }
    ICharacterEntity* Entity() const { return fighter->control; }
    // Gives null if the fighter's item is of another type. A control must exist, as it is used
    // unchecked.
    Items::FighterPickableItemController* Item() const {
        return dynamic_cast<Items::FighterPickableItemController*>(
            fighter->control->pickupData.FighterPickableControl());
    }
    FighterHandControl& RightHand() const { return fighter->control->bodyData.RightHandControl(); }
    FighterHandControl& LeftHand() const { return fighter->control->bodyData.LeftHandControl(); }
    // Adds a component that keeps trying to pick up until it is destroyed. It holds a plain
    // pointer, so the pick-up must outlive it.
    void TryPickUpEveryStep() {
        fighter->root->AddComponent<PickUpEveryStep>()->pickUp = pickUp.get();
    }
};

}  // namespace Brawnex::Characters::test
