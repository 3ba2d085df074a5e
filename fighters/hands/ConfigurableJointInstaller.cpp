/*
 * Chooses an options asset for what is being held and builds one configurable joint from it. The
 * three public installs differ only in that choice and in the name they give for the log; all of
 * them end in Install, which removes the old joint, adds a new one to the owner, configures it and
 * connects the body. takeItemJoint is the state they share, so one installer holds at most one
 * joint at a time.
 */
#include "fighters/hands/ConfigurableJointInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/EnumNames.h"

namespace Brawnex::Items {

void ConfigurableJointInstaller::InstallNewItemConfigurableJoint(engine::GameObject* owner,
                                                                 engine::Rigidbody* item) {
    Install(owner, item, weaponOptions.get(), "weaponOptions");
}

void ConfigurableJointInstaller::InstallNewCharacterConfigurableJoint(engine::GameObject* owner,
                                                                      engine::Rigidbody* item,
                                                                      bool isGrabCharacterByTail) {
    if (isGrabCharacterByTail)
        Install(owner, item, weaponOptions.get(), "weaponOptions");
    else
        Install(owner, item, characterOptions.get(), "characterOptions");
}

void ConfigurableJointInstaller::InstallNpcTakeUpConfigurableJoint(engine::GameObject* owner,
                                                                   engine::Rigidbody* item,
                                                                   AI::NpcType npcType) {
    Options options;
    // The lookup result is not tested here, because Install's null check handles a kind without
    // options. The text built for it carries the kind's name, so the log tells which entry to fill
    // in.
    npcTypeOptions.TryGetValue(npcType, options);
    Install(owner, item, options.get(), "npcTypeOptions[" + engine::EnumName(npcType) + "]");
}

void ConfigurableJointInstaller::DestroyConfigurableJoint() {
    if (engine::ConfigurableJoint* joint = takeItemJoint.get())
        engine::Object::DestroyImmediate(joint);
    // Cleared so that TakeItemJoint reports nothing held and a second call finds nothing to
    // destroy.
    takeItemJoint = nullptr;
}

void ConfigurableJointInstaller::ApplyOptions(engine::ConfigurableJoint* joint,
                                              const TakeUpItemJointOptions& options) {
    if (!joint) return;
    joint->SetXMotion(options.motion);
    joint->SetYMotion(options.motion);
    joint->SetZMotion(options.motion);
    joint->SetAngularXMotion(options.angularMotion);
    joint->SetAngularYMotion(options.angularMotion);
    joint->SetAngularZMotion(options.angularMotion);
    joint->SetAutoConfigureConnectedAnchor(options.autoConfigureConnection);
    // The asset's anchor counts only with automatic configuration off; with it on, the value is
    // ignored.
    if (!options.autoConfigureConnection) joint->SetConnectedAnchor(options.connectedAnchors);
    joint->SetXDrive(options.xDrive);
    joint->SetYDrive(options.yDrive);
    joint->SetZDrive(options.zDrive);
    // The slerp drive and both angular drives are copied whichever mode is set, so changing the
    // mode in the asset needs no change here.
    joint->SetRotationDriveMode(options.rotationDriveMode);
    joint->SetSlerpDrive(options.slerpDrive);
    joint->SetAngularXDrive(options.angularXDrive);
    joint->SetAngularYZDrive(options.angularYZDrive);
}

void ConfigurableJointInstaller::Install(engine::GameObject* owner, engine::Rigidbody* item,
                                         const TakeUpItemJointOptions* options,
                                         const std::string& what) {
    // Runs before the checks: a call with a null owner or without options still lets go of the old
    // joint and leaves none installed.
    DestroyConfigurableJoint();
    if (!owner) return;
    if (!options) {
        engine::Debug::LogError("ConfigurableJointInstaller: " + what +
                                " are not set; the item is not joined to " + owner->name());
        return;
    }
    takeItemJoint = owner->AddComponent<engine::ConfigurableJoint>();
    ApplyOptions(takeItemJoint.get(), *options);
    // The body is connected last, once motions, anchor and drives are in place.
    if (engine::ConfigurableJoint* joint = takeItemJoint.get()) joint->SetConnectedBody(item);
}

}  // namespace Brawnex::Items
