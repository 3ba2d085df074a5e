// Enum names read from the compiler: every shape of enum the tree declares
// (nested, in an anonymous namespace, inside a template, negative, 8-bit,
// flags, aliased), the ranges and the explicit tables.

#include "engine/reflect/EnumNames.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace engine {
namespace {

enum class Currency : int { None = -1, Gems = 0, Coins = 1, Cups = 5 };
enum class Mask : unsigned { None = 0, A = 1, B = 2, C = 4, AC = 5 };
constexpr bool EnumIsFlags(Mask) {
    return true;
}
struct League {
    enum class Type : uint8_t { Bronze, Silver, Last = 255 };
};
template <class T, int N>
struct Holder {
    enum class Kind : short { First = 3, Second = 1000 };
};
enum class Aliased : int { Once = 1, Clamp = 1, Loop = 2 };
enum class Wide : int { Low = -5, High = 4000 };
constexpr EnumScanRange EnumScan(Wide) {
    return {-8, 4000};
}
enum class Keyword : int { None = 0, Bool = 1 };
constexpr auto EnumEntries(Keyword) {
    return std::array{EnumEntry{Keyword::None, "none"}, EnumEntry{Keyword::Bool, "bool"},
                      EnumEntry{Keyword::Bool, "boolean"}};
}

template <class E>
std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& entry : EnumValues<E>()) out.emplace_back(entry.name);
    return out;
}

TEST(ReflectEnumNames, EveryShapeOfEnumIsNamedInValueOrder) {
    EXPECT_EQ(Names<Currency>(), (std::vector<std::string>{"None", "Gems", "Coins", "Cups"}));
    EXPECT_EQ(Names<League::Type>(), (std::vector<std::string>{"Bronze", "Silver", "Last"}));
    EXPECT_EQ(EnumName(League::Type::Last), "Last");
    EXPECT_EQ((Names<Holder<int, 2>::Kind>()), (std::vector<std::string>{"First", "Second"}));
    // Of two members with one value the first declared names it.
    EXPECT_EQ(Names<Aliased>(), (std::vector<std::string>{"Once", "Loop"}));
    EXPECT_EQ(EnumName(Aliased::Clamp), "Once");
    // Outside the default range only with a range of its own.
    EXPECT_EQ(Names<Wide>(), (std::vector<std::string>{"Low", "High"}));
    // A table of its own is the whole table, in its own order.
    EXPECT_EQ(Names<Keyword>(), (std::vector<std::string>{"none", "bool", "boolean"}));
    Keyword k = Keyword::None;
    EXPECT_TRUE(TryParseEnum("boolean", k));
    EXPECT_EQ(k, Keyword::Bool);
    EXPECT_EQ(EnumName(Keyword::Bool), "bool");
}

TEST(ReflectEnumNames, NamesAndParsing) {
    EXPECT_EQ(EnumName(Currency::Cups), "Cups");
    EXPECT_EQ(EnumName(Currency::None), "None");
    EXPECT_EQ(EnumName(static_cast<Currency>(3)), "3");
    EXPECT_EQ(EnumName(static_cast<Currency>(-200)), "-200");
    EXPECT_EQ(EnumName(static_cast<Mask>(5)), "AC");
    EXPECT_EQ(EnumName(static_cast<Mask>(6)), "B, C");
    EXPECT_EQ(EnumName(static_cast<Mask>(9)), "9");
    EXPECT_EQ(EnumName(League::Type::Silver), "Silver");
    EXPECT_EQ(EnumName(static_cast<League::Type>(7)), "7");
    Currency c = Currency::Gems;
    EXPECT_TRUE(TryParseEnum("Coins", c));
    EXPECT_EQ(c, Currency::Coins);
    EXPECT_TRUE(TryParseEnum("5", c));
    EXPECT_EQ(c, Currency::Cups);
    EXPECT_TRUE(TryParseEnum("-1", c));
    EXPECT_EQ(c, Currency::None);
    EXPECT_FALSE(TryParseEnum("coins", c));
    EXPECT_FALSE(TryParseEnum("", c));
    EXPECT_FALSE(TryParseEnum("-", c));
    EXPECT_EQ(c, Currency::None);
    EXPECT_EQ(ParseEnum<League::Type>("Bronze"), League::Type::Bronze);
    EXPECT_TRUE(IsDefined(Currency::Coins));
    EXPECT_FALSE(IsDefined(static_cast<Currency>(2)));
    EXPECT_TRUE(IsValidValue(static_cast<Mask>(7)));
    EXPECT_FALSE(IsValidValue(static_cast<Mask>(8)));
}

// The reading of the compiler's text, on the shapes it prints.
TEST(ReflectEnumNames, ThePackTextIsReadItemByItem) {
    using Names = std::vector<std::pair<std::size_t, std::string_view>>;
    EXPECT_EQ(detail::ReadValuePackNames(
                  "constexpr std::string_view engine::detail::ValuePackText() [with auto ...V = "
                  "{(A::E)-1, A::E::X, (A::E)1, {anonymous}::B<1, 2>::E::Y, f()::E::Z}]"),
              (Names{{1, "X"}, {3, "Y"}, {4, "Z"}}));
    EXPECT_EQ(detail::ReadValuePackNames("[with auto ...V = {Plain}]"), (Names{{0, "Plain"}}));
    EXPECT_TRUE(detail::ReadValuePackNames("no pack here").empty());
}

}  // namespace
}  // namespace engine
