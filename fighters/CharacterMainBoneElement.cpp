/*
 * Finds a collider's fighter through the bone element on its object, then accepts it only if the
 * collider hangs on the fighter's main rigid body.
 */
#include "fighters/CharacterMainBoneElement.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Brawnex::Characters {

CharacterControl* CharacterMainBoneElement::MainBodyCharacter(const engine::Collider& collider) {
    engine::GameObject* object = collider.gameObject();
    auto* bone = object ? object->GetComponent<CharacterMainBoneElement>() : nullptr;
    CharacterControl* fighter = bone ? bone->Character() : nullptr;
    if (!fighter) return nullptr;
    engine::Rigidbody* mainBody = fighter->CharacterRigidbody();
    // A limb collider with a rigid body of its own stops here.
    if (mainBody && collider.attachedRigidbody() != mainBody) return nullptr;
    return fighter;
}

}  // namespace Brawnex::Characters
