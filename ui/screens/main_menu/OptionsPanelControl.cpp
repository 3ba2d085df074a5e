/*
 * Slides the panel by interpolating between two positions with a progress from 0 to 1, turning the
 * gear alongside. ChangePanelPosition only flips the target and starts the slide; SlideStep, run
 * from Update, does the moving and stops at 1. isOpened names the target, not the arrival, so it
 * is already true while the panel is still opening.
 */
#include "ui/screens/main_menu/OptionsPanelControl.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Brawnex::UI {

void OptionsPanelControl::Construct(engine::Optional<UiSoundManager> sounds) {
    uiSoundsManager = sounds.Get().get();
    Initialize();
}

void OptionsPanelControl::Initialize() {
    if (engine::Transform* mask = maskTransform.get()) mask->SetPosition(OpenPosition());
}

engine::Vector3 OptionsPanelControl::OpenPosition() const {
    if (engine::Transform* open = openAndroidPosition.get()) return open->position();
    return transform()->position();
}

engine::Vector3 OptionsPanelControl::ClosePosition() const {
    if (engine::Transform* close = closePosition.get()) return close->position();
    return transform()->position();
}

void OptionsPanelControl::Place(const engine::Vector3& position, float gearAngle) {
    if (engine::Transform* panel = slidingPanelTransform.get()) panel->SetPosition(position);
    if (engine::RectTransform* gear = gearImageTransform.get())
        gear->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, gearAngle));
}

void OptionsPanelControl::ChangePanelPosition() {
    // Mirroring the progress keeps the panel in place when a slide is reversed: opening at 0.3
    // becomes closing at 0.7, which is the same spot and gear angle. At rest the progress is 0 and
    // must stay so, since 1 - 0 would finish the new slide in its first step.
    if (slidingDuration != 0) slidingDuration = 1 - slidingDuration;
    isInSlidingProcess = true;
    isOpened = !isOpened;
    if (uiSoundsManager) uiSoundsManager->PlaySound(Audio::SoundType::BaseButtonSound, false);
}

void OptionsPanelControl::SlideStep(float dt) {
    if (!isInSlidingProcess) return;
    // The clamp makes a long frame land on the end: 0.9 with speed 2 and dt 0.1 would give 1.1 and
    // is taken as 1.
    slidingDuration = std::clamp(slidingDuration + panelSlidingSpeed * dt, 0.0f, 1.0f);
    const float t = slidingDuration;
    if (isOpened)
        Place(engine::Vector3::Lerp(ClosePosition(), OpenPosition(), t), rotationAngle * t);
    else
        Place(engine::Vector3::Lerp(OpenPosition(), ClosePosition(), t), rotationAngle * (1 - t));
    // Checked after Place, so the panel stands exactly at its target before the progress goes back
    // to 0.
    if (slidingDuration >= 1) StopSliding();
}

void OptionsPanelControl::SetOpened() {
    isOpened = true;
    Place(OpenPosition(), rotationAngle);
}

void OptionsPanelControl::SetClosed() {
    isOpened = false;
    Place(ClosePosition(), 0);
}

void OptionsPanelControl::StopSliding() {
    slidingDuration = 0;
    isInSlidingProcess = false;
}

void OptionsPanelControl::ReturnPanelStatusToStart() {
    // Without the stop, the next Update would carry on the slide and move the panel off its closed
    // position.
    StopSliding();
    SetClosed();
}

void OptionsPanelControl::Update() {
    SlideStep(engine::Time::deltaTime());
    CheckClickArea();
}

void OptionsPanelControl::CheckClickArea() {
    // An outside press during the opening slide counts as well and turns the panel back from where
    // it is.
    if (!isCkickable || !isOpened || !engine::Input::GetMouseButtonDown(0)) return;
    engine::RectTransform* area = optionsPanelTransform.get();
    if (!area) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    engine::Canvas* canvas = area->gameObject()->GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->rootCanvas()->worldCamera() : nullptr;
    // A press on the panel (the gear included) is the panel's own.
    if (!engine::RectTransformUtility::RectangleContainsScreenPoint(area, {pointer.x, pointer.y},
                                                                     camera))
        ChangePanelPosition();
}

}  // namespace Brawnex::UI
