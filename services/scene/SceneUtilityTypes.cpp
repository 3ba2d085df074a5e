/*
 * Ties each scene utility class to the string name that data uses for it and to its base class.
 * Animator state behaviours go in as records and scene objects' behaviours as components, and one
 * component also exposes methods to events. The strings are separate from the C++ names: renaming
 * a class leaves its string as it was, while changing a string breaks data that still uses the old
 * one.
 */
#include "services/scene/SceneUtilityTypes.h"

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/ui/UIBehaviour.h"
#include "services/scene/AnimationCompleteHandler.h"
#include "services/scene/AnimationHandler.h"
#include "services/scene/AnimationParticleSystemPlayer.h"
#include "services/scene/BlendShapeColliderGenerator.h"
#include "services/scene/CircularScrollElement.h"
#include "services/scene/CircularScroller.h"
#include "services/scene/CopyPosition.h"
#include "services/scene/CustomPhysicalMaterial.h"
#include "services/scene/FighterPreviewPosition.h"
#include "services/scene/LocationShapeHelper.h"
#include "services/scene/MeshSortingLayerSelector.h"
#include "services/scene/ObjectRotation.h"
#include "services/scene/OnScreenArea.h"
#include "services/scene/ReviveEnemiesPortraitSubstrateControl.h"
#include "services/scene/ScrollAreaRaycaster.h"
#include "services/scene/UiCameraPerspectiveResizer.h"

namespace Brawnex {

// Has to run before a scene or prefab that names one of these types is loaded.
void RegisterSceneUtilityTypes() {
    using engine::MonoBehaviour;
    using engine::RegisterComponent;
    // A state machine behaviour belongs to an animator state and not to a game object, so it is
    // registered as a record with its own base.
    engine::RegisterRecord<AnimationCompleteHandler, engine::StateMachineBehaviour>(
        "Brawnex.AnimationCompleteHandler");
    RegisterComponent<AnimationHandler, MonoBehaviour>("Brawnex.AnimationHandler");
    // The three event methods can be called by name from event data, so these strings must stay in
    // step with that data just as the type name must.
    RegisterComponent<AnimationParticleSystemPlayer, MonoBehaviour>(
        "Brawnex.AnimationParticleSystemPlayer")
        .EventMethod("Play", &AnimationParticleSystemPlayer::Play)
        .EventMethod("Stop", &AnimationParticleSystemPlayer::Stop)
        .EventMethod("Pause", &AnimationParticleSystemPlayer::Pause);
    RegisterComponent<BlendShapeColliderGenerator, MonoBehaviour>(
        "Brawnex.BlendShapeColliderGenerator");
    RegisterComponent<CircularScrollElement, MonoBehaviour>("Brawnex.CircularScrollElement");
    RegisterComponent<CircularScroller, MonoBehaviour>("Brawnex.CircularScroller");
    RegisterComponent<CopyPosition, MonoBehaviour>("Brawnex.CopyPosition");
    RegisterComponent<CustomPhysicalMaterial, MonoBehaviour>("Brawnex.CustomPhysicalMaterial");
    RegisterComponent<FighterPreviewPosition, MonoBehaviour>("Brawnex.FighterPreviewPosition");
    RegisterComponent<LocationShapeHelper, MonoBehaviour>("Brawnex.LocationShapeHelper");
    RegisterComponent<MeshSortingLayerSelector, MonoBehaviour>("Brawnex.MeshSortingLayerSelector");
    RegisterComponent<ObjectRotation, MonoBehaviour>("Brawnex.ObjectRotation");
    // The base given here is the class it derives from, the same one whose Fields it calls first;
    // ScrollAreaRaycaster below follows the same rule.
    RegisterComponent<OnScreenArea, engine::UIBehaviour>("Brawnex.OnScreenArea");
    // It adds no fields of its own; the entry only lets its name be resolved.
    RegisterComponent<ReviveEnemiesPortraitSubstrateControl, MonoBehaviour>(
        "Brawnex.ReviveEnemiesPortraitSubstrateControl");
    RegisterComponent<ScrollAreaRaycaster, engine::UIBehaviour>("Brawnex.ScrollAreaRaycaster");
    RegisterComponent<UiCameraPerspectiveResizer, MonoBehaviour>(
        "Brawnex.UiCameraPerspectiveResizer");
}

}  // namespace Brawnex
