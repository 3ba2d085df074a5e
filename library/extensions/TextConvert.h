#pragma once
// The text form of a value as the game prints it in messages and formatted
// texts: numbers in their shortest round-trip form ("0.1", "1E-05"), bools as
// "True"/"False", enums by member name, strings as they are, and any type with
// a `ToString()` member through it; and back, the TryParse forms, which read
// numbers the same way whatever the process's locale ("1.5" is one and a
// half everywhere; "1,5" is not a number).

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/EnumNames.h"

namespace Module::General {

std::string FloatToText(float value);
std::string DoubleToText(double value);
/// `value` with exactly `decimals` digits after the point, rounded to the
/// nearest and an exact half away from zero, as the standard numeric formats
/// round ("F2": 0.125 -> "0.13", -0.125 -> "-0.13"; 2.675, stored just below,
/// -> "2.67"). NaN and the infinities as DoubleToText writes them.
std::string FixedPointText(double value, int decimals);

// Leading and trailing white space is allowed; the rest must be the whole
// value. On failure `value` is left as it was.
/// Decimal digits with an optional sign, within 32 bits.
bool TryParseInt32(std::string_view text, int& value);
/// "True" or "False" in any letter case.
bool TryParseBoolean(std::string_view text, bool& value);
/// A decimal number with a point, an optional sign and exponent ("-1.5",
/// "2E-3", ".5"), or Infinity / NaN; no group separators. Values beyond the
/// float range fail.
bool TryParseSingle(std::string_view text, float& value);

template <class T>
std::string ToText(const T& value) {
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, std::string>)
        return value;
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::is_same_v<U, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_same_v<U, char>)
        return std::string(1, value);
    else if constexpr (std::is_same_v<U, float>)
        return FloatToText(value);
    else if constexpr (std::is_floating_point_v<U>)
        return DoubleToText(static_cast<double>(value));
    else if constexpr (std::is_integral_v<U>)
        return std::to_string(value);
    else if constexpr (engine::NamedEnum<U>)
        return engine::EnumName(value);
    else if constexpr (std::is_enum_v<U>)
        return std::to_string(static_cast<std::underlying_type_t<U>>(value));
    else if constexpr (requires { value.ToString(); })
        return std::string(value.ToString());
    else if constexpr (requires { value == nullptr; })
        return value == nullptr ? std::string() : ToText(*value);
    else
        static_assert(sizeof(T) == 0, "No text form for this type: give it a ToString()");
}

}  // namespace Module::General
