#pragma once
// DamageCollisionsControl: on the fighter template, the list of the fighter's
// damage getters (the body parts that can be hit) and damage dealers (its
// fists and the body parts that hit when it is swung or thrown), for set-up:
// the getters' least hit speeds at injection, the dealers' tuning from the
// fighter's parameters, immortality. Reached through
// CharacterPhysicalData::DamageCollisionsControl(). Missing entries are
// skipped. Main thread only.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "fighters/damage/DamageDealerCollision.h"
#include "fighters/damage/DamageGetterCollision.h"
#include "world/contracts/items/ItemGameplayParametersData.h"

namespace Brawnex::Characters {

class DamageCollisionsControl final : public engine::MonoBehaviour {
public:
    /// The least hit speeds of the torso, breast (`body`), neck, head and of
    /// every arm getter, right arm first; `global` keeps its own.
    void SetDamageGetterMagnitudes(int torsoMagnitude, int bodyMagnitude, int neckMagnitude,
                                   int headMagnitude, int armMagnitude);
    void SetBodyDamageDealersParameters(const ItemGameplayParametersData& data);
    /// Left-arm dealers, then right-arm dealers.
    void SetArmsDamageDealersParameters(const ItemGameplayParametersData& data);
    /// Every getter, `global` included.
    void MakeCharacterImmortalStatus(bool isImmortal);

    engine::Ref<DamageGetterCollision> torso;
    engine::Ref<DamageGetterCollision> breast;
    engine::Ref<DamageGetterCollision> neck;
    engine::Ref<DamageGetterCollision> head;
    engine::Ref<DamageGetterCollision> global;
    std::vector<engine::Ref<DamageGetterCollision>> rightArmElements;
    std::vector<engine::Ref<DamageGetterCollision>> leftArmElements;
    std::vector<engine::Ref<DamageDealerCollision>> bodyDamageDealerCollisions;
    std::vector<engine::Ref<DamageDealerCollision>> rightArmDealerCollisions;
    std::vector<engine::Ref<DamageDealerCollision>> leftArmDealerCollisions;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("torso", torso);
        v("breast", breast);
        v("neck", neck);
        v("head", head);
        v("global", global);
        v("rightArmElements", rightArmElements);
        v("leftArmElements", leftArmElements);
        v("bodyDamageDealerCollisions", bodyDamageDealerCollisions);
        v("rightArmDealerCollisions", rightArmDealerCollisions);
        v("leftArmDealerCollisions", leftArmDealerCollisions);
    }
};

}  // namespace Brawnex::Characters
