/*
 * Binds one eagerly created CurrencyService, so both its interfaces and its own type lead to the
 * same object.
 */
#include "services/installers/CurrencyServiceInstaller.h"

#include "engine/di/BindingBuilder.h"
#include "services/economy/CurrencyService.h"

namespace Brawnex::Services {

void CurrencyServiceInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<Currency::CurrencyService>().AsSingle().NonLazy();
}

}  // namespace Brawnex::Services
