/*
 * Looks up the injector registered for a behaviour's class and runs it on that behaviour.
 */
#include "devtools/panel/DevMenuBehaviour.h"

#include "devtools/panel/RegisterDevMenuBehaviour.h"

namespace Orvello::DevPanel {

DevMenuBehaviourInjectors& DevMenuBehaviourInjectors::Instance() {
    static DevMenuBehaviourInjectors instance;
    return instance;
}

void DevMenuBehaviourInjectors::Inject(engine::DiContainer& container,
                                       DevMenuBehaviour& behaviour) const {
    // Keyed by the concrete class; a behaviour without an injector is silently left alone.
    const auto it = injectors_.find(typeid(behaviour));
    if (it != injectors_.end()) it->second(container, behaviour);
}

}  // namespace Orvello::DevPanel
