#pragma once
// ConfigurableJointInstaller: the joint by which a hand (or a hazard's jaws)
// holds what it took up, part of each hand's record. Each install destroys
// the joint installed before, adds a configurable joint to the owner object
// (the hand point, which carries a rigid body), configures it from an
// options asset and connects the held body: weapons with `weaponOptions`, a
// fighter grabbed by the tail with `weaponOptions` too and by the body with
// `characterOptions`, an NPC's catch with the options of its kind. Without
// options for the case an error is logged and nothing is joined. Main thread
// only.

#include <string>

#include "ai/contracts/npc/NpcType.h"
#include "engine/core/Fwd.h"
#include "engine/core/Ref.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Fwd.h"
#include "engine/scene/AssetRefCodec.h"
#include "library/containers/SerializableDictionary.h"
#include "world/contracts/items/TakeUpItemJointOptions.h"

namespace Brawnex::Items {

class ConfigurableJointInstaller {
public:
    using Options = engine::AssetRef<TakeUpItemJointOptions>;
    using NpcOptions = Module::General::SerializableDictionary<AI::NpcType, Options>;

    Options weaponOptions;
    Options characterOptions;
    NpcOptions npcTypeOptions;

    /// The joint installed now; null when nothing is held.
    engine::ConfigurableJoint* TakeItemJoint() const { return takeItemJoint.get(); }

    void InstallNewItemConfigurableJoint(engine::GameObject* owner, engine::Rigidbody* item);
    void InstallNewCharacterConfigurableJoint(engine::GameObject* owner, engine::Rigidbody* item,
                                              bool isGrabCharacterByTail);
    void InstallNpcTakeUpConfigurableJoint(engine::GameObject* owner, engine::Rigidbody* item,
                                           AI::NpcType npcType);
    /// The joint stops holding at once, so that what is let go (or thrown)
    /// in a physics step flies free in that same step.
    void DestroyConfigurableJoint();

    /// Configures `joint` from `options`.
    static void ApplyOptions(engine::ConfigurableJoint* joint,
                             const TakeUpItemJointOptions& options);

    template <class V>
    void Fields(V& v) {
        v("weaponOptions", weaponOptions);
        v("characterOptions", characterOptions);
        v("npcTypeOptions", npcTypeOptions);
    }

private:
    void Install(engine::GameObject* owner, engine::Rigidbody* item,
                 const TakeUpItemJointOptions* options, const std::string& what);

    engine::Ref<engine::ConfigurableJoint> takeItemJoint;
};

}  // namespace Brawnex::Items
