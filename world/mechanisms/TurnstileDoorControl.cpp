/*
 * Turns trigger events into door moves. Enter and exit events edit the list of fighters, OpenDoor
 * and CloseDoor check isOpened so that only a change of state moves the door, and both go through
 * MoveTo, which holds the single running tween.
 */
#include "world/mechanisms/TurnstileDoorControl.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "fighters/CharacterMainBoneElement.h"

namespace Brawnex::World {

void TurnstileDoorControl::Start() {
    characters.clear();
    isOpened = false;
}

void TurnstileDoorControl::OnTriggerEnter(engine::Collider& other) {
    Characters::CharacterControl* fighter =
        Characters::CharacterMainBoneElement::MainBodyCharacter(other);
    if (!fighter) return;
    characters.push_back(fighter);
    OpenDoor();
}

void TurnstileDoorControl::OnTriggerExit(engine::Collider& other) {
    Characters::CharacterControl* fighter =
        Characters::CharacterMainBoneElement::MainBodyCharacter(other);
    if (!fighter) return;
    // The cast gives the search the list's own element type. One entry is erased per exit, so a
    // list of A, A, B becomes A, B when A leaves.
    const auto it = std::find(characters.begin(), characters.end(),
                              static_cast<Characters::ICharacterEntity*>(fighter));
    if (it != characters.end()) characters.erase(it);
    if (characters.empty()) CloseDoor();
}

void TurnstileDoorControl::OpenDoor() {
    if (isOpened) return;
    MoveTo(openPosition);
    isOpened = true;
}

void TurnstileDoorControl::CloseDoor() {
    if (!isOpened) return;
    MoveTo(closePosition);
    isOpened = false;
}

void TurnstileDoorControl::StopTween() {
    doorMovementTween.Kill();
}

void TurnstileDoorControl::MoveTo(const engine::Ref<engine::Transform>& point) {
    // Ending the old move first keeps two tweens from pulling the door at once; it happens even
    // when the door or the point is unset.
    StopTween();
    engine::Transform* door = doorPosition.get();
    if (!door || !point) return;
    doorMovementTween = engine::Tweens::DOMove(door, point->position(), duration);
}

}  // namespace Brawnex::World
