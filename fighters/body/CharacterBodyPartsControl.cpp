/*
 * Passes engine callbacks and mode changes on to the fighter's limb records. Callbacks reach the
 * animated limbs of all three lists, while modes and initialisation reach only body and hand
 * parts. `lastMode` is the shared state: both SetBodyMode overloads compare against it and
 * SetBodyPartsState writes it. Initialize should come before the overload with `isByDegrees`,
 * whose pose reset needs the recorded rotation.
 */
#include "fighters/body/CharacterBodyPartsControl.h"

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Characters {

// Leg parts are never initialised, so their limbs are looked up on the first pass through here.
template <class Step>
void CharacterBodyPartsControl::ForEachLimb(Step step) {
    for (auto* parts : {&bodyParts, &handParts, &legsParts})
        for (CharacterBodyPartData& part : *parts)
            if (AnimatedLimb* limb = part.AnimatedLimb()) step(*limb);
}

void CharacterBodyPartsControl::Awake() {
    ForEachLimb([](AnimatedLimb& limb) { limb.OnStart(); });
}

void CharacterBodyPartsControl::Update() {
    ForEachLimb([](AnimatedLimb& limb) { limb.OnUpdate(); });
}

void CharacterBodyPartsControl::FixedUpdate() {
    ForEachLimb([](AnimatedLimb& limb) { limb.OnFixedUpdate(); });
}

void CharacterBodyPartsControl::LateUpdate() {
    ForEachLimb([](AnimatedLimb& limb) { limb.OnLateUpdate(); });
}

void CharacterBodyPartsControl::Initialize() {
    for (CharacterBodyPartData& part : bodyParts) part.Initialize();
    for (CharacterBodyPartData& part : handParts) part.Initialize();
    // Runs after every part has recorded its target rotation. It is skipped if Idle is already the
    // last mode.
    SetBodyMode(BodyMode::Idle);
}

void CharacterBodyPartsControl::SetBodyMode(BodyMode mode) {
    if (mode == lastMode) return;
    SetBodyPartsState(mode, false);
}

// The early return also skips the pose reset, and it leaves a running blend alone: asking for
// Fight at once during a gradual change to Fight does not shorten it.
void CharacterBodyPartsControl::SetBodyMode(BodyMode mode, bool isByDegrees) {
    if (mode == lastMode) return;
    SetBodyPartsState(mode, isByDegrees);
    ResetPoseBodyPart(BodyPart::Part::Body, bodyParts);
}

// Makes no comparison with `lastMode`, so a direct call applies the same mode again.
void CharacterBodyPartsControl::SetBodyPartsState(BodyMode mode, bool isByDegrees) {
    for (CharacterBodyPartData& part : bodyParts) part.SetBodyMode(mode, isByDegrees);
    for (CharacterBodyPartData& part : handParts) part.SetBodyMode(mode, isByDegrees);
    lastMode = mode;
}

void CharacterBodyPartsControl::SetBodyCollidersStatus(bool status) {
    for (CharacterBodyPartData& part : bodyParts) part.SetColliderStatus(status);
    if (engine::Collider* legs = legsCollider.get()) legs->SetEnabled(status);
    // Must follow the loop, which has just written `status` to the first part too.
    if (!bodyParts.empty()) bodyParts.front().SetColliderStatus(true);
}

void CharacterBodyPartsControl::SetHandsCollidersStatus(bool status) {
    for (CharacterBodyPartData& part : handParts) part.SetColliderStatus(status);
}

// The result points into `parts` and is valid only until that vector is resized.
CharacterBodyPartData* CharacterBodyPartsControl::GetBodyPart(
    BodyPart::Part part, std::vector<CharacterBodyPartData>& parts) {
    for (CharacterBodyPartData& data : parts)
        if (data.BodyPart() == part) return &data;
    engine::Debug::LogError(Module::General::SafeStringFormat(
        "Not found needed {0} part in parts {1}!", engine::EnumName(part),
        "Brawnex.Characters.CharacterBodyPartData[]"));
    return nullptr;
}

void CharacterBodyPartsControl::ResetPoseBodyPart(BodyPart::Part part,
                                                  std::vector<CharacterBodyPartData>& parts) {
    if (CharacterBodyPartData* data = GetBodyPart(part, parts)) data->ResetBodyPartPose();
}

}  // namespace Brawnex::Characters
