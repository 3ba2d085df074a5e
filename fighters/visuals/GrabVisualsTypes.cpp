/*
 * Registers the grab visual components with the engine, each under a fixed text name.
 */
#include "fighters/visuals/GrabVisualsTypes.h"

#include "engine/scene/RegisterComponent.h"
#include "fighters/visuals/ArrowGrabEffectController.h"
#include "fighters/visuals/ChainHandle.h"
#include "fighters/visuals/CharacterTailsController.h"
#include "fighters/visuals/TailLineVisualController.h"
#include "fighters/visuals/TailRingVisualController.h"

namespace Brawnex::Characters {

// The names are plain literals, separate from the C++ identifiers: renaming a class leaves its
// registered name as it was. A further component for this group needs its own call here and its
// header included above, since the class is passed as a template argument.
void RegisterGrabVisualsTypes() {
    engine::RegisterComponent<ArrowGrabEffectController, engine::MonoBehaviour>(
        "Brawnex.Characters.ArrowGrabEffectController");
    engine::RegisterComponent<CharacterTailsController, engine::MonoBehaviour>(
        "Brawnex.Characters.CharacterTailsController");
    engine::RegisterComponent<ChainHandle, engine::MonoBehaviour>("Brawnex.Characters.ChainHandle");
    engine::RegisterComponent<TailRingVisualController, engine::MonoBehaviour>(
        "Brawnex.Characters.TailRingVisualController");
    engine::RegisterComponent<TailLineVisualController, engine::MonoBehaviour>(
        "Brawnex.Characters.TailLineVisualController");
}

}  // namespace Brawnex::Characters
