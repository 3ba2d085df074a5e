/*
 * Adding and subtracting both go through Change, which updates the balance, records the amount and
 * raises the change event, in that order. SetCurrencyValue and Given write the maps themselves, so
 * a test can choose a balance without the steps that Change would add. The notification fake only
 * hands back the link and event it holds, with fixed answers for its state flags.
 */
#pragma once
// What the main menu takes, in memory: balances and last transactions kept in
// a map (the change event raised as the service does), and the deep link of
// the notification that launched the app, set by the test.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/economy/ICurrencyService.h"
#include "services/notifications/IMobileNotificationService.h"

namespace Brawnex::UI::test {

class MemoryCurrencyService final : public Currency::ICurrencyService {
public:
    using CurrencyType = Currency::CurrencyType;

    engine::Event<CurrencyType>& OnCurrencyValueChange() override { return changed; }
    // Needs a recorded transaction for the type: at() throws std::out_of_range otherwise, where
    // GetLastTransaction answers 0.
    const std::vector<float>& GetAllTransactions(CurrencyType type) const override {
        return transactions.at(type);
    }
    float GetLastTransaction(CurrencyType type) const override {
        auto it = transactions.find(type);
        return it == transactions.end() || it->second.empty() ? 0.0f : it->second.back();
    }
    void AddCurrencyValue(const std::vector<Currency::CurrencyValue>& values) override {
        // Entries are applied in order, so a type listed twice is changed twice and raises two
        // events.
        for (const auto& [type, value] : values) Change(type, value, true);
    }
    void AddCurrencyValue(const std::vector<Currency::CurrencyValueWithMax>&) override {}
    void SubtractCurrencyValue(const std::vector<Currency::CurrencyValue>& values) override {
        // Change records the amount without its sign: taking 30 from 100 leaves 70 and a last
        // transaction of 30.
        for (const auto& [type, value] : values) Change(type, -value, true);
    }
    void AddCurrency(const std::vector<const Currency::ICurrency*>&) override {}
    void SubtractCurrency(const std::vector<const Currency::ICurrency*>&) override {}
    bool TrySubtractCurrency(const std::vector<const Currency::ICurrency*>&) override {
        return false;
    }
    void SetCurrencyValue(const std::vector<Currency::CurrencyValue>& values) override {
        for (const auto& [type, value] : values) {
            // Stored as given, with no lower bound and no transaction. The event follows each
            // write, so a listener sees this balance but not yet those of later entries.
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
    // The maximum follows the balance, so a currency here always looks full.
    float GetCurrencyValueMax(CurrencyType type) const override { return GetCurrencyValue(type); }
    Currency::ICurrency* GetCurrency(CurrencyType) override { return nullptr; }
    bool IsEnoughCurrency(CurrencyType type, float amount) const override {
        // An exact match is enough; a currency never set counts as 0.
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
        // A balance stops at zero, but the full amount is still recorded: 20 with a delta of -50
        // becomes 0 and records 50.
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

    // Handed out by reference, so a link set after a caller took the reference is visible to it.
    std::optional<std::string> link;
    engine::Event<> state;
};

}  // namespace Brawnex::UI::test
