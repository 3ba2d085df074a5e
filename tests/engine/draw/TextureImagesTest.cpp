// Texture pixels come from image files in the data folder, by file name or
// textures/<name>.png; a missing image is reported once and drawn white.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "engine/core/DataPath.h"
#include "engine/draw/ImageFile.h"
#include "engine/draw/TextureImages.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class TextureImagesTest : public test::EngineFixture {
protected:
    // The process id and the test name make the folder unique, so tests running in parallel don't
    // share files. The data root is shared state, so the old one is kept for the destructor.
    TextureImagesTest() : saved_(DataPath::Root()) {
        dir_ = std::filesystem::temp_directory_path() /
               ("brawler-textures-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_ / "textures");
        std::filesystem::create_directories(dir_ / "ui");
        DataPath::SetRoot(dir_);
    }
    ~TextureImagesTest() override {
        DataPath::SetRoot(saved_);
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static ImageRgba Checker() {
        ImageRgba image;
        image.width = 2;
        image.height = 2;
        // Four RGBA bytes per pixel, row by row. The last pixel, at (1, 1), has alpha 128, so a
        // lost alpha channel or swapped rows would show.
        image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
        return image;
    }

    std::filesystem::path saved_, dir_;
    TextureImages images_;
};

TEST_F(TextureImagesTest, ImagesLoadByFileOrTextureNameAndRoundTripThroughPng) {
    ASSERT_TRUE(ImageFile::WritePng(dir_ / "textures" / "Skin.png", Checker()));
    ASSERT_TRUE(ImageFile::WritePng(dir_ / "ui" / "Sheet.png", Checker()));
    const ImageRgba* skin = images_.Find(Texture("Skin", 2, 2));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->pixels, Checker().pixels);
    EXPECT_EQ(skin->At(1, 1), (Color32{255, 255, 255, 128}));
    // x = 5 is outside the 2-pixel width: such a read yields transparent black.
    EXPECT_EQ(skin->At(5, 0), (Color32{0, 0, 0, 0}));
    EXPECT_NE(images_.Find(Texture("ui/Sheet.png", 2, 2)), nullptr);
    // The same pointer comes back, although this is a different Texture object with the same name.
    EXPECT_EQ(images_.Find(Texture("Skin", 2, 2)), skin);  // decoded once
}

TEST_F(TextureImagesTest, AMissingImageIsReportedOnceAndUnsafeNamesAreRefused) {
    EXPECT_EQ(images_.Find(Texture("Nowhere", 4, 4)), nullptr);
    // The failed lookup has to be remembered too, or this call would log a second warning.
    EXPECT_EQ(images_.Find(Texture("Nowhere", 4, 4)), nullptr);
    EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
    // A name that climbs out of the data folder is logged as an error, unlike the warning for a
    // missing image.
    EXPECT_EQ(images_.Find(Texture("../../etc/passwd.png", 4, 4)), nullptr);
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine
