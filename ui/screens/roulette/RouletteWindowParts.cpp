// The roulette window's parts and reward panels.

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "library/extensions/Extensions.h"
#include "services/roulette/CurrencyReward.h"
#include "services/roulette/SkinReward.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/framework/windows/ExpendableElementsCanvasWindow.h"
#include "ui/screens/roulette/RouletteCanvasWindowHeaderElement.h"
#include "ui/screens/roulette/RouletteCanvasWindowRewardPreviewElement.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"

namespace Brawnex::UI {

namespace {

// Shared by OnSkinAppear and OnSkinDisappear, so both fades get the same duration.
constexpr float kFighterFadeDuration = 0.5f;

// Accepts null, so callers can pass an unset reference straight from get().
void SetActive(engine::Component* part, bool active) {
    if (part && part->gameObject()) part->gameObject()->SetActive(active);
}

// The cast is unchecked and relies on FindWindow returning a window of the requested type; a null
// result stays null.
FighterPreviewCanvasWindow* FindFighterPreview(ICanvasService* canvasService) {
    return canvasService ? static_cast<FighterPreviewCanvasWindow*>(
                               canvasService->FindWindow(typeid(FighterPreviewCanvasWindow)))
                         : nullptr;
}

/// The fighter at its roulette spot, shown, wearing the reward's skin.
void PresentFighter(ICanvasService* canvasService,
                    RouletteCanvasWindowRewardPreviewElementController* preview) {
    // The position is set before Show. A missing window skips only this block, and HandleReward
    // still runs.
    if (FighterPreviewCanvasWindow* window = FindFighterPreview(canvasService)) {
        window->SetFighterPreviewRoulettePosition(false);
        window->Show(true);
    }
    if (preview) preview->HandleReward();
}

}  // namespace

// ---- Header -----------------------------------------------------------------------------

void RouletteCanvasWindowHeaderElement::OnCanvasWindowShowBegin() {
    if (!rouletteCanvasWindowElementController) return;
    const auto type = rouletteCanvasWindowElementController->CurrentRouletteType();
    engine::Ref<engine::GameObject> visual;
    // An entry whose reference is empty counts as missing, and in both cases the visuals keep
    // their current state.
    if (!headerVisuals.TryGetValue(type, visual) || !visual) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Not found header visual for roulette type {0}", std::string(engine::EnumName(type))));
        return;
    }
    // Compares objects, not types: if two types share one visual, both entries match and it stays
    // on instead of being switched off by the later entry.
    for (const auto& entry : headerVisuals)
        if (engine::GameObject* go = entry.Value.get()) go->SetActive(go == visual.get());
}

// ---- Reward preview part ------------------------------------------------------------------

void RouletteCanvasWindowRewardPreviewElement::Construct(
    RouletteCanvasWindowElementController& rouletteController,
    RouletteCanvasWindowRewardPreviewElementController& previewController) {
    rouletteCanvasWindowElementController = &rouletteController;
    rouletteCanvasWindowRewardPreviewElementController = &previewController;
    // The callback captures this, so the returned handle is kept for OnDestroy to unsubscribe
    // before the element goes away.
    spinSubscription_ = rouletteController.OnCompleteRouletteSpin().Subscribe(
        [this] { OnCompleteRouletteSpin(); });
}

void RouletteCanvasWindowRewardPreviewElement::OnDestroy() {
    // The pointer is null if Construct never ran, and then there is no subscription to remove.
    if (rouletteCanvasWindowElementController)
        rouletteCanvasWindowElementController->OnCompleteRouletteSpin().Unsubscribe(
            spinSubscription_);
    CanvasWindowElement::OnDestroy();
}

// Turns every panel off, so activating one after the spin is a real change to enabled and runs its
// OnEnable.
void RouletteCanvasWindowRewardPreviewElement::OnCanvasWindowShowBegin() {
    SetActive(skinRewardSubWindow.get(), false);
    SetActive(skinRewardDuplicateSubWindow.get(), false);
    for (const auto& entry : currencyRewardSubWindows) SetActive(entry.Value.get(), false);
}

// The preview controller must get the reward before a panel is activated, because the panel's
// OnEnable reads the reward and its count from that controller.
void RouletteCanvasWindowRewardPreviewElement::OnCompleteRouletteSpin() {
    if (!rouletteCanvasWindowElementController || !rouletteCanvasWindowRewardPreviewElementController)
        return;
    const auto& reward = rouletteCanvasWindowElementController->Reward();
    rouletteCanvasWindowRewardPreviewElementController->SetReward(reward);
    rouletteCanvasWindowRewardPreviewElementController->OnCompleteRouletteSpin();
    // A null reward fails both casts, so no panel opens and nothing is logged.
    if (const auto* skin = dynamic_cast<const Roulette::SkinReward*>(reward.get())) {
        // The cast gives both branches one pointer type, since the two panel classes are unrelated
        // except through their bases.
        SetActive(skin->IsDuplicate() ? static_cast<engine::Component*>(skinRewardDuplicateSubWindow.get())
                                      : skinRewardSubWindow.get(),
                  true);
    } else if (const auto* currency = dynamic_cast<const Roulette::CurrencyReward*>(reward.get())) {
        engine::Ref<RouletteRewardPreviewSubWindowCurrency> panel;
        if (currencyRewardSubWindows.TryGetValue(currency->CurrencyType(), panel) && panel)
            SetActive(panel.get(), true);
        else
            engine::Debug::LogError("Not found roulette reward panel for currency <b>" +
                                    std::string(engine::EnumName(currency->CurrencyType())) + "</b>");
    }
}

// ---- Panel base ---------------------------------------------------------------------------

void RouletteRewardPreviewSubWindow::Construct(
    ICanvasService& canvas, RouletteCanvasWindowElementController& rouletteController,
    RouletteCanvasWindowRewardPreviewElementController& previewController) {
    // Only addresses are kept; the panel owns none of these objects, and they must outlive its use
    // of them.
    canvasService = &canvas;
    rouletteCanvasWindowElementController = &rouletteController;
    previewElementController = &previewController;
}

void RouletteRewardPreviewSubWindow::Awake() {
    // The call is virtual, so one listener serves each kind of panel. A derived Awake has to call
    // this one or its apply button does nothing.
    if (engine::Button* button = applyButton.get())
        button->onClick.AddListener([this] { OnApplyButtonClicked(); });
}

ExpendableElementsCanvasWindow* RouletteRewardPreviewSubWindow::FlyInWindow() const {
    return canvasService ? static_cast<ExpendableElementsCanvasWindow*>(
                               canvasService->GetWindow(typeid(ExpendableElementsCanvasWindow)))
                         : nullptr;
}

void RouletteRewardPreviewSubWindow::SetApplyInteractable(bool interactable) {
    if (engine::Button* button = applyButton.get()) button->SetInteractable(interactable);
}

// ---- Currency panel -----------------------------------------------------------------------

void RouletteRewardPreviewSubWindowCurrency::OnEnable() {
    // Undoes the switch-off left by an earlier apply, as the same panel serves later spins too.
    SetApplyInteractable(true);
    if (!previewElementController) return;
    if (engine::Text* text = rewardCountText.get())
        text->SetText(std::to_string(previewElementController->RewardCount()));
    if (auto* icon = rouletteCurrencyRewardIconController.get())
        icon->SetReward(previewElementController->Reward());
    if (uiSoundManager) uiSoundManager->PlaySound(rewardSound, false);
}

void RouletteRewardPreviewSubWindowCurrency::OnApplyButtonClicked() {
    // Switched off before anything else, so a second click cannot start another fly-in. It stays
    // off until the next OnEnable, also when the kind check below fails.
    SetApplyInteractable(false);
    // Holds its own shared pointer, which keeps the reward alive while the raw currency pointer is
    // in use.
    const auto reward = rouletteCanvasWindowElementController
                            ? rouletteCanvasWindowElementController->Reward()
                            : nullptr;
    const auto* currency = dynamic_cast<const Roulette::CurrencyReward*>(reward.get());
    if (!currency) {
        engine::Debug::LogError("Attempt to apply not CurrencyReward!");
        return;
    }
    if (uiSoundManager) uiSoundManager->PlaySound(currencyRewardSound, false);
    // Captures the controller pointer by value and not the panel, so the callback does not depend
    // on the panel when it runs later; the controller must still exist then.
    auto apply = [preview = previewElementController] {
        if (preview) preview->ApplyReward();
    };
    ExpendableElementsCanvasWindow* flyIn = FlyInWindow();
    // Without a fly-in window the reward is applied at once, so a missing effect does not cost the
    // player the reward.
    if (!flyIn) {
        apply();
        return;
    }
    const engine::Vector3 start = expendableElementsSpawnTransform
                                      ? expendableElementsSpawnTransform->position()
                                      : transform()->position();
    // ApplyReward is not called here directly; it is handed over as the last argument, to run
    // after the flight.
    flyIn->Play(currency->CurrencyType(), currency->CurrencyValue(), start,
                expendableElementsTarget.get(), apply);
}

// ---- Skin panel ---------------------------------------------------------------------------

void ShowSkinIconOfRarity(const RouletteSkinIcons& icons,
                          const std::shared_ptr<Roulette::RouletteReward>& reward) {
    // Hiding all icons first means that a null reward or an unknown rarity leaves none showing,
    // rather than the icon of the previous reward.
    for (const auto& entry : icons) SetActive(entry.Value.get(), false);
    if (!reward) return;
    engine::Ref<RouletteSkinRewardIconController> icon;
    if (!icons.TryGetValue(reward->RouletteRewardType(), icon) || !icon) {
        engine::Debug::LogError("Not found roulette skin icon for rarity <b>" +
                                std::string(engine::EnumName(reward->RouletteRewardType())) + "</b>");
        return;
    }
    // Exactly one icon is turned on: for a reward whose type maps to the second of three icons,
    // the loop hides all three and this line shows the second again.
    SetActive(icon.get(), true);
    icon->SetReward(reward);
}

void RouletteRewardPreviewSubWindowSkin::Awake() {
    // The base call wires the apply button; only the select button is added here.
    RouletteRewardPreviewSubWindow::Awake();
    if (engine::Button* button = selectSkinButton.get())
        button->onClick.AddListener([this] { OnSelectSkinButtonClicked(); });
}

void RouletteRewardPreviewSubWindowSkin::OnEnable() {
    SetApplyInteractable(true);
    if (!previewElementController) return;
    ShowSkinIconOfRarity(rouletteSkinRewardIconControllers, previewElementController->Reward());
    PresentFighter(canvasService, previewElementController);
    // Resets the pair of buttons, since a click during an earlier reward may have left the
    // selected one showing.
    SetActive(selectSkinButton.get(), true);
    SetActive(selectedSkinButton.get(), false);
    if (uiSoundManager) uiSoundManager->PlaySound(rewardSound, false);
}

void RouletteRewardPreviewSubWindowSkin::OnSelectSkinButtonClicked() {
    if (previewElementController) previewElementController->SelectSkin();
    // The two buttons swap places, so the skin cannot be selected twice for one reward.
    SetActive(selectSkinButton.get(), false);
    SetActive(selectedSkinButton.get(), true);
}

// Applies directly, with no amount to fly in.
void RouletteRewardPreviewSubWindowSkin::OnApplyButtonClicked() {
    if (previewElementController) previewElementController->ApplyReward();
}

// ---- Duplicate panel ----------------------------------------------------------------------

void RouletteRewardPreviewSubWindowSkinDuplicate::ConstructFighterPreviewController(
    ICanvasService& canvas, engine::Optional<UiSoundManager> sounds) {
    // May be null if the window is not found at this point; the two animation handlers then look
    // it up again.
    fighterPreviewController = FindFighterPreview(&canvas);
    uiSoundManager = sounds.Get();
}

void RouletteRewardPreviewSubWindowSkinDuplicate::Awake() {
    RouletteRewardPreviewSubWindow::Awake();
    // The strings are the keys the crush animation's events must carry; a different spelling there
    // would not reach these handlers.
    RegisterAnimationEvent("OnSkinAppear", [this] { OnSkinAppear(); });
    RegisterAnimationEvent("OnSkinDisappear", [this] { OnSkinDisappear(); });
}

// Prepares only the text and icon. The fighter and the sounds wait for the animation events, so
// they follow the timing of the crush.
void RouletteRewardPreviewSubWindowSkinDuplicate::OnEnable() {
    SetApplyInteractable(true);
    if (!previewElementController) return;
    const auto& reward = previewElementController->Reward();
    if (engine::Text* text = rewardCountText.get())
        text->SetText(Module::General::SafeStringFormat(
            rewardCountTemplate,
            static_cast<double>(reward ? reward->CurrencyPaybackValue() : 0)));
    ShowSkinIconOfRarity(rouletteSkinRewardIconControllers, reward);
    // Started last, when text and icon are already set for the new reward.
    if (engine::Animator* a = crushAnimator.get()) a->Play(animationStartName);
}

void RouletteRewardPreviewSubWindowSkinDuplicate::OnSkinAppear() {
    if (uiSoundManager) uiSoundManager->PlaySound(duplicateSound, false);
    // Shows the window and handles the reward before the fade starts, so the fade acts on a
    // fighter that is already presented.
    PresentFighter(canvasService, previewElementController);
    if (FighterPreviewCanvasWindow* window = fighterPreviewController
                                                 ? fighterPreviewController
                                                 : FindFighterPreview(canvasService))
        window->SetFighterScaleAndAlphaAppear(kFighterFadeDuration);
}

// Starts only the fade; the window itself is not hidden here.
void RouletteRewardPreviewSubWindowSkinDuplicate::OnSkinDisappear() {
    if (uiSoundManager) uiSoundManager->PlaySound(rewardSound, false);
    if (FighterPreviewCanvasWindow* window = fighterPreviewController
                                                 ? fighterPreviewController
                                                 : FindFighterPreview(canvasService))
        window->SetFighterScaleAndAlphaDisappear(kFighterFadeDuration);
}

void RouletteRewardPreviewSubWindowSkinDuplicate::OnApplyButtonClicked() {
    SetApplyInteractable(false);
    const auto reward = previewElementController ? previewElementController->Reward() : nullptr;
    auto apply = [preview = previewElementController] {
        if (preview) preview->ApplyReward();
    };
    ExpendableElementsCanvasWindow* flyIn = FlyInWindow();
    // A null reward has no payback to read, so it skips the flight, but ApplyReward is still
    // called on the controller.
    if (!reward || !flyIn) {
        apply();
        return;
    }
    const engine::Vector3 start = expendableElementsSpawnTransform
                                      ? expendableElementsSpawnTransform->position()
                                      : transform()->position();
    // Flies the payback currency and amount, not the skin. With a payback of 50 and no spawn
    // transform, 50 starts from the panel's own position.
    flyIn->Play(reward->CurrencyPaybackType(), reward->CurrencyPaybackValue(), start,
                expendableElementsTarget.get(), apply);
}

}  // namespace Brawnex::UI
