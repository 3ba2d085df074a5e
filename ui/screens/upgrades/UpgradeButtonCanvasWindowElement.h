#pragma once
// The main menu's upgrade buttons as one window part: each time the menu
// begins to show, the buttons' statuses, looks and interactable flags are
// refreshed; the menu locks and unlocks them with its other parts.

#include "engine/core/Ref.h"
#include "library/containers/SerializableDictionary.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/screens/upgrades/UpgradeButtonController.h"
#include "ui/screens/upgrades/UpgradeButtonParameterType.h"

namespace Brawnex::UI {

class UpgradeButtonCanvasWindowElementController;

class UpgradeButtonCanvasWindowElement : public CanvasWindowElement {
public:
    using Controls = Module::General::SerializableDictionary<UpgradeButtonParameterType,
                                                             engine::Ref<UpgradeButtonController>>;

    void ConstructController(UpgradeButtonCanvasWindowElementController& controller) {
        upgradeButtonController = &controller;
    }
    static constexpr auto InjectMethods =
        std::tuple{&UpgradeButtonCanvasWindowElement::ConstructController};

    /// The base show, then statuses, visuals and interactable flags.
    void ShowWindowElement() override;
    void OnCanvasWindowShowBegin() override { ShowWindowElement(); }
    void OnCanvasWindowHideEnd() override { HideWindowElement(); }
    void SetUpgradeButtonsInteractableStatus(bool value);

    /// In the order every loop over the buttons visits them.
    const Controls& UpgradeButtonControls() const { return upgradeButtonControls; }

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("upgradeButtonControls", upgradeButtonControls);
    }

    Controls upgradeButtonControls;

private:
    UpgradeButtonCanvasWindowElementController* upgradeButtonController = nullptr;
};

}  // namespace Brawnex::UI
