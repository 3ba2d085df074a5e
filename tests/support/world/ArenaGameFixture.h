#pragma once
// The game scene's composition for the arena tests, from the shipped data: a
// loaded stand-in of the game scene whose container holds the preference
// store (in memory), the currency and battle services, the league table and
// the battle pass, the arena table, the item settings, the weapon stock and
// the weapon factory, the arena weapon holder and the arena service, built as
// the game scene's context builds them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/AiTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InitializableManager.h"
#include "engine/scene/SceneManager.h"
#include "fighters/FighterTypes.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleService.h"
#include "services/economy/CurrencyService.h"
#include "services/items/ItemsTypes.h"
#include "services/league/BattlePassSeasonsManager.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueTypes.h"
#include "services/locations/LocationsDataInstaller.h"
#include "services/scene/SceneUtilityTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/services/BattleFakes.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "world/contracts/items/LocationCharacterWeaponHolder.h"
#include "world/effects/EffectsTypes.h"
#include "world/items/ItemServiceInstaller.h"
#include "world/items/ItemSettingsInstaller.h"
#include "world/items/WorldItemsTypes.h"
#include "world/locations/LocationService.h"
#include "world/locations/LocationsServiceInstaller.h"
#include "world/locations/LocationsTypes.h"
#include "world/mechanisms/MechanismsTypes.h"
#include "world/props/PropsTypes.h"
#include "world/traps/TrapsTypes.h"

namespace Brawnex::Locations::test {

class ArenaGameFixture : public engine::test::EngineFixture {
protected:
    ArenaGameFixture() {
        engine::RegisterEngineTypes();
        Services::RegisterLeagueTypes();
        RegisterSceneUtilityTypes();
        Items::RegisterItemsTypes();
        Characters::RegisterFighterTypes();
        RegisterEffectsTypes();
        Items::RegisterWorldItemsTypes();
        RegisterLocationsTypes();
        Traps::RegisterTrapsTypes();
        World::RegisterMechanismsTypes();
        World::RegisterPropsTypes();
        Characters::RegisterAiTypes();
        savedRoot_ = engine::DataPath::Root();
        engine::DataPath::SetRoot(engine::test::DataDir());
        game_ = engine::SceneManager::CreateScene("ArenaTestGame");
        engine::SceneManager::SetActiveScene(game_);
    }
    ~ArenaGameFixture() override {
        container_.reset();
        engine::DataPath::SetRoot(savedRoot_);
    }

    /// Builds the game scene's container with `cups` on the balance. With
    /// `compose` set, it also runs before the container is built, in place of
    /// binding the arena weapon holder (the fighters' scene installer binds it).
    void Compose(float cups, const std::function<void(engine::DiContainer&)>& compose = {}) {
        container_ = std::make_shared<engine::DiContainer>();
        engine::DiContainer& c = *container_;
        c.SetContextScene(game_);
        c.Bind<Services::IPreferenceManager>().FromInstance(
            std::shared_ptr<Services::IPreferenceManager>(&prefs_, [](auto*) {}));
        c.BindInterfacesAndSelfTo<Currency::CurrencyService>().AsSingle().NonLazy();
        c.Bind<ICharacterBattleResultController>().FromInstance(
            std::static_pointer_cast<ICharacterBattleResultController>(
                std::make_shared<Brawnex::test::RecordingResults>(results_)));
        c.BindInterfacesAndSelfTo<BattleService>().AsSingle().NonLazy();
        Settings<League::LeagueProgressInstaller>("LeagueProgressInstaller");
        Settings<League::BattlePassSeasonsManager>("BattlePassSeasonsManager");
        Settings<LocationsDataInstaller>("LocationsDataInstaller");
        Settings<Items::ItemSettingsInstaller>("ItemSettingsInstaller");
        Scene<Items::ItemServiceInstaller>();
        if (compose)
            compose(c);
        else
            c.BindInterfacesTo<LocationCharacterWeaponHolder>().AsSingle();
        Scene<LocationsServiceInstaller>();
        c.ResolveRoots();
        c.Initializables().Initialize();
        c.Resolve<Currency::ICurrencyService>()->SetCurrencyValue(
            {{Currency::CurrencyType::Cups, cups}});
    }

    template <class T>
    void Settings(const std::string& name) {
        auto asset = engine::Assets::Load<T>(name);
        ASSERT_NE(asset, nullptr) << name;
        assets_.push_back(asset);
        container_->InstallInstance(*asset);
    }
    /// Installs a scene installer T; `fields` sets its serialised fields first.
    template <class T>
    void Scene(const std::function<void(T&)>& fields = {}) {
        if (!installers_) installers_ = engine::GameObject::Create("Installers");
        T& installer = *installers_->AddComponent<T>();
        if (fields) fields(installer);
        container_->InstallInstance(installer);
    }

    LocationService& Locations() { return *container_->Resolve<LocationService>(); }
    IBattleService& Battle() { return *container_->Resolve<IBattleService>(); }
    ILocationCharacterWeaponHolder& WeaponHolder() {
        return *container_->Resolve<ILocationCharacterWeaponHolder>();
    }

    /// Every T of the scene, inactive ones included.
    template <class T>
    static std::vector<T*> InScene(const engine::Scene& scene) {
        std::vector<T*> out;
        for (engine::GameObject* root : scene.GetRootGameObjects())
            for (T* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
        return out;
    }

    /// Begins a battle in `arena` (None: the queue's next) as the match search does.
    std::shared_ptr<BattleContext> Begin(LocationTypes arena,
                                         GameMode mode = GameMode::DeathMatch) {
        auto context = std::make_shared<BattleContext>();
        context->SetLocationType(arena);
        context->SetGameMode(mode);
        context->SetStagesCount(1);
        context->SetStagesCountRemaining(1);
        Battle().BeginBattle(context);
        return context;
    }

    std::filesystem::path savedRoot_;
    engine::Scene game_;
    Tests::FakePreferenceManager prefs_;
    std::vector<std::string> results_;
    std::vector<std::shared_ptr<void>> assets_;
    engine::GameObject* installers_ = nullptr;
    std::shared_ptr<engine::DiContainer> container_;
};

}  // namespace Brawnex::Locations::test
