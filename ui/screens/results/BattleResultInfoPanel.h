#pragma once
// The standings of a result window: one row per fighter of the battle, made
// when the battle becomes ready (the player's first), cleared when the next
// one is prepared, updated whenever the battle's ranking changes (place,
// look, the score column, kills) and kept in place order; and the player's
// totals. The window's part starts the reveal when the window has shown: the
// rows appear top to bottom, infoPanelsShowDelay apart.
//
// The score column of a single-stage battle shows the cups each place earns
// in the league of the player's cups balance; between the stages of a
// multi-stage battle it shows the running total and this stage's score.
// Every result window holds its own panel, and each builds its rows for every
// battle. Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/di/Optional.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "services/battle/IBattleService.h"
#include "services/battle/MatchRewardScoreInfoInstaller.h"
#include "services/economy/ICurrencyService.h"
#include "services/league/LeagueProgressInstaller.h"
#include "ui/screens/results/PlayerResultsSubstrate.h"

namespace Brawnex {
class BattleStatisticController;
}

namespace Brawnex::UI {

class BattleResultInfoPanel : public engine::MonoBehaviour {
public:
    using ICharacterEntity = Characters::ICharacterEntity;
    using LeagueProgress = League::LeagueProgressInstaller::LeagueProgress;
    using MatchRewardsInfo = MatchRewardScoreInfoInstaller::MatchRewardsInfo;

    ~BattleResultInfoPanel() override;

    /// Follows the battle's prepare and ready and the ranking's changes.
    void Construct(engine::Optional<IBattleService> battleService,
                   engine::Optional<MatchRewardsInfo> matchRewardsInfo,
                   engine::Optional<Currency::ICurrencyService> currencyService,
                   engine::Optional<LeagueProgress> leagueProgress);

    void CreateInfoPanels(IBattleContext& battleContext);
    void ClearInfoPanels();
    void CreateInfoPanel(ICharacterEntity& fighter);
    /// Every listed fighter's row; a fighter gone since is logged.
    void UpdateStatisticPanels(const std::vector<engine::Ref<ICharacterEntity>>& fighters);
    void UpdateInfoPanel(ICharacterEntity* fighter);
    void SetCharacterPlace(ICharacterEntity* fighter);
    void SetCharacterScore(ICharacterEntity* fighter);
    void SetCharacterKills(ICharacterEntity* fighter);
    /// Each row's sibling index = its place - 1 (0 for no place yet).
    void SortingInfoPanelsOrder();

    void SetPlayerStatisticData(int totalCoinsCount, int totalGemsCount, int killsCoinsCount,
                                int placeCoinsCount, int placeGemsCount, int place, int kills);
    void SetTotalCurrencyStatistic(int totalCoinsCount);
    /// Reveals the rows in place order; `onAnimationComplete` when the last has.
    void PlayShowInfoPanelAnimation(std::function<void()> onAnimationComplete);

    /// The row of `fighter`, or null.
    PlayerResultsSubstrate* InfoPanel(const ICharacterEntity* fighter) const;
    int InfoPanelsCount() const { return static_cast<int>(fighterInfoPanels.size()); }
    int PlayerPlace() const { return playerPlace; }

    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("fighterInfoPanelTemplate", fighterInfoPanelTemplate);
        v("infoPanelParent", infoPanelParent);
        v("coinsTotalRewardText", coinsTotalRewardText);
        v("coinsTotalRewardTextTemplate", coinsTotalRewardTextTemplate);
        v("coinsPlaceRewardText", coinsPlaceRewardText);
        v("coinsPlaceRewardTextTemplate", coinsPlaceRewardTextTemplate);
        v("coinsKillsRewardText", coinsKillsRewardText);
        v("coinsKillsRewardTextTemplate", coinsKillsRewardTextTemplate);
        v("placeText", placeText);
        v("placeTextTemplate", placeTextTemplate);
        v("killsText", killsText);
        v("killsTextTemplate", killsTextTemplate);
        v("stageText", stageText);
        v("stageTextLocalizationKey", stageTextLocalizationKey);
        v("gemsTotalRewardText", gemsTotalRewardText);
        v("gemsTotalRewardTextTemplate", gemsTotalRewardTextTemplate);
        v("gemsPlaceRewardText", gemsPlaceRewardText);
        v("gemsPlaceRewardTextTemplate", gemsPlaceRewardTextTemplate);
        v("infoPanelsShowDelay", infoPanelsShowDelay);
    }

    engine::Ref<PlayerResultsSubstrate> fighterInfoPanelTemplate;
    engine::Ref<engine::RectTransform> infoPanelParent;
    engine::Ref<engine::Text> coinsTotalRewardText;
    std::string coinsTotalRewardTextTemplate = "{0}";
    engine::Ref<engine::Text> coinsPlaceRewardText;
    std::string coinsPlaceRewardTextTemplate = "{0}";
    engine::Ref<engine::Text> coinsKillsRewardText;
    std::string coinsKillsRewardTextTemplate = "{0}";
    engine::Ref<engine::Text> placeText;
    std::string placeTextTemplate = "{0}";
    engine::Ref<engine::Text> killsText;
    std::string killsTextTemplate = "{0}";
    engine::Ref<engine::Text> stageText;
    /// A localization term with one placeholder: the stage number.
    std::string stageTextLocalizationKey;
    engine::Ref<engine::Text> gemsTotalRewardText;
    std::string gemsTotalRewardTextTemplate = "{0}";
    engine::Ref<engine::Text> gemsPlaceRewardText;
    std::string gemsPlaceRewardTextTemplate = "{0}";
    /// s between two rows' reveal.
    float infoPanelsShowDelay = 0.2f;

private:
    bool IsMultiStage() const;
    void KillReveal();
    void Unsubscribe();

    engine::Optional<IBattleService> battleService;
    engine::Optional<MatchRewardsInfo> battleRewardScoreInfos;
    engine::Optional<Currency::ICurrencyService> currencyService;
    engine::Optional<LeagueProgress> leagueProgress;
    BattleStatisticController* battleStatisticController = nullptr;
    /// The rows of the current battle, the player's first.
    std::vector<std::pair<const ICharacterEntity*, engine::Ref<PlayerResultsSubstrate>>>
        fighterInfoPanels;
    int playerPlace = 0;
    engine::Sequence sequenceInfoPanels;
    /// What is kept of the context the rows belong to.
    int stagesCount = 0;
    engine::EventHandle prepareHandle{};
    engine::EventHandle readyHandle{};
    engine::EventHandle statisticHandle{};
    bool subscribed_ = false;
};

}  // namespace Brawnex::UI
