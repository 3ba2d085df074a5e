#pragma once
// The fighter's special abilities, held and used by their type.

#include <typeindex>

#include "fighters/contracts/ICharacterComponent.h"
#include "fighters/contracts/components/ISpecialAbility.h"

namespace Brawnex::Characters {

class ICharacterSpecialAbilitiesComponent : public ICharacterComponent {
public:
    /// The ability of type T, or null (logged).
    template <class T>
    T* GetSpecialAbility() {
        return dynamic_cast<T*>(GetSpecialAbilityByType(std::type_index(typeid(T))));
    }
    template <class T>
    void ActivateSpecialAbility() {
        ActivateSpecialAbilityByType(std::type_index(typeid(T)));
    }
    template <class T>
    void DeactivateSpecialAbility() {
        DeactivateSpecialAbilityByType(std::type_index(typeid(T)));
    }

protected:
    // The type-erased forms behind the generic members, by the ability's type.
    virtual ISpecialAbility* GetSpecialAbilityByType(std::type_index abilityType) = 0;
    virtual void ActivateSpecialAbilityByType(std::type_index abilityType) = 0;
    virtual void DeactivateSpecialAbilityByType(std::type_index abilityType) = 0;
};

}  // namespace Brawnex::Characters
