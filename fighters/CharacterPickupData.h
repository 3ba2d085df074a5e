#pragma once
// The fighter's pick-up parts, set on the template: the tails that others grab
// it by and the item that stands for it when it is knocked out. Both belong to
// component types that join the record with their own code.

namespace Brawnex::Characters {

struct CharacterPickupData {
    template <class V>
    void Fields(V&) {}
};

}  // namespace Brawnex::Characters
