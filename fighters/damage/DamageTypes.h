#pragma once
// Registers the damage collision components, so the fighter template can name them.

namespace Brawnex::Characters {

void RegisterDamageTypes();

}  // namespace Brawnex::Characters
