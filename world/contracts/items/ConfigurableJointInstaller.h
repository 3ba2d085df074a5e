#pragma once
// ConfigurableJointInstaller: the joint by which a hand (or a hazard's jaws)
// holds what it took up, part of each hand's record. Each install destroys
// the joint installed before, adds a configurable joint to the owner object
// (the hand point, which carries a rigid body), configures it from an
// options asset and connects the held body: weapons with `weaponOptions`, a
// fighter grabbed by the tail with `weaponOptions` too and by the body with
// `characterOptions`, an NPC's catch with the options of its kind. Without
// options for the case an error is logged and nothing is joined. Main thread
// only; header-only so that the fighters' hands hold one.

#include <string>

#include "ai/contracts/npc/NpcType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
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

    void InstallNewItemConfigurableJoint(engine::GameObject* owner, engine::Rigidbody* item) {
        Install(owner, item, weaponOptions.get(), "weaponOptions");
    }
    void InstallNewCharacterConfigurableJoint(engine::GameObject* owner, engine::Rigidbody* item,
                                              bool isGrabCharacterByTail) {
        if (isGrabCharacterByTail)
            Install(owner, item, weaponOptions.get(), "weaponOptions");
        else
            Install(owner, item, characterOptions.get(), "characterOptions");
    }
    void InstallNpcTakeUpConfigurableJoint(engine::GameObject* owner, engine::Rigidbody* item,
                                           AI::NpcType npcType) {
        Options options;
        npcTypeOptions.TryGetValue(npcType, options);
        Install(owner, item, options.get(),
                std::string("npcTypeOptions[") + std::string(engine::EnumName(npcType)) + "]");
    }
    /// The joint stops holding at once, so that what is let go (or thrown)
    /// in a physics step flies free in that same step.
    void DestroyConfigurableJoint() {
        if (engine::ConfigurableJoint* joint = takeItemJoint.get())
            engine::Object::DestroyImmediate(joint);
        takeItemJoint = nullptr;
    }

    /// Configures `joint` from `options`.
    static void ApplyOptions(engine::ConfigurableJoint* joint,
                             const TakeUpItemJointOptions& options) {
        if (!joint) return;
        joint->SetXMotion(options.motion);
        joint->SetYMotion(options.motion);
        joint->SetZMotion(options.motion);
        joint->SetAngularXMotion(options.angularMotion);
        joint->SetAngularYMotion(options.angularMotion);
        joint->SetAngularZMotion(options.angularMotion);
        joint->SetAutoConfigureConnectedAnchor(options.autoConfigureConnection);
        if (!options.autoConfigureConnection) joint->SetConnectedAnchor(options.connectedAnchors);
        joint->SetXDrive(options.xDrive);
        joint->SetYDrive(options.yDrive);
        joint->SetZDrive(options.zDrive);
        joint->SetRotationDriveMode(options.rotationDriveMode);
        joint->SetSlerpDrive(options.slerpDrive);
        joint->SetAngularXDrive(options.angularXDrive);
        joint->SetAngularYZDrive(options.angularYZDrive);
    }

    template <class V>
    void Fields(V& v) {
        v("weaponOptions", weaponOptions);
        v("characterOptions", characterOptions);
        v("npcTypeOptions", npcTypeOptions);
    }

private:
    void Install(engine::GameObject* owner, engine::Rigidbody* item,
                 const TakeUpItemJointOptions* options, const std::string& what) {
        DestroyConfigurableJoint();
        if (!owner) return;
        if (!options) {
            engine::Debug::LogError("ConfigurableJointInstaller: " + what +
                                    " are not set; the item is not joined to " + owner->name());
            return;
        }
        takeItemJoint = owner->AddComponent<engine::ConfigurableJoint>();
        ApplyOptions(takeItemJoint.get(), *options);
        if (engine::ConfigurableJoint* joint = takeItemJoint.get()) joint->SetConnectedBody(item);
    }

    engine::Ref<engine::ConfigurableJoint> takeItemJoint;
};

}  // namespace Brawnex::Items
