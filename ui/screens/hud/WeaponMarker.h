#pragma once
// A marker at the screen's edge pointing at an arena weapon that lies within
// MAX_DISTANCE of the player's fighter and off screen; hidden while someone
// holds the weapon. Made per battle by the HUD's weapon-marker controller.
// Main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/contracts/hud/IWeaponMarker.h"

namespace Brawnex {
class IBattleService;
}

namespace Brawnex::UI {

class ICanvasService;

class WeaponMarker : public engine::MonoBehaviour, public IWeaponMarker {
public:
    /// Farthest distance from the player's fighter at which the marker shows (m).
    static constexpr float MAX_DISTANCE = 15.0f;

    void Construct(ICanvasService& canvasService, IBattleService& battleService);

    void SetupTarget(ICharacterWeapon& target) override;
    ICharacterWeapon* Target() const { return target.get(); }
    void DestroyMarker() override;

    void ComputePosition();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("uiCharacterCanvas", uiCharacterCanvas);
        v("offsetPercents", offsetPercents);
        v("visualRoot", visualRoot);
        v("rotatableBubbleRectTransform", rotatableBubbleRectTransform);
    }

    engine::Ref<engine::Canvas> uiCharacterCanvas;
    float offsetPercents = 0.9f;
    engine::Ref<engine::GameObject> visualRoot;
    engine::Ref<engine::RectTransform> rotatableBubbleRectTransform;

protected:
    void LateUpdate() override;

private:
    engine::Ref<ICharacterWeapon> target;
    IBattleService* battleService = nullptr;
    engine::Ref<engine::Transform> uiTarget;
    ICanvasService* canvasService = nullptr;
};

}  // namespace Brawnex::UI
