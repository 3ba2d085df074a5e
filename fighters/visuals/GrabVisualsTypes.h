#pragma once
// Registers the grab visuals' scene components (the grab arrow, the tails,
// the chain handle, the tail ring and line).

namespace Brawnex::Characters {

void RegisterGrabVisualsTypes();

}  // namespace Brawnex::Characters
