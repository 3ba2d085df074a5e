/*
 * SyncJoints has to run before SyncAnchorsOneScale, because the two lists are paired by index and
 * Update copies anchor i back into joint i every frame.
 */
#include "fighters/body/JointsAnchorResolver.h"

#include <algorithm>

#include "engine/physics/ConfigurableJoint.h"

namespace Brawnex::Characters {

void JointsAnchorResolver::SyncJoints() {
    joints.clear();
    for (engine::Joint* joint : GetComponentsInChildren<engine::Joint>(true))
        joints.push_back(joint);
}

// A null joint stores a zero vector instead of being skipped, which keeps both lists aligned.
void JointsAnchorResolver::SyncAnchorsOneScale() {
    connectedAnchorOneScale.clear();
    for (const auto& joint : joints)
        connectedAnchorOneScale.push_back(joint ? joint->connectedAnchor()
                                                : engine::Vector3::zero());
}

void JointsAnchorResolver::SetAnchorsOneScale() {
    // The lists may differ in length: with 5 joints and 3 anchors, only indices 0 to 2 are
    // written.
    const size_t count = std::min(joints.size(), connectedAnchorOneScale.size());
    for (size_t i = 0; i < count; ++i) {
        auto* joint = dynamic_cast<engine::ConfigurableJoint*>(joints[i].get());
        if (!joint) continue;
        // An anchor write rebuilds the joint's frames: only write what changed.
        if (!(joint->connectedAnchor() == connectedAnchorOneScale[i]))
            joint->SetConnectedAnchor(connectedAnchorOneScale[i]);
    }
}

void JointsAnchorResolver::Update() {
    SetAnchorsOneScale();
}

}  // namespace Brawnex::Characters
