#include "services/economy/SecureCurrency.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Currency {

SecureCurrency::SecureCurrency(CurrencyType type, float startValue)
    : currencyType(type), valueMax(std::fabs(startValue)) {
    SetValue(startValue);
}

void SecureCurrency::SetValue(float newValue) {
    if (std::isnan(newValue)) {
        // A NaN balance would be saved and could never be repaired by arithmetic.
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Attempt to set currency <b>{0}</b> to a value that is not a number!", currencyType));
        return;
    }
    value = std::clamp(newValue, 0.0f, std::numeric_limits<float>::max());
    // The clamped value, so an infinite assignment cannot make the maximum infinite.
    if (value > valueMax) valueMax = value;
    onCurrencyChanged.Invoke(value);
}

std::string SecureCurrency::OutOfRange() const {
    if (value < 0) return fmt::format("value {} is below 0", value);
    if (valueMax < 0) return fmt::format("valueMax {} is below 0", valueMax);
    if (value > valueMax)
        return fmt::format("value {} is above valueMax {}, the highest balance held", value,
                           valueMax);
    return {};
}

}  // namespace Brawnex::Currency
