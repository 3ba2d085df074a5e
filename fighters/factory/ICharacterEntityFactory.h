#pragma once
// Builds one fighter from a template at a spawn point: the fighter spawner's
// way to the fighter factory.

#include "fighters/contracts/CharacterType.h"

namespace Brawnex::Characters {

class CharacterSpawnPoint;

template <class TProduct>
class ICharacterEntityFactory {
public:
    virtual ~ICharacterEntityFactory() = default;
    /// The new fighter, injected and authorised with the battle; null (logged)
    /// when it cannot be built.
    virtual TProduct* Create(const TProduct& characterTemplate, CharacterSpawnPoint& parent,
                             CharacterType characterType) = 0;
};

}  // namespace Brawnex::Characters
