/*
 * Text formatting, a clipboard text, type queries and float helpers that share a namespace and
 * little else. FormatTexts splits a format into literals and placeholders and hands numeric
 * arguments that carry a format part to FormatNumber, which handles the letter formats itself and
 * passes other specs to CustomPattern. SafeStringFormatTexts is a separate, simpler path that
 * replaces whole tokens and gives up when the counts differ. The type queries ask the engine's
 * registry on each call and cache nothing here. The clipboard text is the one mutable state kept
 * here, guarded by a mutex.
 */
#include "library/extensions/Extensions.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>

#include "engine/math/Mathf.h"
#include "library/extensions/TextConvert.h"
#include "library/log/CustomDebug.h"

namespace Module::General {

// ---------------------------------------------------------------------------
// SafeStringFormat
// ---------------------------------------------------------------------------

namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // An empty search text would match at every position and the loop would not end.
    if (what.empty()) return;
    size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos) {
        text.replace(pos, what.size(), with);
        // Continuing after the inserted text keeps a replacement that contains the token itself,
        // such as "{0}" for "{0}", from being matched again forever.
        pos += with.size();
    }
}

// Every "{digits}" from left to right; -1 for digits beyond the 32-bit range.
std::vector<long long> CollectPlaceholders(std::string_view text) {
    std::vector<long long> out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        size_t j = i + 1;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        // Empty braces, an unclosed brace or anything but digits inside is no placeholder. The
        // scan then resumes at the next character, so "{{0}" still yields 0 from its second brace.
        if (j == i + 1 || j >= text.size() || text[j] != '}') continue;
        long long value = 0;
        for (size_t k = i + 1; k < j && value >= 0; ++k) {
            value = value * 10 + (text[k] - '0');
            // Checked after each digit, so the 64-bit value cannot overflow however long the digit
            // run is; -1 also ends the loop.
            if (value > std::numeric_limits<int>::max()) value = -1;
        }
        out.push_back(value);
        i = j;
    }
    return out;
}

}  // namespace

std::string SafeStringFormatTexts(std::string_view text, const std::vector<std::string>& args) {
    std::string result(text);
    const auto indexes = CollectPlaceholders(text);
    if (indexes.size() != args.size()) {
        CustomDebug::LogError("Args count not equal string params count! String: <b>'" + result +
                              "'</b>");
        return result;
    }
    // A repeated index is harmless: "{0}-{0}" with arguments a and b passes the count check, the
    // first round replaces both tokens and the second finds nothing, giving "a-a".
    for (long long index : indexes) {
        if (index < 0 || index >= static_cast<long long>(args.size())) {
            CustomDebug::LogErrorFormat("There is no index {0} among the string params args!",
                                        index);
            continue;
        }
        ReplaceAll(result, "{" + std::to_string(index) + "}", args[static_cast<size_t>(index)]);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Composite formatting
// ---------------------------------------------------------------------------

namespace {

// Expects digits without a sign, since a minus would be counted as a digit; the callers pass
// absolute values. Counting runs from the right, and testing n first avoids a comma after the last
// digit: "1234567" becomes "1,234,567".
std::string GroupDigits(const std::string& integer) {
    std::string out;
    int n = 0;
    for (auto it = integer.rbegin(); it != integer.rend(); ++it, ++n) {
        if (n && n % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
    }
    return out;
}

std::string Fixed(double value, int decimals) {
    return FixedPointText(value, decimals);
}

// A custom pattern such as "0.###", "#,##0.00" or "###,###".
std::string CustomPattern(double value, std::string_view pattern) {
    auto dot = pattern.find('.');
    std::string_view intPart = pattern.substr(0, dot);
    std::string_view fracPart = dot == std::string_view::npos ? "" : pattern.substr(dot + 1);
    int minFrac = 0, maxFrac = 0, minInt = 0;
    // A '0' demands a decimal and a '#' merely allows one: "0.0##" gives minFrac 1 and maxFrac 3.
    for (char c : fracPart) {
        if (c == '0') ++minFrac, ++maxFrac;
        if (c == '#') ++maxFrac;
    }
    for (char c : intPart)
        if (c == '0') ++minInt;
    const bool grouping = intPart.find(',') != std::string_view::npos;
    const bool negative = value < 0;
    std::string fixed = Fixed(std::fabs(value), maxFrac);
    auto p = fixed.find('.');
    std::string integer = fixed.substr(0, p);
    std::string frac = p == std::string::npos ? "" : fixed.substr(p + 1);
    // The number was written with maxFrac decimals; zeros are now dropped down to minFrac. With
    // "0.###", 1.5 goes from "1.500" to "1.5".
    while (static_cast<int>(frac.size()) > minFrac && !frac.empty() && frac.back() == '0')
        frac.pop_back();
    // Leading zeros only as far as the pattern asks.
    size_t firstNonZero = integer.find_first_not_of('0');
    // A zero integer part becomes empty here and returns only through the padding below, so 0.5 is
    // ".5" under "#.##" but "0.5" under "0.##".
    integer = firstNonZero == std::string::npos ? "" : integer.substr(firstNonZero);
    if (static_cast<int>(integer.size()) < minInt)
        integer = std::string(static_cast<size_t>(minInt) - integer.size(), '0') + integer;
    // Grouping follows the padding so that added zeros are grouped too: 12 under "0,000" becomes
    // "0012", then "0,012".
    if (grouping) integer = GroupDigits(integer);
    std::string out = integer;
    if (!frac.empty()) out += "." + frac;
    // Tested on the finished text, so a negative value that rounds to zero loses its sign: -0.001
    // under "0.00" gives "0.00".
    const bool isZero = out.find_first_not_of("0.,") == std::string::npos;
    return negative && !isZero && !out.empty() ? "-" + out : out;
}

std::string FormatNumber(double value, std::string_view spec) {
    if (spec.empty()) return {};
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    std::string_view rest = spec.substr(1);
    // A known letter in either case followed by nothing but digits is a standard format; anything
    // else, such as "#,##0", is read as a custom pattern.
    const bool standard =
        (kind == 'F' || kind == 'N' || kind == 'D' || kind == 'P' || kind == 'X') &&
        rest.find_first_not_of("0123456789") == std::string_view::npos;
    if (!standard) return CustomPattern(value, spec);
    // -1 marks a missing precision, which keeps "F" (two decimals) apart from "F0" (none).
    const int precision = rest.empty() ? -1 : std::stoi(std::string(rest));
    switch (kind) {
        case 'F':
            return Fixed(value, precision < 0 ? 2 : precision);
        case 'N': {
            std::string s = Fixed(std::fabs(value), precision < 0 ? 2 : precision);
            auto p = s.find('.');
            std::string out =
                GroupDigits(s.substr(0, p)) + (p == std::string::npos ? "" : s.substr(p));
            return value < 0 ? "-" + out : out;
        }
        case 'D': {
            long long v = std::llround(value);
            std::string digits = std::to_string(v < 0 ? -v : v);
            // The precision counts digits without the sign: -42 with "D5" gives "-00042".
            if (precision > 0 && static_cast<int>(digits.size()) < precision)
                digits = std::string(static_cast<size_t>(precision) - digits.size(), '0') + digits;
            return v < 0 ? "-" + digits : digits;
        }
        case 'P': {
            // The value is a fraction, so 0.256 with "P1" gives "25.6 %".
            std::string s = Fixed(std::fabs(value * 100), precision < 0 ? 2 : precision);
            auto p = s.find('.');
            std::string out =
                GroupDigits(s.substr(0, p)) + (p == std::string::npos ? "" : s.substr(p));
            return (value < 0 ? "-" : "") + out + " %";
        }
        case 'X': {
            char buf[32];
            std::snprintf(buf, sizeof(buf), "%0*llX", precision < 0 ? 0 : precision,
                          static_cast<unsigned long long>(std::llround(value)));
            return buf;
        }
    }
    return {};
}

}  // namespace

std::string FormatTexts(std::string_view format, const std::vector<std::string>& args,
                        const std::vector<double>& numbers, const std::vector<bool>& isNumber) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before a placeholder start, otherwise "{{" would open one.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        auto close = format.find('}', i);
        // With no closing brace the rest of the format is copied as it stands.
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The colon is split off before the comma because a format part may hold commas itself:
        // "0,10:#,##0" gives spec "#,##0", alignment 10 and index 0.
        if (auto colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (auto comma = item.find(','); comma != std::string_view::npos) {
            alignment = std::atoi(std::string(item.substr(comma + 1)).c_str());
            item = item.substr(0, comma);
        }
        const int index = std::atoi(std::string(item).c_str());
        std::string text;
        // An index without an argument leaves the text empty, though the alignment still pads it.
        if (index >= 0 && index < static_cast<int>(args.size())) {
            const auto idx = static_cast<size_t>(index);
            // The three vectors run in parallel and must be equally long. A format part on a
            // non-numeric argument is ignored.
            text = (!spec.empty() && isNumber[idx]) ? FormatNumber(numbers[idx], spec) : args[idx];
        }
        const size_t width = static_cast<size_t>(std::abs(alignment));
        // Positive alignment pads on the left, negative on the right; longer text is not cut.
        if (text.size() < width) {
            if (alignment > 0)
                text = std::string(width - text.size(), ' ') + text;
            else
                text += std::string(width - text.size(), ' ');
        }
        out += text;
        i = close;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Clipboard
// ---------------------------------------------------------------------------

namespace {
std::mutex g_clipboardMutex;
std::string g_clipboard;
}  // namespace

void CopyToClipboard(std::string_view text) {
    std::lock_guard lock(g_clipboardMutex);
    g_clipboard = std::string(text);
}

// Returns a copy made under the lock, so a later CopyToClipboard cannot change the caller's text.
std::string ClipboardText() {
    std::lock_guard lock(g_clipboardMutex);
    return g_clipboard;
}

// ---------------------------------------------------------------------------
// Type discovery
// ---------------------------------------------------------------------------

std::vector<const engine::TypeInfo*> GetAllMatchingTypes(std::type_index,
                                                         const TypePredicate& predicate) {
    std::vector<const engine::TypeInfo*> out;
    // The predicate alone selects; the base type argument is not used. Calling an empty
    // std::function would throw, so an empty predicate matches nothing.
    for (const auto* t : engine::TypeRegistry::Instance().All())
        if (predicate && predicate(*t)) out.push_back(t);
    return out;
}

std::vector<const engine::TypeInfo*> GetImplementations(std::type_index baseType) {
    return engine::TypeRegistry::Instance().GetImplementations(baseType);
}

// Leaves out the base type itself but keeps abstract types, whereas GetAssignableTypes drops
// abstract types and does not exclude the base.
std::vector<const engine::TypeInfo*> GetAllImplementations(std::type_index baseType) {
    auto& reg = engine::TypeRegistry::Instance();
    std::vector<const engine::TypeInfo*> out;
    for (const auto* t : reg.All())
        if (t->cppType != baseType && reg.IsAssignable(baseType, t->cppType)) out.push_back(t);
    return out;
}

std::vector<const engine::TypeInfo*> GetAssignableTypes(std::type_index baseType) {
    auto& reg = engine::TypeRegistry::Instance();
    std::vector<const engine::TypeInfo*> out;
    for (const auto* t : reg.All())
        if (!t->isAbstract && reg.IsAssignable(baseType, t->cppType)) out.push_back(t);
    return out;
}

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

float CalculateAverage(const std::vector<float>& values) {
    if (values.empty()) return 0;
    float sum = 0;
    // The index is tested before it is decremented, so the unsigned counter is in range in the
    // body and stops after element 0.
    for (size_t i = values.size(); i-- > 0;) sum += values[i];
    return sum / static_cast<float>(values.size());
}

float CalculateAverage(const std::vector<int>& values) {
    if (values.empty()) return 0;
    float sum = 0;
    // Each element is converted before adding, so a large total cannot overflow int.
    for (size_t i = values.size(); i-- > 0;) sum += static_cast<float>(values[i]);
    return sum / static_cast<float>(values.size());
}

float SqrRt(float f) {
    return std::sqrt(f);
}

namespace {
// The engine math library's epsilon, its smallest positive float.
constexpr float kEpsilon = engine::Mathf::Epsilon;
}  // namespace

bool IsApproximatelyZero(float f) {
    // No number is smaller than a millionth of itself, so the absolute bound decides: 0 passes,
    // 0.0001 does not.
    return std::fabs(f) < std::max(std::fabs(f) * 0.000001f, 8 * kEpsilon);
}

// The tolerance grows with the larger magnitude, about 0.001 near 1000. The absolute floor lets
// two zeros compare equal under the strict less-than.
bool IsApproximately(float f, float a) {
    return std::fabs(a - f) <
           std::max(std::max(std::fabs(f), std::fabs(a)) * 0.000001f, 8 * kEpsilon);
}

}  // namespace Module::General
