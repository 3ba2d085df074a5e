/*
 * Makes the context that describes a match, from the caller's wishes, the arena table, the battle
 * options and an A/B test. Construct has to come first; without it both Generate methods log an
 * error and return null. Ordinary matches are remembered in lastBattleContext, so one with stages
 * left is continued, while tutorial matches are made afresh on each call and are not remembered.
 */
#include "services/battle/BattleContextCreatorController.h"

#include "analytics/contracts/StageCountABTest.h"
#include "engine/log/Debug.h"
#include "library/abtest/ABTest.h"
#include "library/extensions/Extensions.h"
#include "services/battle/BattleContext.h"

namespace Brawnex {

void BattleContextCreatorController::Construct(ILocationsService& locations,
                                               Services::Analytics::IAnalyticsService& analytics,
                                               LocationsDataInstaller::LocationsData& arenas,
                                               BattleDataInstaller::BattleOptions& options) {
    // Only addresses are kept, so the four objects have to outlive their use by this controller.
    locationsService = &locations;
    analyticsService = &analytics;
    locationsData = &arenas;
    battleOptions = &options;
}

bool BattleContextCreatorController::IsConstructed() const {
    if (locationsService && locationsData && battleOptions) return true;
    engine::Debug::LogError("BattleContextCreatorController is not constructed yet");
    return false;
}

int BattleContextCreatorController::ArenaPlayersCount(LocationTypes locationType) const {
    LocationData arena;
    if (locationsData->scenesDictionary.TryGetValue(locationType, arena)) return arena.playersCount;
    // A settings fault; the fighter spawner then takes its own fallback.
    engine::Debug::LogError(Module::General::SafeStringFormat(
        "Location <b>{0}</b> is not found in LocationsData!", engine::EnumName(locationType)));
    return 0;
}

int BattleContextCreatorController::StagesCountFromAbTest() const {
    std::shared_ptr<Services::Analytics::StageCountABTest> parameters;
    // The test's stage count wins when its parameters are available; otherwise the default from
    // the battle options applies.
    if (Module::General::ABTest::TryGetTestParameters(AB_TEST_KEY, parameters) && parameters)
        return parameters->StageCount();
    return battleOptions->DefaultStagesCount();
}

std::shared_ptr<IBattleContext> BattleContextCreatorController::GenerateBattleContext(
    int playersCount, LocationTypes locationType, GameMode gameMode) {
    if (!IsConstructed()) return nullptr;
    const LocationTypes currentLocation = locationsService->CurrentLocationType();

    // A match with stages left goes on in the current arena with the same data.
    if (lastBattleContext && lastBattleContext->StagesCountRemaining() > 0) {
        // The arguments are ignored here: with 2 of 3 stages remaining, the same object comes back
        // with its player count, mode and queued data, and only the location is refreshed.
        lastBattleContext->SetLocationType(currentLocation);
        return lastBattleContext;
    }

    // Read only for a new match, so a running one keeps the stage count it began with.
    const int stagesCount = StagesCountFromAbTest();
    auto context = std::make_shared<BattleContext>();
    context->SetLocationType(locationType == LocationTypes::None ? currentLocation : locationType);
    context->SetBattleType(BattleType::Offline);
    context->SetGameMode(gameMode);
    // The location has to be set before this, as the arena's player count is looked up by it. With
    // None and 0 passed in, the current arena supplies both the location and the count.
    context->SetPlayersCount(playersCount == 0 ? ArenaPlayersCount(context->LocationType())
                                               : playersCount);
    context->SetStagesCount(stagesCount);
    context->SetStagesCountRemaining(stagesCount);
    context->SetFightStyleType(battleOptions->DefaultFightStyleType());
    // Remembered so that the next call can continue this match.
    lastBattleContext = context;
    return context;
}

// Chooses between two fixed set-ups by the options' tutorial switch. The result does not replace
// lastBattleContext, so an ordinary match with stages left can still be continued afterwards.
std::shared_ptr<IBattleContext> BattleContextCreatorController::GenerateTutorialBattleContext() {
    if (!IsConstructed()) return nullptr;
    auto context = std::make_shared<BattleContext>();
    if (battleOptions->IsTutorialMatchActive()) {
        context->SetLocationType(LocationTypes::TutorialRoom);
        context->SetGameMode(GameMode::TutorialMatch);
        context->SetBattleType(BattleType::Tutorial);
        context->SetPlayersCount(battleOptions->TutorialPlayersCount());
    } else {
        context->SetLocationType(LocationTypes::Rooftop);
        context->SetGameMode(GameMode::TutorialDeathMatch);
        context->SetBattleType(BattleType::Offline);
        context->SetPlayersCount(ArenaPlayersCount(LocationTypes::Rooftop));
    }
    // Tutorials take the default stage count directly, without asking the A/B test.
    context->SetStagesCount(battleOptions->DefaultStagesCount());
    context->SetStagesCountRemaining(battleOptions->DefaultStagesCount());
    context->SetFightStyleType(battleOptions->DefaultFightStyleType());
    return context;
}

}  // namespace Brawnex
