#include "devtools/DevToolsTypes.h"

#include "devtools/DevMenu.h"
#include "library/singletons/RegisterSelfInstancing.h"

namespace Brawnex::DevMenu {

void RegisterDevToolsTypes() {
    Module::General::RegisterSelfInstancing<DevMenu, Module::General::SelfInstancingMono>(
        "Brawnex.DevMenu.DevMenu");
}

}  // namespace Brawnex::DevMenu
