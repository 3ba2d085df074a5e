#pragma once
// One season's battle pass: its stages in order, each a nested Stage settings
// asset (usually a LeagueReward). A settings-asset installer used as a
// container; it binds nothing itself.

#include <memory>

#include "engine/di/ScriptableObjectInstaller.h"
#include "library/containers/ScriptableList.h"
#include "services/league/Stage.h"

namespace Brawnex::League {

class BattlePassSettings : public engine::ScriptableObjectInstaller {
public:
    using StageList = Module::General::ScriptableList<std::shared_ptr<Stage>>;

    const StageList& Stages() const { return stages; }

    void InstallBindings() override {}

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("stages", stages);
    }

    StageList stages;
};

}  // namespace Brawnex::League
