/*
 * Keeps a delayed call that asks for an interstitial when it fires. Presses, battle ends and the
 * ads service's answers start it, and a battle's ready notice kills it. Every start goes through
 * StartTimer, which does nothing while isActive is false.
 */
#include "ads/AfkMenuAdController.h"

#include "fighters/input/PlayerInputControl.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Services::Ads {

AfkMenuAdController::AfkMenuAdController(IAdsService& ads, const AdsPlacementsSettings& placements,
                                         const AfkMenuAdInstaller::AfkMenuParameters& parameters,
                                         IBattleService& battle)
    : adsService(ads),
      adsPlacementsSettings(placements),
      afkMenuParameters(parameters),
      battleService(battle) {
    playerInput = std::make_unique<PlayerInputControl>();
    playerInput->CharacterControl().Enable();
    // ScreenPressed passes every change through as performed: a press is the
    // change that actuates it.
    pressed_ = playerInput->CharacterControl().ScreenPressed().performed.Subscribe(
        [this](const PlayerInputControl::CallbackContext& context) {
            // A release arrives here too, but reads as false and leaves the count alone.
            if (context.ReadValueAsButton()) RestartTimer();
        });
    battleReady_ = battle.OnBattleReady().Subscribe([this](IBattleContext&) {
        isActive = false;
        tween.Kill();
    });
    battleEnd_ = battle.OnBattleEnd().Subscribe([this](IBattleContext&, BattleResult, BattleEndReason) {
        // The flag has to be set first, or StartTimer would return at once.
        isActive = true;
        StartTimer();
    });
    StartTimer();
}

AfkMenuAdController::~AfkMenuAdController() {
    *alive_ = false;
    tween.Kill();
    battleService.OnBattleReady().Unsubscribe(battleReady_);
    battleService.OnBattleEnd().Unsubscribe(battleEnd_);
    playerInput->CharacterControl().ScreenPressed().performed.Unsubscribe(pressed_);
}

void AfkMenuAdController::StartTimer() {
    if (!isActive) return;
    tween = engine::Tween::DelayedCall(afkMenuParameters.adTimeActivation, [this] { RequestAd(); });
}

void AfkMenuAdController::RestartTimer() {
    // With 90 s configured, a press at 80 s drops the old call and moves the ad to 170 s.
    tween.Kill();
    StartTimer();
}

void AfkMenuAdController::RequestAd() {
    // The answer may arrive after this controller is gone, so the callback checks the flag through
    // a weak pointer before it touches this.
    std::weak_ptr<bool> alive = alive_;
    adsService.TryShowAd(
        AdType::Interstitial,
        [this, alive](bool) {
            if (auto a = alive.lock(); a && *a) StartTimer();
        },
        adsPlacementsSettings.MainMenuAfkPlacementKey());
}

}  // namespace Brawnex::Services::Ads
