// The glyph atlas: glyphs rasterised once per size, metrics and advances from
// the font, and a full atlas cleared for the next frame.

#include <gtest/gtest.h>

#include <numeric>

#include "engine/draw/FontAtlas.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

class FontAtlasTest : public ::testing::Test {
protected:
    Font font_{"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
};

TEST_F(FontAtlasTest, RasterisesEachGlyphOncePerSize) {
    FontAtlas atlas(256);
    if (!atlas.Usable(font_)) GTEST_SKIP() << "the DejaVu font is not installed";
    const auto a = atlas.GetGlyph(font_, 'A', 32.0f);
    ASSERT_TRUE(a.found);
    EXPECT_GT(a.advance, 15.0f);
    EXPECT_LT(a.advance, 32.0f);
    EXPECT_GT(a.top, 20.0f);  // a capital rises most of the em above the baseline
    EXPECT_NEAR(a.bottom, 0.0f, 1.5f);
    const uint64_t revision = atlas.revision();
    const auto again = atlas.GetGlyph(font_, 'A', 32.0f);
    EXPECT_EQ(atlas.revision(), revision);
    EXPECT_EQ(again.u0, a.u0);
    // Its pixels are in the atlas.
    const int x = static_cast<int>(a.u0 * atlas.width() + (a.u1 - a.u0) * atlas.width() / 2);
    int column = 0;
    for (int y = static_cast<int>(a.v0 * 256); y < static_cast<int>(a.v1 * 256); ++y)
        column += atlas.pixels()[static_cast<size_t>(y) * 256 + x];
    EXPECT_GT(column, 0);

    atlas.GetGlyph(font_, 'A', 16.0f);
    EXPECT_EQ(atlas.glyphCount(), 2u);
    EXPECT_FALSE(atlas.GetGlyph(font_, 0x10FFFD, 16.0f).found);  // no such glyph
    const auto m = atlas.GetMetrics(font_, 32.0f);
    EXPECT_GT(m.ascent, 25.0f);
    EXPECT_GT(m.descent, 5.0f);
}

TEST_F(FontAtlasTest, AFullAtlasIsClearedAtTheNextFrame) {
    FontAtlas atlas(64);
    if (!atlas.Usable(font_)) GTEST_SKIP() << "the DejaVu font is not installed";
    for (uint32_t c = 'A'; c <= 'Z'; ++c) atlas.GetGlyph(font_, c, 40.0f);
    const size_t before = atlas.glyphCount();
    atlas.BeginFrame();
    EXPECT_LT(atlas.glyphCount(), before);
    EXPECT_EQ(std::accumulate(atlas.pixels().begin(), atlas.pixels().end(), 0), 0);
    EXPECT_TRUE(atlas.GetGlyph(font_, 'A', 40.0f).found);
}

TEST_F(FontAtlasTest, AMissingFontDrawsNothing) {
    Font missing("Nowhere", "/nonexistent/Nowhere.ttf");
    FontAtlas atlas(64);
    EXPECT_FALSE(atlas.Usable(missing));
    EXPECT_FALSE(atlas.GetGlyph(missing, 'A', 20.0f).found);
}

}  // namespace
}  // namespace engine
