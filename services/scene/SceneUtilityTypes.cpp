#include "services/scene/SceneUtilityTypes.h"

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/json/RegisterRecord.h"
#include "services/scene/AnimationCompleteHandler.h"

namespace Brawnex {

void RegisterSceneUtilityTypes() {
    engine::RegisterRecord<AnimationCompleteHandler, engine::StateMachineBehaviour>(
        "Brawnex.AnimationCompleteHandler");
}

}  // namespace Brawnex
