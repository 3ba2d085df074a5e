/*
 * Drives the pallet with one tween at a time: the first fighter to enter starts the outward slide,
 * the last to leave starts the return. The character list decides when each begins.
 */
#include "world/traps/PalletTrap.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "fighters/CharacterControl.h"

namespace Brawnex::Traps {

using Characters::CharacterControl;

void PalletTrap::Start() {
    Trap::Start();
    started_ = true;
}

void PalletTrap::OnDestroy() {
    // The return's completion callback captures this, so the tween must not outlive the trap.
    tween.Kill();
    Trap::OnDestroy();
}

bool PalletTrap::HasCharacter(const CharacterControl& character) const {
    return std::any_of(characters.begin(), characters.end(),
                       [&](const auto& r) { return r.get() == &character; });
}

void PalletTrap::OnCharacterTrapIn(CharacterControl& character) {
    // Before the start step the set does not exist yet.
    if (!started_ || !IsEnable() || HasCharacter(character)) return;
    if (!objectTransform || !moveEndPosition) return;
    characters.emplace_back(&character);
    // While a tween is held, a further fighter is counted but starts no new slide; entering during
    // the return does not reverse it.
    if (tween) return;
    tween = engine::Tweens::DOMove(objectTransform.get(), moveEndPosition->position(), duration)
                .SetEase(engine::Ease::Linear);
}

void PalletTrap::OnCharacterTrapOut(CharacterControl& character) {
    if (!started_ || !HasCharacter(character)) return;
    if (!objectTransform || !idlePosition) return;
    // Null references go too, otherwise they would keep the list from becoming empty and hold the
    // pallet out.
    std::erase_if(characters, [&](const auto& r) { return !r || r.get() == &character; });
    if (!characters.empty()) return;
    // Ends the outward slide so that two tweens do not move the same transform. The return starts
    // from wherever the pallet is and still takes the full duration.
    tween.Kill();
    tween = engine::Tweens::DOMove(objectTransform.get(), idlePosition->position(), duration)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] {
                    characters.clear();
                    tween.Kill();
                    tween = nullptr;
                });
}

}  // namespace Brawnex::Traps
