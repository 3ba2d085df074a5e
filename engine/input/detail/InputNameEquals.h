#pragma once
// The one name comparison of the input module: key names, action, map and
// scheme names, binding groups, and the names and parameters of processors
// and interactions all match regardless of case.

#include <string_view>

namespace engine::detail {

/// Equal ignoring the case of ASCII letters; other bytes must match exactly
/// (no locale is consulted).
constexpr bool InputNameEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace engine::detail
