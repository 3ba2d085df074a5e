#pragma once
// The weapon kinds of the arena world. League stage rewards and the weapon
// stock name weapons by it.

#include <array>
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

constexpr auto EnumEntries(ItemType) {
    using I = ItemType;
    return std::array{engine::EnumEntry{I::None, "None"},
                      engine::EnumEntry{I::NoWeapon, "NoWeapon"},
                      engine::EnumEntry{I::Bat, "Bat"},
                      engine::EnumEntry{I::Axe, "Axe"},
                      engine::EnumEntry{I::Broom, "Broom"},
                      engine::EnumEntry{I::Guitar, "Guitar"},
                      engine::EnumEntry{I::Hammer, "Hammer"},
                      engine::EnumEntry{I::IceCream, "IceCream"},
                      engine::EnumEntry{I::Katana, "Katana"},
                      engine::EnumEntry{I::LightSaber, "LightSaber"},
                      engine::EnumEntry{I::Lollipop, "Lollipop"},
                      engine::EnumEntry{I::Mace, "Mace"},
                      engine::EnumEntry{I::Umbrella, "Umbrella"},
                      engine::EnumEntry{I::Wrench, "Wrench"},
                      engine::EnumEntry{I::Banana, "Banana"},
                      engine::EnumEntry{I::ElectricAxe, "ElectricAxe"},
                      engine::EnumEntry{I::RocketGlove, "RocketGlove"},
                      engine::EnumEntry{I::GoldHammer, "GoldHammer"},
                      engine::EnumEntry{I::Unicorn, "Unicorn"},
                      engine::EnumEntry{I::Mailbox, "Mailbox"},
                      engine::EnumEntry{I::RainbowSword, "RainbowSword"},
                      engine::EnumEntry{I::WoodenSword, "WoodenSword"},
                      engine::EnumEntry{I::ApocalypseAxe, "ApocalypseAxe"},
                      engine::EnumEntry{I::DiamondAxe, "DiamondAxe"},
                      engine::EnumEntry{I::SilverSword, "SilverSword"},
                      engine::EnumEntry{I::BuilderHummer, "BuilderHummer"}};
}

}  // namespace Brawnex::Items
