#pragma once
// The battle options settings asset: binds its `BattleOptions` record (the
// tutorial switch and fighter count, the HUD's maximum of fighters, the
// default fight style and stage count) into the scene container.

#include "engine/di/ScriptableObjectInstaller.h"
#include "services/battle/FightStyleType.h"

namespace Brawnex {

class BattleDataInstaller : public engine::ScriptableObjectInstaller {
public:
    struct BattleOptions {
        bool isTutorialMatchActive = false;
        int tutorialMaxPlayersCount = 4;
        int maxPlayersCount = 6;
        FightStyleType defaultFightStyleType = FightStyleType::TailGrabStyle;
        int defaultStagesCount = 1;

        bool IsTutorialMatchActive() const { return isTutorialMatchActive; }
        int TutorialPlayersCount() const { return tutorialMaxPlayersCount; }
        int MaxPlayersCount() const { return maxPlayersCount; }
        FightStyleType DefaultFightStyleType() const { return defaultFightStyleType; }
        int DefaultStagesCount() const { return defaultStagesCount; }

        template <class V>
        void Fields(V& v) {
            v("isTutorialMatchActive", isTutorialMatchActive);
            v("tutorialMaxPlayersCount", tutorialMaxPlayersCount);
            v("maxPlayersCount", maxPlayersCount);
            v("defaultFightStyleType", defaultFightStyleType);
            v("defaultStagesCount", defaultStagesCount);
        }
    };

    BattleOptions battleOptions;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("battleOptions", battleOptions);
    }
};

}  // namespace Brawnex
