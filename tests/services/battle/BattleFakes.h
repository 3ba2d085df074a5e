/*
 * Lets battle code run without loading scenes or paying rewards. RecordingResults notes the start
 * and the results of a battle in a list the test owns and answers 0 to every question about
 * places, kills and rewards. FakeLocations answers from public fields: a test assigns `current`,
 * and the next CurrentLocationType call returns it. Its load, unload and unlock calls change
 * nothing.
 */
#pragma once
// Small fakes for the battle tests: a recording results controller, a
// preprocessor and an arena rotation; the fighter is the shared FakeFighter.

#include <memory>
#include <string>
#include <vector>

#include "services/battle/IBattleContext.h"
#include "services/battle/IBattlePreprocessor.h"
#include "services/battle/ICharacterBattleResultController.h"
#include "tests/support/fighters/FakeFighter.h"
#include "world/contracts/locations/ILocationsService.h"

namespace Brawnex::test {

using Characters::test::FakeFighter;

/// Records the calls of the battle service in order.
class RecordingResults final : public ICharacterBattleResultController {
public:
    // Keeps a reference to the caller's vector, which must therefore outlive this object.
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
    // Leaves no entry in `calls`, so a test cannot see this step in the recorded order.
    void ReturnToMainMenuTransition(int) override {}

    std::vector<std::string>& calls;
};

// Adds nothing to the interface. Tests need it as an identity: the object passed to
// RequestPreprocessorExecution is passed again to CompletePreprocessor.
class FakePreprocessor final : public IBattlePreprocessor {};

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
    // Reports failure for every arena and leaves `current`, `last` and `loaded` untouched; a test
    // that needs the event has to raise it itself.
    bool TryLoadLocationByType(LocationTypes, bool) override { return false; }
    void UnloadScene() override {}
    bool IsLevelOpened(LocationTypes) const override { return true; }
    void UnlockLocation(LocationTypes) override {}
    void RemoveLocationFromList() override {}

    // The arena that matches get in tests which do not set one.
    LocationTypes current = LocationTypes::Factory;
    LocationTypes last = LocationTypes::None;
    engine::Event<LocationTypes> loaded;
    Module::General::SerializableDictionary<LocationTypes, LocationData> all;
    std::vector<LocationTypes> unlocked;
};

}  // namespace Brawnex::test
