#pragma once
// Enum name tables. Names appear in messages, saved keys and events, so every
// such enum declares its members once:
//
//   enum class CurrencyType { Gems = 0, Coins = 1 };
//   constexpr auto EnumEntries(CurrencyType) {
//       return std::array{EnumEntry{CurrencyType::Gems, "Gems"},
//                         EnumEntry{CurrencyType::Coins, "Coins"}};
//   }
//
// in the enum's namespace (or as a friend in the struct that nests it), found
// by argument-dependent lookup. Flags enums also declare
// `constexpr bool EnumIsFlags(E) { return true; }`.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};
template <class E>
EnumEntry(E, const char*) -> EnumEntry<E>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumEntries(e);
};

namespace detail {
template <class E>
constexpr bool IsFlags() {
    if constexpr (requires(E e) { EnumIsFlags(e); })
        return EnumIsFlags(E{});
    else
        return false;
}
}  // namespace detail

/// All entries in declaration order.
template <NamedEnum E>
constexpr auto EnumValues() {
    return EnumEntries(E{});
}

/// The member's name; for a value with no name, its number (and for flags, the
/// names of its set members joined by ", "), as the common runtimes print them.
template <NamedEnum E>
std::string EnumName(E value) {
    using U = std::underlying_type_t<E>;
    for (const auto& entry : EnumEntries(E{}))
        if (entry.value == value) return std::string(entry.name);
    if constexpr (detail::IsFlags<E>()) {
        auto bits = static_cast<std::make_unsigned_t<U>>(value);
        std::string out;
        for (const auto& entry : EnumEntries(E{})) {
            auto b = static_cast<std::make_unsigned_t<U>>(entry.value);
            if (b != 0 && (bits & b) == b) {
                if (!out.empty()) out += ", ";
                out += entry.name;
                bits &= static_cast<decltype(bits)>(~b);
            }
        }
        if (bits == 0 && !out.empty()) return out;
    }
    return std::to_string(
        static_cast<std::conditional_t<sizeof(U) < sizeof(int), int, U>>(static_cast<U>(value)));
}

/// Parses a member name (exact case) or, as the common runtimes also accept, a
/// decimal number. Returns false and leaves `out` unchanged on failure.
template <NamedEnum E>
bool TryParseEnum(std::string_view text, E& out) {
    for (const auto& entry : EnumEntries(E{})) {
        if (entry.name == text) {
            out = entry.value;
            return true;
        }
    }
    if (text.empty()) return false;
    size_t i = (text[0] == '-') ? 1 : 0;
    if (i == text.size()) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
        if (v > (int64_t{1} << 40)) return false;
    }
    if (text[0] == '-') v = -v;
    out = static_cast<E>(static_cast<std::underlying_type_t<E>>(v));
    return true;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    E out{};
    if (!TryParseEnum(text, out)) return std::nullopt;
    return out;
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    for (const auto& entry : EnumEntries(E{}))
        if (entry.value == value) return true;
    return false;
}

/// A member, or for flags enums any combination of members' bits.
template <NamedEnum E>
constexpr bool IsValidValue(E value) {
    if constexpr (detail::IsFlags<E>()) {
        using Bits = std::make_unsigned_t<std::underlying_type_t<E>>;
        Bits known = 0;
        for (const auto& entry : EnumEntries(E{})) known |= static_cast<Bits>(entry.value);
        return (static_cast<Bits>(value) & static_cast<Bits>(~known)) == 0;
    } else {
        return IsDefined(value);
    }
}

}  // namespace engine
