#pragma once
// JointsAnchorResolver: keeps the connected anchors of a hierarchy's joints at
// the values stored for scale one, whatever the object's scale. The three
// commands fill the lists (SyncJoints, SyncAnchorsOneScale) and write them
// back (SetAnchorsOneScale); the write runs every frame and touches only the
// anchors that differ from the stored ones.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Joint.h"

namespace Brawnex::Characters {

class JointsAnchorResolver final : public engine::MonoBehaviour {
public:
    /// Every joint on this object and its children.
    void SyncJoints();
    /// Stores each joint's connected anchor (same index).
    void SyncAnchorsOneScale();
    /// Writes the stored anchors back into the configurable joints.
    void SetAnchorsOneScale();

    std::vector<engine::Ref<engine::Joint>> joints;
    std::vector<engine::Vector3> connectedAnchorOneScale;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("joints", joints);
        v("connectedAnchorOneScale", connectedAnchorOneScale);
    }

    void Update() override;
};

}  // namespace Brawnex::Characters
