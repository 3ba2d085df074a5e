#pragma once
// The weapon stock screen's sorting tab. Its two fields are set in the scene;
// no code reads them.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/screens/SortingButton.h"

namespace Brawnex::UI {

class WeaponStockSortingButton : public SortingButton {
public:
    /// The base behaviour, then the active flag is set when it is still clear.
    void OnSortingButton() override {
        SortingButton::OnSortingButton();
        if (!isTypeSorting) isTypeSorting = true;
    }

    template <class V>
    void Fields(V& v) {
        SortingButton::Fields(v);
        v("weaponProductCanvasWindowElement", weaponProductCanvasWindowElement);
        v("weaponGroup", weaponGroup);
    }

    engine::Ref<engine::GameObject> weaponProductCanvasWindowElement;
    std::string weaponGroup;
};

}  // namespace Brawnex::UI
