/*
 * Checks colour blending, conversion between float and byte channels, and parsing and printing of
 * HTML colour text.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/ColorUtility.h"

namespace engine {
namespace {

TEST(MathColor, LerpClampsAndUnclampedExtrapolates) {
    const Color a(0, 0, 0, 0), b(1, 0.5f, 0.25f, 1);
    EXPECT_EQ(Color::Lerp(a, b, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::Lerp(a, b, 4), b);
    EXPECT_EQ(Color::Lerp(a, b, -4), a);
    EXPECT_EQ(Color::LerpUnclamped(a, b, 2), Color(2, 1, 0.5f, 2));
    EXPECT_EQ(Color::white() * Color(0.5f, 1, 0, 1), Color(0.5f, 1, 0, 1));
    EXPECT_EQ(Color(1, 1, 1).a, 1);
    EXPECT_EQ(Color::clear().a, 0);
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1);
}

TEST(MathColor, ByteConversionClampsAndRounds) {
    // Channels are clamped, scaled by 255 and rounded: 0.5 gives 127.5 and so 128, 1.5 gives 255,
    // -1 gives 0, and 3.4 / 255 gives 3. Truncating would turn the first into 127.
    const Color32 c(Color(0.5f, 1.5f, -1, 1.0f / 255.0f * 3.4f));
    EXPECT_EQ(c, Color32(128, 255, 0, 3));
    const Color back = Color32(255, 0, 51, 255);
    EXPECT_EQ(back, Color(1, 0, 0.2f, 1));
}

TEST(MathColor, HtmlStringsParseHexFormsAndNames) {
    struct Case {
        const char* text;
        bool ok;
        Color32 expected;
    };
    // Short forms double each digit, so the 8 in "#F80" becomes 88 hex, which is 136. Without an
    // alpha part, alpha is 255.
    const Case cases[] = {
        {"#FF8000", true, {255, 128, 0, 255}},
        {"#ff800080", true, {255, 128, 0, 128}},
        {"#F80", true, {255, 136, 0, 255}},
        {"#F808", true, {255, 136, 0, 136}},
        {"#000000", true, {0, 0, 0, 255}},
        {"red", true, {255, 0, 0, 255}},
        {"Orange", true, {255, 165, 0, 255}},
        {"FF8000", false, {}},
        {"#GG0000", false, {}},
        {"#12345", false, {}},
        {"#", false, {}},
        {"", false, {}},
        {"reddish", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh white for each row means black and red cannot be left over from an earlier one,
        // and rejected texts must still yield the expected value.
        Color color = Color::white();
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, color), c.ok);
        EXPECT_EQ(Color32(color), c.expected);
    }
    // The result has no leading '#', and the table above shows that the parser rejects "FF8000"
    // without one.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0, 1, 0)), "0000FF00");
    EXPECT_EQ(Color::yellow().ToString(), "RGBA(1.000, 0.922, 0.016, 1.000)");
}

}  // namespace
}  // namespace engine
