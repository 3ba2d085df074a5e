#pragma once
// Small fakes for the battle tests: a recording results controller, a
// preprocessor, an arena rotation and a statistic component that keeps what
// it is told; the fighter is the shared FakeFighter.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "services/battle/BattleContext.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/IBattlePreprocessor.h"
#include "services/battle/IBattleService.h"
#include "services/battle/ICharacterBattleResultController.h"
#include "tests/support/fighters/FakeCharacterComponents.h"
#include "tests/support/fighters/FakeFighter.h"
#include "world/contracts/locations/ILocationsService.h"

namespace Brawnex::test {

using Characters::test::FakeFighter;

/// Records the calls of the battle service in order.
class RecordingResults final : public ICharacterBattleResultController {
public:
    explicit RecordingResults(std::vector<std::string>& calls) : calls(calls) {}
    int PlayerPlace() const override { return 0; }
    int PlayerKills() const override { return 0; }
    int TotalCoinsReward() const override { return 0; }
    int TotalCupsReward() const override { return 0; }
    int TotalGemsReward() const override { return 0; }
    int CoinsByKill() const override { return 0; }
    int CoinsByPlace() const override { return 0; }
    int GemsByPlace() const override { return 0; }
    void InitializeStartMatch(IBattleContext&) override { calls.push_back("InitializeStartMatch"); }
    void InitializeResults(Characters::ICharacterStatisticComponent*) override {
        calls.push_back("InitializeResults");
    }
    void ReturnToMainMenuTransition(int) override {}

    std::vector<std::string>& calls;
};

class FakePreprocessor final : public IBattlePreprocessor {};

/// Keeps score, place and kills as the fighter's statistic component does
/// (the carried base score is the test's to set).
struct KeptStatistic final : Characters::test::Fake<Characters::ICharacterStatisticComponent> {
    int BattlePlace() const override { return place; }
    int Kills() const override { return kills; }
    int Deaths() const override { return deaths; }
    int Score() const override { return score; }
    void SetScore(int value) override { score = value; }
    int BaseScore() const override { return baseScore; }
    int TotalScore() const override { return baseScore + score; }
    void AddKill() override { ++kills; }
    void AddDeath(Characters::ICharacterStatisticComponent* killer) override {
        ++deaths;
        if (killer) killer->AddKill();
    }
    void SetPlace(int value) override { place = value; }

    int score = -1;
    int baseScore = 0;
    int place = 0;
    int kills = 0;
    int deaths = 0;
};

/// An arena rotation whose head the test sets.
class FakeLocations final : public ILocationsService {
public:
    engine::Event<LocationTypes>& OnLocationLoaded() override { return loaded; }
    LocationTypes LastLocationType() const override { return last; }
    const Module::General::SerializableDictionary<LocationTypes, LocationData>& AllLocations()
        const override {
        return all;
    }
    const std::vector<LocationTypes>& UnlockedLocations() const override { return unlocked; }
    LocationTypes CurrentLocationType() override { return current; }
    bool TryLoadLocationByType(LocationTypes, bool) override { return false; }
    void UnloadScene() override {}
    bool IsLevelOpened(LocationTypes) const override { return true; }
    void UnlockLocation(LocationTypes) override {}
    void RemoveLocationFromList() override {}

    LocationTypes current = LocationTypes::Factory;
    LocationTypes last = LocationTypes::None;
    engine::Event<LocationTypes> loaded;
    Module::General::SerializableDictionary<LocationTypes, LocationData> all;
    std::vector<LocationTypes> unlocked;
};

/// Begins and starts a one-stage battle of `count` fighters, the player first,
/// each with a statistic component appended to `statistics` (with the given
/// carried scores); the fighters in building order.
inline std::vector<FakeFighter*> StartRankedBattle(IBattleService& service, int count,
                                                   std::deque<KeptStatistic>& statistics,
                                                   const std::vector<int>& baseScores = {}) {
    auto context = std::make_shared<BattleContext>();
    context->SetStagesCount(1);
    context->SetStagesCountRemaining(1);
    service.BeginBattle(context);
    FakePreprocessor spawner;
    service.RequestPreprocessorExecution(spawner);
    service.OtherFighters().clear();  // as the fighter spawner does
    std::vector<FakeFighter*> fighters;
    for (int i = 0; i < count; ++i) {
        auto* f =
            engine::GameObject::Create("Fighter " + std::to_string(i))->AddComponent<FakeFighter>();
        f->type = i == 0 ? Characters::CharacterType::Player : Characters::CharacterType::PlayerAI;
        KeptStatistic& statistic = statistics.emplace_back();
        if (i < static_cast<int>(baseScores.size())) statistic.baseScore = baseScores[i];
        f->statistic = &statistic;
        fighters.push_back(f);
        service.AuthorizePlayer(*f);
    }
    service.CompletePreprocessor(spawner);
    return fighters;
}

}  // namespace Brawnex::test
