#pragma once
// The library's stateless helpers: text formatting (SafeStringFormat fills
// every player-facing and event text), type discovery over the engine's type
// registry (the bootstrap, the canvas service and the developer menu find their
// classes with it), and small number operations.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "library/extensions/TextConvert.h"

namespace Module::General {

/// Replaces numbered placeholders "{N}" by the arguments' text forms. When the
/// number of placeholders (repeats counted) differs from the number of
/// arguments the text is returned unchanged; an index with no argument is
/// skipped. Placeholders with an alignment or format part ("{0:F2}") are left.
std::string SafeStringFormatTexts(std::string_view text, const std::vector<std::string>& args);

template <class... Args>
std::string SafeStringFormat(std::string_view text, const Args&... args) {
    return SafeStringFormatTexts(text, std::vector<std::string>{ToText(args)...});
}

/// Composite formatting: "{index[,alignment][:format]}" with "{{" and "}}" for
/// literal braces; formats F, N, D, P and X with an optional precision, and
/// custom patterns of '0', '#', ',' and '.'. No count checks.
std::string FormatTexts(std::string_view format, const std::vector<std::string>& args,
                        const std::vector<double>& numbers, const std::vector<bool>& isNumber);

namespace detail {
template <class T>
double AsNumber(const T& v) {
    if constexpr (std::is_arithmetic_v<T>)
        return static_cast<double>(v);
    else
        return 0.0;
}
}  // namespace detail

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatTexts(format, {ToText(args)...}, {detail::AsNumber(args)...},
                       {std::is_arithmetic_v<Args>...});
}

/// "[a, b, c]"; an empty collection gives "[]".
template <class Collection>
std::string CollectionToString(const Collection& collection) {
    std::string out = "[";
    bool any = false;
    for (const auto& item : collection) {
        out += ToText(item);
        out += ", ";
        any = true;
    }
    if (any) out.resize(out.size() - 2);
    return out + "]";
}

/// Puts the text on the system clipboard (the platform's; recorded headless).
void CopyToClipboard(std::string_view text);
/// What the last CopyToClipboard put there.
std::string ClipboardText();

// Type discovery, in the registry's order.
using TypePredicate = std::function<bool(const engine::TypeInfo&)>;
std::vector<const engine::TypeInfo*> GetAllMatchingTypes(std::type_index baseType,
                                                         const TypePredicate& predicate);
std::vector<const engine::TypeInfo*> GetImplementations(std::type_index baseType);
std::vector<const engine::TypeInfo*> GetAllImplementations(std::type_index baseType);
std::vector<const engine::TypeInfo*> GetAssignableTypes(std::type_index baseType);
template <class Base>
std::vector<const engine::TypeInfo*> GetImplementations() {
    return GetImplementations(typeid(Base));
}
template <class Base>
std::vector<const engine::TypeInfo*> GetAssignableTypes() {
    return GetAssignableTypes(typeid(Base));
}

// Numbers.
/// 0 for an empty array; the sum is taken in float from the last element to the first.
float CalculateAverage(const std::vector<float>& values);
float CalculateAverage(const std::vector<int>& values);
/// Sorts `values` in place and returns the element at size / 2 (the upper
/// middle for an even size); the default of T when empty.
template <class T>
T GetMedian(std::vector<T>& values) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
inline float Sqr(float f) {
    return f * f;
}
float SqrRt(float f);
bool IsApproximatelyZero(float f);
bool IsApproximately(float f, float a);

}  // namespace Module::General
