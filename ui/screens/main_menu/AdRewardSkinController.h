#pragma once
// The free ad-reward skin offer: once the player has fought enough battles,
// one still-locked skin of the configured groups is offered for a rewarded
// ad or a ticket. It draws and remembers the offered skin, keeps the offer's
// saved progress, starts the wall-clock cooldown "ad_reward_skin_timer" when
// the offer is first seen, and renews the offer (a new skin at the next
// start) once the cooldown is over. Made at start-up by
// AdRewardSkinControllerInstaller; the main menu, its free-skin button and
// popup ask it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/di/Inject.h"
#include "engine/tween/Tween.h"
#include "library/containers/SerializableDictionary.h"
#include "services/battle/IStatisticsService.h"
#include "services/battle/StatisticsData.h"
#include "services/wardrobe/AdRewardSkinData.h"
#include "services/wardrobe/IWardrobeService.h"
#include "services/wardrobe/SkinData.h"

namespace Brawnex::Services {
class IPreferenceManager;
class RealtimeTimersControl;
class SerializableRealtimeTimer;
}  // namespace Brawnex::Services

namespace Brawnex::UI {

class AdRewardSkinController {
public:
    static constexpr const char* AD_REWARD_SKIN_TIMER_KEY = "ad_reward_skin_timer";
    using Wardrobe = Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>;
    using Statistics = IStatisticsService<StatisticsData>;

    /// Saved under "Brawnex.UI.AdRewardSkinController+AdRewardSkinProgressData".
    struct AdRewardSkinProgressData {
        /// A skin has been drawn for the current offer.
        bool isSkinLoaded = false;
        /// The player took the current offer.
        bool isRewardGetting = false;
        std::string takenSkinGroup;
        std::string takenSkinName;

        template <class V>
        void Fields(V& v) {
            v("isSkinLoaded", isSkinLoaded);
            v("isRewardGetting", isRewardGetting);
            v("takenSkinGroup", takenSkinGroup);
            v("takenSkinName", takenSkinName);
        }
    };

    using Inject = engine::InjectCtor<Statistics&, Wardrobe&, const Services::Wardrobe::AdRewardSkinData&,
                                      Services::RealtimeTimersControl&, Services::IPreferenceManager&>;
    /// Loads the progress and schedules the start-up check (0 s, unscaled).
    AdRewardSkinController(Statistics& statisticsService, Wardrobe& wardrobeService,
                           const Services::Wardrobe::AdRewardSkinData& adRewardSkinData,
                           Services::RealtimeTimersControl& realtimeTimersControl,
                           Services::IPreferenceManager& preferenceManager);
    ~AdRewardSkinController();
    AdRewardSkinController(const AdRewardSkinController&) = delete;
    AdRewardSkinController& operator=(const AdRewardSkinController&) = delete;

    /// Enough battles fought, a locked skin to offer and the offer not taken.
    bool IsAdSkinRewardAccess();
    /// The offered skin's data (drawn again when it was opened another way),
    /// or an empty record.
    Services::Wardrobe::SkinData TakenSkinData();
    /// The offer's popup was opened: starts the cooldown unless it runs.
    void SetRewardSaw();
    /// The player earned the skin: recorded and the skin opened, while the
    /// offer is available.
    void SetRewardGet();

    using LockedSkins =
        Module::General::SerializableDictionary<std::string, std::vector<std::string>>;
    const LockedSkins& LockedSkinGroups();
    int BattleCount() const;
    bool IsRewardSaw() const { return isRewardSaw; }
    Services::SerializableRealtimeTimer* AdRewardSkinTimer();
    const AdRewardSkinProgressData& ProgressData() const { return *adRewardSkinProgressData; }

private:
    void StartCheck();
    void CreateAccessibleSkinsData();
    void GetRewardSkinName();
    void OnTimeOver();
    void DropSkinLoadedStatus();
    void ReloadProgress();
    void SubscribeTimeOver();

    Services::RealtimeTimersControl& realtimeTimersControl;
    Wardrobe& wardrobeService;
    Statistics& statisticsService;
    const Services::Wardrobe::AdRewardSkinData& adRewardSkinData;
    Services::IPreferenceManager& preferenceManager;
    std::unique_ptr<LockedSkins> lockedSkinGroups;
    Services::SerializableRealtimeTimer* adRewardSkinTimer = nullptr;
    bool timerLookedUp_ = false;
    std::shared_ptr<AdRewardSkinProgressData> adRewardSkinProgressData;
    engine::Tween startTween;
    bool isRewardSaw = false;
    /// The draws take a generator of their own: the shared one belongs to the battles.
    engine::Rng random_;
    engine::EventHandle timeOver_{};
    bool timeOverSubscribed_ = false;
};

}  // namespace Brawnex::UI
