/*
 * Binds the fighters' name service, taking its preference manager from one of two sources. With a
 * scene reference the service is built at once; without one, a factory builds it when the
 * container asks.
 */
#include "services/installers/NicknameDatabaseServiceInstaller.h"

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/log/Debug.h"
#include "services/nicknames/NicknameDatabaseService.h"

namespace Brawnex::Services {

void NicknameDatabaseServiceInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    // Logged without returning: the service is still bound, so objects that depend on it can be
    // resolved.
    if (!nicknamesDatabase)
        engine::Debug::LogError(
            "NicknameDatabaseServiceInstaller has no name list; computer fighters get no names");
    std::shared_ptr<engine::TextAsset> database = nicknamesDatabase.shared();
    if (PreferenceManager* prefs = preferenceManager.get()) {
        c.BindInterfacesAndSelfTo<Nicknames::NicknameDatabaseService>()
            .FromInstance(std::make_shared<Nicknames::NicknameDatabaseService>(database, *prefs))
            .AsSingle()
            .NonLazy();
        return;
    }
    engine::Debug::LogError(
        "NicknameDatabaseServiceInstaller has no preference manager; the scene's is used");
    // Resolving IPreferenceManager inside the factory avoids relying on its installer having
    // already run. The name list is captured by value, because the factory outlives this method.
    c.BindInterfacesAndSelfTo<Nicknames::NicknameDatabaseService>()
        .FromMethod([database](engine::DiContainer& container) {
            return std::make_shared<Nicknames::NicknameDatabaseService>(
                database, *container.Resolve<IPreferenceManager>());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Brawnex::Services
