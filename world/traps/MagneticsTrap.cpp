/*
 * Keeps three lists of bodies inside the volume and gives each an impulse toward the centre every
 * physics step. The enter callbacks fill the lists only while the trap is enabled, whereas the
 * exit callbacks always remove. FixedUpdate walks the lists, and TryAddRigidbodyForce both applies
 * the pull and reports whether the entry may stay. Fighters are tracked as characters so their
 * life can be checked, items and props directly as rigidbodies.
 */
#include "world/traps/MagneticsTrap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "library/extensions/VectorExtensions.h"
#include "world/items/PickableItemController.h"
#include "world/traps/InteractableObjectElement.h"

namespace Brawnex::Traps {

namespace {

template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* entry) {
    // An item or prop without a rigidbody arrives here as null and is not tracked.
    if (!entry) return;
    if (std::none_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == entry; }))
        list.emplace_back(entry);
}

template <class T>
void Remove(std::vector<engine::Ref<T>>& list, const T* entry) {
    std::erase_if(list, [&](const auto& r) { return r.get() == entry; });
}

}  // namespace

void MagneticsTrap::Start() {
    characters.clear();
    weapons.clear();
    interactibleObjectRigidbodies.clear();
}

void MagneticsTrap::OnDestroy() {
    characters.clear();
    weapons.clear();
    interactibleObjectRigidbodies.clear();
}

void MagneticsTrap::OnCharacterTrapIn(Characters::CharacterControl& character) {
    if (IsEnable()) AddOnce(characters, &character);
}

// Not tied to IsEnable: a fighter who leaves while the trap is off must not be pulled once it is
// on again.
void MagneticsTrap::OnCharacterTrapOut(Characters::CharacterControl& character) {
    Remove(characters, &character);
}

void MagneticsTrap::OnItemTrapIn(Items::PickableItemController& item) {
    if (IsEnable()) AddOnce(weapons, item.PartRigidbody(ItemPickablePart::MainPart));
}

void MagneticsTrap::OnItemTrapOut(Items::PickableItemController& item) {
    Remove(weapons, item.PartRigidbody(ItemPickablePart::MainPart));
}

void MagneticsTrap::OnInteractableObjectTrapIn(InteractableObjectElement& element) {
    if (IsEnable()) AddOnce(interactibleObjectRigidbodies, element.ObjectRigidbody());
}

void MagneticsTrap::OnInteractableObjectTrapOut(InteractableObjectElement& element) {
    Remove(interactibleObjectRigidbodies, element.ObjectRigidbody());
}

void MagneticsTrap::FixedUpdate() {
    if (!IsEnable()) return;
    // Runs backwards so that erasing an entry does not shift those still to be visited. A dropped
    // fighter returns only through another enter callback.
    for (int i = static_cast<int>(characters.size()) - 1; i >= 0; --i) {
        Characters::CharacterControl* character = characters[i].get();
        Characters::ICharacterLiveComponent* live =
            character ? character->CharacterLiveComponent() : nullptr;
        // The order matters: the pull is the last condition, so a dead fighter is removed without
        // receiving an impulse.
        if (!live || !live->IsAlive() || !TryAddRigidbodyForce(character->CharacterRigidbody()))
            characters.erase(characters.begin() + i);
    }
    // Iterates over pointers so that erase changes the member lists and not copies.
    for (auto* list : {&weapons, &interactibleObjectRigidbodies})
        for (int i = static_cast<int>(list->size()) - 1; i >= 0; --i)
            if (!TryAddRigidbodyForce((*list)[i].get())) list->erase(list->begin() + i);
}

engine::Vector3 MagneticsTrap::Center() const {
    const engine::Transform* center = magneticCenter ? magneticCenter.get() : transform();
    return center->position();
}

// With might 10, size 4 and a body 1 m away horizontally, closeness is 0.75 and the result is 10
// times the curve's value there. Beyond the radius closeness stays 0, so the curve's value at 0
// still applies.
float MagneticsTrap::StrengthAt(const engine::Vector3& position) const {
    if (magneticSize <= 0.0f || magneticsCurve.keys().empty()) return magneticsMight;
    const float d = (Module::General::To2D(Center()) - Module::General::To2D(position)).magnitude();
    const float closeness = std::clamp(1.0f - d / magneticSize, 0.0f, 1.0f);
    return magneticsMight * magneticsCurve.Evaluate(closeness);
}

bool MagneticsTrap::TryAddRigidbodyForce(engine::Rigidbody* rigidbody) {
    if (!rigidbody || !rigidbody->gameObject()->activeInHierarchy()) return false;
    const engine::Vector3 position = rigidbody->position();
    const float strength = StrengthAt(position);
    const engine::Vector3 offset = Center() - position;
    // Avoids dividing by zero when the body sits at the centre. The direction is fully
    // three-dimensional, although the fall-off ignores height.
    const engine::Vector3 direction =
        offset.magnitude() <= 1e-5f ? engine::Vector3::zero() : offset / offset.magnitude();
    // Multiplying by mass makes the speed change independent of it: strength 3 on a 2 kg body is
    // an impulse of 6, which adds 3 m/s. The axes factors scale the direction afterwards without
    // normalizing it again.
    const float m = rigidbody->mass() * strength;
    rigidbody->AddForce(m * direction.x * axes.x, m * direction.y * axes.y,
                        m * direction.z * axes.z, engine::ForceMode::Impulse);
    return true;
}

engine::Collider* MagneticsTrap::TrapCollider() const {
    return gameObject()->GetComponent<engine::Collider>();
}

}  // namespace Brawnex::Traps
