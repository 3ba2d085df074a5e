/*
 * Knocks fighters out, keeps them down while they stay in the gas, and runs one cancellable
 * countdown per fighter or item inside. Entering adds a delayed call to the matching KeyedTweens
 * and leaving removes it. KillAllInTrapImmediately brings the pending deaths forward, and
 * OnDestroy ends whatever is still waiting.
 */
#include "world/traps/UnconsciousTrap.h"

#include "fighters/CharacterControl.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "world/items/PickableItemController.h"

namespace Brawnex::Traps {

using Characters::CharacterControl;

void UnconsciousTrap::OnDestroy() {
    delayedCharacterDeathTweens.Clear();
    delayedItemDeathTweens.Clear();
    Trap::OnDestroy();
}

void UnconsciousTrap::OnCharacterTrapIn(CharacterControl& character) {
    if (!IsEnable()) return;
    if (auto* conscious = character.CharacterConsciousEffectComponent()) {
        conscious->SetUnconscious();
        conscious->LockWakeUp();
    }
    // The knock-out above has already happened, so a delay of 0 still leaves the fighter down. The
    // Contains test keeps a repeated entry from adding a second countdown.
    if (deathTimeDelay <= 0.0f || delayedCharacterDeathTweens.Contains(character)) return;
    engine::Ref<CharacterControl> fighter(&character);
    engine::Tween death =
        engine::Tween::DelayedCall(deathTimeDelay, [this, fighter] {
            if (CharacterControl* c = fighter.get())
                if (auto* live = c->CharacterLiveComponent()) live->TriggerDeath(deathType, deathSound);
        }).SetLink(this);
    // Drops the countdown of a fighter that died some other way, or that has no live component, so
    // its death is not triggered again. The callback may remove its own tween because Remove
    // erases the entry before killing a copy.
    death.OnUpdate([this, fighter] {
        CharacterControl* c = fighter.get();
        auto* live = c ? c->CharacterLiveComponent() : nullptr;
        if (c && (!live || !live->IsAlive())) delayedCharacterDeathTweens.Remove(*c);
    });
    delayedCharacterDeathTweens.Add(character, death);
}

void UnconsciousTrap::OnCharacterTrapOut(CharacterControl& character) {
    delayedCharacterDeathTweens.Remove(character);
    if (auto* conscious = character.CharacterConsciousEffectComponent()) conscious->UnlockWakeUp();
}

void UnconsciousTrap::OnItemTrapIn(Items::PickableItemController& item) {
    if (!IsEnable() || deathTimeDelay <= 0.0f || delayedItemDeathTweens.Contains(item)) return;
    engine::Ref<Items::PickableItemController> target(&item);
    delayedItemDeathTweens.Add(item, engine::Tween::DelayedCall(deathTimeDelay, [target] {
                                         if (auto* i = target.get()) i->BreakItem(false);
                                     }).SetLink(this));
}

void UnconsciousTrap::OnItemTrapOut(Items::PickableItemController& item) {
    delayedItemDeathTweens.Remove(item);
}

void UnconsciousTrap::KillAllInTrapImmediately() {
    // With a delay of 0 TrapTypes() gives Unconscious, so a trap that only knocks out stops here.
    if (TrapTypes() != TrapType::Kill) return;
    // Deaths may make fighters leave: walk a copy.
    const auto entries = delayedCharacterDeathTweens.Entries();
    for (auto entry : entries) {
        if (CharacterControl* c = entry.key.get())
            if (auto* live = c->CharacterLiveComponent()) live->TriggerDeath(deathType, deathSound);
        // Works on the copied entry, so the countdown ends even if the death has already taken it
        // off the list.
        entry.tween.Kill();
    }
    delayedCharacterDeathTweens.Clear();
}

}  // namespace Brawnex::Traps
