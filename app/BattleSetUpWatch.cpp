#include "app/BattleSetUpWatch.h"

#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::App {

BattleSetUpWatch::BattleSetUpWatch(std::string_view sceneName) {
    engine::SceneContext* context = engine::SceneContext::FindByName(sceneName);
    if (!context || !context->Container()) return;
    std::shared_ptr<IBattleService> battle = context->Container()->TryResolve<IBattleService>();
    if (!battle) return;
    battle_ = battle;
    handle_ = battle->OnBattlePrepareFailed().Subscribe([this](const std::string& reason) {
        if (reason_.empty()) reason_ = reason;
    });
}

BattleSetUpWatch::~BattleSetUpWatch() {
    if (auto battle = battle_.lock()) battle->OnBattlePrepareFailed().Unsubscribe(handle_);
}

}  // namespace Brawnex::App
