#pragma once
// Registers the arena world's item types: the item controllers and hand
// points (scene components), the item installers and the joint options.

namespace Brawnex::Items {

void RegisterWorldItemsTypes();

}  // namespace Brawnex::Items
