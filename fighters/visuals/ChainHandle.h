#pragma once
// ChainHandle: keeps the chain link of a fighter carried by the tail within
// reach of the carrying hand. Each physics step while active, the chain goes
// to the hand (or, with no hand, to its handle) plus the handle's offset from
// the chain, shortened to `distance`. The fighter's carried-fighter item
// switches it on with the hand's point when the fighter is taken by the tail
// and off when it is dropped. On the fighter template; main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "fighters/contracts/IChainHandle.h"

namespace Brawnex::Characters {

class ChainHandle : public engine::MonoBehaviour, public IChainHandle {
public:
    void SetActive(engine::Transform* grabCharacterHand) override;
    void SetDeactive() override;
    bool IsActive() const { return isActive; }
    engine::Transform* HandTransform() const { return handTransform.get(); }

    void Start() override { isActive = activeOnStart; }
    void FixedUpdate() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("handle", handle);
        v("chain", chain);
        v("distance", distance);
        v("activeOnStart", activeOnStart);
    }

    engine::Ref<engine::Transform> handle;
    engine::Ref<engine::Transform> chain;
    /// The longest offset of the chain from its anchor, metres.
    float distance = 0.3f;
    bool activeOnStart = false;

private:
    bool isActive = false;
    engine::Ref<engine::Transform> handTransform;
};

}  // namespace Brawnex::Characters
