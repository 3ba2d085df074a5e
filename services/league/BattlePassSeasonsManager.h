#pragma once
// The battle-pass seasons, oldest first; the newest is the active one. A
// settings asset (settings/BattlePassSeasonsManager.json) that binds its
// database into the container for the league screens.

#include <memory>
#include <vector>

#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/scene/AssetRefCodec.h"
#include "services/league/BattlePassSettings.h"

namespace Brawnex::League {

class BattlePassSeasonsManager : public engine::ScriptableObjectInstaller {
public:
    class BattlePassSeasonsDatabase {
    public:
        const std::vector<engine::AssetRef<BattlePassSettings>>& AllBattlePasses() const {
            return allBattlePasses;
        }
        /// The newest season; null (logged) when there is none.
        BattlePassSettings* ActiveBattlePass() const;
        /// The position of the active season (its first occurrence); 0 (logged)
        /// when there is none.
        int ActiveBattlePassIndex() const;
        /// The season before the active one; null when there are fewer than two.
        BattlePassSettings* LastBattlePass() const;

        template <class V>
        void Fields(V& v) {
            v("allBattlePasses", allBattlePasses);
        }

        std::vector<engine::AssetRef<BattlePassSettings>> allBattlePasses;
    };

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("battlePassSeasons", battlePassSeasons);
    }

    BattlePassSeasonsDatabase battlePassSeasons;
};

}  // namespace Brawnex::League
