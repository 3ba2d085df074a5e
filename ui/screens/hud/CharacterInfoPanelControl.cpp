/*
 * Binds a head panel to one fighter and turns that fighter's events into fills, colours, numbers
 * and short tweens. SetupTarget subscribes and draws the first state, RemoveTarget undoes the
 * binding, and in between LateUpdate moves the canvas after the head. Health and the knock-out
 * timer share one fill image, so the way back from a knock-out goes through OnHealthChanged, which
 * restores the whole health look. Subscriptions and tweens capture this, so both have to end
 * before the panel is destroyed.
 */
#include "ui/screens/hud/CharacterInfoPanelControl.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/IDataHoldable.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterNicknameComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "library/extensions/TextConvert.h"
#include "ui/screens/hud/HudFollow.h"
#include "world/contracts/items/IPickableItemController.h"
#include "world/items/WeaponController.h"

namespace Brawnex::UI {

using Characters::ICharacterEntity;

namespace {

void SetTextColor(engine::Text* text, const engine::Color& color) {
    if (text) text->SetColor(color);
}

}  // namespace

// ---- attaching ------------------------------------------------------------------

void CharacterInfoPanelControl::SetupTarget(ICharacterEntity& target) {
    // Expects a free panel: the handles below are overwritten, so an earlier fighter has to be
    // detached through RemoveTarget first.
    character = &target;
    characterObject_ = target.RootObject();
    // A fighter without physical data has no head: the panel then follows nothing.
    auto& holder =
        dynamic_cast<Characters::IDataHoldable<Characters::CharacterPhysicalData>&>(target);
    // The reference cast above requires the fighter to implement IDataHoldable for its physical
    // data. A missing head is tolerated, and LateUpdate then does nothing.
    engine::Rigidbody* head = holder.Data().CharacterHead();
    uiTarget = head ? head->transform() : nullptr;

    if (auto* nickname = target.CharacterNicknameComponent())
        if (nicknameText) nicknameText->SetText(nickname->Nickname());

    if (auto* live = target.CharacterLiveComponent()) {
        healthHandle_ = live->OnHealthChanged().Subscribe([this] { OnHealthChanged(); });
        deathHandle_ =
            live->OnPlayerDeath().Subscribe([this](ICharacterEntity& f) { OnPlayerDeath(f); });
        aliveHandle_ =
            live->OnPlayerAlive().Subscribe([this](ICharacterEntity& f) { OnPlayerAlive(f); });
    }
    if (auto* conscious = target.CharacterConsciousEffectComponent()) {
        consciousHandle_ = conscious->OnPlayerConscious().Subscribe(
            [this](ICharacterEntity& f) { OnCharacterConsciousHandler(f); });
        unconsciousHandle_ = conscious->OnPlayerUnconscious().Subscribe(
            [this](ICharacterEntity& f) { OnCharacterUnconsciousHandler(f); });
        timerHandle_ = conscious->OnPlayerUnconsciousTimeUpdate().Subscribe(
            [this](ICharacterEntity& f, float p) { OnUpdateUnconsciousTimerVisual(f, p); });
    }
    if (auto* pickUp = target.CharacterPickUpComponent()) {
        pickedHandle_ = pickUp->onItemPicked().Subscribe(
            [this](IPickableItemController& item) { OnActivateItemDataContainer(item); });
        dropHandle_ = pickUp->OnItemDrop().Subscribe(
            [this](IPickableItemController& item) { OnDeactivateItemDataContainer(item); });
    }

    gameObject()->SetActive(true);
    HideItemDataContainer();
    // The trailing bar is filled before OnHealthChanged, because a drop noticed there starts the
    // trailing tween from whatever fill it finds.
    SetDroppedFill(1.0f);
    SetBarScale(healthBarScale);
    OnHealthChanged();
}

void CharacterInfoPanelControl::RemoveTarget() {
    // The tweens stop where they are, since the panel is about to be hidden. Unsubscribe must run
    // while character is still set, because it reaches the fighter's components through it.
    scaleTween.Kill();
    droppedHealthBarTween.Kill();
    glareSequence.Kill();
    if (character) Unsubscribe();
    character = nullptr;
    uiTarget = nullptr;
    gameObject()->SetActive(false);
}

void CharacterInfoPanelControl::Unsubscribe() {
    // The fighter's components die with its object; nothing is left to unsubscribe from then.
    if (characterObject_ && character) {
        if (auto* live = character->CharacterLiveComponent()) {
            live->OnHealthChanged().Unsubscribe(healthHandle_);
            live->OnPlayerDeath().Unsubscribe(deathHandle_);
            live->OnPlayerAlive().Unsubscribe(aliveHandle_);
        }
        if (auto* conscious = character->CharacterConsciousEffectComponent()) {
            conscious->OnPlayerConscious().Unsubscribe(consciousHandle_);
            conscious->OnPlayerUnconscious().Unsubscribe(unconsciousHandle_);
            conscious->OnPlayerUnconsciousTimeUpdate().Unsubscribe(timerHandle_);
        }
        if (auto* pickUp = character->CharacterPickUpComponent()) {
            pickUp->onItemPicked().Unsubscribe(pickedHandle_);
            pickUp->OnItemDrop().Unsubscribe(dropHandle_);
        }
    }
    // The weapon is checked through its own reference, apart from the fighter, so its subscription
    // is dropped even when the fighter is already gone.
    if (pickedWeapon) pickedWeapon->OnUpdateAttackCounter.Unsubscribe(counterHandle_);
    pickedWeapon = nullptr;
    healthHandle_ = deathHandle_ = aliveHandle_ = consciousHandle_ = unconsciousHandle_ =
        timerHandle_ = pickedHandle_ = dropHandle_ = counterHandle_ = {};
    characterObject_ = nullptr;
}

engine::Camera* CharacterInfoPanelControl::MainCamera() {
    // Looked up on first use and kept; the lookup runs again if the kept reference has become
    // null.
    if (!mainCamera) mainCamera = engine::Camera::main();
    return mainCamera.get();
}

float CharacterInfoPanelControl::CurrentHealth() const {
    // Without a fighter or a live component the health is 0. MaxHealth does the same, and its
    // callers turn a maximum of 0 into an empty bar instead of dividing by it.
    auto* live = character ? character->CharacterLiveComponent() : nullptr;
    return live ? live->Health() : 0.0f;
}

float CharacterInfoPanelControl::MaxHealth() const {
    auto* live = character ? character->CharacterLiveComponent() : nullptr;
    return live ? live->HealthMax() : 0.0f;
}

// ---- health -----------------------------------------------------------------------

void CharacterInfoPanelControl::OnHealthChanged() {
    // Restores the health look first, as a knock-out may have recoloured the bar and hidden the
    // numbers. With health going from 150 to 90 of 200, the fill and the gradient both take 0.45,
    // the texts show 90, and the damage effect plays because 150 is above 90.
    SetBarHealth();
    const float current = CurrentHealth();
    const float max = MaxHealth();
    const float fraction = max > 0.0f ? current / max : 0.0f;
    SetSlicedFill(healthFillImage.get(), fraction);
    if (healthFillImage) healthFillImage->SetColor(healthGradient.Evaluate(fraction));
    const std::string number = Module::General::FloatToText(current);
    if (healthText) healthText->SetText(number);
    if (glareHealthText) glareHealthText->SetText(number);
    // Compared before lastHealthValue is overwritten. Healing or an unchanged value plays nothing.
    if (lastHealthValue > current) PlayDamageEffect();
    lastHealthValue = current;
}

void CharacterInfoPanelControl::SetBarHealth() {
    // Undoes SetBarUnconscious element by element; a change to one of the two needs its
    // counterpart in the other.
    if (barImage) barImage->SetColor(barHealthColor);
    if (barHighlight) barHighlight->SetEnabled(true);
    if (healthText) healthText->gameObject()->SetActive(true);
    if (glareHealthText) glareHealthText->gameObject()->SetActive(true);
}

void CharacterInfoPanelControl::SetBarUnconscious() {
    // The numbers are hidden because the fill shows the knock-out timer from now on, not health.
    if (barImage) barImage->SetColor(barUnconsciousColor);
    if (barHighlight) barHighlight->SetEnabled(false);
    if (healthText) healthText->gameObject()->SetActive(false);
    if (glareHealthText) glareHealthText->gameObject()->SetActive(false);
}

void CharacterInfoPanelControl::PlayDamageEffect() {
    // Scale and glare are completed so that a second hit restarts them from a settled state. The
    // trailing bar is stopped without completing and goes on from its present fill: hit again at
    // 0.9 on its way to 0.8, it moves from 0.9 to the new target and does not jump.
    scaleTween.Kill(true);
    glareSequence.Kill(true);
    droppedHealthBarTween.Kill();

    // The bar jumps to the hit scale at once and eases back to its normal one.
    SetBarScale(takeDamageBarScale);
    AnimateBarScale(healthBarScale);

    if (glareBarImage) glareBarImage->SetColor(glareBarStartColor);
    SetTextColor(glareHealthText.get(), glareBarStartColor);
    // The fades are appended, so they run one after the other: first the glare bar, then the glare
    // number, two durations in all when both exist.
    glareSequence = engine::Tween::Sequence();
    if (glareBarImage)
        glareSequence.Append(engine::Tweens::DOColor(glareBarImage.get(), engine::Color::clear(),
                                                     damageTweenDuration));
    if (glareHealthText)
        glareSequence.Append(engine::Tweens::DOColor(glareHealthText.get(), engine::Color::clear(),
                                                     damageTweenDuration));
    glareSequence.OnComplete([this] {
        if (glareBarImage) glareBarImage->SetColor(engine::Color::clear());
        SetTextColor(glareHealthText.get(), engine::Color::clear());
    });

    if (droppedHealthFillImage) {
        // The front fill has already dropped to the new fraction; this second bar slides down to
        // the same value and so shows the health just lost.
        const float max = MaxHealth();
        const float target = max > 0.0f ? CurrentHealth() / max : 0.0f;
        droppedHealthBarTween =
            engine::Tween::To([this] { return droppedHealthFillImage->fillAmount(); },
                              [this](float v) { SetDroppedFill(v); }, target, droppedHealthDuration)
                .SetTarget(droppedHealthFillImage.get());
    }
}

void CharacterInfoPanelControl::SetBarScale(const engine::Vector3& scale) {
    if (barTransform) barTransform->transform()->SetLocalScale(scale);
}

void CharacterInfoPanelControl::AnimateBarScale(const engine::Vector3& scale) {
    // Ends the running scale tween first, so that two tweens do not write the same scale. It is
    // not completed, so the new one starts from the current size.
    scaleTween.Kill();
    if (barTransform)
        scaleTween = engine::Tweens::DOScale(barTransform->transform(), scale, damageTweenDuration);
}

void CharacterInfoPanelControl::SetDroppedFill(float amount) {
    SetSlicedFill(droppedHealthFillImage.get(), amount);
}

void CharacterInfoPanelControl::CompleteEffects() {
    // Completing, not just stopping, puts the scale and the trailing bar on their end values. The
    // glare colours are cleared as well, for the case that no sequence was running.
    scaleTween.Kill(true);
    glareSequence.Kill(true);
    droppedHealthBarTween.Kill(true);
    if (glareBarImage) glareBarImage->SetColor(engine::Color::clear());
    SetTextColor(glareHealthText.get(), engine::Color::clear());
}

// ---- knock-out, death and revive ------------------------------------------------------

void CharacterInfoPanelControl::OnCharacterUnconsciousHandler(ICharacterEntity& fighter) {
    // Events of a fighter other than the attached one are ignored, here and in the handlers below.
    if (&fighter != character) return;
    SetBarUnconscious();
    AnimateBarScale(unconsciousBarScale);
}

void CharacterInfoPanelControl::OnUpdateUnconsciousTimerVisual(ICharacterEntity& fighter,
                                                               float percentProgress) {
    if (&fighter != character || !healthFillImage) return;
    // The health fill doubles as the timer: a progress of 0.25 fills a quarter of the bar and
    // takes the gradient's colour at 0.25, whatever the health is.
    SetSlicedFill(healthFillImage.get(), percentProgress);
    healthFillImage->SetColor(unconsciousGradient.Evaluate(percentProgress));
}

void CharacterInfoPanelControl::OnCharacterConsciousHandler(ICharacterEntity& fighter) {
    if (&fighter != character) return;
    // The trailing bar is refilled before OnHealthChanged, which brings back the health look and
    // starts the damage effect if health is now below the last value shown.
    SetDroppedFill(1.0f);
    AnimateBarScale(healthBarScale);
    OnHealthChanged();
}

void CharacterInfoPanelControl::OnPlayerDeath(ICharacterEntity& fighter) {
    if (&fighter != character) return;
    // Hides the canvas but keeps the fighter and the subscriptions, so that OnPlayerAlive can
    // bring the panel back.
    OnDeactivatePanel();
}

void CharacterInfoPanelControl::OnPlayerAlive(ICharacterEntity& fighter) {
    if (&fighter != character) return;
    // Leftovers of the last hit are finished and cleared while the canvas is still hidden, so the
    // revived fighter's panel appears at its normal scale without a glare. The health fill and
    // number are left to OnHealthChanged.
    scaleTween.Kill(true);
    glareSequence.Kill(true);
    if (glareBarImage) glareBarImage->SetColor(engine::Color::clear());
    SetTextColor(glareHealthText.get(), engine::Color::clear());
    SetDroppedFill(1.0f);
    SetBarScale(healthBarScale);
    OnActivatePanel();
}

void CharacterInfoPanelControl::OnActivatePanel() {
    if (uiCharacterCanvas) uiCharacterCanvas->gameObject()->SetActive(true);
}

void CharacterInfoPanelControl::OnDeactivatePanel() {
    if (uiCharacterCanvas) uiCharacterCanvas->gameObject()->SetActive(false);
}

// ---- weapon points --------------------------------------------------------------------

void CharacterInfoPanelControl::OnActivateItemDataContainer(IPickableItemController& item) {
    // Items that cannot break, or are not weapons, have no points to show and leave the container
    // as it is.
    if (!item.CanItemBreak()) return;
    auto* weapon = dynamic_cast<Items::WeaponController*>(&item);
    if (!weapon) return;
    // Drops the subscription to the previous weapon before its handle is replaced; otherwise that
    // weapon's hits would keep taking points off this one.
    if (pickedWeapon) pickedWeapon->OnUpdateAttackCounter.Unsubscribe(counterHandle_);
    pickedWeapon = weapon;
    if (itemDataContainer) itemDataContainer->gameObject()->SetActive(true);
    itemHealthCount = weapon->AttackCounter();
    itemHealthCountMax = weapon->AttackCounterMax();
    // White points are the charges left, clear ones are spent, and points beyond the maximum are
    // switched off. With 3 of 5 charges and 6 points, points 0 to 2 are white, 3 and 4 clear, and
    // 5 inactive.
    for (size_t i = 0; i < itemLivePoints.size(); ++i) {
        engine::Image* point = itemLivePoints[i].get();
        if (!point) continue;
        const int index = static_cast<int>(i);
        point->SetColor(index < itemHealthCount ? engine::Color::white() : engine::Color::clear());
        point->gameObject()->SetActive(index < itemHealthCountMax);
    }
    counterHandle_ = weapon->OnUpdateAttackCounter.Subscribe(
        [this](int c) { OnUpdateWeaponAttackCounterText(c); });
}

void CharacterInfoPanelControl::OnUpdateWeaponAttackCounterText(int) {
    // Counts down by itself and ignores the value passed, so it relies on one event per spent
    // charge. Going from 3 to 2 clears point 2, the last white one.
    --itemHealthCount;
    // A weapon may have more charges than there are points; the bounds check skips those without a
    // point.
    if (itemHealthCount >= 0 && itemHealthCount < static_cast<int>(itemLivePoints.size()))
        if (engine::Image* point = itemLivePoints[itemHealthCount].get())
            point->SetColor(engine::Color::clear());
    // The container goes with the last charge, while the subscription stays until the weapon is
    // dropped, replaced or the fighter detached.
    if (itemHealthCount <= 0) HideItemDataContainer();
}

void CharacterInfoPanelControl::OnDeactivateItemDataContainer(IPickableItemController& item) {
    // Hidden whichever item is dropped, but the subscription ends only if that item is the weapon
    // being tracked.
    HideItemDataContainer();
    if (pickedWeapon && pickedWeapon.get() == dynamic_cast<Items::WeaponController*>(&item)) {
        pickedWeapon->OnUpdateAttackCounter.Unsubscribe(counterHandle_);
        counterHandle_ = {};
        pickedWeapon = nullptr;
    }
}

void CharacterInfoPanelControl::HideItemDataContainer() {
    if (itemDataContainer) itemDataContainer->gameObject()->SetActive(false);
}

// ---- frame and lifetime ------------------------------------------------------------------

void CharacterInfoPanelControl::LateUpdate() {
    // A free panel, or one whose fighter has no head, stays where it is.
    if (!character || !uiCharacterCanvas || !uiTarget) return;
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    FollowHead(*uiCharacterCanvas->transform(), *camera, uiTarget->position(), offsetHeightFactor,
               zOffset, smoothFactor);
}

void CharacterInfoPanelControl::OnEnable() {
    // Effects are settled both when the panel is switched on and when it is switched off, so a
    // flash cut short does not stay on the bar.
    CompleteEffects();
}
void CharacterInfoPanelControl::OnDisable() {
    CompleteEffects();
}

void CharacterInfoPanelControl::OnDestroy() {
    // Stopped without completing, so that no end values are written to images while the panel is
    // being destroyed.
    scaleTween.Kill();
    droppedHealthBarTween.Kill();
    glareSequence.Kill();
    if (character) Unsubscribe();
}

}  // namespace Brawnex::UI
