#pragma once
// One widget of every kind on the panel's first page, and the run that shows
// it: the gallery program draws it in a window for the screenshot test, which
// replays the same frames headless to know where each widget is.
//
// The run: the panel is placed and launched as in the game, with the
// gallery's section first (other behaviours fill the others); four fingers
// open it at kOpenFrame; at kClosedShot the page is shown with the dropdown
// closed; a tap at kTapFrame opens the dropdown's list, shown at kOpenShot.

#include "devtools/panel/DevMenuBehaviour.h"
#include "devtools/panel/GroupWidget.h"
#include "devtools/panel/widgets/ButtonWidget.h"
#include "devtools/panel/widgets/ColorWidget.h"
#include "devtools/panel/widgets/DropdownWidget.h"
#include "devtools/panel/widgets/HeaderWidget.h"
#include "devtools/panel/widgets/InputWidget.h"
#include "devtools/panel/widgets/SeparatorWidget.h"
#include "devtools/panel/widgets/SliderIntWidget.h"
#include "devtools/panel/widgets/SliderWidget.h"
#include "devtools/panel/widgets/SwitchWidget.h"
#include "devtools/panel/widgets/TextFieldWidget.h"
#include "devtools/panel/widgets/TumblerWidget.h"

namespace Orvello::DevPanel::test {

class WidgetGallery : public DevMenuBehaviour {
public:
    /// The gallery's own section, the first tab of its run.
    static constexpr const char* kSection = "Widgets";

    /// The gallery the panel made last, or null.
    static WidgetGallery* Last();

    void SetWidgets() override;

    HeaderWidget* header = nullptr;
    SeparatorWidget* separator = nullptr;
    ButtonWidget* button = nullptr;
    TumblerWidget* tumbler = nullptr;
    SwitchWidget* switcher = nullptr;
    SliderWidget* slider = nullptr;
    SliderIntWidget* sliderInt = nullptr;
    InputWidget* input = nullptr;
    DropdownWidget* dropdown = nullptr;
    GroupWidget* group = nullptr;
    ButtonWidget* nested = nullptr;
    ColorWidget* colour = nullptr;
    TextFieldWidget* textField = nullptr;
};

struct GalleryRun {
    static constexpr int kWidth = 720;  // a tall phone's portrait screen (9:20)
    static constexpr int kHeight = 1600;
    static constexpr int kOpenFrame = 3;
    static constexpr int kClosedShot = 20;
    static constexpr int kTapFrame = 22;
    static constexpr int kOpenShot = 30;
    static constexpr float kFrameTime = 1.0f / 60.0f;

    /// Registers the types and the gallery, places the panel and runs the
    /// bootstrap; the engine and the data root must be set.
    static void Prepare();
    /// Queues the input of `frame` (1 for the first frame run).
    static void BeforeFrame(int frame);
};

}  // namespace Orvello::DevPanel::test
