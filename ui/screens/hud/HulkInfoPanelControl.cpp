/*
 * Runs the panel that counts down a fighter's giant power. SetupTarget stores the fighter, finds
 * its head, subscribes to the ability's three events and leaves the panel hidden. From then on the
 * activate, deactivate and progress events show, hide and drain it, while LateUpdate moves the
 * canvas after the head. OnDestroy drops the subscriptions.
 */
#include "ui/screens/hud/HulkInfoPanelControl.h"

#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/IDataHoldable.h"
#include "fighters/abilities/CharacterHulkPowerSpecialAbility.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterNicknameComponent.h"
#include "fighters/contracts/components/ICharacterSpecialAbilitiesComponent.h"
#include "ui/screens/hud/HudFollow.h"

namespace Brawnex::UI {

// The bar drains in whole steps, since the cast cuts off the unfinished one. With 4 steps,
// progress 0.6 gives 0.6 / 0.25 = 2.4, so 2 steps are gone and the fill is 0.5. A step count of
// zero or less gives an empty bar and avoids the division.
float HulkInfoPanelControl::BarFill(float progress, int stepsCount) {
    if (stepsCount <= 0) return 0.0f;
    const float stepPercent = 1.0f / static_cast<float>(stepsCount);
    const int steps = static_cast<int>(progress / stepPercent);
    return 1.0f - static_cast<float>(steps) / static_cast<float>(stepsCount);
}

void HulkInfoPanelControl::SetupTarget(Characters::ICharacterEntity& target) {
    character = &target;
    characterObject_ = target.RootObject();
    TakeHead();
    Initialize();
    OnDeactivateHulkInfoPanel();
}

void HulkInfoPanelControl::TakeHead() {
    uiTarget = nullptr;
    if (!character || !characterObject_) return;
    // The cast is to a reference, so a fighter that does not implement this data holder throws
    // std::bad_cast rather than giving null.
    auto& holder =
        dynamic_cast<Characters::IDataHoldable<Characters::CharacterPhysicalData>&>(*character);
    if (engine::Rigidbody* head = holder.Data().CharacterHead()) uiTarget = head->transform();
}

void HulkInfoPanelControl::Initialize() {
    if (!character) {
        engine::Debug::LogError("Not found character target for UI. Abort!");
        return;
    }
    if (auto* nickname = character->CharacterNicknameComponent())
        if (nicknameText) nicknameText->SetText(nickname->Nickname());
    if (barImage) barImage->SetFillAmount(0.0f);
    stepPercent = stepsCount > 0 ? 1.0f / static_cast<float>(stepsCount) : 0.0f;
    auto* abilities = character->CharacterSpecialAbilitiesComponent();
    characterHulkPowerSpecialAbility =
        abilities ? abilities->GetSpecialAbility<Characters::CharacterHulkPowerSpecialAbility>()
                  : nullptr;
    // A fighter without this ability gets no subscriptions, so no event shows its panel after
    // SetupTarget has hidden it.
    if (!characterHulkPowerSpecialAbility) return;
    activateHandle_ = characterHulkPowerSpecialAbility->OnActivate().Subscribe(
        [this] { OnActivateHulkInfoPanel(); });
    deactivateHandle_ = characterHulkPowerSpecialAbility->OnDeactivate().Subscribe(
        [this] { OnDeactivateHulkInfoPanel(); });
    progressHandle_ = characterHulkPowerSpecialAbility->OnEffectTimeProgressChanged().Subscribe(
        [this](float progress) { OnSetTimerValue(progress); });
}

void HulkInfoPanelControl::OnActivateHulkInfoPanel() {
    if (infoPanelObject) infoPanelObject->SetActive(true);
    // Progress 0 means no steps used, so each activation starts from a full bar, replacing the
    // empty fill from Initialize or what the last run left.
    OnSetTimerValue(0.0f);
}

void HulkInfoPanelControl::OnDeactivateHulkInfoPanel() {
    if (infoPanelObject) infoPanelObject->SetActive(false);
}

void HulkInfoPanelControl::OnSetTimerValue(float progress) {
    if (barImage) barImage->SetFillAmount(BarFill(progress, stepsCount));
}

engine::Camera* HulkInfoPanelControl::MainCamera() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    return mainCamera.get();
}

void HulkInfoPanelControl::LateUpdate() {
    if (!character || !characterObject_) return;
    // When the head is missing, this frame is spent looking it up again, and following resumes on
    // a later frame if it was found.
    if (!uiTarget) {
        engine::Debug::LogError("Not found TargetTransform!");
        TakeHead();
        return;
    }
    engine::Camera* camera = MainCamera();
    if (!camera || !uiCharacterCanvas) return;
    FollowHead(*uiCharacterCanvas->transform(), *camera, uiTarget->position(), offsetHeightFactor,
               zOffset, smoothFactor);
}

// The handlers capture this panel, so they must be removed before it goes, or the ability would
// call into a destroyed object.
void HulkInfoPanelControl::OnDestroy() {
    // The ability lives as long as its fighter's object.
    if (!characterHulkPowerSpecialAbility || !characterObject_) return;
    characterHulkPowerSpecialAbility->OnActivate().Unsubscribe(activateHandle_);
    characterHulkPowerSpecialAbility->OnDeactivate().Unsubscribe(deactivateHandle_);
    characterHulkPowerSpecialAbility->OnEffectTimeProgressChanged().Unsubscribe(progressHandle_);
}

}  // namespace Brawnex::UI
