#pragma once
// Registers the wardrobe's saved state, its ad-reward skin data and its two
// installers. Called from the app's type list and by tests; idempotent.

namespace Brawnex::Services::Wardrobe {

void RegisterWardrobeTypes();

}  // namespace Brawnex::Services::Wardrobe
