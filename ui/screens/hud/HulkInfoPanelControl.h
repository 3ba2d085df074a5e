#pragma once
// The giant-power panel over one fighter: its nickname and a bar showing the
// power's time left in stepsCount equal steps, shown only while the power is
// active. Made per battle by the HUD's giant-power controller; each frame it
// follows its fighter's head. Main thread only.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/contracts/hud/IHulkInfoPanelControl.h"

namespace engine {
class Camera;
}
namespace Brawnex::Characters {
class CharacterHulkPowerSpecialAbility;
}

namespace Brawnex::UI {

class HulkInfoPanelControl : public engine::MonoBehaviour, public IHulkInfoPanelControl {
public:
    void SetupTarget(Characters::ICharacterEntity& target) override;
    engine::GameObject* PanelObject() const override { return gameObject(); }
    void Initialize();

    void OnActivateHulkInfoPanel();
    void OnDeactivateHulkInfoPanel();
    /// `progress`: 0 when the power starts, 1 when its time is over.
    void OnSetTimerValue(float progress);

    /// The bar's fill for a progress: 1 − ⌊progress / (1 / steps)⌋ / steps.
    static float BarFill(float progress, int stepsCount);

    engine::Camera* MainCamera();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("infoPanelObject", infoPanelObject);
        v("uiCharacterCanvas", uiCharacterCanvas);
        v("barImage", barImage);
        v("nicknameText", nicknameText);
        v("offsetHeightFactor", offsetHeightFactor);
        v("zOffset", zOffset);
        v("smoothFactor", smoothFactor);
        v("stepsCount", stepsCount);
    }

    engine::Ref<engine::GameObject> infoPanelObject;
    engine::Ref<engine::Canvas> uiCharacterCanvas;
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::Text> nicknameText;
    /// Head offset upward, as a fraction of the screen height.
    float offsetHeightFactor = 0.25f;
    /// Distance of the panel's plane from the camera (m).
    float zOffset = 1.0f;
    float smoothFactor = 10.0f;
    int stepsCount = 8;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void TakeHead();

    Characters::CharacterHulkPowerSpecialAbility* characterHulkPowerSpecialAbility = nullptr;
    Characters::ICharacterEntity* character = nullptr;
    engine::Ref<engine::GameObject> characterObject_;
    engine::Ref<engine::Transform> uiTarget;
    engine::Ref<engine::Camera> mainCamera;
    float stepPercent = 0.0f;
    engine::EventHandle activateHandle_, deactivateHandle_, progressHandle_;
};

}  // namespace Brawnex::UI
