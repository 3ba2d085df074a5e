#pragma once
// Marks the window that carries the overlay transition.

namespace Brawnex::UI {

class ITransitionWindow {
public:
    virtual ~ITransitionWindow() = default;
};

}  // namespace Brawnex::UI
