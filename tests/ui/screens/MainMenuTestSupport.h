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
#include "services/economy/ICurrencyService.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueTypes.h"
#include "services/notifications/IMobileNotificationService.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/ui/framework/FrameworkTestSupport.h"
#include "ui/framework/CanvasServiceInstaller.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::UI::test {

class MemoryCurrencyService final : public Currency::ICurrencyService {
public:
    using CurrencyType = Currency::CurrencyType;

    engine::Event<CurrencyType>& OnCurrencyValueChange() override { return changed; }
    const std::vector<float>& GetAllTransactions(CurrencyType type) const override {
        return transactions.at(type);
    }
    float GetLastTransaction(CurrencyType type) const override {
        auto it = transactions.find(type);
        return it == transactions.end() || it->second.empty() ? 0.0f : it->second.back();
    }
    void AddCurrencyValue(const std::vector<Currency::CurrencyValue>& values) override {
        for (const auto& [type, value] : values) Change(type, value, true);
    }
    void AddCurrencyValue(const std::vector<Currency::CurrencyValueWithMax>&) override {}
    void SubtractCurrencyValue(const std::vector<Currency::CurrencyValue>& values) override {
        for (const auto& [type, value] : values) Change(type, -value, true);
    }
    void AddCurrency(const std::vector<const Currency::ICurrency*>&) override {}
    void SubtractCurrency(const std::vector<const Currency::ICurrency*>&) override {}
    bool TrySubtractCurrency(const std::vector<const Currency::ICurrency*>&) override {
        return false;
    }
    void SetCurrencyValue(const std::vector<Currency::CurrencyValue>& values) override {
        for (const auto& [type, value] : values) {
            balances[type] = value;
            changed.Invoke(type);
        }
    }
    bool TrySubtractCurrencyValue(const std::vector<Currency::CurrencyValue>&) override {
        return false;
    }
    float GetCurrencyValue(CurrencyType type) const override {
        auto it = balances.find(type);
        return it == balances.end() ? 0.0f : it->second;
    }
    float GetCurrencyValueMax(CurrencyType type) const override { return GetCurrencyValue(type); }
    Currency::ICurrency* GetCurrency(CurrencyType) override { return nullptr; }
    bool IsEnoughCurrency(CurrencyType type, float amount) const override {
        return amount <= GetCurrencyValue(type);
    }

    /// Sets the balance and registers `last` as the last transaction, as a
    /// battle's rewards leave them, without raising the change event.
    void Given(CurrencyType type, float balance, float last) {
        balances[type] = balance;
        transactions[type].push_back(last);
    }

    std::map<CurrencyType, float> balances;
    std::map<CurrencyType, std::vector<float>> transactions;
    engine::Event<CurrencyType> changed;

private:
    void Change(CurrencyType type, float delta, bool record) {
        float& balance = balances[type];
        balance = std::max(0.0f, balance + delta);
        if (record) transactions[type].push_back(delta < 0 ? -delta : delta);
        changed.Invoke(type);
    }
};

class DeepLinkNotifications final : public MobileNotifications::IMobileNotificationService {
public:
    engine::Event<>& OnSetNotificationState() override { return state; }
    const std::optional<std::string>& LastClickedNotificationReturnedResult() const override {
        return link;
    }
    bool IsInitialized() const override { return true; }
    bool IsActive() const override { return true; }
    bool IsDebug() const override { return false; }
    void Initialize() override {}
    void DeInitializeNotifications() override {}
    void SetupNotifications() override {}

    std::optional<std::string> link;
    engine::Event<> state;
};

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
        context->monoInstallers = {go->AddComponent<MenuServicesInstaller>(),
                                   go->AddComponent<CanvasServiceInstaller>()};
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
