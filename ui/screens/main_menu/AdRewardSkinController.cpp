/*
 * Runs a timed offer of one locked skin, drawn at random from the groups the settings allow. Soon
 * after construction StartCheck resets the offer if the timer is idle or has run out, otherwise
 * waits for its end; it then rebuilds the locked list and makes sure a skin is drawn. SetRewardSaw
 * starts the timer, while SetRewardGet marks the claim and opens the skin. The claim flag and the
 * drawn skin live in saved progress, which is reloaded before it is changed.
 */
#include "ui/screens/main_menu/AdRewardSkinController.h"

#include <algorithm>
#include <cctype>

#include "services/save/IPreferenceManager.h"
#include "services/time/RealtimeTimersControl.h"
#include "services/time/SerializableRealtimeTimer.h"

namespace Brawnex::UI {

namespace {
// Empty text counts as blank too. The unsigned char parameter matters, since isspace is undefined
// for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char ch) { return std::isspace(ch) != 0; });
}
}  // namespace

// The draw is seeded with the win total, so a restart with the same number of wins repeats the
// sequence.
AdRewardSkinController::AdRewardSkinController(
    Statistics& statistics, Wardrobe& wardrobe, const Services::Wardrobe::AdRewardSkinData& data,
    Services::RealtimeTimersControl& timers, Services::IPreferenceManager& preferences)
    : realtimeTimersControl(timers),
      wardrobeService(wardrobe),
      statisticsService(statistics),
      adRewardSkinData(data),
      preferenceManager(preferences),
      random_(0x5EEDu + static_cast<uint32_t>(statistics.StatisticsData().totalWins)) {
    ReloadProgress();
    startTween = engine::Tween::DelayedCall(0, [this] { StartCheck(); });
}

AdRewardSkinController::~AdRewardSkinController() {
    startTween.Kill();
    if (timeOverSubscribed_ && adRewardSkinTimer) adRewardSkinTimer->OnTimeOver().Unsubscribe(timeOver_);
}

void AdRewardSkinController::ReloadProgress() {
    auto loaded = preferenceManager.LoadValue<AdRewardSkinProgressData>();
    adRewardSkinProgressData = loaded ? loaded : std::make_shared<AdRewardSkinProgressData>();
}

Services::SerializableRealtimeTimer* AdRewardSkinController::AdRewardSkinTimer() {
    // The flag, not the pointer, marks the lookup as done, so a null result is kept as well.
    if (!timerLookedUp_) {
        adRewardSkinTimer = realtimeTimersControl.GetRealtimeTimer(AD_REWARD_SKIN_TIMER_KEY);
        timerLookedUp_ = true;
    }
    return adRewardSkinTimer;
}

void AdRewardSkinController::SubscribeTimeOver() {
    Services::SerializableRealtimeTimer* timer = AdRewardSkinTimer();
    // A second subscription would run OnTimeOver twice and overwrite the handle the destructor
    // needs.
    if (!timer || timeOverSubscribed_) return;
    timeOverSubscribed_ = true;
    timeOver_ = timer->OnTimeOver().Subscribe([this] { OnTimeOver(); });
}

// ---- the offerable skins and the draw -------------------------------------------------

const AdRewardSkinController::LockedSkins& AdRewardSkinController::LockedSkinGroups() {
    if (!lockedSkinGroups) CreateAccessibleSkinsData();
    return *lockedSkinGroups;
}

void AdRewardSkinController::CreateAccessibleSkinsData() {
    if (!lockedSkinGroups) lockedSkinGroups = std::make_unique<LockedSkins>();
    lockedSkinGroups->Clear();
    const auto& groups = adRewardSkinData.AccessibleSkinGroups();
    for (const auto& [group, skins] : wardrobeService.SkinsDatabase()) {
        if (std::find(groups.begin(), groups.end(), group) == groups.end()) continue;
        std::vector<std::string> locked;
        for (const auto& [name, skin] : skins)
            if (!wardrobeService.IsSkinOpened(group, name)) locked.push_back(name);
        // Groups with nothing left to offer are skipped, so the draw never picks from an empty
        // list.
        if (!locked.empty()) lockedSkinGroups->Add(group, std::move(locked));
    }
}

void AdRewardSkinController::GetRewardSkinName() {
    ReloadProgress();
    AdRewardSkinProgressData& p = *adRewardSkinProgressData;
    // A saved draw stands until its skin is opened or DropSkinLoadedStatus clears it.
    if (p.isSkinLoaded && !wardrobeService.IsSkinOpened(p.takenSkinGroup, p.takenSkinName)) return;
    const LockedSkins& groups = LockedSkinGroups();
    if (groups.Count() > 0) {
        // Every group and skin may be drawn.
        const auto& entry = groups.list[static_cast<size_t>(random_.Range(0, groups.Count()))];
        p.takenSkinGroup = entry.Key;
        p.takenSkinName =
            entry.Value[static_cast<size_t>(random_.Range(0, static_cast<int>(entry.Value.size())))];
    } else {
        p.takenSkinGroup.clear();
        p.takenSkinName.clear();
    }
    // Set even when nothing was left to draw: blank names then mean an empty offer, not a missing
    // draw.
    p.isSkinLoaded = true;
    preferenceManager.SaveValue(adRewardSkinProgressData);
}

// ---- the offer ---------------------------------------------------------------------------

int AdRewardSkinController::BattleCount() const {
    const StatisticsData data = statisticsService.StatisticsData();
    return data.totalWins + data.totalLoses;
}

bool AdRewardSkinController::IsAdSkinRewardAccess() {
    if (!adRewardSkinProgressData) ReloadProgress();
    // Wins and losses both count: with a minimum of 5, 3 wins and 1 loss give 4, so no offer yet.
    if (BattleCount() < adRewardSkinData.MinimalFightCount()) return false;
    return LockedSkinGroups().Count() > 0 && !adRewardSkinProgressData->isRewardGetting;
}

Services::Wardrobe::SkinData AdRewardSkinController::TakenSkinData() {
    // Read before the start-up check has drawn (a window shown at once): draw now.
    if (!adRewardSkinProgressData->isSkinLoaded) GetRewardSkinName();
    const AdRewardSkinProgressData* p = adRewardSkinProgressData.get();
    if (IsBlank(p->takenSkinGroup) || IsBlank(p->takenSkinName)) return {};
    if (wardrobeService.IsSkinOpened(p->takenSkinGroup, p->takenSkinName)) {
        // The skin was opened after the draw. The cached list may still hold it, so it is rebuilt
        // first, or the redraw could pick the same skin again.
        CreateAccessibleSkinsData();
        GetRewardSkinName();
        // The redraw reloads the progress into another object, so the earlier pointer must not be
        // used.
        p = adRewardSkinProgressData.get();
        if (IsBlank(p->takenSkinGroup) || IsBlank(p->takenSkinName)) return {};
    }
    return wardrobeService.GetSkinData(p->takenSkinGroup, p->takenSkinName);
}

void AdRewardSkinController::SetRewardSaw() {
    isRewardSaw = true;
    Services::SerializableRealtimeTimer* timer = AdRewardSkinTimer();
    // A running timer is left alone, so seeing the offer again does not push its end back.
    if (timer && timer->IsTimerActive()) return;
    realtimeTimersControl.ActivateTimer(AD_REWARD_SKIN_TIMER_KEY);
    SubscribeTimeOver();
}

void AdRewardSkinController::SetRewardGet() {
    if (!IsAdSkinRewardAccess()) return;
    ReloadProgress();
    adRewardSkinProgressData->isRewardGetting = true;
    preferenceManager.SaveValue(adRewardSkinProgressData);
    // These references point into the progress object, so they are taken after the reload that
    // replaces it.
    const std::string& group = adRewardSkinProgressData->takenSkinGroup;
    const std::string& name = adRewardSkinProgressData->takenSkinName;
    // Opening takes an unlocked skin: a locked offered skin is unlocked first,
    // or the player would pay for nothing.
    if (!wardrobeService.IsSkinUnlocked(group, name)) wardrobeService.SetSkinStatusUnlock(group, name);
    wardrobeService.SetSkinStatusOpen(group, name);
}

// ---- renewal -----------------------------------------------------------------------------

void AdRewardSkinController::StartCheck() {
    Services::SerializableRealtimeTimer* timer = AdRewardSkinTimer();
    if (!timer || !timer->IsTimerActive()) {
        OnTimeOver();
        DropSkinLoadedStatus();
    } else if (timer->IsTimeOver()) {
        OnTimeOver();
        DropSkinLoadedStatus();
        timer->Deinitialize();
    } else {
        // Time is left: the saved claim and skin stay as they are until the timer ends.
        SubscribeTimeOver();
    }
    CreateAccessibleSkinsData();
    GetRewardSkinName();
}

// Renews only the right to claim. The drawn skin stays, and if it has been opened, TakenSkinData
// replaces it on the next read.
void AdRewardSkinController::OnTimeOver() {
    ReloadProgress();
    adRewardSkinProgressData->isRewardGetting = false;
    preferenceManager.SaveValue(adRewardSkinProgressData);
    isRewardSaw = false;
}

void AdRewardSkinController::DropSkinLoadedStatus() {
    ReloadProgress();
    adRewardSkinProgressData->isSkinLoaded = false;
    adRewardSkinProgressData->takenSkinGroup.clear();
    adRewardSkinProgressData->takenSkinName.clear();
    preferenceManager.SaveValue(adRewardSkinProgressData);
}

}  // namespace Brawnex::UI
