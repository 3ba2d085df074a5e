#pragma once
// The main menu as the game draws it in a 540 x 960 window under a virtual X
// server: a picture taken after a given number of frames, the run's output
// kept, and whether the run was skipped for want of an X server.

#include <string>

#include "engine/draw/ImageFile.h"
#include "tests/app/AppRunner.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::App::test {

class MenuScreenFixture : public engine::test::EngineFixture {
protected:
    explicit MenuScreenFixture(int frames) : frames_(frames) {}

    engine::ImageRgba Shoot(const std::string& options, const std::string& name,
                            bool withSave = true) {
        const auto shot = runner_.dir() / name;
        const engine::test::DisplayRun run =
            runner_.Run("--windowed 540x960 --window MainMenuCanvasWindow --frames " +
                            std::to_string(frames_) + " " + options + " --screenshot '" +
                            shot.string() + "'",
                        true, withSave);
        engine::ImageRgba image;
        skipped_ = run.skipped;
        if (run.skipped) return image;
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(engine::ImageFile::Read(shot, image)) << run.output;
        EXPECT_EQ(image.width, 540);
        EXPECT_EQ(image.height, 960);
        output_ = run.output;
        return image;
    }

    AppRunner runner_;
    bool skipped_ = false;
    std::string output_;

private:
    int frames_;
};

}  // namespace Brawnex::App::test
