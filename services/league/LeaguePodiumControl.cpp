/*
 * Moves one podium between its menu and wardrobe places and recolours its materials on the way.
 * Both flights share podiumFlySequence: each first completes the one before, then builds a
 * sequence of joined tweens that run together and hands it to Fly.
 */
#include "services/league/LeaguePodiumControl.h"

#include "engine/render/MaterialTweens.h"
#include "engine/tween/Tweens.h"

namespace Brawnex::League {

void LeaguePodiumControl::SetFighter(engine::Transform* fighter) {
    if (!fighter) return;
    fighter->SetParent(fighterPosition.get());
    // Set after the parent, so that zero means the fighter point itself; the rotation is left to
    // the caller.
    fighter->SetLocalPosition(engine::Vector3::zero());
}

void LeaguePodiumControl::SetPodiumMenuPosition(bool immediately) {
    // Jumps a running flight to its end first, so that two sequences never pull the same transform
    // and materials in different directions.
    CompleteFlight();
    engine::Sequence sequence = engine::Tween::Sequence();
    sequence.Join(engine::Tweens::DOLocalMove(transform(), engine::Vector3::zero(), flyDuration));
    sequence.Join(engine::Tweens::DOLocalRotateQuaternion(
        transform(), engine::Quaternion::identity(), flyDuration));
    for (const auto& material : podiumMaterials)
        if (material)
            sequence.Join(engine::Tweens::DOColor(material, podiumMenuColor, flyDuration));
    Fly(sequence, immediately);
}

void LeaguePodiumControl::SetPodiumHidePosition(bool immediately) {
    CompleteFlight();
    engine::Sequence sequence = engine::Tween::Sequence();
    // Without a wardrobe place the podium stays where it is and only its colours change.
    if (engine::Transform* place = flyWardrobeTransform.get())
        sequence.Join(engine::Tweens::DOMove(transform(), place->position(), flyDuration));
    for (const auto& material : podiumMaterials)
        if (material)
            sequence.Join(engine::Tweens::DOColor(material, podiumWardrobeColor, flyDuration));
    Fly(sequence, immediately);
}

void LeaguePodiumControl::SetPodiumColorHide() {
    for (const auto& material : podiumMaterials)
        if (material) material->SetColor(podiumWardrobeColor);
}

void LeaguePodiumControl::OnEnable() {
    CompleteFlight();
}

void LeaguePodiumControl::OnDestroy() {
    // Ends the flight while the podium still exists, so that no tween goes on driving its
    // transform afterwards.
    CompleteFlight();
}

void LeaguePodiumControl::CompleteFlight() {
    if (podiumFlySequence.IsActive()) podiumFlySequence.Kill(true);
    podiumFlySequence = nullptr;
}

void LeaguePodiumControl::Fly(engine::Sequence sequence, bool immediately) {
    // Stored before the check because CompleteFlight works on the member; an immediate move is
    // thus a normal flight finished at once.
    podiumFlySequence = sequence;
    if (immediately) CompleteFlight();
}

}  // namespace Brawnex::League
