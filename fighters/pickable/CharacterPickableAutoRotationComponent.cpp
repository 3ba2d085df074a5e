/*
 * Adds a sideways push on release to the base carrying behaviour. SetTakenBy starts a tween that
 * moves selfPushMight from its start to its end value, and SetDropped stops the tween and uses the
 * value reached as the strength of the impulse. The base class owns the carrier pointer, so the
 * order of the calls to it matters.
 */
#include "fighters/pickable/CharacterPickableAutoRotationComponent.h"

#include "engine/physics/Rigidbody.h"

namespace Brawnex::Characters {

CharacterPickableAutoRotationComponent::CharacterPickableAutoRotationComponent(
    ICharacterEntity& characterEntity,
    IDataHoldable<CharacterPickupData>& characterPickupDataHoldable,
    IDataHoldable<CharacterBodyData>& bodyDataHoldable, IBattleService& battleService,
    engine::TickableManager& tickableManager, const CharacterBaseParameters& baseParameters)
    : CharacterPickableComponent(characterEntity, characterPickupDataHoldable, bodyDataHoldable,
                                 battleService),
      selfPushMightStart(baseParameters.DefaultTakeUpSelfBodyPushStart()),
      selfPushMightEnd(baseParameters.DefaultTakeUpSelfBodyPushEnd()),
      selfPushMightDuration(baseParameters.DefaultTakeUpSelfBodyPushDuration()),
      addedPushVector(baseParameters.AddedPushVector()),
      tickableManager(tickableManager) {}

CharacterPickableAutoRotationComponent::~CharacterPickableAutoRotationComponent() {
    // The tween's callbacks capture this, so it must not run on after the object is gone.
    tween.Kill();
}

void CharacterPickableAutoRotationComponent::KillTween() {
    tween.Kill();
    tween = nullptr;
}

void CharacterPickableAutoRotationComponent::Initialize() {
    CharacterPickableComponent::Initialize();
    tickableManager.AddFixed(static_cast<engine::IFixedTickable&>(*this));
}

void CharacterPickableAutoRotationComponent::DeInitialize() {
    CharacterPickableComponent::DeInitialize();
    tickableManager.RemoveFixed(static_cast<const engine::IFixedTickable&>(*this));
    KillTween();
}

void CharacterPickableAutoRotationComponent::SetTakenBy(ICharacterEntity* carrier) {
    CharacterPickableComponent::SetTakenBy(carrier);
    if (!carrier) return;
    SetCollidersStatus(false);
    // Ends an earlier growth first, as two running tweens would both write selfPushMight.
    KillTween();
    selfPushMight = selfPushMightStart;
    tween = engine::Tween::To([this] { return selfPushMight; },
                              [this](float value) { selfPushMight = value; }, selfPushMightEnd,
                              selfPushMightDuration);
}

void CharacterPickableAutoRotationComponent::SetDropped() {
    // Stopping the tween leaves selfPushMight at the value reached, which the impulse below uses.
    KillTween();
    // The carrier has to be read before the base SetDropped clears it. A second call finds no
    // carrier and adds no push.
    if (ICharacterEntity* carrier = TakenBy()) {
        SetCollidersStatus(true);
        engine::Rigidbody* own = characterEntity.CharacterRigidbody();
        const engine::Rigidbody* carrierBody = carrier->CharacterRigidbody();
        if (own && carrierBody) {
            // With the carrier's right at (1, 0, 0), a zero added vector, a mass of 10 and a
            // factor of 3, the impulse is (-30, 0, 0).
            const engine::Vector3 right = carrierBody->transform()->right();
            own->AddForce((addedPushVector - right) * carrierBody->mass() * selfPushMight,
                          engine::ForceMode::Impulse);
        }
    }
    CharacterPickableComponent::SetDropped();
}

void CharacterPickableAutoRotationComponent::SetTakenCharacterCommandDrop() {
    if (!TakenBy()) return;
    KillTween();
    CharacterPickableComponent::SetTakenCharacterCommandDrop();
}

// Forgets the carrier without any push, and a later SetDropped adds none either.
void CharacterPickableAutoRotationComponent::Reset() {
    CharacterPickableComponent::Reset();
    KillTween();
}

// The new values are read at the next SetTakenBy, which restarts the growth from them.
void CharacterPickableAutoRotationComponent::SetSelfPushParameters(float start, float end,
                                                                   float duration) {
    selfPushMightStart = start;
    selfPushMightEnd = end;
    selfPushMightDuration = duration;
}

// Read at the moment of the drop, so it also applies to a body already being carried.
void CharacterPickableAutoRotationComponent::SetPushAddedVector(const engine::Vector3& value) {
    addedPushVector = value;
}

}  // namespace Brawnex::Characters
