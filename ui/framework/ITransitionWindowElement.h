#pragma once
// Marks a part of the transition window.

namespace Brawnex::UI {

class ITransitionWindowElement {
public:
    virtual ~ITransitionWindowElement() = default;
};

}  // namespace Brawnex::UI
