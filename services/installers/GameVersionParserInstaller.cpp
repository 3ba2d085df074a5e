/*
 * Maps IGameVersionStoreParser to one eagerly built SiteRegularExpGameVersionParser; the concrete
 * type is not bound, so callers must request the interface.
 */
#include "services/installers/GameVersionParserInstaller.h"

#include "engine/di/BindingBuilder.h"
#include "services/version/SiteRegularExpGameVersionParser.h"

namespace Brawnex::Services {

void GameVersionParserInstaller::InstallBindings() {
    Container()
        .Bind<IGameVersionStoreParser>()
        .To<SiteRegularExpGameVersionParser>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Brawnex::Services
