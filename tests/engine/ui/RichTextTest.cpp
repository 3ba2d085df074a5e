#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine::test {
namespace {

TEST(UiRichText, ParsesStyledRunsAndSpritePlaceholders) {
    const auto r = RichText::Parse(
        "Win <b>10</b> <sprite=\"Icons\" index=2> and <color=#FF000080><i>more</i></color>"
        "<size=24>!</size><sprite=1><sprite name=\"Coin\">",
        12.0f);
    EXPECT_EQ(r.plainText, "Win 10  and more!");
    ASSERT_EQ(r.runs.size(), 5u);
    EXPECT_EQ(r.runs[0].text, "Win ");
    EXPECT_EQ(r.runs[1].text, "10");
    EXPECT_TRUE(r.runs[1].bold);
    EXPECT_EQ(r.runs[1].start, 4u);
    EXPECT_EQ(r.runs[2].text, "  and ");
    EXPECT_FALSE(r.runs[2].bold);
    EXPECT_EQ(r.runs[3].text, "more");
    EXPECT_TRUE(r.runs[3].italic);
    ASSERT_TRUE(r.runs[3].color.has_value());
    EXPECT_EQ(*r.runs[3].color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(r.runs[4].text, "!");
    EXPECT_FLOAT_EQ(r.runs[4].scale, 2.0f);
    EXPECT_FALSE(r.runs[4].color.has_value());

    ASSERT_EQ(r.sprites.size(), 3u);
    EXPECT_EQ(r.sprites[0].sheet, "Icons");
    EXPECT_EQ(r.sprites[0].index, 2);
    EXPECT_EQ(r.sprites[0].position, 7u);  // after "Win 10 "
    EXPECT_EQ(r.sprites[1].sheet, "");
    EXPECT_EQ(r.sprites[1].index, 1);
    EXPECT_EQ(r.sprites[2].name, "Coin");
    EXPECT_EQ(r.sprites[2].position, r.plainText.size());
}

TEST(UiRichText, TagEdgeCases) {
    struct Case {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"a<unknown>b", "a<unknown>b"},  // not understood: kept
        {"a</b>b</color>", "ab"},        // nothing open: dropped
        {"<color=nocolour>x</color>", "<color=nocolour>x"},
        {"<COLOR=red>x</COLOR>", "x"},  // names are case-insensitive
        {"<color=\"blue\">x</color>", "x"},
        {"line<br>next", "line\nnext"},
        {"<noparse><b>raw</b></noparse>", "<b>raw</b>"},
        {"<sprite>", "<sprite>"},  // a sprite needs an index or a name
        {"<sprite=-1>", "<sprite=-1>"},
        {"5 < 6 > 4", "5 < 6 > 4"},
        {"open <b", "open <b"},
        {"<size=50%>half</size><size=+6>big", "halfbig"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::StripTags(c.markup), c.plain) << c.markup;

    const auto sizes = RichText::Parse("<size=50%>a<size=200%>b</size></size><size=+6>c", 12.0f);
    ASSERT_EQ(sizes.runs.size(), 3u);
    EXPECT_FLOAT_EQ(sizes.runs[0].scale, 0.5f);
    EXPECT_FLOAT_EQ(sizes.runs[1].scale, 1.0f);
    EXPECT_FLOAT_EQ(sizes.runs[2].scale, 1.5f);
}

TEST(UiRichText, LayoutMeasuresWrapsAndFits) {
    TextLayout::Settings s;
    s.fontSize = 10.0f;
    // 0.6 em per character, 1 em per sprite, lines 1.2 em tall.
    const auto plain = RichText::Parse("abcd efgh", 10.0f);
    EXPECT_EQ(TextLayout::Size(plain, s), Vector2(54, 12));
    const auto sprite = RichText::Parse("ab<sprite=0>\n<size=20>c</size>", 10.0f);
    EXPECT_EQ(TextLayout::Size(sprite, s), Vector2(22, 12 + 24));

    s.wrap = true;
    s.wrapWidth = 30.0f;  // "abcd" is 24: the second word wraps
    const auto lines = TextLayout::Layout(plain, s);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(plain.plainText.substr(lines[0].start, lines[0].end - lines[0].start),
              "abcd");  // the space it broke at belongs to no line
    EXPECT_FLOAT_EQ(lines[0].width, 24.0f);
    EXPECT_EQ(plain.plainText.substr(lines[1].start), "efgh");
    s.wrapWidth = 10.0f;  // narrower than a word: breaks inside it
    EXPECT_EQ(TextLayout::Layout(plain, s).size(), 8u);

    // Best fit: the largest whole size that fits 100 x 20 without wrapping is
    // 16 (9 characters x 9.6 = 86.4 wide, 19.2 tall).
    s.wrap = false;
    EXPECT_FLOAT_EQ(TextLayout::BestFit(plain, {100, 20}, s, 4, 40), 16.0f);
    EXPECT_FLOAT_EQ(TextLayout::BestFit(plain, {5, 5}, s, 4, 40), 4.0f);
}

}  // namespace
}  // namespace engine::test
