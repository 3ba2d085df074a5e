#pragma once
// The currency service: one SecureCurrency per currency, loaded through the
// preference manager under "Currency_{0}" while the container builds the
// service, and saved synchronously whenever its balance changes. Bound as a
// single, eager instance behind its interfaces and its own type
// (CurrencyServiceInstaller).

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/di/Inject.h"
#include "services/economy/ICurrencyService.h"
#include "services/economy/SecureCurrency.h"
#include "services/save/IPreferenceManager.h"

namespace Brawnex::Currency {

class CurrencyService : public ICurrencyService {
public:
    using Inject = engine::InjectCtor<Services::IPreferenceManager&>;
    using Contracts = std::tuple<ICurrencyService>;

    /// The saved key of a currency's holder: "Currency_Gems" and so on.
    static std::string CurrencyKey(CurrencyType type);

    explicit CurrencyService(Services::IPreferenceManager& preferenceManager);
    ~CurrencyService() override;
    CurrencyService(const CurrencyService&) = delete;
    CurrencyService& operator=(const CurrencyService&) = delete;

    engine::Event<CurrencyType>& OnCurrencyValueChange() override { return onCurrencyValueChange; }

    const std::vector<float>& GetAllTransactions(CurrencyType type) const override;
    float GetLastTransaction(CurrencyType type) const override;

    void AddCurrencyValue(const std::vector<CurrencyValue>& values) override;
    void AddCurrencyValue(const std::vector<CurrencyValueWithMax>& values) override;
    void SubtractCurrencyValue(const std::vector<CurrencyValue>& values) override;
    void AddCurrency(const std::vector<const ICurrency*>& currencies) override;
    void SubtractCurrency(const std::vector<const ICurrency*>& currencies) override;
    bool TrySubtractCurrency(const std::vector<const ICurrency*>& currencies) override;
    void SetCurrencyValue(const std::vector<CurrencyValue>& values) override;
    bool TrySubtractCurrencyValue(const std::vector<CurrencyValue>& values) override;

    float GetCurrencyValue(CurrencyType type) const override;
    float GetCurrencyValueMax(CurrencyType type) const override;
    ICurrency* GetCurrency(CurrencyType type) override;
    bool IsEnoughCurrency(CurrencyType type, float amount) const override;

private:
    struct Holder {
        std::shared_ptr<SecureCurrency> currency;
        engine::EventHandle saveHandle;
    };

    /// Logs the `None` error and returns false for `None`.
    static bool CheckType(CurrencyType type);
    SecureCurrency* Find(CurrencyType type) const;
    void Add(CurrencyType type, float amount);
    void Subtract(CurrencyType type, float amount);
    void RegistrTransaction(CurrencyType type, float amount);

    Services::IPreferenceManager& preferenceManager;
    std::map<CurrencyType, Holder> currencies;
    std::map<CurrencyType, std::vector<float>> transactions;
    engine::Event<CurrencyType> onCurrencyValueChange;
};

}  // namespace Brawnex::Currency
