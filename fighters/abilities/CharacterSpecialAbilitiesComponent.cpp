/*
 * Holds a fighter's special abilities in one list of run-time type and shared pointer, filled by
 * the constructor and not changed in size afterwards. Lookup, activation and deactivation by type
 * go through Find, which scans the list and logs a miss. Initialize and DeInitialize pass the call
 * on to the held abilities.
 */
#include "fighters/abilities/CharacterSpecialAbilitiesComponent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Characters {

namespace {

constexpr const char* kComponentName = "CharacterSpecialAbilitiesComponent";

/// The type's own name without its namespaces ("CharacterHulkPowerSpecialAbility").
std::string ShortTypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A failed demangling falls back to the raw type name, so the log still gets some text.
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, hence free; name already has its own copy,
    // and freeing null does nothing.
    std::free(demangled);
    const size_t colon = name.rfind("::");
    // The 2 skips the colons: "A::B" has them at index 1, so substr(3) gives "B".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

CharacterSpecialAbilitiesComponent::CharacterSpecialAbilitiesComponent(
    std::vector<std::shared_ptr<ISpecialAbility>> abilities) {
    for (auto& ability : abilities) {
        if (!ability) continue;
        // Dereferencing gives the object's own class, not ISpecialAbility; the null check has to
        // come first.
        const std::type_index type(typeid(*ability));
        bool held = false;
        for (const auto& entry : specialAbilities) held = held || entry.first == type;
        if (held) {
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "Special Ability {0} is already added to {1}", ShortTypeName(type),
                std::string(kComponentName)));
            continue;
        }
        // The type was read before the move, which leaves the local pointer empty.
        specialAbilities.emplace_back(type, std::move(ability));
    }
}

void CharacterSpecialAbilitiesComponent::Initialize() {
    for (auto& entry : specialAbilities) entry.second->Initialize();
}

void CharacterSpecialAbilitiesComponent::DeInitialize() {
    for (auto& entry : specialAbilities) entry.second->DeInitialize();
}

// Matches the exact type only, so asking for a base class does not find a derived ability. The
// caller gets a plain pointer and no ownership.
ISpecialAbility* CharacterSpecialAbilitiesComponent::Find(std::type_index abilityType) {
    for (auto& entry : specialAbilities)
        if (entry.first == abilityType) return entry.second.get();
    engine::Debug::LogError(
        Module::General::SafeStringFormat("Special Ability {0} is not exists in {1}",
                                          ShortTypeName(abilityType), std::string(kComponentName)));
    return nullptr;
}

ISpecialAbility* CharacterSpecialAbilitiesComponent::GetSpecialAbilityByType(
    std::type_index abilityType) {
    return Find(abilityType);
}

void CharacterSpecialAbilitiesComponent::ActivateSpecialAbilityByType(std::type_index abilityType) {
    if (ISpecialAbility* ability = Find(abilityType)) ability->Activate();
}

void CharacterSpecialAbilitiesComponent::DeactivateSpecialAbilityByType(
    std::type_index abilityType) {
    if (ISpecialAbility* ability = Find(abilityType)) ability->Deactivate();
}

}  // namespace Brawnex::Characters
