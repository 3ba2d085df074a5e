/*
 * Builds the row of enemy avatars from battle events and animates each one when its fighter dies.
 * Battle ready clears the old row and makes a new one; a death looks the fighter up in the row and
 * starts a three-part flight. Two lists keyed by fighter pointer carry the state: the avatars
 * themselves, and one flight slot per fighter that is empty while nothing flies. The row and
 * centre should be handed over before the first battle ready, because avatars are parented and the
 * row widened only when a row is known.
 */
#include "ui/framework/FighterIndicatorsCanvasElementController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterSkinComponent.h"

namespace Brawnex::UI {

FighterIndicatorsCanvasElementController::FighterIndicatorsCanvasElementController(
    engine::DiContainer& container, engine::Optional<IBattleService> battleService,
    engine::Optional<Characters::GameplayRuntimeUiElements> gameplayRuntimeUiElements)
    : indicatorFactory(container),
      battleService(std::move(battleService)),
      gameplayRuntimeUiElements(std::move(gameplayRuntimeUiElements)) {
    // Tests the member through this, because the parameter of the same name has already been moved
    // from.
    if (!this->battleService) return;
    readyHandle = this->battleService->OnBattleReady().Subscribe(
        [this](IBattleContext&) { OnBattleReady(); });
    deathHandle = this->battleService->OnAnyFighterDeath().Subscribe(
        [this](Characters::ICharacterEntity& fighter) { OnAnyFighterDeath(fighter); });
}

FighterIndicatorsCanvasElementController::~FighterIndicatorsCanvasElementController() {
    // Flights go first: their completion callback captures this and writes to deathFlySequences.
    KillFlySequences(false);
    if (!battleService) return;
    battleService->OnBattleReady().Unsubscribe(readyHandle);
    battleService->OnAnyFighterDeath().Unsubscribe(deathHandle);
}

void FighterIndicatorsCanvasElementController::InitializeIndicatorsPlaces(
    engine::RectTransform* parent, engine::RectTransform* flyingCenter) {
    indicatorsParent = parent;
    indicatorsFlyingCenter = flyingCenter;
}

void FighterIndicatorsCanvasElementController::DeInitialize() {
    KillFlySequences(false);
    ClearIndicators();
    if (!battleService) return;
    battleService->OnBattleReady().Unsubscribe(readyHandle);
    battleService->OnAnyFighterDeath().Unsubscribe(deathHandle);
    // Emptied so that the destructor, which unsubscribes again, does not pass stale handles.
    // Subscribing happens only in the constructor, so the controller does not resume following
    // battles after this.
    readyHandle = deathHandle = {};
}

void FighterIndicatorsCanvasElementController::KillFlySequences(bool complete) {
    // Completing a flight runs its callback, which edits the list: work on a copy.
    auto sequences = deathFlySequences;
    for (auto& [fighter, sequence] : sequences) sequence.Kill(complete);
}

void FighterIndicatorsCanvasElementController::OnBattleReady() {
    // Has to come first: CreateIndicators also empties the list, but without destroying the avatar
    // objects.
    ClearIndicators();
    CreateIndicators();
}

void FighterIndicatorsCanvasElementController::ClearIndicators() {
    // Before the first row has been made, the parent keeps the width it was laid out with.
    if (!hasIndicators) return;
    if (indicatorsParent) {
        const engine::Vector2 size = indicatorsParent->sizeDelta();
        // The row shrinks to a single spacing, the width that CreateIndicators then adds to; its
        // height is left alone.
        indicatorsParent->SetSizeDelta({spacingBetweenIndicators, size.y});
    }
    for (auto& [fighter, indicator] : playersIndicators)
        if (indicator)
            if (engine::GameObject* go = indicator->IndicatorObject()) engine::Object::Destroy(go);
    playersIndicators.clear();
}

void FighterIndicatorsCanvasElementController::CreateIndicators() {
    playersIndicators.clear();
    deathFlySequences.clear();
    hasIndicators = true;
    const engine::GameObject* indicatorTemplate =
        gameplayRuntimeUiElements ? gameplayRuntimeUiElements->fighterIndicatorData.Indicator()
                                  : nullptr;
    // The service needs no null check here, since this runs only from the subscription made when
    // it exists.
    const auto others = battleService->OtherFighters();
    for (const auto& fighter : others) {
        if (!fighter) continue;
        // The slot is made up front, because starting or finishing a flight only overwrites an
        // existing entry and never adds one.
        deathFlySequences.emplace_back(fighter.get(), engine::Sequence{});
        auto* indicator = indicatorFactory.Create<IEnemiesAliveIndicator>(
            indicatorTemplate, indicatorsParent ? indicatorsParent->transform() : nullptr);
        // A failed creation ends the loop; the avatars made so far stay in the row.
        if (!indicator) return;
        playersIndicators.emplace_back(fighter.get(), indicator);
        if (auto* skin = fighter->CharacterSkinComponent())
            indicator->SetSkinData(skin->SkinData());
        indicator->SetStatus(Status::Alive);
        if (indicatorsParent) {
            const engine::RectTransform* own = indicator->SelfRectTransform();
            const float width = own ? own->rect().width : 0.0f;
            const engine::Vector2 size = indicatorsParent->sizeDelta();
            indicatorsParent->SetSizeDelta(
                {size.x + spacingBetweenIndicators * static_cast<float>(playersIndicators.size()) +
                     width,
                 size.y});
        }
    }
}

void FighterIndicatorsCanvasElementController::OnAnyFighterDeath(
    Characters::ICharacterEntity& fighter) {
    auto found = std::find_if(playersIndicators.begin(), playersIndicators.end(),
                              [&](const auto& e) { return e.first == &fighter; });
    // The player's own death ends here, as only the other fighters are given avatars.
    if (found == playersIndicators.end() || !found->second) return;
    PlayDeathFly(&fighter, *found->second);
}

void FighterIndicatorsCanvasElementController::PlayDeathFly(
    const Characters::ICharacterEntity* fighter, IEnemiesAliveIndicator& indicator) {
    // A disabled avatar has no visible flight to wait for, so it takes its dead look in one step.
    if (!indicator.IsIndicatorEnabled()) {
        indicator.SetStatus(Status::DeadImmediately);
        return;
    }
    engine::RectTransform* own = indicator.SelfRectTransform();
    if (!own || !gameplayRuntimeUiElements) return;
    const auto& data = gameplayRuntimeUiElements->fighterIndicatorData;
    // Remembered before anything moves, as it is also where the flight returns. Both points are
    // local positions, so the avatar reaches the centre only if the two objects' parent spaces
    // match. With no centre set, the avatar stays in place but still goes through the timing.
    const engine::Vector3 start = own->transform()->localPosition();
    const engine::Vector3 center =
        indicatorsFlyingCenter ? indicatorsFlyingCenter->transform()->localPosition() : start;
    // The pause is split around the status change. With a flight of 0.4 s and a stop of 1 s, the
    // avatar arrives at 0.4 s, turns dead at 0.9 s, leaves at 1.4 s and is back at 1.8 s.
    const float halfStop = data.DeathFlyStopAtCenterDuration() * 0.5f;
    engine::Ref<IEnemiesAliveIndicator> keep(&indicator);
    engine::Sequence sequence = engine::Tween::Sequence();
    sequence
        .Append(engine::Tweens::DOLocalMove(own->transform(), center, data.DeathFlyDuration())
                    .SetEase(data.DeathFlyTweenCurve()))
        .AppendInterval(halfStop)
        .AppendCallback([keep] {
            if (keep) keep->SetStatus(Status::Dead);
        })
        .AppendInterval(halfStop)
        .Append(engine::Tweens::DOLocalMove(own->transform(), start, data.DeathFlyDuration())
                    .SetEase(data.DeathFlyTweenCurve()));
    // Empties the slot of a finished flight so that a later KillFlySequences does not touch it.
    // The fighter pointer serves only as a key here and is not dereferenced, so the fighter need
    // not outlive the flight.
    sequence.OnComplete([this, fighter] {
        for (auto& [who, entry] : deathFlySequences)
            if (who == fighter) entry = engine::Sequence{};
    });
    // Storing the sequence is what lets KillFlySequences reach it while it runs.
    for (auto& [who, entry] : deathFlySequences)
        if (who == fighter) entry = sequence;
}

}  // namespace Brawnex::UI
