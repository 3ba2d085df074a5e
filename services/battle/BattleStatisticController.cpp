/*
 * Turns deaths and revivals into stage scores, and scores into places. When a battle is ready the
 * fighters are collected and subscribed; each event then sets one score from a running count of
 * those alive, and UpdatePlaces sorts the list and hands out the places. That count is kept here,
 * not asked of the fighters, and once it drops to one the ranking is closed. A forced victory is
 * corrected at the end by swapping scores. Construct has to run first, as the battle's events and
 * fighters come from the service it stores.
 */
#include "services/battle/BattleStatisticController.h"

#include <algorithm>
#include <limits>

#include "engine/log/Debug.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterStatisticComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex {
namespace {

using Characters::ICharacterEntity;
using Characters::ICharacterStatisticComponent;

// Gives null both for a fighter that is gone and for one without the component, so callers need a
// single test.
ICharacterStatisticComponent* StatisticOf(const engine::Ref<ICharacterEntity>& fighter) {
    ICharacterEntity* entity = fighter.get();
    return entity ? entity->CharacterStatisticComponent() : nullptr;
}

// A fighter that is gone (or has no statistic) keeps its slot in the count
// but is never ranked: it sorts before everybody and after every place.
int TotalScoreOf(const engine::Ref<ICharacterEntity>& fighter) {
    const ICharacterStatisticComponent* statistic = StatisticOf(fighter);
    return statistic ? statistic->TotalScore() : std::numeric_limits<int>::min();
}

int BattlePlaceOf(const engine::Ref<ICharacterEntity>& fighter) {
    const ICharacterStatisticComponent* statistic = StatisticOf(fighter);
    return statistic ? statistic->BattlePlace() : std::numeric_limits<int>::max();
}

}  // namespace

BattleStatisticController::~BattleStatisticController() {
    UnsubscribeFighters();
}

void BattleStatisticController::Construct(IBattleService& service) {
    // On a repeated call the old handlers are removed first; otherwise a battle would be set up
    // and ended twice here.
    if (battleService) {
        battleService->OnBattleReady().Unsubscribe(battleReadyHandle);
        battleService->OnBattleEnd().Unsubscribe(battleEndHandle);
    }
    battleService = &service;
    battleReadyHandle =
        service.OnBattleReady().Subscribe([this](IBattleContext&) { OnBattleReady(); });
    battleEndHandle = service.OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult result, BattleEndReason reason) {
            OnBattleEnd(result, reason);
        });
}

void BattleStatisticController::OnBattleReady() {
    // A fighter of an earlier battle that is still around is ranked only
    // where it fights now.
    UnsubscribeFighters();
    // The list keeps its contents after a battle ends, so results can still be read until the next
    // one is ready.
    allFighterCharacters.clear();
    const auto& others = battleService->OtherFighters();
    // The added one is the player, who is not among the other fighters.
    aliveCharactersCount = static_cast<int>(others.size()) + 1;

    std::vector<engine::Ref<ICharacterEntity>> fighters;
    fighters.emplace_back(battleService->PlayerFighter());
    fighters.insert(fighters.end(), others.begin(), others.end());
    for (const auto& ref : fighters) {
        ICharacterEntity* fighter = ref.get();
        if (!fighter) continue;
        Characters::ICharacterLiveComponent* live = fighter->CharacterLiveComponent();
        if (!live) {
            engine::Debug::LogError(
                "BattleStatisticController: a fighter without a live component is not ranked");
            continue;
        }
        // The reference is kept beside the handles so that UnsubscribeFighters can tell whether
        // the fighter still exists.
        FighterSubscription subscription{ref, {}, {}};
        subscription.death = live->OnPlayerDeath().Subscribe(
            [this](ICharacterEntity& f) { OnFighterRanked(f, false); });
        subscription.alive = live->OnPlayerAlive().Subscribe(
            [this](ICharacterEntity& f) { OnFighterRanked(f, true); });
        fighterSubscriptions.push_back(subscription);
        allFighterCharacters.push_back(ref);
    }
}

void BattleStatisticController::OnFighterRanked(ICharacterEntity& fighter, bool alive) {
    Characters::ICharacterLiveComponent* live = fighter.CharacterLiveComponent();
    // An immortal fighter's events change neither its score nor the alive count.
    if (live && live->IsImmortal()) return;
    ICharacterStatisticComponent* statistic = fighter.CharacterStatisticComponent();
    if (!statistic) {
        engine::Debug::LogError(
            "BattleStatisticController: a fighter without a statistic component is not ranked");
        return;
    }
    const int count = static_cast<int>(allFighterCharacters.size());

    // The end is decided: a late death keeps the survivor's first place.
    if (aliveCharactersCount <= 1) {
        // With four fighters the survivor holds 3, so a late death gets 4 and stays above every
        // other score of the stage.
        statistic->SetScore(count);
        UpdatePlaces();
        return;
    }
    if (alive) {
        // The revived fighter gets the top score for now, and the count goes back up. With four
        // fighters and one dead, a revival gives it 3 and restores the count to 4, so the next
        // death scores 0 again.
        statistic->SetScore(count - 1);
        ++aliveCharactersCount;
    } else {
        // Must be computed before the count is lowered. Four fighters: the first death gives 4 - 4
        // = 0, the second 4 - 3 = 1, the third 4 - 2 = 2, which leaves 3 for the survivor.
        statistic->SetScore(count - aliveCharactersCount);
        --aliveCharactersCount;
        // From here on the count stays at one or below, so later deaths and revivals alike take
        // the early branch above.
        if (aliveCharactersCount <= 1) {
            // The last one standing ranks first.
            for (const auto& other : allFighterCharacters) {
                ICharacterEntity* entity = other.get();
                Characters::ICharacterLiveComponent* otherLive =
                    entity ? entity->CharacterLiveComponent() : nullptr;
                // Only the first fighter found alive is given the winning score.
                if (otherLive && otherLive->IsAlive()) {
                    if (ICharacterStatisticComponent* survivor =
                            entity->CharacterStatisticComponent())
                        survivor->SetScore(count - 1);
                    break;
                }
            }
            UpdatePlaces();
            --aliveCharactersCount;
        }
    }
    UpdatePlaces();
    onUpdateStatisticInfo.Invoke(allFighterCharacters);
}

// Sorts by total score, lowest first, and numbers places downwards from the list size. The sort is
// stable, so fighters with equal totals keep their order from one update to the next.
void BattleStatisticController::UpdatePlaces() {
    std::stable_sort(
        allFighterCharacters.begin(), allFighterCharacters.end(),
        [](const auto& a, const auto& b) { return TotalScoreOf(a) < TotalScoreOf(b); });
    const int count = static_cast<int>(allFighterCharacters.size());
    int ranked = 0;
    for (const auto& fighter : allFighterCharacters) {
        ICharacterStatisticComponent* statistic = StatisticOf(fighter);
        // A negative stage score means no rank yet: the fighter keeps its old place and uses up no
        // number.
        if (!statistic || statistic->Score() < 0) continue;
        // With four scored fighters the places run 4, 3, 2, 1 through the list, so the last entry
        // is first.
        statistic->SetPlace(count - ranked);
        ++ranked;
    }
}

// Other endings need no correction here. When nobody is left alive, first place may belong to
// someone else, and the player then trades scores with that fighter.
void BattleStatisticController::OnBattleEnd(BattleResult result, BattleEndReason reason) {
    if (result != BattleResult::Victory || reason != BattleEndReason::ForceVictory) return;
    ICharacterEntity* player = battleService->PlayerFighter();
    if (!player || allFighterCharacters.empty()) return;
    // Ordered by place, so the current first comes to the front; fighters without a statistic go
    // to the back.
    std::stable_sort(
        allFighterCharacters.begin(), allFighterCharacters.end(),
        [](const auto& a, const auto& b) { return BattlePlaceOf(a) < BattlePlaceOf(b); });
    ICharacterEntity* first = allFighterCharacters.front().get();
    if (first == player) {
        // The sort above put the best at the front; this restores the best-last order the list is
        // published in.
        UpdatePlaces();
        return;
    }
    ICharacterStatisticComponent* playerStatistic = player->CharacterStatisticComponent();
    ICharacterStatisticComponent* firstStatistic = StatisticOf(allFighterCharacters.front());
    if (!playerStatistic || !firstStatistic) return;
    // Saved before it is overwritten. If the player has 1 and the first has 4, they end with 4 and
    // 1, so the stage's set of scores is unchanged.
    const int playerScore = playerStatistic->Score();
    playerStatistic->SetScore(firstStatistic->Score());
    firstStatistic->SetScore(playerScore);
    UpdatePlaces();
    onUpdateStatisticInfo.Invoke(allFighterCharacters);
}

// A fighter that is gone offers no event to unsubscribe from, so its handles are simply dropped.
// Clearing the list makes a repeated call harmless.
void BattleStatisticController::UnsubscribeFighters() {
    for (const auto& subscription : fighterSubscriptions) {
        ICharacterEntity* fighter = subscription.fighter.get();
        Characters::ICharacterLiveComponent* live =
            fighter ? fighter->CharacterLiveComponent() : nullptr;
        if (!live) continue;
        live->OnPlayerDeath().Unsubscribe(subscription.death);
        live->OnPlayerAlive().Unsubscribe(subscription.alive);
    }
    fighterSubscriptions.clear();
}

}  // namespace Brawnex
