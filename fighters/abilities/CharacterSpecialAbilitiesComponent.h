#pragma once
// CharacterSpecialAbilitiesComponent: the fighter's special abilities (slot
// 18), each held under its own type. The installer hands it the fighter's
// abilities (the giant power); the gas-flask trap activates the giant power
// through it, the HUD and the AI find it with GetSpecialAbility. A type the
// fighter lacks is logged and the call does nothing. Main thread only.

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/Inject.h"
#include "fighters/contracts/components/ICharacterSpecialAbilitiesComponent.h"

namespace Brawnex::Characters {

class CharacterSpecialAbilitiesComponent final : public ICharacterSpecialAbilitiesComponent {
public:
    using Inject = engine::InjectCtor<std::vector<std::shared_ptr<ISpecialAbility>>>;

    /// A second ability of a type already held is logged and left out.
    explicit CharacterSpecialAbilitiesComponent(
        std::vector<std::shared_ptr<ISpecialAbility>> abilities);

    /// Initialises, respectively de-initialises, every ability.
    void Initialize() override;
    void DeInitialize() override;

protected:
    ISpecialAbility* GetSpecialAbilityByType(std::type_index abilityType) override;
    void ActivateSpecialAbilityByType(std::type_index abilityType) override;
    void DeactivateSpecialAbilityByType(std::type_index abilityType) override;

private:
    /// The ability stored under `abilityType`; null, logged, when there is none.
    ISpecialAbility* Find(std::type_index abilityType);

    /// By the ability's run-time type, in the order they were given.
    std::vector<std::pair<std::type_index, std::shared_ptr<ISpecialAbility>>> specialAbilities;
};

}  // namespace Brawnex::Characters
