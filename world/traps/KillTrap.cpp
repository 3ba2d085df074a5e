/*
 * Two lists carry the state between calls: fighters who came in while the trap was off, and items
 * carried in by hand. Enabling the trap works off the first list, and Update works off the second.
 * Derived traps reuse the protected helpers, as the hockey goal does with Remember and Kill.
 */
#include "world/traps/KillTrap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"

namespace Brawnex::Traps {

using Characters::CharacterControl;

void KillTrap::Start() {
    Trap::Start();
    characters.clear();
    items.clear();
}

void KillTrap::SetTrapEnabled(bool status) {
    Trap::SetTrapEnabled(status);
    // Disabling leaves the remembered fighters in the list.
    if (!status) return;
    // A death may make others leave: walk a copy.
    const auto remembered = characters;
    for (const auto& ref : remembered) {
        CharacterControl* character = ref.get();
        if (!character) continue;
        Characters::ICharacterLiveComponent* live = character->CharacterLiveComponent();
        if (live && live->IsAlive()) Kill(*character);
    }
    characters.clear();
}

void KillTrap::OnCharacterTrapIn(CharacterControl& character) {
    if (IsEnable())
        Kill(character);
    else
        Remember(character);
}

void KillTrap::OnCharacterTrapOut(CharacterControl& character) {
    Forget(character);
}

void KillTrap::OnItemTrapIn(Items::PickableItemController& item) {
    const bool remembered = std::find(items.begin(), items.end(), &item) != items.end();
    // An item already on the list vanishes too, held or not; only a held newcomer is stored for
    // Update to watch.
    if (!item.IsTaken() || remembered) {
        item.gameObject()->SetActive(false);
        return;
    }
    items.emplace_back(&item);
}

void KillTrap::OnItemTrapOut(Items::PickableItemController& item) {
    std::erase_if(items, [&](const auto& ref) { return ref.get() == &item; });
}

void KillTrap::Update() {
    Trap::Update();
    BreakReleasedItems();
}

void KillTrap::BreakReleasedItems() {
    std::vector<Items::PickableItemController*> broken;
    for (const auto& ref : items) {
        Items::PickableItemController* item = ref.get();
        if (!item || item->IsTaken()) continue;
        item->BreakItem(false);
        broken.push_back(item);
    }
    // Erasing waits until the walk is over, because it would invalidate the loop's iterators. Refs
    // that have become null are cleared out as well.
    std::erase_if(items, [&](const auto& ref) {
        return !ref || std::find(broken.begin(), broken.end(), ref.get()) != broken.end();
    });
}

void KillTrap::Kill(CharacterControl& character) const {
    if (Characters::ICharacterLiveComponent* live = character.CharacterLiveComponent())
        live->TriggerDeath(deathType, killSound);
}

bool KillTrap::IsRemembered(const CharacterControl& character) const {
    return std::any_of(characters.begin(), characters.end(),
                       [&](const auto& ref) { return ref.get() == &character; });
}

bool KillTrap::Remember(CharacterControl& character) {
    // The list holds a fighter at most once, and the result lets a caller such as the hockey goal
    // tell newcomers apart.
    if (IsRemembered(character)) return false;
    characters.emplace_back(&character);
    return true;
}

void KillTrap::Forget(const CharacterControl& character) {
    // Null refs are swept out along with the fighter that leaves.
    std::erase_if(characters, [&](const auto& ref) { return !ref || ref.get() == &character; });
}

}  // namespace Brawnex::Traps
