/*
 * Plays one damage number as a tween sequence while its root follows the victim's head.
 * PlayDamageTextAnimation picks the head, text and material, then PlayJumpAnimation builds the
 * sequence, whose handle also serves as the busy flag behind IsActive. Two motions combine:
 * LateUpdate moves this object's own transform, and the sequence moves messageTransform in local
 * space. Initialize must come first, since playing does nothing without the parameters.
 */
#include "ui/screens/hud/TextMessageIndicatorController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/IDataHoldable.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "library/extensions/TextConvert.h"
#include "ui/screens/contracts/TextMessageIndicatorParameters.h"
#include "ui/screens/hud/HudFollow.h"

namespace Brawnex::UI {

namespace {

float ScreenHeight() {
    return static_cast<float>(engine::Screen::height());
}

}  // namespace

void TextMessageIndicatorController::Initialize(engine::Canvas* canvas, engine::Camera* camera,
                                                const TextMessageIndicatorParameters* parameters) {
    messageCanvas = canvas;
    mainCamera = camera;
    textMessageIndicatorParameters = parameters;
    messageIndicatorTransform = GetComponent<engine::RectTransform>();
    if (messageText) messageText->gameObject()->SetActive(false);
}

// This and the three methods below read the parameters unchecked, so callers test the pointer
// first. The sideways offset is a share of the screen's height too, which keeps the slant of a
// stack the same at any aspect ratio.
float TextMessageIndicatorController::OffsetWight() const {
    return textMessageIndicatorParameters->OffsetPercentWight() * ScreenHeight();
}
float TextMessageIndicatorController::OffsetHeight() const {
    return textMessageIndicatorParameters->OffsetPercentHeight() * ScreenHeight();
}
float TextMessageIndicatorController::FlyUpHeight() const {
    return textMessageIndicatorParameters->FlyUpScreenPercentHeightQueue() * ScreenHeight();
}
float TextMessageIndicatorController::FlyDownHeight() const {
    return textMessageIndicatorParameters->FlyDownScreenPercentHeightQueue() * ScreenHeight();
}

// The reference cast throws std::bad_cast for a target without the interface, before the text is
// touched. A target with no head still plays its number, but LateUpdate then leaves the root where
// it was.
void TextMessageIndicatorController::PlayDamageTextAnimation(float gottenDamage, int queueIndex,
                                                             bool isPlayerTarget,
                                                             Characters::ICharacterEntity& target) {
    if (!textMessageIndicatorParameters || !messageText) return;
    // A target without physical data cannot show a number.
    auto& holder =
        dynamic_cast<Characters::IDataHoldable<Characters::CharacterPhysicalData>&>(target);
    engine::Rigidbody* head = holder.Data().CharacterHead();
    indicatorTarget = head ? head->transform() : nullptr;
    messageText->gameObject()->SetActive(true);
    messageText->SetText(Module::General::FloatToText(gottenDamage));
    const auto& material = isPlayerTarget
                               ? textMessageIndicatorParameters->GetPlayerDamageMaterial()
                               : textMessageIndicatorParameters->StandartMessageMaterial();
    messageText->SetFontSharedMaterial(material);
    PlayJumpAnimation(queueIndex);
}

// Both end points are measured from the start, not from each other. With offsets of 20 and 40
// pixels, a rise of 100 and a fall of 50, index 2 starts at (40, 80), rises to (40, 180) and ends
// at (40, 30).
void TextMessageIndicatorController::PlayJumpAnimation(int queueIndex) {
    if (!messageTransform || !textMessageIndicatorParameters) return;
    const TextMessageIndicatorParameters& p = *textMessageIndicatorParameters;
    const float k = static_cast<float>(queueIndex);
    const engine::Vector3 start{k * OffsetWight(), k * OffsetHeight(), 0.0f};
    messageTransform->transform()->SetLocalPosition(start);
    // A number replayed before it has finished must drop its old sequence, or two would move the
    // same transform.
    numberIndicatorSequence.Kill();
    numberIndicatorSequence = engine::Tween::Sequence();
    // Appended steps run one after another, so the length is three times FlyUpDuration plus
    // IdleDuration and FlyDownDuration; the fade-out is timed by FlyUpDuration as well.
    numberIndicatorSequence
        .Append(engine::Tweens::DOLocalMove(messageTransform->transform(),
                                            start + engine::Vector3{0.0f, FlyUpHeight(), 0.0f},
                                            p.FlyUpDuration()))
        .Append(
            engine::Tweens::DOColor(messageText.get(), engine::Color::white(), p.FlyUpDuration()))
        .AppendInterval(p.IdleDuration())
        .Append(engine::Tweens::DOLocalMove(messageTransform->transform(),
                                            start - engine::Vector3{0.0f, FlyDownHeight(), 0.0f},
                                            p.FlyDownDuration()))
        .Append(
            engine::Tweens::DOColor(messageText.get(), engine::Color::clear(), p.FlyUpDuration()));
    numberIndicatorSequence.OnComplete([this] { OnCompleteSequence(); });
}

void TextMessageIndicatorController::OnCompleteSequence() {
    if (messageText) messageText->gameObject()->SetActive(false);
    numberIndicatorSequence.Kill();
    // IsActive reads this handle, so it is emptied once the number has hidden.
    numberIndicatorSequence = engine::Sequence{};
}

void TextMessageIndicatorController::LateUpdate() {
    if (!IsActive() || !indicatorTarget || !messageIndicatorTransform ||
        !textMessageIndicatorParameters)
        return;
    // The camera given to Initialize takes precedence; the main camera is looked up only when that
    // reference is empty.
    engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
    if (!camera) return;
    const TextMessageIndicatorParameters& p = *textMessageIndicatorParameters;
    FollowHead(*messageIndicatorTransform->transform(), *camera, indicatorTarget->position(),
               p.OffsetHeightFactor(), p.ZOffset(), p.SmoothFactor());
}

void TextMessageIndicatorController::OnDestroy() {
    // The completion callback captures this, so the sequence must not outlive the object.
    numberIndicatorSequence.Kill();
}

}  // namespace Brawnex::UI
