#include "services/options/OptionsController.h"

#include <string>

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Options {

namespace {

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
        const engine::AnyRecord loaded = preferenceManager.LoadValue(
            info->fullName, Services::IPreferenceManager::ToRecord(record));
        if (auto stored = loaded.As<IOption>()) record = std::move(stored);
        OptionsDictionary[info->cppType] = std::move(record);
    }
}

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
    it->second = record;
    preferenceManager.SaveValue(TypeName(type), Services::IPreferenceManager::ToRecord(record));
}

}  // namespace Brawnex::Options
