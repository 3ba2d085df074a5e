#pragma once
// The battle HUD's templates, carried by the fighter settings asset
// (GameSettingsInstaller) and bound from its instance: the head panel, the
// giant-power panel, the enemy and weapon markers, and the enemies-alive
// avatar with its death flight. The HUD's element controllers make their
// widgets from them.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/RefCodec.h"
#include "engine/tween/Ease.h"

namespace Brawnex::Characters {

struct GameplayRuntimeUiElements {
    struct FighterIndicatorData {
        /// The avatar template (an EnemiesAliveIndicator).
        engine::Ref<engine::GameObject> indicator;
        /// Seconds of each half of the flight, to the centre and back.
        float deathFlyDuration = 0.35f;
        /// Seconds spent at the centre; the dead look shows halfway.
        float deathFlyStopAtCenterDuration = 0.6f;
        engine::Ease deathFlyTweenCurve = engine::Ease::OutQuad;

        engine::GameObject* Indicator() const { return indicator.get(); }
        float DeathFlyDuration() const { return deathFlyDuration; }
        float DeathFlyStopAtCenterDuration() const { return deathFlyStopAtCenterDuration; }
        engine::Ease DeathFlyTweenCurve() const { return deathFlyTweenCurve; }

        template <class V>
        void Fields(V& v) {
            v("indicator", indicator);
            v("deathFlyDuration", deathFlyDuration);
            v("deathFlyStopAtCenterDuration", deathFlyStopAtCenterDuration);
            v("deathFlyTweenCurve", deathFlyTweenCurve);
        }
    };

    engine::Ref<engine::GameObject> characterInfoPanelTemplate;
    engine::Ref<engine::GameObject> hulkInfoPanelTemplate;
    engine::Ref<engine::GameObject> enemyMarkerTemplate;
    engine::Ref<engine::GameObject> weaponMarkerTemplate;
    FighterIndicatorData fighterIndicatorData;

    template <class V>
    void Fields(V& v) {
        v("characterInfoPanelTemplate", characterInfoPanelTemplate);
        v("hulkInfoPanelTemplate", hulkInfoPanelTemplate);
        v("enemyMarkerTemplate", enemyMarkerTemplate);
        v("weaponMarkerTemplate", weaponMarkerTemplate);
        v("fighterIndicatorData", fighterIndicatorData);
    }
};

}  // namespace Brawnex::Characters
