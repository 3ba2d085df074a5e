// The widget gallery in a window: writes the panel with every widget kind
// (the dropdown closed, then open) as two PNGs for the screenshot test.
//   devtools_gallery <closed.png> <open.png>     (BRAWLER_DATA: the data folder)

#include <cstdio>
#include <cstdlib>

#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/window/FrontEnd.h"
#include "tests/devtools/gallery/WidgetGallery.h"

int main(int argc, char** argv) {
    using Orvello::DevPanel::test::GalleryRun;
    if (argc != 3) {
        std::fprintf(stderr, "usage: devtools_gallery <closed.png> <open.png>\n");
        return 2;
    }
    const char* data = std::getenv("BRAWLER_DATA");
    engine::DataPath::SetRoot(data && *data ? data : BRAWLER_SOURCE_DATA_DIR);
    engine::Engine engine;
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
    for (int frame = 1; frame <= GalleryRun::kOpenShot; ++frame) {
        front.PumpEvents();
        GalleryRun::BeforeFrame(frame);
        engine.RunFrame(GalleryRun::kFrameTime);
        front.RenderFrame();
        if (frame == GalleryRun::kClosedShot) ok = front.Capture(argv[1]) && ok;
        if (frame == GalleryRun::kOpenShot) ok = front.Capture(argv[2]) && ok;
        front.Show();
    }
    front.Close();
    return ok ? 0 : 1;
}
