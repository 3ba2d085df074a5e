#pragma once
// Keeps the player's option records: at construction it finds every option
// record type in the type registry and loads each one through the preference
// manager (a missing record is saved with its defaults at once), then makes
// the stored language the current one. Bound as a single, eager instance
// behind IOptionsController.

#include <memory>
#include <tuple>
#include <typeindex>
#include <unordered_map>

#include "engine/di/Inject.h"
#include "services/options/IOptionsController.h"
#include "services/save/IPreferenceManager.h"

namespace Brawnex::Options {

class OptionsController : public IOptionsController {
public:
    using Inject = engine::InjectCtor<Services::IPreferenceManager&>;
    using Contracts = std::tuple<IOptionsController>;

    explicit OptionsController(Services::IPreferenceManager& preferenceManager);

    using IOptionsController::GetOption;
    using IOptionsController::SetOption;
    std::shared_ptr<IOption> GetOption(std::type_index type) override;
    void SetOption(std::type_index type, std::shared_ptr<IOption> record) override;

private:
    void ApplyStoredLanguage();

    Services::IPreferenceManager& preferenceManager;
    std::unordered_map<std::type_index, std::shared_ptr<IOption>> OptionsDictionary;
};

}  // namespace Brawnex::Options
