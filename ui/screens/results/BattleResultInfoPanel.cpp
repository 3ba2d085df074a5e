/*
 * Turns battle events into rows and keeps them current. Construct subscribes: prepare clears the
 * rows, ready builds one hidden row per fighter, and each ranking update rewrites place, score and
 * kills before reordering. All of these share fighterInfoPanels, which pairs a fighter's address
 * with its row, and stagesCount, which selects what the score column shows.
 * PlayShowInfoPanelAnimation later schedules the rows' appearance from their sibling order. The
 * totals texts are filled separately and need neither rows nor a battle service.
 */
#include "ui/screens/results/BattleResultInfoPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tween.h"
#include "fighters/contracts/components/ICharacterNicknameComponent.h"
#include "fighters/contracts/components/ICharacterSkinComponent.h"
#include "fighters/contracts/components/ICharacterStatisticComponent.h"
#include "library/extensions/Extensions.h"
#include "services/battle/BattleStatisticController.h"
#include "services/battle/IBattleContext.h"
#include "services/wardrobe/SkinData.h"

namespace Brawnex::UI {

using Module::General::SafeStringFormat;

namespace {
// A missing text is skipped, so a window variant may leave out any of its totals.
void Fill(engine::Text* text, const std::string& format, int value) {
    if (text) text->SetText(SafeStringFormat(format, std::to_string(value)));
}

Characters::ICharacterStatisticComponent* Statistic(Characters::ICharacterEntity* fighter) {
    return fighter ? fighter->CharacterStatisticComponent() : nullptr;
}
}  // namespace

BattleResultInfoPanel::~BattleResultInfoPanel() {
    // The reveal goes first, then the event handlers, which capture this and must not outlive the
    // panel.
    KillReveal();
    Unsubscribe();
}

void BattleResultInfoPanel::Construct(engine::Optional<IBattleService> battle,
                                      engine::Optional<MatchRewardsInfo> matchRewardsInfo,
                                      engine::Optional<Currency::ICurrencyService> currencies,
                                      engine::Optional<LeagueProgress> leagues) {
    // Has to come before the members are replaced: it needs the old service and the old handles to
    // remove the old handlers.
    Unsubscribe();
    battleService = std::move(battle);
    battleRewardScoreInfos = std::move(matchRewardsInfo);
    currencyService = std::move(currencies);
    leagueProgress = std::move(leagues);
    fighterInfoPanels.clear();
    // Without a battle service no rows are ever built from events; the totals can still be set.
    if (!battleService) return;
    subscribed_ = true;
    prepareHandle = battleService->OnBattlePrepare().Subscribe(
        [this](IBattleContext&) { ClearInfoPanels(); });
    readyHandle = battleService->OnBattleReady().Subscribe(
        [this](IBattleContext& context) { CreateInfoPanels(context); });
    battleStatisticController = battleService->GetBattleController<BattleStatisticController>();
    // The ranking source is optional: without it the rows keep the values they got when they were
    // created.
    if (battleStatisticController)
        statisticHandle = battleStatisticController->OnUpdateStatisticInfo().Subscribe(
            [this](const BattleStatisticController::FighterList& fighters) {
                UpdateStatisticPanels(fighters);
            });
}

void BattleResultInfoPanel::Unsubscribe() {
    // Makes repeated calls harmless, as OnDestroy and the destructor both come here, and guards
    // battleService, which is known to be set only while subscribed_ is true.
    if (!subscribed_) return;
    subscribed_ = false;
    battleService->OnBattlePrepare().Unsubscribe(prepareHandle);
    battleService->OnBattleReady().Unsubscribe(readyHandle);
    if (battleStatisticController)
        battleStatisticController->OnUpdateStatisticInfo().Unsubscribe(statisticHandle);
    battleStatisticController = nullptr;
}

// ---- rows ---------------------------------------------------------------------------

void BattleResultInfoPanel::ClearInfoPanels() {
    // 0 means that no place of the player is known for this battle yet.
    playerPlace = 0;
    // A row may already be gone with its parent, in which case its Ref yields null and only the
    // list entry is dropped.
    for (auto& [fighter, row] : fighterInfoPanels)
        if (PlayerResultsSubstrate* r = row.get()) engine::Object::Destroy(r->gameObject());
    fighterInfoPanels.clear();
}

void BattleResultInfoPanel::CreateInfoPanels(IBattleContext& battleContext) {
    // Kept because later updates ask IsMultiStage without having this context at hand.
    stagesCount = battleContext.StagesCount();
    // Clears here as well, so a second ready event without a prepare in between does not double
    // the rows.
    ClearInfoPanels();
    if (ICharacterEntity* player = battleService->PlayerFighter()) CreateInfoPanel(*player);
    for (const engine::Ref<ICharacterEntity>& other : battleService->OtherFighters())
        if (ICharacterEntity* fighter = other.get()) CreateInfoPanel(*fighter);
}

void BattleResultInfoPanel::CreateInfoPanel(ICharacterEntity& fighter) {
    PlayerResultsSubstrate* original = fighterInfoPanelTemplate.get();
    // With no template the list stays empty, and later place and score updates log an error for
    // each fighter.
    if (!original) return;
    // Rows go under the panel's own transform when no parent is assigned.
    engine::Transform* parent = infoPanelParent ? infoPanelParent->transform() : transform();
    PlayerResultsSubstrate* row = engine::Object::Instantiate(original, parent);
    // The copy is switched on explicitly, so the template itself can be kept inactive in the
    // scene.
    row->gameObject()->SetActive(true);
    if (auto* nickname = fighter.CharacterNicknameComponent())
        row->UpdateNickname(nickname->Nickname());
    if (auto* skin = fighter.CharacterSkinComponent())
        row->UpdatePortrait(skin->SkinData().SkinAvatar());
    auto* statistic = fighter.CharacterStatisticComponent();
    // A place not decided yet is -1 and shows "-".
    row->UpdatePlace(statistic ? statistic->BattlePlace() : -1);
    row->UpdateKills(statistic ? statistic->Kills() : 0);
    row->UpdateScore(0, 0);
    // Stays hidden until the reveal calls Show; updates in the meantime still reach the row.
    row->Hide();
    // The fighter's address serves as a key for comparison and is not dereferenced through this
    // list.
    fighterInfoPanels.emplace_back(&fighter, engine::Ref<PlayerResultsSubstrate>(row));
}

// Linear search by address. Null means either an unknown fighter or a row whose object has been
// destroyed, so callers check the result in both cases.
PlayerResultsSubstrate* BattleResultInfoPanel::InfoPanel(const ICharacterEntity* fighter) const {
    for (const auto& [owner, row] : fighterInfoPanels)
        if (owner == fighter) return row.get();
    return nullptr;
}

void BattleResultInfoPanel::UpdateStatisticPanels(
    const std::vector<engine::Ref<ICharacterEntity>>& fighters) {
    // A fighter that no longer exists arrives as null, which the setters below handle.
    for (const engine::Ref<ICharacterEntity>& fighter : fighters) UpdateInfoPanel(fighter.get());
}

bool BattleResultInfoPanel::IsMultiStage() const {
    return stagesCount > 1;
}

void BattleResultInfoPanel::UpdateInfoPanel(ICharacterEntity* fighter) {
    if (stageText && IsMultiStage() && battleService) {
        if (const IBattleContext* current = battleService->BattleContext()) {
            // Counts from 1: with 3 stages and 3 remaining, 3 - 3 + 1 gives stage 1; with 1
            // remaining it gives stage 3.
            const int stage = current->StagesCount() - current->StagesCountRemaining() + 1;
            stageText->SetText(SafeStringFormat(
                engine::LocalizationManager::Get().GetTranslation(stageTextLocalizationKey),
                std::to_string(stage)));
        }
    }
    SetCharacterPlace(fighter);
    SetCharacterScore(fighter);
    SetCharacterKills(fighter);
    // Comes after SetCharacterPlace because the order is taken from the places held by the rows,
    // not from the fighters.
    SortingInfoPanelsOrder();
}

void BattleResultInfoPanel::SetCharacterPlace(ICharacterEntity* fighter) {
    PlayerResultsSubstrate* row = fighter ? InfoPanel(fighter) : nullptr;
    auto* statistic = Statistic(fighter);
    if (!row || !statistic) {
        engine::Debug::LogError(
            "Not found character for set place on the battle!Character was been deleted earlier "
            "when we get his statistic?");
        return;
    }
    const int place = statistic->BattlePlace();
    row->UpdatePlace(place);
    const bool isPlayer = battleService && fighter == battleService->PlayerFighter();
    // Remembered separately so that PlayerPlace can answer without looking up the row.
    if (isPlayer) playerPlace = place;
    row->UpdatePanelStatus(place == 1, isPlayer);
}

void BattleResultInfoPanel::SetCharacterScore(ICharacterEntity* fighter) {
    PlayerResultsSubstrate* row = fighter ? InfoPanel(fighter) : nullptr;
    auto* statistic = Statistic(fighter);
    if (!row || !statistic) {
        engine::Debug::LogError(
            "Not found character for set score on the battle!Character was been deleted earlier "
            "when we get his statistic?");
        return;
    }
    const int place = statistic->BattlePlace();
    // An undecided place earns nothing yet, so the column keeps its previous value, which is 0 on
    // a fresh row.
    if (place <= 0) return;
    if (IsMultiStage()) {
        row->UpdateScore(statistic->TotalScore(), statistic->Score());
        return;
    }
    // Stays 0 when a service is missing or the reward table has no entry for the league.
    int cups = 0;
    if (battleRewardScoreInfos && leagueProgress && currencyService) {
        // The balance is the player's own and the same league is used for every row, opponents
        // included, so the rows differ only by place.
        const float balance = currencyService->GetCurrencyValue(Currency::CurrencyType::Cups);
        const auto league = leagueProgress->GetLeagueTypeByCups(balance);
        if (const BattleRewardScoreInfo* info = battleRewardScoreInfos->Find(league))
            cups = info->GetCurrencyByPlace(place, Currency::CurrencyType::Cups);
    }
    row->UpdateScore(cups, 0);
}

void BattleResultInfoPanel::SetCharacterKills(ICharacterEntity* fighter) {
    PlayerResultsSubstrate* row = fighter ? InfoPanel(fighter) : nullptr;
    auto* statistic = Statistic(fighter);
    // A missing row or statistic is passed over silently; the place and score setters have already
    // logged it during the same update.
    if (row && statistic) row->UpdateKills(statistic->Kills());
}

void BattleResultInfoPanel::SortingInfoPanelsOrder() {
    for (const auto& [fighter, row] : fighterInfoPanels) {
        PlayerResultsSubstrate* r = row.get();
        if (!r) continue;
        const int place = r->Place();
        // Place 1 goes to index 0 and place 4 to index 3. Undecided places (-1) also ask for index
        // 0. The indices are applied one after another in list order.
        r->SetSortingIndex(place > 0 ? place - 1 : 0);
    }
}

// ---- the player's totals ------------------------------------------------------------------

void BattleResultInfoPanel::SetPlayerStatisticData(int totalCoinsCount, int totalGemsCount,
                                                   int killsCoinsCount, int placeCoinsCount,
                                                   int placeGemsCount, int place, int kills) {
    Fill(coinsTotalRewardText.get(), coinsTotalRewardTextTemplate, totalCoinsCount);
    Fill(coinsKillsRewardText.get(), coinsKillsRewardTextTemplate, killsCoinsCount);
    Fill(coinsPlaceRewardText.get(), coinsPlaceRewardTextTemplate, placeCoinsCount);
    // The gem texts are filled as a pair: if either is missing, neither is touched.
    if (gemsTotalRewardText && gemsPlaceRewardText) {
        Fill(gemsTotalRewardText.get(), gemsTotalRewardTextTemplate, totalGemsCount);
        Fill(gemsPlaceRewardText.get(), gemsPlaceRewardTextTemplate, placeGemsCount);
    }
    Fill(killsText.get(), killsTextTemplate, kills);
    Fill(placeText.get(), placeTextTemplate, place);
}

void BattleResultInfoPanel::SetTotalCurrencyStatistic(int totalCoinsCount) {
    Fill(coinsTotalRewardText.get(), coinsTotalRewardTextTemplate, totalCoinsCount);
}

// ---- the reveal -----------------------------------------------------------------------------

void BattleResultInfoPanel::PlayShowInfoPanelAnimation(std::function<void()> onAnimationComplete) {
    std::vector<PlayerResultsSubstrate*> rows;
    for (const auto& [fighter, row] : fighterInfoPanels)
        if (PlayerResultsSubstrate* r = row.get()) rows.push_back(r);
    // Stable, so fighters with equal places keep their list order, in which the player comes
    // first. Undecided places (-1) sort ahead of place 1.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Place() < b->Place(); });
    // Must precede the loop below, which reads the sibling indices that this call sets.
    SortingInfoPanelsOrder();
    // Stops a reveal still in progress, so two sequences cannot show the same rows.
    KillReveal();
    sequenceInfoPanels = engine::Tween::Sequence();
    float end = 0;
    for (PlayerResultsSubstrate* row : rows) {
        // The sibling index sets the moment, not the position in rows: at a delay of 0.2 s, index
        // 0 appears at once and index 3 after 0.6 s.
        const float at = infoPanelsShowDelay * static_cast<float>(row->PanelSelf()->GetSiblingIndex());
        end = std::max(end, at);
        // The sequence outlasts this call, so it holds a Ref: a row destroyed before its turn is
        // skipped.
        engine::Ref<PlayerResultsSubstrate> ref(row);
        sequenceInfoPanels.InsertCallback(at, [ref] {
            if (PlayerResultsSubstrate* r = ref.get()) r->Show();
        });
    }
    // Window timings run on the real clock: the battle may end in slow motion.
    sequenceInfoPanels.SetUpdate(true).OnComplete(
        [done = std::move(onAnimationComplete)] {
            // Calling an empty std::function throws, and callers may pass one when they don't need
            // to know the end.
            if (done) done();
        });
}

void BattleResultInfoPanel::KillReveal() {
    if (sequenceInfoPanels) sequenceInfoPanels.Kill();
    sequenceInfoPanels = nullptr;
}

void BattleResultInfoPanel::OnDisable() {
    // Rows whose turn has not come keep their hidden state until a new reveal is played.
    KillReveal();
}

// Kills the reveal before destroying the rows it would show, then drops the handlers. The
// destructor repeats part of this, which the guards make harmless.
void BattleResultInfoPanel::OnDestroy() {
    KillReveal();
    ClearInfoPanels();
    Unsubscribe();
}

}  // namespace Brawnex::UI
