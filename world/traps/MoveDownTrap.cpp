/*
 * Lowers or raises movingElement each physics step, depending on whether the two occupant lists
 * are empty. The enter and exit callbacks only maintain those lists; FixedUpdate does all the
 * movement.
 */
#include "world/traps/MoveDownTrap.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "fighters/CharacterControl.h"
#include "world/items/PickableItemController.h"

namespace Brawnex::Traps {

namespace {

// Keeps a single entry per occupant, so repeated enter calls do not add up and one exit is enough
// to remove it.
template <class T>
void AddOnce(std::vector<engine::Ref<T>>& set, T& element) {
    if (std::none_of(set.begin(), set.end(), [&](const auto& r) { return r.get() == &element; }))
        set.emplace_back(&element);
}

template <class T>
void RemoveFrom(std::vector<engine::Ref<T>>& set, const T& element) {
    std::erase_if(set, [&](const auto& r) { return r.get() == &element; });
}

}  // namespace

void MoveDownTrap::OnDestroy() {
    checkedCharacters.clear();
    checkedItems.clear();
    Trap::OnDestroy();
}

void MoveDownTrap::OnCharacterTrapIn(Characters::CharacterControl& character) {
    AddOnce(checkedCharacters, character);
}

void MoveDownTrap::OnCharacterTrapOut(Characters::CharacterControl& character) {
    RemoveFrom(checkedCharacters, character);
}

void MoveDownTrap::OnItemTrapIn(Items::PickableItemController& item) {
    AddOnce(checkedItems, item);
}

void MoveDownTrap::OnItemTrapOut(Items::PickableItemController& item) {
    RemoveFrom(checkedItems, item);
}

void MoveDownTrap::FixedUpdate() {
    engine::Transform* element = movingElement.get();
    if (!element) return;
    const float step = moveSpeed * engine::Time::deltaTime();
    engine::Vector3 at = element->position();
    if (IsOccupied()) {
        at.y -= step;
        element->SetPosition(at);
        return;
    }
    // Without a basePosition the element can sink but does not rise.
    const engine::Transform* base = basePosition.get();
    if (!base || at.y == base->position().y) return;
    // The cap assigns the base height itself, which is why the exact comparison above works. With
    // the base at 2.0, the element at 1.995 and a step of 0.01, the result is 2.0 and the next
    // step returns early.
    at.y = std::min(at.y + step, base->position().y);
    element->SetPosition(at);
}

}  // namespace Brawnex::Traps
