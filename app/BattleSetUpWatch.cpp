/*
 * Follows one scene's battle service through two event subscriptions, made in the constructor and
 * removed in the destructor. The service is held weakly, so the watch never prolongs its life.
 */
#include "app/BattleSetUpWatch.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/reflect/EnumNames.h"
#include "services/battle/IBattleContext.h"
#include "engine/di/SceneContext.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::App {

BattleSetUpWatch::BattleSetUpWatch(std::string_view sceneName) {
    engine::SceneContext* context = engine::SceneContext::FindByName(sceneName);
    if (!context || !context->Container()) return;
    std::shared_ptr<IBattleService> battle = context->Container()->TryResolve<IBattleService>();
    if (!battle) return;
    battle_ = battle;
    // The handler captures this, so the subscription must not outlive the watch.
    handle_ = battle->OnBattlePrepareFailed().Subscribe([this](const std::string& reason) {
        // Later failures do not overwrite the first reason.
        if (reason_.empty()) reason_ = reason;
    });
    prepareHandle_ = battle->OnBattlePrepare().Subscribe([](IBattleContext& context) {
        std::printf("brawler: battle begun in %s with %d fighters in frame %d\n",
                    std::string(engine::EnumName(context.LocationType())).c_str(),
                    context.PlayersCount(), engine::Time::frameCount());
    });
}

BattleSetUpWatch::~BattleSetUpWatch() {
    // The lock also fails when the constructor returned early, so handles that were never assigned
    // are not used.
    if (auto battle = battle_.lock()) {
        battle->OnBattlePrepareFailed().Unsubscribe(handle_);
        battle->OnBattlePrepare().Unsubscribe(prepareHandle_);
    }
}

}  // namespace Brawnex::App
