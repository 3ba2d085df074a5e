#pragma once
// The head panel over one fighter: its nickname, the health bar with its
// number, a delayed dropped-health bar and a white flash on damage, the
// knock-out timer refilling the bar while the fighter lies unconscious, and a
// row of points for a breakable weapon's hits left. Made once per fighter
// slot by the HUD's panel controller and reused from battle to battle; each
// frame it follows its fighter's head. Main thread only.

#include <vector>

#include "engine/anim/Gradient.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/screens/contracts/hud/ICharacterInfoPanelControl.h"
#include "world/items/WeaponController.h"

namespace engine {
class Camera;
}
namespace Brawnex {
class IPickableItemController;
}

namespace Brawnex::UI {

class CharacterInfoPanelControl : public engine::MonoBehaviour, public ICharacterInfoPanelControl {
public:
    bool IsFreePanel() const override { return character == nullptr; }
    void SetupTarget(Characters::ICharacterEntity& target) override;
    void RemoveTarget() override;
    engine::GameObject* PanelObject() const override { return gameObject(); }

    engine::Camera* MainCamera();
    float CurrentHealth() const;
    float MaxHealth() const;

    // Event handlers; the ones given a fighter do nothing for another fighter.
    void OnHealthChanged();
    void OnPlayerDeath(Characters::ICharacterEntity& fighter);
    void OnPlayerAlive(Characters::ICharacterEntity& fighter);
    void OnCharacterUnconsciousHandler(Characters::ICharacterEntity& fighter);
    void OnCharacterConsciousHandler(Characters::ICharacterEntity& fighter);
    void OnUpdateUnconsciousTimerVisual(Characters::ICharacterEntity& fighter,
                                        float percentProgress);
    void OnActivateItemDataContainer(IPickableItemController& item);
    void OnDeactivateItemDataContainer(IPickableItemController& item);
    void OnUpdateWeaponAttackCounterText(int counter);

    void SetBarHealth();
    void SetBarUnconscious();
    void PlayDamageEffect();
    void OnActivatePanel();
    void OnDeactivatePanel();

    Characters::ICharacterEntity* Character() const { return character; }
    int ItemHealthCount() const { return itemHealthCount; }
    int ItemHealthCountMax() const { return itemHealthCountMax; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("uiCharacterCanvas", uiCharacterCanvas);
        v("nicknameText", nicknameText);
        v("barTransform", barTransform);
        v("barImage", barImage);
        v("healthFillImage", healthFillImage);
        v("barHighlight", barHighlight);
        v("healthText", healthText);
        v("droppedHealthFillImage", droppedHealthFillImage);
        v("droppedHealthDuration", droppedHealthDuration);
        v("glareHealthText", glareHealthText);
        v("glareBarImage", glareBarImage);
        v("glareBarStartColor", glareBarStartColor);
        v("itemDataContainer", itemDataContainer);
        v("itemLivePoints", itemLivePoints);
        v("offsetHeightFactor", offsetHeightFactor);
        v("zOffset", zOffset);
        v("smoothFactor", smoothFactor);
        v("healthBarScale", healthBarScale);
        v("unconsciousBarScale", unconsciousBarScale);
        v("takeDamageBarScale", takeDamageBarScale);
        v("damageTweenDuration", damageTweenDuration);
        v("healthGradient", healthGradient);
        v("unconsciousGradient", unconsciousGradient);
        v("barHealthColor", barHealthColor);
        v("barUnconsciousColor", barUnconsciousColor);
    }

    engine::Ref<engine::Canvas> uiCharacterCanvas;
    engine::Ref<engine::Text> nicknameText;
    engine::Ref<engine::RectTransform> barTransform;
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::Image> healthFillImage;
    engine::Ref<engine::Image> barHighlight;
    engine::Ref<engine::Text> healthText;
    engine::Ref<engine::Image> droppedHealthFillImage;
    /// Seconds the delayed fill takes to catch up.
    float droppedHealthDuration = 1.0f;
    engine::Ref<engine::Text> glareHealthText;
    engine::Ref<engine::Image> glareBarImage;
    engine::Color glareBarStartColor{1.0f, 1.0f, 1.0f, 0.5f};
    engine::Ref<engine::RectTransform> itemDataContainer;
    std::vector<engine::Ref<engine::Image>> itemLivePoints;
    /// Head offset upward, as a fraction of the screen height.
    float offsetHeightFactor = 0.25f;
    /// Distance of the panel's plane from the camera (m).
    float zOffset = 1.0f;
    /// Follow speed (per second).
    float smoothFactor = 10.0f;
    engine::Vector3 healthBarScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 unconsciousBarScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 takeDamageBarScale{1.0f, 1.0f, 1.0f};
    /// Seconds of the scale and flash animations.
    float damageTweenDuration = 0.5f;
    engine::Gradient healthGradient;
    engine::Gradient unconsciousGradient;
    engine::Color barHealthColor = engine::Color::white();
    engine::Color barUnconsciousColor = engine::Color::white();

protected:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void CompleteEffects();
    void SetBarScale(const engine::Vector3& scale);
    void AnimateBarScale(const engine::Vector3& scale);
    void SetDroppedFill(float amount);
    void HideItemDataContainer();

    engine::Tween scaleTween;
    engine::Tween droppedHealthBarTween;
    engine::Sequence glareSequence;
    engine::Ref<engine::Camera> mainCamera;
    Characters::ICharacterEntity* character = nullptr;
    engine::Ref<engine::Transform> uiTarget;
    float lastHealthValue = 3.402823466e+38f;
    // A weapon that breaks is gone before its drop is heard: read as null then.
    engine::Ref<Items::WeaponController> pickedWeapon;
    int itemHealthCount = 0;
    int itemHealthCountMax = 0;

    // The subscriptions SetupTarget made, each removed from its own event.
    engine::EventHandle healthHandle_, deathHandle_, aliveHandle_, consciousHandle_,
        unconsciousHandle_, timerHandle_, pickedHandle_, dropHandle_, counterHandle_;
    engine::Ref<engine::GameObject> characterObject_;
};

}  // namespace Brawnex::UI
