/*
 * Prepares the fighter's hit boxes and leaves one of them active. Start first makes the boxes and
 * the legs collider ignore the fighter's own solid colliders, then schedules ActivateHitBox
 * through a tween, because the kind is read from characterControl only when that callback runs.
 */
#include "fighters/attack/CharacterHitBoxController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "fighters/CharacterControl.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Characters {

namespace {

void SetColliderObjectActive(const engine::Ref<engine::Collider>& collider, bool active) {
    // Switches the whole game object, so other components on it go on and off with the collider.
    if (engine::Collider* c = collider.get()) c->gameObject()->SetActive(active);
}

}  // namespace

void CharacterHitBoxController::Start() {
    IgnoreOwnLimbs();
    // Once the fighter has been injected with its kind.
    activateTween = engine::Tween::DelayedCall(0, [this] {
                        if (CharacterControl* control = characterControl.get())
                            ActivateHitBox(control->CharacterType());
                    }).SetLink(this);
}

void CharacterHitBoxController::IgnoreOwnLimbs() {
    CharacterControl* control = characterControl.get();
    if (!control) return;
    std::vector<engine::Collider*> boxes;
    for (const auto& entry : hitBoxes)
        if (engine::Collider* c = entry.Value.get()) boxes.push_back(c);
    if (engine::Collider* legs = legsCollider.get()) boxes.push_back(legs);
    // The argument true includes inactive children, so limbs that are switched off at start are
    // covered as well.
    for (engine::Collider* limb : control->GetComponentsInChildren<engine::Collider>(true)) {
        if (limb->isTrigger()) continue;
        for (engine::Collider* box : boxes) engine::Physics::IgnoreCollision(*box, *limb);
    }
}

void CharacterHitBoxController::OnDestroy() {
    // The callback captures this, so a pending one must not outlive the component.
    activateTween.Kill();
}

void CharacterHitBoxController::ActivateHitBox(CharacterType characterType) {
    engine::Ref<engine::Collider> chosen;
    // The lookup comes before any switching, so an unknown kind leaves the current boxes as they
    // are.
    if (!hitBoxes.TryGetValue(characterType, chosen)) {
        engine::Debug::LogError(
            Module::General::SafeStringFormat("HitBox for <b>{0}</b> does not exists!",
                                              std::string(engine::EnumName(characterType))));
        return;
    }
    // The chosen box is in this dictionary too, so it has to be switched on after the loop.
    for (const auto& entry : hitBoxes) SetColliderObjectActive(entry.Value, false);
    SetColliderObjectActive(chosen, true);
    SetColliderObjectActive(legsCollider, true);
}

}  // namespace Brawnex::Characters
