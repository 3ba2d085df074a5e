/*
 * Sorts fighters on entry: an awake one is remembered as a wader, any other goes straight to the
 * kill trap's handling. Update then measures each wader's depth every frame, sets its speed from
 * the curve and passes it to the same handling at full depth. Leaving resets the speed and forgets
 * the fighter.
 */
#include "world/traps/WaterTrap.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"

namespace Brawnex::Traps {

using Characters::CharacterControl;

void WaterTrap::Start() {
    KillTrap::Start();
    if (!trapCollider)
        engine::Debug::LogError("WaterTrap \"" + gameObject()->name() +
                                "\": no trap collider is set; its water slows and drowns nobody");
    else if (maxWaterDepth <= 0.0f)
        engine::Debug::LogError("WaterTrap \"" + gameObject()->name() +
                                "\": maxWaterDepth must be above 0; its water slows and drowns "
                                "nobody");
}

// Reads trapCollider unchecked, so CanMeasure() must hold first. The sum takes the box as upright
// and centred on its transform: at height 1 with size 2 and scale 1.5 the surface is at 2.5.
float WaterTrap::WaterLevel() const {
    const engine::Transform* box = trapCollider->transform();
    return box->position().y + trapCollider->size().y * box->lossyScale().y * 0.5f;
}

void WaterTrap::OnCharacterTrapIn(CharacterControl& character) {
    if (!IsEnable() || IsRemembered(character)) return;
    Characters::ICharacterConsciousEffectComponent* conscious =
        character.CharacterConsciousEffectComponent();
    // A fighter without a conscious component counts as knocked out.
    if (conscious && conscious->IsConscious())
        Remember(character);
    else
        KillTrap::OnCharacterTrapIn(character);
}

void WaterTrap::OnCharacterTrapOut(CharacterControl& character) {
    if (Characters::ICharacterMotionComponent* motion = character.CharacterMotionComponent())
        motion->SetMoveSpeedMultiplier(
            character.CharacterBaseParameters().DefaultMoveSpeedMultiplier());
    Forget(character);
}

void WaterTrap::Update() {
    KillTrap::Update();
    if (!CanMeasure()) return;
    const float level = WaterLevel();
    // Drowning may make others leave: walk a copy.
    const auto waders = characters;
    for (const auto& ref : waders) {
        CharacterControl* character = ref.get();
        engine::Rigidbody* body = character ? character->CharacterRigidbody() : nullptr;
        if (!body) continue;
        // With the surface at 2.5, a body at 2.0 and a maxWaterDepth of 1, the ratio is 0.5. A
        // body above the surface is clamped to 0, one deeper than the maximum to 1.
        const float depth = level - body->position().y;
        const float ratio = engine::Mathf::Clamp(depth, 0.0f, maxWaterDepth) / maxWaterDepth;
        if (Characters::ICharacterMotionComponent* motion = character->CharacterMotionComponent())
            motion->SetMoveSpeedMultiplier(slowdownSpeedCurve.Evaluate(ratio));
        // Calls the base version by name, because this class's override returns early for a
        // remembered fighter and would never drown it.
        if (engine::Mathf::Approximately(ratio, 1.0f)) KillTrap::OnCharacterTrapIn(*character);
    }
}

}  // namespace Brawnex::Traps
