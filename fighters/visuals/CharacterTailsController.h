#pragma once
// CharacterTailsController: the fighter's tail, by which others carry it
// when it is knocked out. Conscious, the stiff decoration tail shows; knocked
// out, the loose physics tail (or, without `usePhyshicalTail`, the decoration
// one still). A fight style may hide the tails for the whole battle, and
// death hides them all. The consciousness component and the death switch it;
// on the fighter template, main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Brawnex::Characters {

class CharacterTailsController : public engine::MonoBehaviour {
public:
    /// Whether tails show in this battle; false hides them all now.
    void SetTailsVisualizeStatus(bool isVisualizeTails);
    bool IsVisualizeTails() const { return isVisualizeTails; }
    /// Holder, physics and decoration tail off.
    void DisableAllTails();
    /// The knocked-out look (only while tails show).
    void SetVisiblePhysicsTail();
    /// The conscious look (only while tails show).
    void SetVisibleDecorationTail();
    /// The decoration tail off; the target is not used.
    void SetCharacterTaken(engine::Transform* tailTargetTransform);
    /// The decoration tail on exactly when it is the knocked-out look and
    /// tails show.
    void SetCharacterDrop();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("tailHolderMesh", tailHolderMesh);
        v("visualElementMesh", visualElementMesh);
        v("physicsElementMesh", physicsElementMesh);
        v("usePhyshicalTail", usePhyshicalTail);
    }

    engine::Ref<engine::MeshRenderer> tailHolderMesh;
    engine::Ref<engine::SkinnedMeshRenderer> visualElementMesh;
    engine::Ref<engine::SkinnedMeshRenderer> physicsElementMesh;
    bool usePhyshicalTail = true;

private:
    static void Show(engine::Renderer* renderer, bool visible);

    bool isVisualizeTails = false;
};

}  // namespace Brawnex::Characters
