#pragma once
// CanvasGroup: fades and gates a whole UI subtree. Alpha multiplies down the
// hierarchy; interactable and blocksRaycasts must hold in every group above
// an element. A group with ignoreParentGroups ignores the groups above it.

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Behaviour {
public:
    /// The combined effect of the enabled groups on and above an object.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Resolve(const GameObject* go);

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    template <class V>
    void Fields(V& v) {
        Behaviour::Fields(v);
        v("alpha", alpha_);
        v("interactable", interactable_);
        v("blocksRaycasts", blocksRaycasts_);
        v("ignoreParentGroups", ignoreParentGroups_);
    }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
