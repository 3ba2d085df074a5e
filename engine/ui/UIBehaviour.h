#pragma once
// The base of the UI components (graphics, selectables, layout, event
// system): a scene behaviour that lives on an object with a RectTransform
// (added on Awake, or on first use, when missing).

#include "engine/core/MonoBehaviour.h"

namespace engine {

class RectTransform;

class UIBehaviour : public MonoBehaviour {
public:
    /// Active in the hierarchy and enabled.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    /// This object's RectTransform, added when missing.
    RectTransform* rectTransform() const;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
    }

protected:
    UIBehaviour() = default;
    void Awake() override;
};

}  // namespace engine
