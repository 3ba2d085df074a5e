/*
 * Fans one setting out to groups of body-part references, so that set-up code needs no knowledge
 * of single colliders. The public methods choose the group, and the file-local helpers resolve
 * each reference and pass the value on.
 */
#include "fighters/damage/DamageCollisionsControl.h"

namespace Brawnex::Characters {

namespace {

// The reference is resolved once and tested, so an unassigned or destroyed part is passed over and
// the remaining parts still get their value.
void SetMagnitude(const engine::Ref<DamageGetterCollision>& getter, int value) {
    if (DamageGetterCollision* g = getter.get()) g->SetMinimalMagnitude(value);
}

void SetImmortal(const engine::Ref<DamageGetterCollision>& getter, bool value) {
    if (DamageGetterCollision* g = getter.get()) g->SetImmortalStatus(value);
}

void SetParameters(const std::vector<engine::Ref<DamageDealerCollision>>& dealers,
                   const ItemGameplayParametersData& data) {
    // Each dealer receives the same data, so calling this again replaces the earlier tuning of the
    // whole list.
    for (const auto& dealer : dealers)
        if (DamageDealerCollision* d = dealer.get()) d->SetDamageDealerParameters(data);
}

}  // namespace

void DamageCollisionsControl::SetDamageGetterMagnitudes(int torsoMagnitude, int bodyMagnitude,
                                                        int neckMagnitude, int headMagnitude,
                                                        int armMagnitude) {
    SetMagnitude(torso, torsoMagnitude);
    SetMagnitude(breast, bodyMagnitude);
    SetMagnitude(neck, neckMagnitude);
    SetMagnitude(head, headMagnitude);
    for (const auto& getter : rightArmElements) SetMagnitude(getter, armMagnitude);
    for (const auto& getter : leftArmElements) SetMagnitude(getter, armMagnitude);
}

void DamageCollisionsControl::SetBodyDamageDealersParameters(
    const ItemGameplayParametersData& data) {
    SetParameters(bodyDamageDealerCollisions, data);
}

void DamageCollisionsControl::SetArmsDamageDealersParameters(
    const ItemGameplayParametersData& data) {
    SetParameters(leftArmDealerCollisions, data);
    SetParameters(rightArmDealerCollisions, data);
}

void DamageCollisionsControl::MakeCharacterImmortalStatus(bool isImmortal) {
    // The list holds pointers because a braced list of the references themselves would copy them.
    // Unlike the magnitudes, immortality must reach the global getter too.
    for (const auto* getter : {&torso, &breast, &neck, &head, &global})
        SetImmortal(*getter, isImmortal);
    for (const auto& getter : rightArmElements) SetImmortal(getter, isImmortal);
    for (const auto& getter : leftArmElements) SetImmortal(getter, isImmortal);
}

}  // namespace Brawnex::Characters
