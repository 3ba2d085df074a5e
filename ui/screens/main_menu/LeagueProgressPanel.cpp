/*
 * Turns a cups balance into two bar fills, a league name and a row of separator marks. Construct
 * works out the stages that can be marked and the last league. After that, each refresh, whether
 * from the balances, a landed cup or the loss drain, ends in UpdateProgressLeagueSliders, which
 * asks GetLeagueBounds for the range. flewCupsValue ties the animated paths together: it holds the
 * cups value last passed in, and a landing cup adds to it.
 */
#include "ui/screens/main_menu/LeagueProgressPanel.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Object.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::UI {

// May run again: the stage list is rebuilt from empty, while subscribed_ keeps the language
// handler from being added twice. Without league progress it stops early, and the update methods
// then do nothing.
void LeagueProgressPanel::Construct(engine::Optional<Seasons> seasons,
                                    engine::Optional<LeagueProgress> progress,
                                    engine::Optional<Currency::ICurrencyService> currency) {
    leagueProgress = progress.Get();
    currencyService = currency.Get();
    createdSeparatorsList.clear();
    leagueStages.clear();
    if (!leagueProgress) return;
    lastActiveLeague = leagueProgress->MaximumPossibleLeague();
    League::BattlePassSettings* season = seasons.Get() ? seasons.Get()->ActiveBattlePass() : nullptr;
    if (season) {
        // The cap limits which stages are kept. It is the hidden league's score once the league
        // with rewards was seen, otherwise the last league's own score, or 0 when that league has
        // no data.
        int cap = leagueProgress->HiddenLeagueData().LeagueScoreMaxValue();
        if (!leagueProgress->SawLeagueWithRewards()) {
            const auto* data = leagueProgress->GetLeagueDataByLeagueType(lastActiveLeague);
            cap = data ? data->LeagueScoreMaxValue() : 0;
        }
        for (const auto& stage : season->Stages()) {
            if (!stage) continue;
            // Stopping here relies on the stages being in ascending order of score. With a cap of
            // 500 and stages at 200, 400 and 600, the first two are kept and
            // maxLastLeagueRewardScore becomes 400.
            if (stage->NeededScore() > cap) break;
            leagueStages.push_back(stage);
        }
    }
    maxLastLeagueRewardScore = leagueStages.empty() ? 0 : leagueStages.back()->NeededScore();
    if (!subscribed_) {
        subscribed_ = true;
        // The handler holds a bare this, so OnDestroy has to remove it. Until the first update
        // currentLeague is None and there is no name to translate again.
        languageHandle_ = engine::LocalizationManager::Get().OnLocalizeEvent.Subscribe([this] {
            if (currentLeague != LeagueType::None) ShowLeagueName();
        });
    }
}

void LeagueProgressPanel::OnDestroy() {
    dropCupsTweem.Kill();
    // languageHandle_ means something only while subscribed_ is set, and clearing the flag makes a
    // second call harmless.
    if (!subscribed_) return;
    subscribed_ = false;
    engine::LocalizationManager::Get().OnLocalizeEvent.Unsubscribe(languageHandle_);
}

// Uses leagueProgress unchecked, so callers must have tested it. A league without an entry gives 0
// with found false, which tells it apart from a real threshold of 0.
int LeagueProgressPanel::Threshold(LeagueType league, bool& found) const {
    for (const auto& entry : leagueProgress->AccessLeagueDatas())
        if (entry.key == league) {
            found = true;
            return entry.value.LeagueScoreMaxValue();
        }
    found = false;
    return 0;
}

// A league runs from its own threshold to the next league's: with thresholds of 100 and 300 the
// bounds are [100, 300]. Without league progress both are 0.
void LeagueProgressPanel::GetLeagueBounds(LeagueType league, int& a, int& b) const {
    a = b = 0;
    if (!leagueProgress) return;
    bool found = false;
    a = Threshold(league, found);
    // The last league has no successor to take an upper bound from, so it comes from the hidden
    // league or from the last stage kept by Construct.
    if (league == leagueProgress->MaximumPossibleLeague()) {
        b = leagueProgress->SawLeagueWithRewards()
                ? leagueProgress->HiddenLeagueData().LeagueScoreMaxValue()
                : maxLastLeagueRewardScore;
        return;
    }
    // The successor is the next enum value, so LeagueType must list the leagues in ascending order
    // without gaps.
    b = Threshold(static_cast<LeagueType>(static_cast<int>(league) + 1), found);
}

void LeagueProgressPanel::UpdateProgressLeagueSliders(LeagueType league, float cups,
                                                      float highest) {
    if (!leagueProgress) return;
    currentLeague = league;
    int a = 0, b = 0;
    GetLeagueBounds(league, a, b);
    const float range = static_cast<float>(b - a);
    const float low = static_cast<float>(a);
    // Both bars are drawn relative to the lower bound and capped at the range. For [100, 300], 150
    // cups fill 50 of 200, and a highest balance of 420 is cut from 320 to 200. The maximum is set
    // first so the new value never meets the previous league's range.
    auto fill = [&](const engine::Ref<engine::Slider>& ref, float value) {
        if (engine::Slider* slider = ref.get()) {
            slider->SetMaxValue(range);
            slider->SetValue(std::min(value - low, range));
        }
    };
    fill(progressLeagueSlider, cups);
    fill(nextStepProgressLeagueSlider, highest);
    ShowLeagueName();

    size_t wanted = 0;
    // No marks when the league was the last one at Construct but the maximum has since moved on.
    // Otherwise stages strictly between the bounds count: for [100, 300], stages at 100, 200, 250
    // and 300 give two marks, since those on the edges are left out.
    if (!(league == lastActiveLeague && league != leagueProgress->MaximumPossibleLeague()))
        wanted = static_cast<size_t>(std::count_if(
            leagueStages.begin(), leagueStages.end(),
            [&](const auto& s) { return s->NeededScore() > a && s->NeededScore() < b; }));
    // Marks are reused between updates, which matters during a drain that updates at each step:
    // only the surplus is destroyed and only the shortfall created.
    while (createdSeparatorsList.size() > wanted) {
        if (engine::GameObject* mark = createdSeparatorsList.back().get())
            engine::Object::Destroy(mark);
        createdSeparatorsList.pop_back();
    }
    while (createdSeparatorsList.size() < wanted && separatorTemplate.get()) {
        engine::Transform* parent = separatorsParent.get() ? separatorsParent.get() : transform();
        engine::GameObject* mark = engine::Object::Instantiate(separatorTemplate.get(), parent, false);
        // Without this exit a failed instantiation would loop forever, as the list would never
        // reach the wanted size.
        if (!mark) break;
        mark->SetActive(true);
        createdSeparatorsList.emplace_back(mark);
    }
}

// Expects leagueProgress to be set. A league with no entry is logged and the previous name stays
// on screen.
void LeagueProgressPanel::ShowLeagueName() {
    for (const auto& entry : leagueProgress->AccessLeagueDatas())
        if (entry.key == currentLeague) {
            if (engine::Text* text = leagueNameText.get())
                text->SetText(
                    engine::LocalizationManager::Get().GetTranslation(entry.value.LeagueNameLocKey()));
            return;
        }
    engine::Debug::LogError(Module::General::SafeStringFormat(
        "Not found access league {0}. Check your league data.", engine::EnumName(currentLeague)));
}

// Balances are cut to whole cups before drawing. flewCupsValue is left alone, so cups landing
// after this call still count from the last value given to the other overload.
void LeagueProgressPanel::UpdateLeagueProgress() {
    if (!leagueProgress || !currencyService) return;
    const int c = static_cast<int>(currencyService->GetCurrencyValue(CurrencyType::Cups));
    const int h = static_cast<int>(currencyService->GetCurrencyValueMax(CurrencyType::Cups));
    UpdateProgressLeagueSliders(leagueProgress->GetLeagueTypeByCups(static_cast<float>(c)),
                                static_cast<float>(c), static_cast<float>(h));
}

void LeagueProgressPanel::UpdateLeagueProgress(int cupsValue) {
    // Stored before the service check, so the running value stays right even when nothing can be
    // drawn.
    flewCupsValue = cupsValue;
    if (!leagueProgress || !currencyService) return;
    UpdateProgressLeagueSliders(leagueProgress->GetLeagueTypeByCups(static_cast<float>(cupsValue)),
                                static_cast<float>(cupsValue),
                                currencyService->GetCurrencyValueMax(CurrencyType::Cups));
}

// Counts on from the value last shown, not from the balance: after UpdateLeagueProgress(100), two
// landings of 5 show 105 and then 110. Give the starting value to that overload before a flight
// begins.
void LeagueProgressPanel::OnElementFlewIn(CurrencyType /*type*/, int count) {
    if (engine::Animator* a = buttonAnimator.get()) a->Play(scaleAnimator);
    UpdateLeagueProgress(flewCupsValue + count);
}

void LeagueProgressPanel::DropProgressSliderByTime(int cups, int droppedCups,
                                                   std::function<void()> onComplete) {
    // The old drain has to finish before the new start is shown, or its last step would overwrite
    // it.
    if (dropCupsTweem.IsActive()) dropCupsTweem.Kill(true);
    // The sign of droppedCups does not matter: 90 cups with a drop of 10 or -10 both run from 100
    // down to 90.
    const int start = cups + std::abs(droppedCups);
    UpdateLeagueProgress(start);
    // The running value is shared by the tween's getter and setter, which outlive this call, so it
    // cannot be a local.
    auto value = std::make_shared<int>(start);
    engine::Ref<LeagueProgressPanel> self(this);
    dropCupsTweem =
        engine::Tween::To([value] { return *value; },
                          [value, self](int v) {
                              *value = v;
                              // The panel may be gone by the time a step arrives, hence the Ref
                              // instead of this. Going through UpdateLeagueProgress keeps
                              // flewCupsValue in step with the drain.
                              if (LeagueProgressPanel* panel = self.get())
                                  panel->UpdateLeagueProgress(v);
                          },
                          cups, dropCupsValueDuration)
            .SetEase(engine::Ease::Linear)
            .SetLink(this)
            .OnComplete([onComplete = std::move(onComplete)] {
                // Calling an empty std::function throws, so a caller may pass none.
                if (onComplete) onComplete();
            });
}

void LeagueProgressPanel::UpdateLeagueRewardsInfo(int availableRewardsCount,
                                                  std::shared_ptr<engine::Sprite> icon,
                                                  int leagueBattlePassRewardType) {
    if (engine::Image* badge = attentionPopupImage.get())
        badge->gameObject()->SetActive(availableRewardsCount > 0);
    if (engine::Text* text = attentionPopupCountText.get())
        text->SetText(std::to_string(availableRewardsCount));
    const auto kind = static_cast<RewardType>(leagueBattlePassRewardType);
    // With no reward kind the badge and its count are already updated, and the reward pictures
    // stay as they were.
    if (kind == RewardType::None) return;
    engine::Ref<engine::Image> picture;
    if (icon && rewardImages.TryGetValue(kind, picture))
        if (engine::Image* image = picture.get()) image->SetSprite(icon);
    // Shows the picture of this kind and hides the others; a kind missing from the map hides them
    // all.
    for (const auto& [type, image] : rewardImages)
        if (engine::Image* i = image.get()) i->gameObject()->SetActive(type == kind);
}

}  // namespace Brawnex::UI
