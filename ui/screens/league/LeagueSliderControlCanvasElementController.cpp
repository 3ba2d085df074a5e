/*
 * Builds the league map from the active battle pass, keeps the saved claim records in step with
 * it, and grants rewards. Construct picks the reachable stages and prepares the records;
 * InitializeRewards then makes one panel per stage, and ShowLeagueWindow refreshes and centres the
 * map at each opening. The cups value shown by the bar, the created panels and the save data are
 * shared by these steps. A tap on a panel and a reached league stage both end in ActivateReward,
 * which uses the records to grant a reward once.
 */
#include "ui/screens/league/LeagueSliderControlCanvasElementController.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/framework/ITransitionController.h"
#include "ui/framework/TransitionCrossFadeCanvasWindowElementController.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/framework/windows/ExpendableElementsCanvasWindow.h"
#include "ui/screens/league/LeagueRewardPanelBigController.h"
#include "ui/screens/league/LeagueSliderControlCanvasElement.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/RouletteCanvasWindow.h"

namespace Brawnex::UI {

using Audio::SoundType;
using Currency::CurrencyType;
using League::LeagueProgressSaveData;
using League::LeagueReward;
using League::Stage;

namespace {
// As a float INT_MAX rounds up to 2147483648, which no longer fits an int, so compare it as a
// float and don't cast it back.
constexpr float kTakenCups = static_cast<float>(INT_MAX);  // a claimed panel shows as reached
}

// ---- construction ---------------------------------------------------------------------

void LeagueSliderControlCanvasElementController::Construct(
    ICanvasService& canvas, engine::Optional<UiSoundManager> sounds,
    engine::Optional<Services::IPreferenceManager> preferences,
    engine::Optional<LeagueProgress> progress, engine::Optional<Seasons> seasons,
    engine::Optional<Currency::ICurrencyService> currency,
    engine::Optional<Wardrobe> wardrobe, engine::Optional<ItemStock> itemStock,
    engine::Optional<ILocationsService> locations,
    engine::Optional<Services::Analytics::IAnalyticsService> analytics,
    engine::Optional<Statistics> statistics) {
    canvasService = &canvas;
    // From here down the services are optional and may be null, so each use in this class has to
    // test them. The canvas service is taken by reference, yet it is tested as well.
    uiSoundManager = sounds.Get();
    preferenceManager = preferences.Get();
    leagueProgress = progress.Get();
    battlePassSeasons_ = seasons.Get();
    currencyService = currency.Get();
    wardrobeService = wardrobe.Get();
    itemStockService = itemStock.Get();
    locationService = locations.Get();
    analyticsService_ = analytics.Get();
    statisticsService = statistics.Get();
    activeBattlePassSettings = battlePassSeasons_ ? battlePassSeasons_->ActiveBattlePass() : nullptr;
    isGenerateComplete = false;
    // The stage list has to be ready before LoadLeagueProgress, which makes a record for each
    // stage that lacks one.
    if (leagueProgress && activeBattlePassSettings)
        accessibleStages = GetListOfAccessStages(*leagueProgress, activeBattlePassSettings->Stages());
    LoadLeagueProgress();
    if (currencyService)
        cupsHandle_ = currencyService->OnCurrencyValueChange().Subscribe(
            [this](CurrencyType type) { OnChangeCupsValue(type); });
    if (analyticsService_) {
        leagueAnalyticsController =
            analyticsService_->GetAnalyticsController<Services::Analytics::LeagueAnalyticsController>();
        gameAnalyticsResourceAnalyticsController = analyticsService_->GetAnalyticsController<
            Services::Analytics::GameAnalyticsResourceAnalyticsController>();
    }
}

LeagueSliderControlCanvasElementController::~LeagueSliderControlCanvasElementController() {
    // The scroll tween reads and writes cups through this without a lifetime check, and the cups
    // subscription also captures this. Both must be stopped before the object goes.
    scrollEffectTween.Kill();
    if (currencyService) currencyService->OnCurrencyValueChange().Unsubscribe(cupsHandle_);
}

// Takes the stages from the front of the list up to a cups limit. The limit is the threshold of
// the highest possible league, or, once the league with rewards has been seen, one cup less than
// the threshold after it.
std::vector<std::shared_ptr<Stage>> LeagueSliderControlCanvasElementController::GetListOfAccessStages(
    const LeagueProgress& progress, const League::BattlePassSettings::StageList& stages) {
    // Leaves value untouched when the league has no entry. The code below relies on this: limit
    // stays 0 and next stays at the hidden league's threshold.
    auto threshold = [&](LeagueType league, int32_t& value) {
        for (const auto& entry : progress.leagueDatas)
            if (entry.key == league) {
                value = entry.value.LeagueScoreMaxValue();
                return true;
            }
        return false;
    };
    const LeagueType maximum = progress.MaximumPossibleLeague();
    int32_t limit = 0;
    threshold(maximum, limit);
    if (progress.SawLeagueWithRewards()) {
        // One cup below the next league; above the table's last league, below the hidden one.
        int32_t next = progress.HiddenLeagueData().LeagueScoreMaxValue();
        threshold(static_cast<LeagueType>(static_cast<int>(maximum) + 1), next);
        // With the next threshold at 1500 the limit is 1499, so a stage needing 1499 is kept and
        // one needing 1500 is left out.
        limit = next - 1;
    }
    std::vector<std::shared_ptr<Stage>> out;
    for (const auto& stage : stages) {
        if (!stage) continue;
        // The first stage over the limit ends the walk, so the stages must be in ascending order
        // of needed score. A cheaper stage placed later would be lost.
        if (stage->NeededScore() > limit) break;
        out.push_back(stage);
    }
    return out;
}

// ---- the saved records ----------------------------------------------------------------

void LeagueSliderControlCanvasElementController::ReloadSaveData() {
    // This can replace the whole save object, so a pointer from TryGetRewardData must be fetched
    // again after the call. Without a preference manager the current object stays, and the result
    // of a load may be null.
    if (preferenceManager) leagueProgressSaveData = preferenceManager->LoadValue<LeagueProgressSaveData>();
}

void LeagueSliderControlCanvasElementController::SaveProgress() {
    if (preferenceManager && leagueProgressSaveData)
        preferenceManager->SaveValue(leagueProgressSaveData);
}

void LeagueSliderControlCanvasElementController::LoadLeagueProgress() {
    ReloadSaveData();
    // A scene composed without saving keeps its records in memory only.
    if (!leagueProgressSaveData) leagueProgressSaveData = std::make_shared<LeagueProgressSaveData>();
    activeBattlePassIndex = battlePassSeasons_ ? battlePassSeasons_->ActiveBattlePassIndex() : 0;
    // The records belong to one season. When the active index differs from the saved one, the old
    // claims are dropped and the new season number is saved at once, so the next start doesn't
    // drop them again.
    if (activeBattlePassIndex != leagueProgressSaveData->LeagueSeasonNumber()) {
        leagueProgressSaveData->SetLeagueSeasonNumber(activeBattlePassIndex);
        leagueProgressSaveData->SetRewardDatas(std::nullopt);
        SaveProgress();
    }
    auto& records = leagueProgressSaveData->RewardDatas();
    if (!records) records.emplace();
    // Records are matched to stages by position here: with 12 saved records and 15 stages, stages
    // 12 to 14 (counted from 0) get new unclaimed records. Existing records are not touched, so
    // the list of stages may grow at its end, but an insertion in the middle would leave the new
    // stage without a record.
    for (size_t i = records->size(); i < accessibleStages.size(); ++i)
        records->emplace_back(accessibleStages[i]->StageKey(), accessibleStages[i]->NeededScore(),
                              false);
}

// Finds a record by its stage key and returns the first match, or null. The pointer goes into the
// record vector, so it lasts only until that vector grows or the save data is replaced.
LeagueProgressSaveData::RewardData* LeagueSliderControlCanvasElementController::TryGetRewardData(
    const std::string& stageName) {
    if (!leagueProgressSaveData || !leagueProgressSaveData->RewardDatas()) return nullptr;
    for (auto& record : *leagueProgressSaveData->RewardDatas())
        if (record.RewardName() == stageName) return &record;
    return nullptr;
}

// ---- queries --------------------------------------------------------------------------

float LeagueSliderControlCanvasElementController::CurrentCups() const {
    return currencyService ? currencyService->GetCurrencyValue(CurrencyType::Cups) : 0.0f;
}

bool LeagueSliderControlCanvasElementController::IsLeagueChangeStage(const Stage& stage) const {
    return leagueProgress && leagueProgress->IsLeagueChangeValue(stage.NeededScore());
}

// A result of 0 also stands for a league without data or a missing progress table.
int LeagueSliderControlCanvasElementController::GetMaxCups(LeagueType league) const {
    const auto* data = leagueProgress ? leagueProgress->GetLeagueDataByLeagueType(league) : nullptr;
    return data ? data->LeagueScoreMaxValue() : 0;
}

// A record is waiting when the cups reach it and it is not taken; unseen when
// a costing one is reached and not seen yet.
bool LeagueSliderControlCanvasElementController::IsWaiting(const RewardData& record) const {
    // The limit is inclusive: 50 cups reach a record of cost 50. A record of cost 0 waits from the
    // start at 0 cups, while IsUnseen leaves such records out.
    return static_cast<float>(record.Cost()) <= CurrentCups() && !record.IsRewardGetted();
}

bool LeagueSliderControlCanvasElementController::IsUnseen(const RewardData& record) const {
    return record.Cost() != 0 && static_cast<float>(record.Cost()) <= CurrentCups() &&
           !record.IsRewardSeen();
}

// Counts the records that pass the given member test. It doesn't look at the stages, so the count
// can be higher than the number of rewards RewardsOf returns, which drops records without a
// matching stage.
int LeagueSliderControlCanvasElementController::CountRecords(
    bool (LeagueSliderControlCanvasElementController::*test)(const RewardData&) const) const {
    if (!leagueProgressSaveData || !leagueProgressSaveData->RewardDatas()) {
        engine::Debug::LogError("Reward datas not loaded yet!");
        return 0;
    }
    const auto& records = *leagueProgressSaveData->RewardDatas();
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [&](const auto& r) { return (this->*test)(r); }));
}

// Turns the passing records into their rewards, in record order. Missing records give an empty
// list without a log entry, unlike CountRecords. A stage that is not a LeagueReward is passed
// over.
std::vector<std::shared_ptr<LeagueReward>> LeagueSliderControlCanvasElementController::RewardsOf(
    bool (LeagueSliderControlCanvasElementController::*test)(const RewardData&) const) const {
    std::vector<std::shared_ptr<LeagueReward>> out;
    if (!leagueProgressSaveData || !leagueProgressSaveData->RewardDatas()) return out;
    for (const auto& record : *leagueProgressSaveData->RewardDatas()) {
        if (!(this->*test)(record)) continue;
        for (const auto& stage : accessibleStages)
            if (auto reward = std::dynamic_pointer_cast<LeagueReward>(stage))
                if (reward->StageKey() == record.RewardName()) out.push_back(reward);
    }
    return out;
}

int LeagueSliderControlCanvasElementController::AvailableRewardsCount() const {
    return CountRecords(&LeagueSliderControlCanvasElementController::IsWaiting);
}

int LeagueSliderControlCanvasElementController::UnseenRewardsCount() const {
    return CountRecords(&LeagueSliderControlCanvasElementController::IsUnseen);
}

std::vector<std::shared_ptr<LeagueReward>> LeagueSliderControlCanvasElementController::AvailableRewards()
    const {
    return RewardsOf(&LeagueSliderControlCanvasElementController::IsWaiting);
}

std::vector<std::shared_ptr<LeagueReward>> LeagueSliderControlCanvasElementController::UnseenRewards()
    const {
    return RewardsOf(&LeagueSliderControlCanvasElementController::IsUnseen);
}

// Picks the picture for the last waiting reward that has something to show. The kind is reported
// through rewardType, and a null sprite is a normal result: for roulette, gems, coins and tickets
// the caller has to choose the picture from the kind.
std::shared_ptr<engine::Sprite> LeagueSliderControlCanvasElementController::GetLastAvailableRewardImage(
    RewardType& rewardType) const {
    rewardType = RewardType::None;
    const auto rewards = AvailableRewards();
    // Walks from the newest record back. The order of the tests below is the priority within one
    // reward: one with 100 coins and 5 gems reports Gems. A reward with none of these kinds, such
    // as one with just locations, is skipped and the one before it is tried.
    for (auto it = rewards.rbegin(); it != rewards.rend(); ++it) {
        const LeagueReward& reward = **it;
        if (!reward.skins.empty()) {
            rewardType = RewardType::Skin;
            if (!wardrobeService) return nullptr;
            return wardrobeService->GetSkinData(reward.skins[0].groupName, reward.skins[0].skinName)
                .SkinAvatar();
        }
        if (!reward.rewardWeapons.empty()) {
            rewardType = RewardType::Weapon;
            const Items::ItemData* data =
                itemStockService ? itemStockService->GetItemData(reward.rewardWeapons[0]) : nullptr;
            return data ? data->AvailableIconSprite() : nullptr;
        }
        if (reward.roulette.rouletteType != Roulette::RouletteType::None) {
            rewardType = RewardType::Roulette;
            return nullptr;
        }
        if (reward.gems > 0) {
            rewardType = RewardType::Gems;
            return nullptr;
        }
        if (reward.coins > 0) {
            rewardType = RewardType::Coins;
            return nullptr;
        }
        if (reward.tickets > 0) {
            rewardType = RewardType::Tickets;
            return nullptr;
        }
    }
    return nullptr;
}

// Searches the whole battle pass, not just accessibleStages, so a weapon the player can't reach
// yet is found too. The first stage that holds it decides the league, which is None when the
// result is false.
bool LeagueSliderControlCanvasElementController::IsWeaponContainsInBattlePass(Items::ItemType type,
                                                                          LeagueType& league) const {
    league = LeagueType::None;
    if (!activeBattlePassSettings || !leagueProgress) return false;
    for (const auto& stage : activeBattlePassSettings->Stages())
        if (auto reward = std::dynamic_pointer_cast<LeagueReward>(stage))
            if (std::find(reward->rewardWeapons.begin(), reward->rewardWeapons.end(), type) !=
                reward->rewardWeapons.end()) {
                league = leagueProgress->GetLeagueTypeByCups(static_cast<float>(reward->NeededScore()));
                return true;
            }
    return false;
}

// The skin counterpart of the weapon search. Group and skin name must both match, so the same skin
// name in another group doesn't count.
bool LeagueSliderControlCanvasElementController::IsSkinContainsInBattlePass(
    const std::string& group, const std::string& skin, LeagueType& league) const {
    league = LeagueType::None;
    if (!activeBattlePassSettings || !leagueProgress) return false;
    for (const auto& stage : activeBattlePassSettings->Stages())
        if (auto reward = std::dynamic_pointer_cast<LeagueReward>(stage))
            for (const auto& s : reward->skins)
                if (s.groupName == group && s.skinName == skin) {
                    league =
                        leagueProgress->GetLeagueTypeByCups(static_cast<float>(reward->NeededScore()));
                    return true;
                }
    return false;
}

// ---- windows --------------------------------------------------------------------------

// Windows are looked up without logging: scenes composed without them (the
// arenas' and fighters' own tests) still change cups.
LeagueCanvasWindow* LeagueSliderControlCanvasElementController::Window() {
    if (!leagueCanvasWindow && canvasService)
        leagueCanvasWindow =
            static_cast<LeagueCanvasWindow*>(canvasService->FindWindow(typeid(LeagueCanvasWindow)));
    if (!leagueCanvasWindow)
        if (LeagueSliderControlCanvasElement* element = sliderElement_.get())
            leagueCanvasWindow = element->GetComponentInParent<LeagueCanvasWindow>();
    return leagueCanvasWindow;
}

void LeagueSliderControlCanvasElementController::SetLeagueSliderElement(
    LeagueSliderControlCanvasElement* element) {
    sliderElement_ = engine::Ref<LeagueSliderControlCanvasElement>(element);
}

// Prefers the element that registered itself in SetLeagueSliderElement and otherwise asks the
// window for it. The result can be null, and the callers stop or skip the step in that case.
LeagueSliderControlCanvasElement* LeagueSliderControlCanvasElementController::Element() {
    if (LeagueSliderControlCanvasElement* element = sliderElement_.get()) return element;
    LeagueCanvasWindow* window = Window();
    return window ? window->GetCanvasWindowElement<LeagueSliderControlCanvasElement>() : nullptr;
}

void LeagueSliderControlCanvasElementController::PlaySound(SoundType type) {
    if (uiSoundManager) uiSoundManager->PlaySound(type, false);
}

// ---- building the map -----------------------------------------------------------------

void LeagueSliderControlCanvasElementController::InitializeRewards() {
    ReloadSaveData();
    // The saved league must be known before the first show, as ShowNewOpenedLeague compares
    // against it to decide whether a league is new.
    if (leagueProgressSaveData) lastActiveLeague = leagueProgressSaveData->LastActiveLeague();
    GenerateLeagueRewardPanels();
}

// Makes one filled panel under the rewards parent. Without a template or an element it returns
// null, and the callers then leave that stage off the map. Services are handed over before the
// rewards are added, as some of them may be null and the panel has to work with what it gets.
LeagueRewardPanelController* LeagueSliderControlCanvasElementController::MakePanel(
    LeagueRewardPanelController* prototype, const std::shared_ptr<Stage>& stage, LeagueType league) {
    LeagueSliderControlCanvasElement* element = Element();
    if (!prototype || !element) return nullptr;
    engine::Transform* parent = element->RewardsSubstrate();
    auto* panel = engine::Object::Instantiate(prototype, parent, false);
    if (!panel) return nullptr;
    // Makes the copy visible whatever the active state of its template.
    panel->gameObject()->SetActive(true);
    if (leagueProgress) panel->InitializeProgressInstaller(*leagueProgress);
    panel->Initialize(wardrobeService.get(), itemStockService.get(), locationService.get());
    panel->SetLeagueVisual(league);
    panel->AddRewardsToCollection(stage);
    return panel;
}

// Builds the map once: a panel per accessible stage, the hidden league's panel if it applies, then
// the content height, the bar and the panel positions. The flag is set at the very end, so a call
// that returns early for want of progress data or an element can be repeated later.
void LeagueSliderControlCanvasElementController::GenerateLeagueRewardPanels() {
    if (isGenerateComplete || !leagueProgress) return;
    LeagueSliderControlCanvasElement* element = Element();
    if (!element) return;
    newLeagueStages.clear();
    createdPanels.clear();
    std::vector<LeaguePanelsData> bigPanels;
    cups = CurrentCups();
    for (const auto& stage : accessibleStages) {
        const bool isChange = IsLeagueChangeStage(*stage);
        const LeagueType league =
            leagueProgress->GetLeagueTypeByCups(static_cast<float>(stage->NeededScore()));
        LeagueRewardPanelController* panel =
            MakePanel(isChange ? element->RewardBigPanelControlTemplate()
                               : element->RewardSmallPanelControlTemplate(),
                      stage, league);
        if (!panel) continue;
        engine::Ref<LeagueRewardPanelController> ref(panel);
        // The panel may outlive this controller. The weak pointer expires together with lifetime_,
        // so a late tap does nothing instead of using a dead this.
        std::weak_ptr<int> alive = lifetime_;
        panel->AddAction([this, alive, stage, ref] {
            if (!alive.expired()) ActivateReward(stage, ref.get());
        });
        // The panel must be listed before the call below, because ActivateReward with a null panel
        // searches createdPanels for the one to mark as taken.
        createdPanels.emplace_back(ref, stage);
        // A league stage that is already reached is claimed here without a tap. Passing null
        // instead of the panel keeps the flying currency animation out of the build. Stages
        // claimed earlier are turned away by their record.
        if (isChange && cups >= static_cast<float>(stage->NeededScore())) ActivateReward(stage, nullptr);
        if (isChange) {
            bigPanels.emplace_back(ref, stage);
            newLeagueStages.emplace(league, stage);
        }
    }
    float barMax = static_cast<float>(leagueProgress->GetNeededCupsOfLastAccessLeague());
    // The hidden league is no battle pass stage, so a reward object is made just to carry its
    // score. It goes last to keep createdPanels in ascending order, and the bar's end moves up to
    // the same score. It gets no claim action.
    if (leagueProgress->SawLeagueWithRewards()) {
        barMax = static_cast<float>(leagueProgress->HiddenLeagueData().LeagueScoreMaxValue());
        auto hidden = std::make_shared<LeagueReward>();
        hidden->SetNeededScore(leagueProgress->HiddenLeagueData().LeagueScoreMaxValue());
        if (LeagueRewardPanelController* panel =
                MakePanel(element->RewardBigPanelControlTemplate(), hidden, LeagueType::Hidden))
            createdPanels.emplace_back(engine::Ref<LeagueRewardPanelController>(panel), hidden);
    }
    // The hidden panel counts towards the height too, so this comes after it has been added.
    SetContentHeight();
    LeagueProgressBar* bar = element->ProgressBar();
    if (bar) {
        // The bar gets its panels, step height and range first, since it is then asked where each
        // score lies. A panel is placed at the height of its own stage's score, which keeps panels
        // and marks aligned.
        bar->Initialize(createdPanels, element->DistanceBetweenRewards(), bigPanels, barMax);
        for (const auto& entry : createdPanels)
            if (LeagueRewardPanelController* panel = entry.panelController())
                LeagueProgressBar::SetLocalHeight(
                    *panel->transform(), bar->GetSeparatorLocalHeightPosition(
                                             static_cast<float>(entry.stage()->NeededScore())));
    }
    if (!createdPanels.empty()) CheckPreviouslyActivatedRewards();
    isGenerateComplete = true;
}

void LeagueSliderControlCanvasElementController::SetContentHeight() {
    LeagueSliderControlCanvasElement* element = Element();
    engine::RectTransform* content = element ? element->ContentTransform() : nullptr;
    if (!content) return;
    // With the default margins of 500 and -380 the base is 120. Panels that together take 10 steps
    // of 200 add 2000, which gives 2120.
    float height = element->AddedContentHeightDown() + element->AddedContentHeightUp();
    for (const auto& entry : createdPanels)
        if (LeagueRewardPanelController* panel = entry.panelController())
            height += element->DistanceBetweenRewards() *
                      static_cast<float>(panel->OffsetStepDown() + panel->OffsetStepUp());
    // A short map is stretched to the screen height less the banner, so the content doesn't end up
    // smaller than that.
    height = std::max(height, static_cast<float>(engine::Screen::height()) - AD_BANNER_HEIGHT);
    content->SetSizeDelta({content->sizeDelta().x, height});
}

// Opens the items and tells the listeners. It also runs for rewards claimed in earlier sessions,
// so listeners on these two events must cope with an item that was already open.
void LeagueSliderControlCanvasElementController::UnlockWeaponsAndSkins(const LeagueReward& reward) {
    for (Items::ItemType weapon : reward.rewardWeapons) {
        if (itemStockService) itemStockService->OpenItem(weapon);
        onLeagueWeaponOpened.Invoke(weapon);
    }
    for (const auto& skin : reward.skins) {
        if (!wardrobeService) continue;
        wardrobeService->SetSkinStatusOpen(skin.groupName, skin.skinName);
        onLeagueSkinOpened.Invoke(wardrobeService->GetSkinData(skin.groupName, skin.skinName));
    }
}

// Opens the weapons and skins of claimed rewards again after the build, which brings the item
// services in line with the records. Currency is not granted a second time.
void LeagueSliderControlCanvasElementController::CheckPreviouslyActivatedRewards() {
    ReloadSaveData();
    for (const auto& stage : accessibleStages) {
        auto reward = std::dynamic_pointer_cast<LeagueReward>(stage);
        if (!reward) continue;
        const auto* record = TryGetRewardData(reward->StageKey());
        if (record && record->IsRewardGetted()) UnlockWeaponsAndSkins(*reward);
    }
}

// ---- showing --------------------------------------------------------------------------

void LeagueSliderControlCanvasElementController::FindLastActiveReward(float currentCups) {
    for (const auto& entry : createdPanels) {
        auto reward = std::dynamic_pointer_cast<LeagueReward>(entry.stage());
        if (!reward) continue;
        // Relies on createdPanels being in ascending order of score. With panels at 0, 100 and 200
        // and 150 cups, the one at 100 is kept. If none is reached, the previous lastActivePanel
        // stays.
        if (static_cast<float>(reward->NeededScore()) > currentCups) break;
        lastActivePanel = engine::Ref<LeagueRewardPanelController>(entry.panelController());
    }
}

// Refreshes the map for an opening, either at once or by running the bar up from the value before
// the last cups change. The last active panel is looked up first, because CenteringMap scrolls to
// it.
void LeagueSliderControlCanvasElementController::ShowLeagueWindow() {
    const float currentCups = CurrentCups();
    FindLastActiveReward(currentCups);
    if (isScrollEffect) {
        // The effect is good for one opening and has to be requested again through
        // SetIsScrollEffect.
        isScrollEffect = false;
        // With 130 cups after a gain of 30, the bar starts at 100 and runs to 130. After a loss
        // the same sum starts it higher and runs it down.
        cups = currentCups - (currencyService ? currencyService->GetLastTransaction(CurrencyType::Cups)
                                              : 0.0f);
        // An earlier run that is still going would write to cups as well, so it is stopped before
        // a new one starts.
        scrollEffectTween.Kill();
        std::weak_ptr<int> alive = lifetime_;
        scrollEffectTween =
            engine::Tween::To([this] { return cups; }, [this](float value) { cups = value; },
                              currentCups, ONE_SECOND)
                .SetEase(engine::Ease::Linear)
                .SetLink(alive)
                .OnUpdate([this, alive] {
                    if (!alive.expired()) UpdateLeagueProgress();
                })
                .OnComplete([this, alive] {
                    // The new league is announced when the bar has arrived. The window is already
                    // open by then, so the animation is played directly; the branch without the
                    // effect leaves it to the window to start.
                    if (!alive.expired()) ShowNewOpenedLeague(true);
                });
    } else {
        cups = currentCups;
        UpdateLeagueProgress();
        ShowNewOpenedLeague(false);
    }
    CenteringMap();
    if (leagueProgressSaveData && leagueProgressSaveData->RewardDatas())
        for (auto& record : *leagueProgressSaveData->RewardDatas())
            if (static_cast<float>(record.Cost()) <= currentCups && !record.IsRewardSeen())
                record.SetIsRewardSeen(true);
}

void LeagueSliderControlCanvasElementController::CenteringMap() {
    LeagueSliderControlCanvasElement* element = Element();
    LeagueRewardPanelController* last = lastActivePanel.get();
    // Before any panel has been reached there is nothing to centre on, and the content keeps its
    // position.
    if (!element || !last) return;
    engine::RectTransform* content = element->ContentTransform();
    LeagueProgressBar* bar = element->ProgressBar();
    if (!content || !bar) return;
    // The part's canvas is nested in the root one, whose scaler sets the scale;
    // it is brought up to the screen now, as a show may come before the UI's
    // first update at this size.
    engine::Canvas* canvas = canvasService ? canvasService->RootCanvas() : nullptr;
    if (canvas)
        if (auto* scaler = canvas->gameObject()->GetComponent<engine::CanvasScaler>()) scaler->Handle();
    if (!canvas) canvas = element->Canvas();
    // Screen height is in pixels and the content position in canvas units, so the scale converts
    // between them. The fallback of 1 avoids a division by zero.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    engine::Transform* space = bar->transform();
    // Both points are taken in the bar's space, so their difference doesn't depend on where the
    // content is scrolled now. With a = 0, b = -1500, a screen height of 1920 and a scale of 2,
    // the new position is 1500 - 480 = 1020.
    const float a = space->InverseTransformPoint(content->transform()->position()).y;
    const float b = space->InverseTransformPoint(last->transform()->position()).y;
    content->SetAnchoredPosition(
        {0, a - b - 0.5f * static_cast<float>(engine::Screen::height()) / scale});
}

void LeagueSliderControlCanvasElementController::OnChangeCupsValue(CurrencyType type) {
    // Coins, gems and tickets granted by a claim raise this event too, but they don't affect the
    // map.
    if (type != CurrencyType::Cups) return;
    UpdateLeagueProgress();
}

// Brings the panels and the bar up to date with the saved claims and the current cups value. The
// scroll tween calls it on each update, so whatever is added here runs many times during the
// effect.
void LeagueSliderControlCanvasElementController::UpdateLeagueProgress() {
    const float maxCups =
        currencyService ? currencyService->GetCurrencyValueMax(CurrencyType::Cups) : 0.0f;
    ReloadSaveData();
    // A panel's claim may refresh the map again, so the list is walked by copy.
    const std::vector<LeaguePanelsData> panels = createdPanels;
    for (const auto& entry : panels) {
        auto reward = std::dynamic_pointer_cast<LeagueReward>(entry.stage());
        LeagueRewardPanelController* panel = entry.panelController();
        if (!reward || !panel) continue;
        const auto* record = TryGetRewardData(reward->StageKey());
        // A stage without a record counts as not claimed.
        panel->UpdateCupsInfo(maxCups, record && record->IsRewardGetted());
    }
    if (LeagueSliderControlCanvasElement* element = Element())
        if (LeagueProgressBar* bar = element->ProgressBar())
            bar->SetSliderProgress(static_cast<float>(static_cast<int>(cups)), maxCups);
}

void LeagueSliderControlCanvasElementController::ShowNewOpenedLeague(bool immediately) {
    if (!leagueProgress) return;
    const LeagueType league = leagueProgress->GetLeagueTypeByCups(CurrentCups());
    if (statisticsService) {
        StatisticsData data = statisticsService->StatisticsData();
        data.winStreak = 0;
        data.loseStreak = 0;
        statisticsService->SetStatisticsData(data);
    }
    // Leagues are compared by their enum order, so falling back and climbing again to a known
    // league announces nothing. A jump over several leagues announces the one reached and not
    // those in between.
    if (lastActiveLeague >= league) return;
    // Must be set before the message below, which uses this field to find the stage and the
    // league's look.
    lastActiveLeague = league;
    ReloadSaveData();
    if (leagueProgressSaveData) {
        leagueProgressSaveData->SetLastActiveLeague(lastActiveLeague);
        SaveProgress();
    }
    PlayNewLeagueAnimationMessage(immediately);
    if (leagueAnalyticsController) leagueAnalyticsController->SendEventOpenLeague(league);
}

void LeagueSliderControlCanvasElementController::PlayNewLeagueAnimationMessage(bool immediately) {
    auto found = newLeagueStages.find(lastActiveLeague);
    // Only leagues whose change stage got a big panel in the build are in this map. For others
    // there is no reward to present, and the window is left alone.
    if (found == newLeagueStages.end()) return;
    auto reward = std::dynamic_pointer_cast<LeagueReward>(found->second);
    if (!reward) return;
    LeagueSliderControlCanvasElement* element = Element();
    if (LeagueRewardPanelBigController* panel = element ? element->NewLeaguePanel() : nullptr) {
        if (leagueProgress) panel->InitializeProgressInstaller(*leagueProgress);
        panel->Initialize(wardrobeService.get(), itemStockService.get(), locationService.get());
        panel->AddRewardsToCollection(reward);
        panel->SetLeagueVisual(lastActiveLeague);
        panel->SetLeagueRewardDescriptionTextColor(true);
        // The stage's own score is passed with the claimed flag, so the panel shows the league as
        // reached whatever the cups are.
        panel->UpdateCupsInfo(static_cast<float>(reward->NeededScore()), true);
    }
    LeagueCanvasWindow* window = Window();
    if (!window) return;
    window->SetParameterOtherRewardExist(reward->gems > 0 || !reward->skins.empty() ||
                                         !reward->rewardWeapons.empty());
    window->SetParameterLocationRewardExist(!reward->locations.empty());
    if (immediately)
        window->PlayOpenNewLeagueAnimation();
    else
        window->SetPlayOpenNewLeagueAnimation();
}

// ---- claiming -------------------------------------------------------------------------

void LeagueSliderControlCanvasElementController::PlayFlyIn(CurrencyType type, int amount,
                                                           RewardType start,
                                                           LeagueRewardPanelController& panel) {
    auto* flyIn = canvasService ? static_cast<ExpendableElementsCanvasWindow*>(canvasService->FindWindow(
                                      typeid(ExpendableElementsCanvasWindow)))
                                : nullptr;
    LeagueCanvasWindow* window = Window();
    auto* bar = window ? window->GetCanvasWindowElement<CurrencyCanvasWindowElement>() : nullptr;
    if (!flyIn || !bar) return;
    ExpendableElementsTarget* target = nullptr;
    if (type == CurrencyType::Coins) target = bar->CoinsCounterVisual();
    if (type == CurrencyType::Gems) target = bar->GemsCounterVisual();
    if (type == CurrencyType::Tickets) target = bar->TicketsCounterVisual();
    if (!target) return;
    flyIn->Play(type, amount, panel.GetRewardFlyingElementStartPoint(start)->position(), target, {});
}

// Grants everything in a reward once and marks its record. The cups are not compared here: the
// build does that before its own call, and any other caller has to do it as well. The panel may be
// null, which skips the flying currency.
void LeagueSliderControlCanvasElementController::ActivateReward(const std::shared_ptr<Stage>& stage,
                                                                LeagueRewardPanelController* panel) {
    auto reward = std::dynamic_pointer_cast<LeagueReward>(stage);
    if (!reward) {
        engine::Debug::LogError("Reward is not BattlePassReward type!");
        return;
    }
    const auto* record = TryGetRewardData(reward->StageKey());
    // The record is what prevents a double grant. A stage without a record can't be claimed at
    // all, as there would be nowhere to note it.
    if (!record || record->IsRewardGetted()) return;

    const struct {
        int amount;
        CurrencyType type;
        RewardType start;
    } currencies[] = {{reward->coins, CurrencyType::Coins, RewardType::Coins},
                      {reward->gems, CurrencyType::Gems, RewardType::Gems},
                      {reward->tickets, CurrencyType::Tickets, RewardType::Tickets}};
    for (const auto& c : currencies) {
        // Amounts of zero or less are skipped, so a reward with 50 coins and no gems or tickets
        // makes one transaction and one analytics event.
        if (c.amount <= 0 || !currencyService) continue;
        currencyService->AddCurrencyValue(
            std::vector<Currency::CurrencyValue>{{c.type, static_cast<float>(c.amount)}});
        if (gameAnalyticsResourceAnalyticsController)
            gameAnalyticsResourceAnalyticsController->SendEventLeagueRewardPurchase(c.type, c.amount);
        if (panel) PlayFlyIn(c.type, c.amount, c.start, *panel);
    }
    UnlockWeaponsAndSkins(*reward);
    if (locationService)
        for (LocationTypes location : reward->locations) locationService->UnlockLocation(location);
    if (reward->roulette.rouletteType != Roulette::RouletteType::None && canvasService) {
        // The league window is hidden before the roulette opens, and the close path set below
        // leads the player back to the league afterwards.
        if (LeagueCanvasWindow* window = Window()) canvasService->HideWindow(*window, false);
        if (auto* roulette = static_cast<RouletteCanvasWindow*>(
                canvasService->FindWindow(typeid(RouletteCanvasWindow)))) {
            if (auto* spin = roulette->GetRouletteCanvasWindowElementController())
                spin->SetRouletteType(reward->roulette.rouletteType, false);
            roulette->SetRouletteClosePath(RouletteReturnPoint::League);
            roulette->Show(false);
        }
    }
    if (!panel)
        for (const auto& entry : createdPanels)
            if (entry.stage() == stage) {
                panel = entry.panelController();
                break;
            }

    // Saved before the panel shows it taken, so a refresh from here sees the claim.
    ReloadSaveData();
    // Looked up anew, because the reload may have replaced the object that the earlier record
    // pointer refers to.
    if (auto* saved = TryGetRewardData(reward->StageKey())) {
        saved->SetIsRewardGetted(true);
        SaveProgress();
    }
    if (panel) panel->UpdateCupsInfo(kTakenCups, true);
    PlaySound(SoundType::BaseButtonSound);
}

// ---- closing --------------------------------------------------------------------------

void LeagueSliderControlCanvasElementController::OnCloseLeagueWindow() {
    if (!canvasService) {
        engine::Debug::LogError("Can't get access to canvas service!");
        return;
    }
    PlaySound(SoundType::ClosePanelSound);
    ITransitionController* transitions = canvasService->TransitionController();
    TransitionCrossFadeCanvasWindowElementController* fade = nullptr;
    // The transition is fetched before any window is touched. If it isn't available, the league
    // window stays open and the preview is not shown, so the screen isn't left half changed.
    if (!transitions || !transitions->TryGetTransition(fade)) return;
    if (auto* preview = static_cast<FighterPreviewCanvasWindow*>(
            canvasService->FindWindow(typeid(FighterPreviewCanvasWindow)))) {
        // The preview gets its menu position before it is shown and before the fade to the main
        // menu starts.
        preview->SetFighterPreviewMenuPosition(true);
        canvasService->ShowWindow(*preview, true);
    }
    fade->PlayDelayTransition<LeagueCanvasWindow, MainMenuCanvasWindow>(true, false, 0.0f);
}

// The returned action can be kept by others for longer than this controller lives, so it checks
// lifetime_ first and does nothing once the controller is gone.
std::function<void()> LeagueSliderControlCanvasElementController::GetLeagueWindowCloseAction() {
    std::weak_ptr<int> alive = lifetime_;
    return [this, alive] {
        if (!alive.expired()) OnCloseLeagueWindow();
    };
}

}  // namespace Brawnex::UI
