// The developer panel as a tester sees it: the gallery program draws the
// panel with one widget of every kind in a window under a virtual X server
// (software GL), first with the dropdown closed, then with its list open. The
// same frames run headless here tell where each widget is; the pictures must
// show the panel's bars and tabs, each widget's own colour where it is, and
// the labels' outlines.
//
// Skipped, with the reason, only when no X server can be started at all.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "tests/devtools/DevPanelFixture.h"
#include "tests/devtools/gallery/WidgetGallery.h"
#include "tests/support/VirtualDisplay.h"

namespace Orvello::DevPanel::test {
namespace {

namespace fs = std::filesystem;
using engine::Color32;

// The colours of the panel's template (scripts/make_dev_panel.py).
constexpr Color32 kTopPanel{92, 85, 95, 255};
constexpr Color32 kBackground{115, 109, 117, 255};
constexpr Color32 kButton{77, 133, 199, 255};
constexpr Color32 kOn{92, 194, 107, 255};
constexpr Color32 kControl{64, 59, 69, 255};
constexpr Color32 kField{235, 235, 240, 255};
constexpr Color32 kGroup{84, 79, 92, 255};
constexpr Color32 kClose{199, 71, 71, 255};
constexpr Color32 kAccent{245, 194, 66, 255};

bool Near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

/// The colour, or a control's highlight tint of it: the virtual screen's
/// pointer rests in its middle, over whatever control is there.
bool Shows(Color32 seen, Color32 colour) {
    constexpr float kHighlight = 0.9607843f;
    const auto tint = [](uint8_t c) { return static_cast<uint8_t>(c * kHighlight + 0.5f); };
    return Near(seen, colour) ||
           Near(seen, Color32{tint(colour.r), tint(colour.g), tint(colour.b), colour.a});
}

/// A place on the picture and the colour it must show.
struct Probe {
    std::string what;
    int x = 0, y = 0;  // pixels, y from the top
    Color32 colour;
};

/// Just inside the lower left corner of an element (away from any text), or
/// `dy` pixels above it.
Probe Corner(const std::string& what, const engine::Component& c, Color32 colour, int dy = 5) {
    const auto corners = c.gameObject()->GetComponent<engine::RectTransform>()->worldCorners();
    return {what, static_cast<int>(corners[0].x) + 5,
            GalleryRun::kHeight - 1 - (static_cast<int>(corners[0].y) + dy), colour};
}

const engine::Image* Named(const engine::Component& root, const std::string& name) {
    for (const auto* image : root.gameObject()->GetComponentsInChildren<engine::Image>(true))
        if (image->gameObject()->name() == name) return image;
    return nullptr;
}

class GalleryScreenshot : public DevPanelFixture {
protected:
    ~GalleryScreenshot() override {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

    /// The two pictures of the gallery program; skips without an X server.
    void Shoot(engine::ImageRgba& closed, engine::ImageRgba& open) {
        dir_ = fs::temp_directory_path() / ("brawler-gallery-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const fs::path first = dir_ / "closed.png", second = dir_ / "open.png";
        const std::string program = std::string("env BRAWLER_DATA='") +
                                    engine::test::DataDir().string() + "' '" +
                                    BRAWLER_GALLERY_PATH + "' '" + first.string() + "' '" +
                                    second.string() + "'";
        const engine::test::DisplayRun run = engine::test::RunUnderVirtualDisplay(
            program, GalleryRun::kWidth, GalleryRun::kHeight, dir_ / "gallery.log");
        if (run.skipped) GTEST_SKIP() << run.reason;
        ASSERT_EQ(run.status, 0) << "The gallery failed under the virtual X server:\n"
                                 << run.output;
        ASSERT_TRUE(engine::ImageFile::Read(first, closed)) << run.output;
        ASSERT_TRUE(engine::ImageFile::Read(second, open)) << run.output;
        ASSERT_EQ(closed.width, GalleryRun::kWidth);
        ASSERT_EQ(closed.height, GalleryRun::kHeight);
    }

    /// The same frames headless: where each widget is in either picture,
    /// and the boxes of some labels (pixels, y from the top).
    void Replay(std::vector<Probe>& closed, std::vector<Probe>& open,
                std::vector<std::pair<std::string, engine::Rect>>& labels) {
        engine::Screen::SetSize(GalleryRun::kWidth, GalleryRun::kHeight);
        GalleryRun::Prepare();
        for (int frame = 1; frame <= GalleryRun::kOpenShot; ++frame) {
            GalleryRun::BeforeFrame(frame);
            RunFrames(1, GalleryRun::kFrameTime);
            const WidgetGallery* g = WidgetGallery::Last();
            ASSERT_NE(g, nullptr);
            if (frame == GalleryRun::kClosedShot) {
                const DevMenu* menu = engine::Object::FindObjectOfType<DevMenu>();
                ASSERT_NE(menu, nullptr);
                ASSERT_TRUE(menu->IsMenuShown());
                closed = {
                    Corner("top panel", *menu->topPanel, kTopPanel),
                    // The page's left margin, just above the resize handle.
                    Corner("page", *menu->background, kBackground, 45),
                    Corner("close button", *menu->closeButton, kClose),
                    Corner("selected tab marker",
                           *menu->tabControl->tabsButtons[0]->selectedObject->transform(), kAccent,
                           2),
                    Corner("second tab", *menu->tabControl->tabsButtons[1], kGroup),
                    Corner("button", *g->button->button, kButton),
                    Corner("tumbler", *g->tumbler->indicatorOn, kOn),
                    Corner("switch arrow", *g->switcher->leftButton, kButton),
                    Corner("slider fill", *g->slider->slider->fillRect(), kButton),
                    Corner("whole slider fill", *g->sliderInt->slider->fillRect(), kButton),
                    Corner("input", *g->input->inputField, kField),
                    Corner("dropdown", *g->dropdown->dropdown, kControl),
                    Corner("group heading", *g->group->GetComponentInChildren<engine::Button>(),
                           kGroup),
                    Corner("nested button", *g->nested->button, kButton),
                    Corner("colour swatch", *Named(*g->colour, "Swatch"), Color32{230, 115, 26, 255}),
                    Corner("text field", *g->textField->inputField, kField),
                };
                for (const Widget* w : std::initializer_list<const Widget*>{
                         g->button, g->slider, g->dropdown, g->colour})
                    labels.emplace_back(w->Label(), Box(*w->label));
            }
            if (frame == GalleryRun::kOpenShot) {
                const engine::GameObject* list = g->dropdown->dropdown->dropdownList();
                ASSERT_NE(list, nullptr);
                const auto items = list->GetComponentsInChildren<engine::DropdownItem>();
                ASSERT_EQ(items.size(), 3u);
                for (const auto* item : items)
                    open.push_back(Corner("list item " + item->text()->text(),
                                          *Named(*item, "ItemBackground"), kGroup));
            }
        }
    }

    static engine::Rect Box(const engine::Component& c) {
        const auto corners = c.gameObject()->GetComponent<engine::RectTransform>()->worldCorners();
        return engine::Rect::MinMaxRect(corners[0].x, GalleryRun::kHeight - corners[2].y,
                                        corners[2].x, GalleryRun::kHeight - corners[0].y);
    }

    /// Pixels of the box darker than anything the page or the label's white
    /// letters show, so only the labels' black outlines count.
    static int DarkPixels(const engine::ImageRgba& image, const engine::Rect& box) {
        int dark = 0;
        for (int y = static_cast<int>(box.yMin()); y < static_cast<int>(box.yMax()); ++y)
            for (int x = static_cast<int>(box.xMin()); x < static_cast<int>(box.xMax()); ++x) {
                const Color32 c = image.At(x, y);
                if (c.r < 40 && c.g < 40 && c.b < 40) ++dark;
            }
        return dark;
    }

    static void Look(const engine::ImageRgba& image, const std::vector<Probe>& probes) {
        for (const Probe& p : probes) {
            const Color32 seen = image.At(p.x, p.y);
            EXPECT_TRUE(Shows(seen, p.colour))
                << p.what << " at (" << p.x << ", " << p.y << ") shows " << int(seen.r) << ", "
                << int(seen.g) << ", " << int(seen.b);
        }
    }

    fs::path dir_;
};

TEST_F(GalleryScreenshot, ThePanelShowsItsTabsAndEveryWidgetKind) {
    engine::ImageRgba closed, open;
    Shoot(closed, open);
    if (IsSkipped() || HasFatalFailure()) return;
    std::vector<Probe> whereClosed, whereOpen;
    std::vector<std::pair<std::string, engine::Rect>> labels;
    Replay(whereClosed, whereOpen, labels);
    Look(closed, whereClosed);
    // Labels are white letters ringed in the settings' black outline.
    ASSERT_FALSE(labels.empty());
    for (const auto& [name, box] : labels)
        EXPECT_GT(DarkPixels(closed, box), 40) << "the label " << name << " shows no outline";
    // The open list covers what was below the dropdown.
    Look(open, whereOpen);
    int changed = 0;
    for (int y = 0; y < open.height; ++y)
        for (int x = 0; x < open.width; ++x)
            if (!Near(open.At(x, y), closed.At(x, y))) ++changed;
    EXPECT_GT(changed, open.width * open.height / 50);
}

}  // namespace
}  // namespace Orvello::DevPanel::test
