#pragma once
// Registers the window framework's named types: window and part classes for
// scene files and prefabs, its settings asset and installer, and the element
// controller and transition classes the canvas service creates at start-up.

namespace Brawnex::UI {

void RegisterFrameworkTypes();

}  // namespace Brawnex::UI
