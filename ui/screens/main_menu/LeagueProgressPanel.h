#pragma once
// The main menu's league widget: the league's name, a bar of the cups won
// inside the league, a second bar for the highest cups balance ever held, a
// mark per battle-pass stage strictly inside the league, and a badge with the
// league rewards waiting. After a battle the won cups fly into it and it
// advances icon by icon; after a loss it drains over time. The button bar
// refreshes it when the menu shows; the menu drives it after a battle.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "library/containers/SerializableDictionary.h"
#include "services/economy/ICurrencyService.h"
#include "services/league/BattlePassSeasonsManager.h"
#include "services/league/LeagueBattlePassRewardType.h"
#include "services/league/LeagueProgressInstaller.h"
#include "ui/framework/ExpendableElementsTarget.h"

namespace Brawnex::UI {

class LeagueProgressPanel : public ExpendableElementsTarget {
public:
    using LeagueProgress = League::LeagueProgressInstaller::LeagueProgress;
    using Seasons = League::BattlePassSeasonsManager::BattlePassSeasonsDatabase;
    using LeagueType = League::LeagueType::Type;
    using RewardType = League::LeagueBattlePassRewardType;

    void Construct(engine::Optional<Seasons> battlePassSeasons,
                   engine::Optional<LeagueProgress> leagueProgress,
                   engine::Optional<Currency::ICurrencyService> currencyService);

    /// Bars from the balances.
    void UpdateLeagueProgress();
    /// Bars for `cupsValue` (kept as the value a flight shows).
    void UpdateLeagueProgress(int cupsValue);
    /// A flying cup landed: the bars advance by its share.
    void OnElementFlewIn(CurrencyType type, int count) override;
    /// Shows `cups` + |droppedCups| and runs down to `cups` over
    /// dropCupsValueDuration, then `onComplete`. A drain still running
    /// completes first (its completion runs).
    void DropProgressSliderByTime(int cups, int droppedCups, std::function<void()> onComplete);
    void UpdateLeagueRewardsInfo(int availableRewardsCount,
                                 std::shared_ptr<engine::Sprite> lastAvailableRewardIcon,
                                 int leagueBattlePassRewardType);

    /// The bounds [a, b] of league X's bars.
    void GetLeagueBounds(LeagueType league, int& a, int& b) const;
    LeagueType CurrentLeague() const { return currentLeague; }
    int FlewCupsValue() const { return flewCupsValue; }
    size_t SeparatorsCount() const { return createdSeparatorsList.size(); }

    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        ExpendableElementsTarget::Fields(v);
        v("leagueNameText", leagueNameText);
        v("progressLeagueSlider", progressLeagueSlider);
        v("nextStepProgressLeagueSlider", nextStepProgressLeagueSlider);
        v("separatorsParent", separatorsParent);
        v("separatorTemplate", separatorTemplate);
        v("dropCupsValueDuration", dropCupsValueDuration);
        v("buttonAnimator", buttonAnimator);
        v("scaleAnimator", scaleAnimator);
        v("attentionPopupImage", attentionPopupImage);
        v("attentionPopupCountText", attentionPopupCountText);
        v("rewardImages", rewardImages);
    }

    engine::Ref<engine::Text> leagueNameText;
    engine::Ref<engine::Slider> progressLeagueSlider;
    engine::Ref<engine::Slider> nextStepProgressLeagueSlider;
    engine::Ref<engine::Transform> separatorsParent;
    engine::Ref<engine::GameObject> separatorTemplate;
    /// s
    float dropCupsValueDuration = 1;
    engine::Ref<engine::Animator> buttonAnimator;
    /// The state played on buttonAnimator when a cup lands.
    std::string scaleAnimator = "Scale";
    engine::Ref<engine::Image> attentionPopupImage;
    engine::Ref<engine::Text> attentionPopupCountText;
    Module::General::SerializableDictionary<RewardType, engine::Ref<engine::Image>> rewardImages;

private:
    void UpdateProgressLeagueSliders(LeagueType league, float cups, float highest);
    void ShowLeagueName();
    int Threshold(LeagueType league, bool& found) const;

    std::shared_ptr<LeagueProgress> leagueProgress;
    std::shared_ptr<Currency::ICurrencyService> currencyService;
    std::vector<engine::Ref<engine::GameObject>> createdSeparatorsList;
    std::vector<std::shared_ptr<League::Stage>> leagueStages;
    LeagueType currentLeague = LeagueType::None;
    LeagueType lastActiveLeague = LeagueType::None;
    int maxLastLeagueRewardScore = 0;
    int flewCupsValue = 0;
    engine::Tween dropCupsTweem;
    engine::EventHandle languageHandle_{};
    bool subscribed_ = false;
};

}  // namespace Brawnex::UI
