#pragma once
// The developer panel's menu component. It declines automatic creation at
// start-up (no instance exists unless code makes one) and asks to be made from
// its registered template.

#include "library/singletons/SelfInstancingMono.h"

namespace Brawnex::DevMenu {

class DevMenu : public Module::General::SelfInstancingMono {
public:
    bool ShouldCreateSelfInstanceAutomatically() const override { return false; }
    bool ShouldBeCreatedFromTemplate() const override { return true; }
    void OnLaunch() override { (void)IsEmptyObject(); }
};

}  // namespace Brawnex::DevMenu
