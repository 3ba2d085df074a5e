/*
 * Holds one balance per currency type, with a transaction history for each, and tells listeners
 * when a balance is touched. The constructor loads the holders from the preference manager and
 * subscribes a save callback to each, so no changing method saves by itself. Changes look up the
 * holder through Find, set its value, and then raise onCurrencyValueChange. Additions and
 * subtractions also enter the history; setting a value does not.
 */
#include "services/economy/CurrencyService.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Currency {

namespace {
// Gives GetAllTransactions something lasting to return by reference when a type has no history.
const std::vector<float> kNoTransactions;

void LogEmptyRecord() {
    engine::Debug::LogError("Attempt to use an empty currency record!");
}
}  // namespace

// Balances are stored under this key; with a different pattern the existing ones would no longer
// be found and loading would fall back to 0.
std::string CurrencyService::CurrencyKey(CurrencyType type) {
    return Module::General::SafeStringFormat("Currency_{0}", type);
}

CurrencyService::CurrencyService(Services::IPreferenceManager& preferenceManager)
    : preferenceManager(preferenceManager) {
    for (const auto& entry : engine::EnumValues<CurrencyType>()) {
        const CurrencyType type = entry.value;
        if (type == CurrencyType::None) continue;
        const std::string key = CurrencyKey(type);
        std::shared_ptr<SecureCurrency> currency =
            preferenceManager.LoadValue(key, std::make_shared<SecureCurrency>(type, 0.0f));
        // A record stored under the wrong key would credit one currency with another's balance, so
        // it is rejected and the key is loaded again.
        if (currency && currency->GetCurrencyType() != type) {
            preferenceManager.RejectValue(
                key, Module::General::SafeStringFormat("it holds the {0} balance, not the {1} one",
                                                       currency->GetCurrencyType(), type));
            currency =
                preferenceManager.LoadValue(key, std::make_shared<SecureCurrency>(type, 0.0f));
        }
        // Guarantees that the map holds no null holder, which the destructor relies on when it
        // dereferences each one.
        if (!currency) currency = std::make_shared<SecureCurrency>(type, 0.0f);
        // The callback lives inside the holder's own event; capturing a shared pointer there would
        // make the holder keep itself alive forever.
        std::weak_ptr<SecureCurrency> weak = currency;
        Services::IPreferenceManager* prefs = &preferenceManager;
        const engine::EventHandle handle =
            currency->OnCurrencyChanged().Subscribe([prefs, key, weak](float) {
                if (auto held = weak.lock()) prefs->SaveValue(key, held);
            });
        currencies[type] = {std::move(currency), handle};
        // Creates an empty history for the type.
        transactions[type];
    }
}

// Without unsubscribing, a later service built on the same cached holders would add a second save
// callback beside the old one.
CurrencyService::~CurrencyService() {
    // The holders live on in the preference manager's cache.
    for (auto& [type, holder] : currencies)
        holder.currency->OnCurrencyChanged().Unsubscribe(holder.saveHandle);
}

bool CurrencyService::CheckType(CurrencyType type) {
    if (type != CurrencyType::None) return true;
    engine::Debug::LogError(
        Module::General::SafeStringFormat("Attempt to get currency with type: <b>{0}</b>!", type));
    return false;
}

// Returns null, after logging, for None and for values outside the enumeration; the callers then
// skip the entry or report 0.
SecureCurrency* CurrencyService::Find(CurrencyType type) const {
    if (!CheckType(type)) return nullptr;
    auto it = currencies.find(type);
    if (it != currencies.end()) return it->second.currency.get();
    // A value outside the enumeration.
    engine::Debug::LogError(
        Module::General::SafeStringFormat("Attempt to get currency with type: <b>{0}</b>!", type));
    return nullptr;
}

void CurrencyService::RegistrTransaction(CurrencyType type, float amount) {
    transactions[type].push_back(amount);
}

// Listeners are told last, so one that reads the balance or the last transaction already sees the
// new figures.
void CurrencyService::Add(CurrencyType type, float amount) {
    SecureCurrency* currency = Find(type);
    if (!currency) return;
    currency->SetValue(currency->Value() + amount);
    RegistrTransaction(type, amount);
    onCurrencyValueChange.Invoke(type);
}

// Does not check that the balance suffices; the TrySubtract methods do that beforehand. The
// history receives the amount as passed, so taking 30 appends 30.
void CurrencyService::Subtract(CurrencyType type, float amount) {
    SecureCurrency* currency = Find(type);
    if (!currency) return;
    currency->SetValue(currency->Value() - amount);
    RegistrTransaction(type, amount);
    onCurrencyValueChange.Invoke(type);
}

// ---- transactions ---------------------------------------------------------------

const std::vector<float>& CurrencyService::GetAllTransactions(CurrencyType type) const {
    if (!CheckType(type)) return kNoTransactions;
    auto it = transactions.find(type);
    return it == transactions.end() ? kNoTransactions : it->second;
}

// A result of 0 can mean no transaction yet or a last transaction of 0.
float CurrencyService::GetLastTransaction(CurrencyType type) const {
    const std::vector<float>& list = GetAllTransactions(type);
    return list.empty() ? 0.0f : list.back();
}

// ---- changes ----------------------------------------------------------------------

void CurrencyService::AddCurrencyValue(const std::vector<CurrencyValue>& values) {
    for (const auto& [type, amount] : values) Add(type, amount);
}

void CurrencyService::AddCurrencyValue(const std::vector<CurrencyValueWithMax>& values) {
    for (const auto& [type, amount, maximum] : values) {
        SecureCurrency* currency = Find(type);
        if (!currency) continue;
        // The limit belongs to this call: 90 plus 20 with a maximum of 100 gives 100, while the
        // history records the requested 20.
        currency->SetValue(std::min(currency->Value() + amount, maximum));
        RegistrTransaction(type, amount);
        onCurrencyValueChange.Invoke(type);
    }
}

void CurrencyService::SubtractCurrencyValue(const std::vector<CurrencyValue>& values) {
    for (const auto& [type, amount] : values) Subtract(type, amount);
}

// A null entry is logged and skipped, and the others are still added.
void CurrencyService::AddCurrency(const std::vector<const ICurrency*>& list) {
    for (const ICurrency* currency : list) {
        if (!currency) {
            LogEmptyRecord();
            continue;
        }
        Add(currency->GetCurrencyType(), currency->Value());
    }
}

void CurrencyService::SubtractCurrency(const std::vector<const ICurrency*>& list) {
    for (const ICurrency* currency : list) {
        if (!currency) {
            LogEmptyRecord();
            continue;
        }
        Subtract(currency->GetCurrencyType(), currency->Value());
    }
}

// Checks the entries before subtracting anything, so a refusal changes no balance: with 50 coins
// and 5 gems, a price of 40 coins and 10 gems leaves both as they were. Unlike in
// SubtractCurrency, a null entry refuses the whole list.
bool CurrencyService::TrySubtractCurrency(const std::vector<const ICurrency*>& list) {
    for (const ICurrency* currency : list) {
        if (!currency) {
            LogEmptyRecord();
            return false;
        }
        if (!IsEnoughCurrency(currency->GetCurrencyType(), currency->Value())) return false;
    }
    SubtractCurrency(list);
    return true;
}

// Overwrites the balance outright and leaves the history alone, so GetLastTransaction keeps its
// earlier answer.
void CurrencyService::SetCurrencyValue(const std::vector<CurrencyValue>& values) {
    for (const auto& [type, amount] : values) {
        SecureCurrency* currency = Find(type);
        if (!currency) continue;
        currency->SetValue(amount);
        onCurrencyValueChange.Invoke(type);
    }
}

// Entries of type None are logged in the first pass and passed over in the second, so they never
// cause a refusal. An empty list succeeds.
bool CurrencyService::TrySubtractCurrencyValue(const std::vector<CurrencyValue>& values) {
    for (const auto& [type, amount] : values) {
        if (!CheckType(type)) continue;
        if (amount > GetCurrencyValue(type)) return false;
    }
    for (const auto& [type, amount] : values)
        if (type != CurrencyType::None) Subtract(type, amount);
    return true;
}

// ---- queries ----------------------------------------------------------------------

float CurrencyService::GetCurrencyValue(CurrencyType type) const {
    const SecureCurrency* currency = Find(type);
    return currency ? currency->Value() : 0.0f;
}

float CurrencyService::GetCurrencyValueMax(CurrencyType type) const {
    const SecureCurrency* currency = Find(type);
    return currency ? currency->ValueMax() : 0.0f;
}

// The holder stays owned by the service and the preference manager; callers must not delete it.
// Null for an unknown type.
ICurrency* CurrencyService::GetCurrency(CurrencyType type) {
    return Find(type);
}

// An exact match is enough. An unknown type counts as a balance of 0, so any positive amount is
// refused.
bool CurrencyService::IsEnoughCurrency(CurrencyType type, float amount) const {
    return amount <= GetCurrencyValue(type);
}

}  // namespace Brawnex::Currency
