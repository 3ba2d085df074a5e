/*
 * Turns numbers into text and reads ints, bools and floats back. FloatToText and DoubleToText
 * share one digit formatter and differ in the size at which exponent notation starts.
 * FixedPointText passes non-finite values to DoubleToText and settles exact ties itself. The
 * number parsers run through ParseWhole, which trims, drops one plus sign and demands that the
 * rest be a single complete number. No state is kept between calls.
 */
#include "library/extensions/TextConvert.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Module::General {

namespace {

// Shortest round-trip digits, then the runtime's layout: plain notation for
// exponents in [-5, 15), otherwise "d.dddE+XX" with at least two exponent digits.
template <class F>
std::string ShortestText(F value, int plainMaxExponent) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // -0.0 compares equal to 0, so the sign bit has to be asked or the minus would be lost.
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buf[64];
    // Without a precision argument to_chars writes the fewest digits that read back to the same F.
    // It adds no terminator, hence the string built from the pointer pair.
    auto res = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    auto e = sci.find('e');
    std::string mantissa = sci.substr(0, e);
    int exponent = std::stoi(sci.substr(e + 1));
    bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    std::string out;
    if (exponent >= -5 && exponent < plainMaxExponent) {
        if (exponent >= 0) {
            // The point belongs after exponent + 1 digits. 1200 has digits "12" and exponent 3, so
            // two zeros fill it up; 12.5 has "125" and exponent 1, so the point goes behind the
            // second digit.
            if (static_cast<int>(digits.size()) <= exponent + 1) {
                out = digits + std::string(static_cast<size_t>(exponent + 1) - digits.size(), '0');
            } else {
                out = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                      digits.substr(static_cast<size_t>(exponent + 1));
            }
        } else {
            // 0.05 has digits "5" and exponent -2, so one zero goes between the point and the
            // digit.
            out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof(exp), "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    }
    return negative ? "-" + out : out;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// from_chars takes a leading '-' but no '+'.
std::string_view SkipPlus(std::string_view text) {
    // With a second sign the plus stays, so "+-5" fails in from_chars instead of reading as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        return text.substr(1);
    return text;
}

template <class T, class... Format>
bool ParseWhole(std::string_view text, T& value, Format... format) {
    text = SkipPlus(Trim(text));
    if (text.empty()) return false;
    T parsed{};
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), parsed, format...);
    // Both checks are needed: ec reports a missing or out-of-range number, while "12abc" parses as
    // 12 and shows its tail through end.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

bool TryParseInt32(std::string_view text, int& value) {
    return ParseWhole(text, value);
}

bool TryParseBoolean(std::string_view text, bool& value) {
    text = Trim(text);
    const auto is = [text](std::string_view word) {
        return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
            // Just the text's side is folded, so the words compared with must be lower case. The
            // cast matters because tolower is undefined for most negative chars.
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    };
    if (is("true")) {
        value = true;
        return true;
    }
    if (is("false")) {
        value = false;
        return true;
    }
    return false;
}

bool TryParseSingle(std::string_view text, float& value) {
    return ParseWhole(text, value, std::chars_format::general);
}

// The value stays a float while its digits are found; widened to double, 0.1f would print as
// 0.10000000149011612. The limit 7 keeps 1234567 plain and turns 10000000 into "1E+07".
std::string FloatToText(float value) {
    return ShortestText(value, 7);
}
std::string DoubleToText(double value) {
    return ShortestText(value, 15);
}

std::string FixedPointText(double value, int decimals) {
    if (!std::isfinite(value)) return DoubleToText(value);
    if (decimals < 0) decimals = 0;
    auto print = [](double v, int digits) {
        std::string text(static_cast<size_t>(std::snprintf(nullptr, 0, "%.*f", digits, v)), '\0');
        std::snprintf(text.data(), text.size() + 1, "%.*f", digits, v);
        return text;
    };
    // An exact half at the first dropped digit is a finite binary fraction, so
    // its decimal expansion ends right there: a 5 followed only by zeros
    // (printed digits past the double's own are exact zeros, never rounding).
    constexpr int kExtraDigits = 40;
    const std::string exact = print(std::fabs(value), decimals + kExtraDigits);
    const size_t point = exact.find('.');
    // For 0.125 with two decimals point is 1 and dropped is 4, where the 5 stands with zeros
    // behind it: a tie.
    const size_t dropped = point + 1 + static_cast<size_t>(decimals);
    const bool half =
        exact[dropped] == '5' && exact.find_first_not_of('0', dropped + 1) == std::string::npos;
    if (!half) {
        // No tie: the C library's rounding to the nearest is the answer.
        return print(value, decimals);
    }
    // Keep the digits before the dropped one and add one unit in the last place.
    std::string digits = exact.substr(0, dropped);
    if (decimals == 0) digits.pop_back();  // the point
    int i = static_cast<int>(digits.size()) - 1;
    // The carry runs right to left: a 9 becomes 0 and passes the unit on. 9.5 without decimals
    // starts as "9", turns to "0", runs off the front and gets its leading 1: "10".
    for (; i >= 0; --i) {
        if (digits[static_cast<size_t>(i)] == '.') continue;
        if (digits[static_cast<size_t>(i)] != '9') {
            ++digits[static_cast<size_t>(i)];
            break;
        }
        digits[static_cast<size_t>(i)] = '0';
    }
    if (i < 0) digits.insert(digits.begin(), '1');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace Module::General
