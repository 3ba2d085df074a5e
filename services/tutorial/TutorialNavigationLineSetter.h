#pragma once
// TutorialNavigationLineSetter: in the tutorial battle, leads the player's
// fighter to the tutorial opponent (the first other fighter of kind
// TutorialNotWalkingAI, found at Start) with a navigation line drawn every
// frame from the player's main body to the opponent's plus
// enemyTargetPositionOffset. Once that opponent is knocked out the line is
// hidden for good, even if it wakes up. Without such an opponent the setter
// logs an error and the line stays hidden. Main thread only.

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "fighters/contracts/Fwd.h"
#include "services/tutorial/NavigationLineFromTo.h"

namespace Brawnex {

class IBattleService;

class TutorialNavigationLineSetter : public engine::MonoBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("navigationLine", navigationLine);
        v("enemyTargetPositionOffset", enemyTargetPositionOffset);
    }

    /// The line is active and shown.
    void Construct(IBattleService& battleService);

    bool IsActive() const { return isActive; }

    engine::Ref<NavigationLineFromTo> navigationLine;
    engine::Vector3 enemyTargetPositionOffset;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Stops drawing and hides the line for the rest of the setter's life.
    void Deactivate();

    IBattleService* battleService = nullptr;
    engine::Ref<Characters::ICharacterEntity> enemy;
    /// The opponent's own consciousness component, subscribed at Start.
    Characters::ICharacterConsciousEffectComponent* enemyConscious = nullptr;
    engine::EventHandle unconsciousHandle;
    bool isActive = false;
};

}  // namespace Brawnex
