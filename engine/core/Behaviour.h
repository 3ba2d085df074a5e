#pragma once
// Behaviour: a component that can be switched on and off. A disabled behaviour
// gets no frame callbacks; enabling or disabling runs OnEnable / OnDisable when
// its object is active in the hierarchy.

#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
    }

protected:
    Behaviour() = default;
    bool LifecycleEnabled() const override { return enabled_; }

private:
    friend class ObjectSystem;
    bool enabled_ = true;
};

}  // namespace engine
