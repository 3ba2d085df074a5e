/*
 * Builds one record for each registered option type, lets the stored copy replace the default, and
 * serves the records from a map keyed by C++ type. The constructor does the loading, so the option
 * types must be registered before the controller is made; a type registered later is not in the
 * map. Lookups and saves go through that map, and an unknown type is logged and otherwise ignored.
 */
#include "services/options/OptionsController.h"

#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "services/options/LanguageOption.h"

namespace Brawnex::Options {

namespace {

// Gives the registered full name, which doubles as the save key. The fallback, type.name(),
// differs between compilers; it serves the error messages, since SetOption saves only types that
// came from the registry.
std::string TypeName(std::type_index type) {
    if (const auto* info = engine::TypeRegistry::Instance().Find(type)) return info->fullName;
    return type.name();
}

}  // namespace

OptionsController::OptionsController(Services::IPreferenceManager& preferenceManager)
    : preferenceManager(preferenceManager) {
    auto& registry = engine::TypeRegistry::Instance();
    for (const engine::TypeInfo* info : Module::General::GetAssignableTypes<IOption>()) {
        std::shared_ptr<IOption> record = registry.Create<IOption>(*info);
        if (!record) continue;  // no default constructor: not a record
        // The fresh record goes in as the default, so a first start yields the class's own initial
        // values.
        const engine::AnyRecord loaded = preferenceManager.LoadValue(
            info->fullName, Services::IPreferenceManager::ToRecord(record));
        // If what was loaded is not an option record, the default made above stays.
        if (auto stored = loaded.As<IOption>()) record = std::move(stored);
        OptionsDictionary[info->cppType] = std::move(record);
    }
    // Has to follow the loop, because it reads the language record from the filled map.
    ApplyStoredLanguage();
}

void OptionsController::ApplyStoredLanguage() {
    // The language the player picked lasts across starts. One the tables no
    // longer have leaves the current language as it is (the language button
    // then counts it as the first).
    if (!engine::Engine::Current()) return;
    auto it = OptionsDictionary.find(typeid(LanguageOption));
    if (it == OptionsDictionary.end()) return;
    const auto* language = static_cast<const LanguageOption*>(it->second.get());
    // A record made while no engine was running has an empty key, so there is nothing to apply.
    if (language->LanguageKey.empty()) return;
    engine::LocalizationManager& localization = engine::LocalizationManager::Get();
    if (localization.HasLanguage(language->LanguageKey))
        localization.SetCurrentLanguage(language->LanguageKey);
}

// Hands out the shared record itself, not a copy: a caller's change is visible to other holders at
// once, but reaches storage only through SetOption.
std::shared_ptr<IOption> OptionsController::GetOption(std::type_index type) {
    auto it = OptionsDictionary.find(type);
    if (it == OptionsDictionary.end()) {
        engine::Debug::LogError(
            Module::General::SafeStringFormat("Not found options {0}", TypeName(type)));
        return nullptr;
    }
    return it->second;
}

void OptionsController::SetOption(std::type_index type, std::shared_ptr<IOption> record) {
    auto it = OptionsDictionary.find(type);
    if (it == OptionsDictionary.end()) {
        engine::Debug::LogError(
            Module::General::SafeStringFormat("Not found options {0}", TypeName(type)));
        return;
    }
    // The map is updated before saving, so later GetOption calls return this object even if it is
    // not the one handed out earlier.
    it->second = record;
    preferenceManager.SaveValue(TypeName(type), Services::IPreferenceManager::ToRecord(record));
}

}  // namespace Brawnex::Options
