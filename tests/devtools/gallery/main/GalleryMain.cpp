// The widget galleries in a window, as PNGs for the screenshot tests: the
// panel with every widget kind (the dropdown closed, then open), or the
// performance page with the floating FPS and RAM readout.
//   devtools_gallery <closed.png> <open.png>         (BRAWLER_DATA: the data folder)
//   devtools_gallery --performance <shot.png>

#include <cstdio>
#include <cstdlib>

#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/window/FrontEnd.h"
#include <cstring>

#include "tests/devtools/gallery/PerformanceGallery.h"
#include "tests/devtools/gallery/WidgetGallery.h"

int main(int argc, char** argv) {
    using Orvello::DevPanel::test::GalleryRun;
    using Orvello::DevPanel::test::PerformanceRun;
    if (argc != 3) {
        std::fprintf(stderr, "usage: devtools_gallery <closed.png> <open.png>\n"
                             "       devtools_gallery --performance <shot.png>\n");
        return 2;
    }
    const bool performance = std::strcmp(argv[1], "--performance") == 0;
    const char* data = std::getenv("BRAWLER_DATA");
    engine::DataPath::SetRoot(data && *data ? data : BRAWLER_SOURCE_DATA_DIR);
    engine::Engine engine;
    if (performance)
        PerformanceRun::Prepare();
    else
        GalleryRun::Prepare();
    engine::FrontEnd front;
    engine::WindowSettings settings;
    settings.title = "Developer panel widgets";
    settings.width = GalleryRun::kWidth;
    settings.height = GalleryRun::kHeight;
    settings.vsync = false;
    settings.resizable = false;
    if (!front.Open(settings)) return 3;
    bool ok = true;
    const int last = performance ? PerformanceRun::kShot : GalleryRun::kOpenShot;
    for (int frame = 1; frame <= last; ++frame) {
        front.PumpEvents();
        if (performance)
            PerformanceRun::BeforeFrame(frame);
        else
            GalleryRun::BeforeFrame(frame);
        engine.RunFrame(GalleryRun::kFrameTime);
        front.RenderFrame();
        if (performance) {
            if (frame == PerformanceRun::kShot) ok = front.Capture(argv[2]) && ok;
        } else {
            if (frame == GalleryRun::kClosedShot) ok = front.Capture(argv[1]) && ok;
            if (frame == GalleryRun::kOpenShot) ok = front.Capture(argv[2]) && ok;
        }
        front.Show();
    }
    front.Close();
    return ok ? 0 : 1;
}
