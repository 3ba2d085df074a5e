#pragma once
// A marker at the screen's edge pointing at an enemy that is within
// MAX_DISTANCE of the player's fighter and off screen; hidden otherwise, and
// gone once the enemy dies. Made per battle by the HUD's marker controller.
// Main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "ui/screens/contracts/hud/ICharacterEnemyMarker.h"

namespace Brawnex {
class IBattleService;
}

namespace Brawnex::UI {

class ICanvasService;

class CharacterEnemyMarker : public engine::MonoBehaviour, public ICharacterEnemyMarker {
public:
    /// Farthest distance from the player's fighter at which the marker shows (m).
    static constexpr float MAX_DISTANCE = 15.0f;

    void Construct(ICanvasService& canvasService, IBattleService& battleService);

    void SetupTarget(Characters::ICharacterEntity& target) override;
    Characters::ICharacterEntity* Target() const override { return target; }
    void DestroyMarker() override;
    engine::GameObject* MarkerObject() const override { return gameObject(); }
    bool IsAlive() const;

    /// Shows, places and turns the marker for this frame.
    void ComputePosition();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("uiCharacterCanvas", uiCharacterCanvas);
        v("offsetPercents", offsetPercents);
    }

    engine::Ref<engine::Canvas> uiCharacterCanvas;
    /// Size of the inset rectangle, as a fraction of the screen rectangle.
    float offsetPercents = 0.9f;

protected:
    void LateUpdate() override;

private:
    Characters::ICharacterEntity* target = nullptr;
    engine::Ref<engine::GameObject> targetObject_;
    IBattleService* battleService = nullptr;
    Characters::ICharacterLiveComponent* targetLiveComponent = nullptr;
    engine::Ref<engine::Transform> uiTarget;
    ICanvasService* canvasService = nullptr;
};

}  // namespace Brawnex::UI
