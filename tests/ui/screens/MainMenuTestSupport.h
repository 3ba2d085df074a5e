#pragma once
// Shared by the main-menu tests: the game's window templates composed by a
// scene context as the game scene does, with the services the menu's parts
// take in memory (balances and last transactions kept in a map, a battle
// service whose end the test raises, the deep link the test sets), the
// game's league table and a journal of the interface sounds.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/SceneContext.h"
#include "services/battle/BattleContext.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueTypes.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/support/ui/MenuServiceFakes.h"
#include "tests/ui/framework/FrameworkTestSupport.h"
#include "ui/framework/CanvasServiceInstaller.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::UI::test {

/// The services above, bound into the scene's container.
struct MenuServices {
    std::shared_ptr<MemoryCurrencyService> currency = std::make_shared<MemoryCurrencyService>();
    std::shared_ptr<Characters::test::NullBattleService> battle =
        std::make_shared<Characters::test::NullBattleService>();
    std::shared_ptr<DeepLinkNotifications> notifications =
        std::make_shared<DeepLinkNotifications>();
    std::shared_ptr<JournalSounds> sounds = std::make_shared<JournalSounds>();
};

inline MenuServices*& CurrentMenuServices() {
    static MenuServices* services = nullptr;
    return services;
}

class MenuServicesInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override {
        MenuServices& s = *CurrentMenuServices();
        Container().Bind<Currency::ICurrencyService>().FromInstance(s.currency).AsSingle();
        Container().Bind<IBattleService>().FromInstance(s.battle).AsSingle();
        Container()
            .Bind<MobileNotifications::IMobileNotificationService>()
            .FromInstance(s.notifications)
            .AsSingle();
        Container().Bind<Audio::IUiSoundManager<Audio::SoundType>>().FromInstance(s.sounds).AsSingle();
    }
};

class MainMenuFixture : public FrameworkFixture {
protected:
    MainMenuFixture() {
        Services::RegisterLeagueTypes();
        engine::RegisterComponent<MenuServicesInstaller, engine::MonoBehaviour>(
            "Tests.UI.MenuServicesInstaller");
        CurrentMenuServices() = &services;
    }
    ~MainMenuFixture() override { CurrentMenuServices() = nullptr; }

    /// Builds the scene: the services, the league table and the canvas
    /// service with the game's templates. Balances set before this are what
    /// the counters start from.
    void Compose() {
        engine::GameObject::Create("UI")->SetLayer(5);
        engine::GameObject* go = engine::GameObject::Create("SceneContext");
        go->SetActive(false);
        auto* context = go->AddComponent<engine::SceneContext>();
        context->monoInstallers = {go->AddComponent<MenuServicesInstaller>()};
        AddInstallers(*go, context->monoInstallers);
        context->monoInstallers.push_back(go->AddComponent<CanvasServiceInstaller>());
        for (const char* name : {"LeagueProgressInstaller", "CanvasServiceScriptableInstaller"})
            context->scriptableObjectInstallers.push_back(
                {name, engine::Assets::Load<engine::ScriptableObjectInstaller>(name)});
        go->SetActive(true);
        ASSERT_NE(context->Container(), nullptr);
        canvas = context->Container()->Resolve<ICanvasService>().get();
        menu = canvas->GetWindow<MainMenuCanvasWindow>();
        std::string errors;
        for (const std::string& line : log().Texts(engine::LogLevel::Error)) errors += line + "\n";
        for (const std::string& line : log().Texts(engine::LogLevel::Exception)) errors += line + "\n";
        ASSERT_NE(menu, nullptr) << errors;
    }

    /// A test's own installers, run after the menu's services and before the
    /// canvas service.
    virtual void AddInstallers(engine::GameObject&, std::vector<engine::Ref<engine::MonoInstaller>>&) {}

    /// The battle service's end, as a battle raises it.
    void EndBattle() {
        BattleContext context;
        services.battle->OnBattleEnd().Invoke(context, BattleResult::Victory,
                                              BattleEndReason::Victory);
    }

    template <class T>
    T* Part() {
        return menu->GetCanvasWindowElement<T>();
    }

    MenuServices services;
    ICanvasService* canvas = nullptr;
    MainMenuCanvasWindow* menu = nullptr;
};

}  // namespace Brawnex::UI::test
