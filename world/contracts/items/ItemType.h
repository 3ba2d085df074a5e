#pragma once
// The weapon kinds of the arena world. League stage rewards and the weapon
// stock name weapons by it.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Items {

enum class ItemType : int16_t {
    None = -1,
    NoWeapon = 0,
    Bat = 1,
    Axe = 2,
    Broom = 3,
    Guitar = 4,
    Hammer = 5,
    IceCream = 6,
    Katana = 7,
    LightSaber = 8,
    Lollipop = 9,
    Mace = 10,
    Umbrella = 11,
    Wrench = 12,
    Banana = 13,
    ElectricAxe = 14,
    RocketGlove = 15,
    GoldHammer = 16,
    Unicorn = 17,
    Mailbox = 18,
    RainbowSword = 19,
    WoodenSword = 20,
    ApocalypseAxe = 21,
    DiamondAxe = 22,
    SilverSword = 23,
    BuilderHummer = 24
};

}  // namespace Brawnex::Items
