#pragma once
// Enum names. Names appear in messages, saved keys and events; every enum has
// them, read from the compiler, with nothing to declare:
//
//   enum class CurrencyType : uint8_t { None = 0, Gems = 1, Coins = 4 };
//
//   engine::EnumName(CurrencyType::Gems)                      // "Gems"
//   engine::EnumName(static_cast<CurrencyType>(9))            // "9"
//   engine::TryParseEnum("Coins", type)                       // true, type = Coins
//   for (const auto& entry : engine::EnumValues<CurrencyType>())  // None, Gems, Coins
//
// A name is the member's identifier. The members are found among the values
// -128 to 1023 (an 8-bit enum: its whole range), in value order; of two
// members with one value the first declared names it. Beside the enum, in its
// namespace (or as a friend in the struct that nests it), an enum may declare:
//
// - `constexpr bool EnumIsFlags(E) { return true; }`: a flags enum; a value
//   names its set members joined by ", ".
// - `constexpr engine::EnumScanRange EnumScan(E) { return {0, 4096}; }`: members
//   outside -128..1023 (the wider the range, the longer every file that names
//   the enum takes to compile).
// - `constexpr auto EnumEntries(E)` returning a `std::array` of `EnumEntry`:
//   only for names that are not identifiers or for a second name of a value
//   (a keyword such as "bool", an old spelling still read); the array is then
//   the enum's whole table, in its own order.
//
// A table is built on first use (thread-safe) and kept. The names come from
// g++'s __PRETTY_FUNCTION__ text; tests/engine/reflect/EnumNamesTest.cpp pins
// how it is read.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};
template <class E>
EnumEntry(E, const char*) -> EnumEntry<E>;

/// The values an enum's members are looked for in, both ends included.
struct EnumScanRange {
    int64_t min;
    int64_t max;
};

template <class E>
concept NamedEnum = std::is_enum_v<E>;

namespace detail {

template <class E>
constexpr bool IsFlags() {
    if constexpr (requires(E e) { EnumIsFlags(e); })
        return EnumIsFlags(E{});
    else
        return false;
}

template <class E>
concept HasEnumTable = requires(E e) { EnumEntries(e); };

template <class E>
constexpr EnumScanRange ScanRange() {
    using U = std::underlying_type_t<E>;
    if constexpr (requires(E e) { EnumScan(e); }) {
        return EnumScan(E{});
    } else if constexpr (sizeof(U) == 1) {
        return std::is_signed_v<U> ? EnumScanRange{-128, 127} : EnumScanRange{0, 255};
    } else {
        return std::is_signed_v<U> ? EnumScanRange{-128, 1023} : EnumScanRange{0, 1023};
    }
}

/// The compiler's text of a pack of values: "... [with auto ...V = {A::B, (A)2, ...}]".
template <auto... V>
constexpr std::string_view ValuePackText() {
    return __PRETTY_FUNCTION__;
}

template <class E, int64_t Min, std::size_t... I>
constexpr std::string_view ScanText(std::index_sequence<I...>) {
    return ValuePackText<static_cast<E>(Min + static_cast<int64_t>(I))...>();
}

/// The names in a pack text, by the value's index in the pack; values with no
/// member are left out.
std::vector<std::pair<std::size_t, std::string_view>> ReadValuePackNames(std::string_view text);

template <class E>
const std::vector<EnumEntry<E>>& EnumTable() {
    static const std::vector<EnumEntry<E>> table = [] {
        std::vector<EnumEntry<E>> out;
        if constexpr (HasEnumTable<E>) {
            for (const auto& entry : EnumEntries(E{})) out.push_back({entry.value, entry.name});
        } else {
            constexpr EnumScanRange range = ScanRange<E>();
            static_assert(range.min <= range.max, "EnumScan: min above max");
            const std::string_view text = ScanText<E, range.min>(
                std::make_index_sequence<static_cast<std::size_t>(range.max - range.min + 1)>{});
            for (const auto& [index, name] : ReadValuePackNames(text))
                out.push_back({static_cast<E>(range.min + static_cast<int64_t>(index)), name});
        }
        return out;
    }();
    return table;
}

template <class E>
using EnumBits = std::make_unsigned_t<std::underlying_type_t<E>>;

}  // namespace detail

/// Every member with its name (see the top of the file for the order).
template <NamedEnum E>
std::span<const EnumEntry<E>> EnumValues() {
    return detail::EnumTable<E>();
}

/// The member's name; for a value with no name, its number (and for flags, the
/// names of its set members joined by ", "), as the common runtimes print them.
template <NamedEnum E>
std::string EnumName(E value) {
    using U = std::underlying_type_t<E>;
    for (const auto& entry : EnumValues<E>())
        if (entry.value == value) return std::string(entry.name);
    if constexpr (detail::IsFlags<E>()) {
        auto bits = static_cast<detail::EnumBits<E>>(value);
        std::string out;
        for (const auto& entry : EnumValues<E>()) {
            auto b = static_cast<detail::EnumBits<E>>(entry.value);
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
    for (const auto& entry : EnumValues<E>()) {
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
bool IsDefined(E value) {
    for (const auto& entry : EnumValues<E>())
        if (entry.value == value) return true;
    return false;
}

/// A member, or for flags enums any combination of members' bits.
template <NamedEnum E>
bool IsValidValue(E value) {
    if constexpr (detail::IsFlags<E>()) {
        using Bits = detail::EnumBits<E>;
        Bits known = 0;
        for (const auto& entry : EnumValues<E>()) known |= static_cast<Bits>(entry.value);
        return (static_cast<Bits>(value) & static_cast<Bits>(~known)) == 0;
    } else {
        return IsDefined(value);
    }
}

}  // namespace engine
