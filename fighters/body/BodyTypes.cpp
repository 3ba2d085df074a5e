/*
 * Enters four body components in the engine's registry, each with MonoBehaviour as its base and
 * under a fixed text name.
 */
#include "fighters/body/BodyTypes.h"

#include "engine/scene/RegisterComponent.h"
#include "fighters/body/AnimatedLimb.h"
#include "fighters/body/CharacterBodyPartsControl.h"
#include "fighters/body/HandsLimbsAnimationControl.h"
#include "fighters/body/JointsAnchorResolver.h"

namespace Brawnex::Characters {

void RegisterBodyTypes() {
    using engine::MonoBehaviour;
    using engine::RegisterComponent;
    // The name is a plain string apart from the C++ type, so renaming the class does not change
    // the name it is registered under.
    RegisterComponent<CharacterBodyPartsControl, MonoBehaviour>(
        "Brawnex.Characters.CharacterBodyPartsControl");
    RegisterComponent<AnimatedLimb, MonoBehaviour>("Brawnex.Characters.AnimatedLimb");
    RegisterComponent<JointsAnchorResolver, MonoBehaviour>(
        "Brawnex.Characters.JointsAnchorResolver");
    RegisterComponent<HandsLimbsAnimationControl, MonoBehaviour>(
        "Brawnex.Characters.HandsLimbsAnimationControl");
}

}  // namespace Brawnex::Characters
