#pragma once
// The arena service's world in a test: a fresh engine over the shared test
// data, a loaded stand-in of the game scene (an arena unloads only beside
// another scene), a battle pass granting arenas at given cups, the league
// table Wooden 0 / Steel 50 / Bronze 150, the real currency and battle
// services, and an arena table of the test scenes LocationTestArenaA/B/C and
// LocationTestTutorial.

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneManager.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleService.h"
#include "services/economy/CurrencyService.h"
#include "services/league/LeagueReward.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "world/locations/LocationService.h"
#include "world/locations/LocationsTypes.h"

namespace Brawnex::Locations::test {

using League::LeagueType;

class LocationFixture : public engine::test::EngineFixture {
protected:
    LocationFixture() {
        engine::RegisterEngineTypes();
        RegisterLocationsTypes();
        savedRoot_ = engine::DataPath::Root();
        engine::DataPath::SetRoot(engine::test::TestDataDir());
        game_ = engine::SceneManager::CreateScene("LocationTestGame");

        currency_ = std::make_shared<Currency::CurrencyService>(prefs_);
        battle_ = std::make_shared<BattleService>(std::vector<std::shared_ptr<IBattleController>>{},
                                                  nullptr);
        season_ = std::make_shared<League::BattlePassSettings>();
        seasons_.allBattlePasses.emplace_back("LocationTestSeason", season_);
        for (auto [league, cups] : {std::pair{LeagueType::Type::Wooden, 0},
                                    {LeagueType::Type::Steel, 50},
                                    {LeagueType::Type::Bronze, 150}}) {
            League::LeagueProgressInstaller::LeagueData data;
            data.leagueScoreMaxValue = cups;
            leagues_.leagueDatas.push_back({league, data});
        }
        leagues_.maximumPossibleLeague = LeagueType::Type::Bronze;
        Arena(LocationTypes::Factory, "LocationTestArenaA");
        Arena(LocationTypes::Laboratory, "LocationTestArenaB");
        Arena(LocationTypes::Rooftop, "LocationTestArenaC");
        Arena(LocationTypes::TutorialRoom, "LocationTestTutorial");
        container_ = std::make_shared<engine::DiContainer>();
    }
    ~LocationFixture() override {
        service_.reset();
        engine::DataPath::SetRoot(savedRoot_);
    }

    void Arena(LocationTypes type, std::string sceneName) {
        LocationData data;
        data.locationName = std::move(sceneName);
        data.playersCount = 6;
        table_.scenesDictionary.Set(type, data);
    }
    /// A battle-pass stage granting `arenas` at `cups`.
    void Stage(int cups, std::vector<LocationTypes> arenas) {
        auto stage = std::make_shared<League::LeagueReward>();
        stage->SetNeededScore(cups);
        stage->locations = std::move(arenas);
        season_->stages.push_back(stage);
    }
    void SetCups(float cups) {
        currency_->SetCurrencyValue({{Currency::CurrencyType::Cups, cups}});
    }

    /// The service, made on first use from what the test set up.
    LocationService& Service() {
        if (!service_)
            service_ = std::make_unique<LocationService>(table_, seasons_, leagues_, *battle_,
                                                         *currency_, *container_);
        return *service_;
    }

    /// Begins a battle of that type in that arena (None: the queue's next).
    void Begin(LocationTypes arena, BattleType type = BattleType::Offline) {
        auto context = std::make_shared<BattleContext>();
        context->SetLocationType(arena);
        context->SetBattleType(type);
        battle_->BeginBattle(context);
    }

    /// The root objects of every loaded scene but the game stand-in.
    static std::vector<std::string> ArenaRoots() {
        std::vector<std::string> names;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            engine::Scene scene = engine::SceneManager::GetSceneAt(i);
            if (scene.name() == "LocationTestGame") continue;
            for (engine::GameObject* root : scene.GetRootGameObjects())
                names.push_back(scene.name() + "/" + root->name());
        }
        return names;
    }

    std::filesystem::path savedRoot_;
    engine::Scene game_;
    Tests::FakePreferenceManager prefs_;
    std::shared_ptr<Currency::CurrencyService> currency_;
    std::shared_ptr<BattleService> battle_;
    std::shared_ptr<League::BattlePassSettings> season_;
    League::BattlePassSeasonsManager::BattlePassSeasonsDatabase seasons_;
    League::LeagueProgressInstaller::LeagueProgress leagues_;
    LocationsDataInstaller::LocationsData table_;
    std::shared_ptr<engine::DiContainer> container_;
    std::unique_ptr<LocationService> service_;
};

}  // namespace Brawnex::Locations::test
