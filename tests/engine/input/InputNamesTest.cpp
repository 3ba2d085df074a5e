/*
 * Checks the comparison behind input names, then that key parsing and parameter lookup ignore
 * letter case in the same way.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/input/Key.h"
#include "engine/input/NameAndParameters.h"
#include "engine/input/detail/InputNameEquals.h"

namespace engine::test {
namespace {

TEST(InputNames, NamesMatchIgnoringTheCaseOfAsciiLettersOnly) {
    struct Case {
        std::string_view a, b;
        bool equal;
    };
    for (const Case& c : {
             Case{"scaleVector2", "SCALEvector2", true},
             Case{"", "", true},
             Case{"press", "presss", false},
             Case{"press", "prest", false},
             Case{"a[", "A{", false},               // '[' and '{' are 0x20 apart, but no letters
             Case{"\xC9t\xE9", "\xC9T\xE9", true},  // other bytes must match exactly
             Case{"\xC9", "\xE9", false},
         }) {
        SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
        EXPECT_EQ(detail::InputNameEquals(c.a, c.b), c.equal);
    }
}

TEST(InputNames, KeysAndParametersMatchThroughTheOneComparison) {
    Key key{};
    ASSERT_TRUE(TryParseKey("LEFTCTRL", key));
    EXPECT_EQ(key, Key::LeftCtrl);
    ASSERT_TRUE(TryParseKey("Esc", key));  // an alias
    EXPECT_EQ(key, Key::Escape);
    // One letter too many is enough to fail: a name has to match in full, not by its beginning.
    EXPECT_FALSE(TryParseKey("Escc", key));

    NameAndParameters entry;
    ASSERT_TRUE(NameAndParameters::Parse("Press(Behavior=TRUE, x=2)", entry));
    EXPECT_TRUE(entry.Has("behavior"));
    // TRUE is stored as the number 1, so the fallback of 5 is not used.
    EXPECT_EQ(entry.GetFloat("BEHAVIOR", 5.0f), 1.0f);
    EXPECT_EQ(entry.GetFloat("X", 0.0f), 2.0f);
    // The entry has no y, so the caller's fallback of 7 comes back.
    EXPECT_EQ(entry.GetFloat("y", 7.0f), 7.0f);
}

}  // namespace
}  // namespace engine::test
