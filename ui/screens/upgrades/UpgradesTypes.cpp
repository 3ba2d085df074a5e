/*
 * Makes the upgrade screen's classes known to the engine under their full string names. One
 * function registers the buttons' data record, the window element with its controller, the two
 * buttons and the ring. It ends with the accessors through which an animation reads and writes the
 * ring's progress.
 */
#include "ui/screens/upgrades/UpgradesTypes.h"

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/GameObject.h"
#include "engine/di/SceneInjectors.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RefCodec.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/economy/ICurrencyService.h"
#include "services/save/IPreferenceManager.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/framework/CanvasElementControllerFactory.h"
#include "ui/screens/upgrades/UpgradeButtonCanvasWindowElement.h"
#include "ui/screens/upgrades/UpgradeButtonCanvasWindowElementController.h"
#include "ui/screens/upgrades/UpgradeButtonControllerHealth.h"
#include "ui/screens/upgrades/UpgradeButtonControllerPower.h"
#include "ui/screens/upgrades/UpgradeButtonRingController.h"

namespace Brawnex::UI {

void RegisterUpgradesTypes() {
    using engine::RegisterInjectableComponent;
    engine::RegisterRecord<UpgradeButtonCanvasWindowElementController::UpgradeButtonsData>(
        "Brawnex.UI.UpgradeButtonCanvasWindowElementController+UpgradeButtonsData");
    CanvasElementControllerFactory::Register<UpgradeButtonCanvasWindowElementController,
                                             CanvasWindowElementController>(
        "Brawnex.UI.UpgradeButtonCanvasWindowElementController");
    RegisterInjectableComponent<UpgradeButtonCanvasWindowElement, CanvasWindowElement>(
        "Brawnex.UI.UpgradeButtonCanvasWindowElement");
    // Both buttons name MonoBehaviour as their base, although they derive from it through
    // UpgradeButtonController, which is abstract and gets no registration here. Their field list
    // is the one inherited from that class.
    RegisterInjectableComponent<UpgradeButtonControllerHealth, engine::MonoBehaviour>(
        "Brawnex.UI.UpgradeButtonControllerHealth");
    RegisterInjectableComponent<UpgradeButtonControllerPower, engine::MonoBehaviour>(
        "Brawnex.UI.UpgradeButtonControllerPower");
    // Registered without injection, as the ring declares no InjectMethods.
    engine::RegisterComponent<UpgradeButtonRingController, engine::MonoBehaviour>(
        "Brawnex.UI.UpgradeButtonRingController");
    engine::AnimatedProperty::Register(
        "UpgradeButtonRingController.ringProgress", "",
        [](engine::GameObject& go, int, engine::AnimatedPropertyAccess& a) {
            const engine::Ref<UpgradeButtonRingController> ring(
                go.GetComponent<UpgradeButtonRingController>());
            // An object without the ring component reports false and leaves both accessors unset.
            if (!ring) return false;
            // The accessors hold their own copy of the ref and test it at each call: with the ring
            // gone, reading gives 0 and writing does nothing.
            a.get = [ring] { return ring ? ring->ringProgress : 0.0f; };
            a.set = [ring](float v) {
                if (UpgradeButtonRingController* r = ring.get()) r->ringProgress = v;
            };
            return true;
        });
}

}  // namespace Brawnex::UI
