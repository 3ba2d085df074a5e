#pragma once
// The developer panel's settings asset (settings/DevMenuSettings.json, else
// these defaults): its canvas order, colours, the opening gesture and whether
// the section behaviours are injected from the scene's container.

#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Color.h"
#include "library/singletons/ScriptableSingleton.h"

namespace Orvello::DevPanel {

class DevMenuSettings : public Module::General::ScriptableSingleton<DevMenuSettings> {
public:
    int SortingOrder() const { return sortingOrder; }
    const engine::Color& BackgroundColor() const { return backgroundColor; }
    const engine::Color& TopPanelColor() const { return topPanelColor; }
    const engine::Color& TextColor() const { return textColor; }
    const engine::Color& OutlineColor() const { return outlineColor; }
    bool UseTouches() const { return useTouches; }
    int MinTouchesCount() const { return minTouchesCount; }
    bool UseLegacyInputKeys() const { return useLegacyInputKeys; }
    const std::vector<engine::Key>& PressedLegacyInputKeys() const {
        return pressedLegacyInputKeys;
    }
    bool UseNewInputSystemKeys() const { return useNewInputSystemKeys; }
    const std::vector<engine::Key>& PressedNewInputSystemKeys() const {
        return pressedNewInputSystemKeys;
    }
    bool UseContainerInjection() const { return useContainerInjection; }

    template <class V>
    void Fields(V& v) {
        ScriptableSingleton::Fields(v);
        v("sortingOrder", sortingOrder);
        v("backgroundColor", backgroundColor);
        v("topPanelColor", topPanelColor);
        v("textColor", textColor);
        v("outlineColor", outlineColor);
        v("useTouches", useTouches);
        v("minTouchesCount", minTouchesCount);
        v("useLegacyInputKeys", useLegacyInputKeys);
        v("pressedLegacyInputKeys", pressedLegacyInputKeys);
        v("useNewInputSystemKeys", useNewInputSystemKeys);
        v("pressedNewInputSystemKeys", pressedNewInputSystemKeys);
        v("useContainerInjection", useContainerInjection);
    }

    /// Canvas sorting order of the panel; dropdown lists sort one above.
    int sortingOrder = 31000;
    engine::Color backgroundColor{0.4509804f, 0.427451f, 0.4588236f, 1.0f};
    engine::Color topPanelColor{0.3607843f, 0.3333333f, 0.372549f, 1.0f};
    /// Every widget label's colour and the colour of its outline.
    engine::Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool useTouches = true;
    int minTouchesCount = 4;
    /// Keys held together that open the panel (the per-frame key state).
    bool useLegacyInputKeys = false;
    std::vector<engine::Key> pressedLegacyInputKeys{engine::Key::Q, engine::Key::E};
    /// The same through the current keyboard device.
    bool useNewInputSystemKeys = false;
    std::vector<engine::Key> pressedNewInputSystemKeys{engine::Key::Q, engine::Key::E};
    bool useContainerInjection = false;
};

}  // namespace Orvello::DevPanel
