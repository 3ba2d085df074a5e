/*
 * Picks seasons purely by their place in the list: the last entry is the active one and the entry
 * before it the previous one, so reordering the list changes which season runs. The installer
 * binds the database these lookups belong to.
 */
#include "services/league/BattlePassSeasonsManager.h"

#include "engine/di/BindingBuilder.h"
#include "engine/log/Debug.h"

namespace Brawnex::League {

namespace {
void LogNoSeasons() {
    engine::Debug::LogError("Battle pass seasons list is empty; check BattlePassSeasonsManager!");
}
}  // namespace

BattlePassSettings* BattlePassSeasonsManager::BattlePassSeasonsDatabase::ActiveBattlePass() const {
    if (allBattlePasses.empty()) {
        LogNoSeasons();
        return nullptr;
    }
    return allBattlePasses.back().get();
}

int BattlePassSeasonsManager::BattlePassSeasonsDatabase::ActiveBattlePassIndex() const {
    if (allBattlePasses.empty()) {
        LogNoSeasons();
        return 0;
    }
    const BattlePassSettings* active = allBattlePasses.back().get();
    // Finds the first match by pointer, so a season listed twice gives its earlier place: for A,
    // B, A the active season is A and the index 0, not 2.
    for (size_t i = 0; i < allBattlePasses.size(); ++i)
        if (allBattlePasses[i].get() == active) return static_cast<int>(i);
    return static_cast<int>(allBattlePasses.size()) - 1;
}

BattlePassSettings* BattlePassSeasonsManager::BattlePassSeasonsDatabase::LastBattlePass() const {
    // A single season is the active one and has no predecessor; unlike the other lookups, this one
    // logs nothing.
    if (allBattlePasses.size() < 2) return nullptr;
    return allBattlePasses[allBattlePasses.size() - 2].get();
}

void BattlePassSeasonsManager::InstallBindings() {
    Container().Bind<BattlePassSeasonsDatabase>().FromInstance(battlePassSeasons).AsSingle();
}

}  // namespace Brawnex::League
