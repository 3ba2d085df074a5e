#pragma once
// What an upgrade button offers now: nothing it can pay (NotEnoughMoney), a
// purchase with its currency, or the single free upgrade for a rewarded ad
// or a ticket.

#include <cstdint>

namespace Brawnex::UI {

enum class UpgradeButtonStatus : uint8_t {
    NotEnoughMoney = 0,
    MoneyUpgrade = 1,
    AdUpgrade = 2,
    TicketUpgrade = 3
};

}  // namespace Brawnex::UI
