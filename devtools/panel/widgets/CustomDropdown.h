#pragma once
// The panel's dropdown control: the engine dropdown whose click blocker sorts
// just above the panel (settings' sorting order + 1), and whose option toggles
// report their changes to the dropdown widget (the template's wiring).

#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

namespace Orvello::DevPanel {

class DropdownWidget;

class CustomDropdown : public engine::Dropdown {
public:
    template <class V>
    void Fields(V& v) {
        Dropdown::Fields(v);
        v("toggleReceiver", toggleReceiver_);
    }

protected:
    engine::GameObject* CreateBlocker(engine::Canvas& rootCanvas) override;
    engine::DropdownItem* CreateItem(engine::DropdownItem& itemTemplate) override;

private:
    engine::Ref<DropdownWidget> toggleReceiver_;
};

}  // namespace Orvello::DevPanel
