#include "ui/UiTypes.h"

#include "engine/scene/RegisterComponent.h"
#include "ui/screens/SortingButton.h"
#include "ui/screens/WeaponStockSortingButton.h"

namespace Brawnex::UI {

void RegisterUiTypes() {
    engine::RegisterComponent<SortingButton, engine::MonoBehaviour>("Brawnex.UI.SortingButton");
    engine::RegisterComponent<WeaponStockSortingButton, SortingButton>(
        "Brawnex.UI.WeaponStockSortingButton");
}

}  // namespace Brawnex::UI
