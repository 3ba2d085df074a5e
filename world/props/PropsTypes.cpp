/*
 * Makes the arena props known to the engine, each under a fixed string name and with MonoBehaviour
 * as its base. Classes with a Construct inject method go through the injectable form, the others
 * through the plain one.
 */
#include "world/props/PropsTypes.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/di/SceneInjectors.h"
#include "engine/scene/RegisterComponent.h"
#include "world/props/FloorLampsController.h"
#include "world/props/ScoreboardMatchNumberVisualController.h"
#include "world/props/ScoreboardMatchTimerController.h"
#include "world/props/ScreenImagePlayer.h"
#include "world/props/SprintScalerController.h"
#include "world/props/WindowGlassBreakController.h"
#include "world/props/WindowPointsDataHolder.h"

namespace Brawnex::World {

void RegisterPropsTypes() {
    // The event strings are separate from the member pointers beside them, so a renamed C++ method
    // can keep the name that scene events call.
    engine::RegisterComponent<FloorLampsController, engine::MonoBehaviour>(
        "Brawnex.World.FloorLampsController")
        .EventMethod("UpdateLampStatus", &FloorLampsController::UpdateLampStatus)
        .EventMethod("SetLampsStatus", &FloorLampsController::SetLampsStatus);
    engine::RegisterComponent<ScreenImagePlayer, engine::MonoBehaviour>(
        "Brawnex.World.ScreenImagePlayer");
    // Injectable because Construct receives the sound library, from which Start later takes the
    // clip.
    engine::RegisterInjectableComponent<WindowGlassBreakController, engine::MonoBehaviour>(
        "Brawnex.World.WindowGlassBreakController");
    engine::RegisterComponent<WindowPointsDataHolder, engine::MonoBehaviour>(
        "Brawnex.World.WindowPointsDataHolder");
    engine::RegisterComponent<ScoreboardMatchNumberVisualController, engine::MonoBehaviour>(
        "Brawnex.World.ScoreboardMatchNumberVisualController");
    // Injectable because Construct receives the battle service; its subscriptions are what start
    // and stop the clock.
    engine::RegisterInjectableComponent<ScoreboardMatchTimerController, engine::MonoBehaviour>(
        "Brawnex.World.ScoreboardMatchTimerController");
    engine::RegisterComponent<SprintScalerController, engine::MonoBehaviour>(
        "Brawnex.World.SprintScalerController");
}

}  // namespace Brawnex::World
