#pragma once
// The idle-menu interstitial: outside a battle, a player who has not pressed
// the screen for `adTimeActivation` seconds is shown an interstitial
// ("MainMenuAfkPlacementKey"). Every screen press (mouse or touch) restarts the count; from a
// battle's ready notice to its end the count stops, and it starts afresh at
// the battle's end. The ads service's answer, whatever it is, restarts the
// count; a show no provider takes leaves it stopped until the next press or
// battle end. Made eagerly by AfkMenuAdInstaller; it has no operations.

#include <memory>

#include "ads/AfkMenuAdInstaller.h"
#include "ads/contracts/AdsPlacementsSettings.h"
#include "ads/contracts/IAdsService.h"
#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "engine/tween/Tween.h"

namespace Brawnex {
class IBattleService;
class PlayerInputControl;
}  // namespace Brawnex

namespace Brawnex::Services::Ads {

class AfkMenuAdController {
public:
    using Inject = engine::InjectCtor<IAdsService&, const AdsPlacementsSettings&,
                                      const AfkMenuAdInstaller::AfkMenuParameters&, IBattleService&>;
    AfkMenuAdController(IAdsService& adsService, const AdsPlacementsSettings& adsPlacementsSettings,
                        const AfkMenuAdInstaller::AfkMenuParameters& afkMenuParameters,
                        IBattleService& battleService);
    ~AfkMenuAdController();
    AfkMenuAdController(const AfkMenuAdController&) = delete;
    AfkMenuAdController& operator=(const AfkMenuAdController&) = delete;

    /// Outside a battle (for tests).
    bool IsActive() const { return isActive; }

private:
    void StartTimer();
    void RestartTimer();
    void RequestAd();

    IAdsService& adsService;
    const AdsPlacementsSettings& adsPlacementsSettings;
    const AfkMenuAdInstaller::AfkMenuParameters& afkMenuParameters;
    IBattleService& battleService;
    std::unique_ptr<PlayerInputControl> playerInput;
    engine::Tween tween;
    bool isActive = true;
    /// Cleared at destruction: an ad's late answer then starts nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    engine::EventHandle pressed_{};
    engine::EventHandle battleReady_{};
    engine::EventHandle battleEnd_{};
};

}  // namespace Brawnex::Services::Ads
