#pragma once
// An on/off switch: one indicator shows while on, the other while off; a
// click flips it. Writing Value always raises OnValueChanged, also when the
// value stays.

#include <functional>
#include <string_view>

#include "devtools/panel/Widget.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

class TumblerWidget : public Widget {
public:
    /// Starts at `value` without raising; the callback joins OnValueChanged.
    static TumblerWidget* Create(DevMenu& devMenu, std::string_view label = {}, bool value = false,
                                 std::function<void(bool)> onValueChangeCallback = {},
                                 GroupWidget* group = nullptr);

    void Initialize(Section& section) override;

    bool Value() const { return isOn; }
    void SetValue(bool value);
    void Toggle() { SetValue(!isOn); }
    void SetEnabled(bool value) { SetValue(value); }
    void SetValueWithoutNotify(bool value);

    engine::Color ColorOn() const;
    void SetColorOn(const engine::Color& color);
    engine::Color ColorOff() const;
    void SetColorOff(const engine::Color& color);
    engine::Color ColorBackground() const;
    void SetColorBackground(const engine::Color& color);

    engine::Event<bool> OnValueChanged;

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("button", button);
        v("background", background);
        v("indicatorOn", indicatorOn);
        v("indicatorOff", indicatorOff);
        v("isOn", isOn);
    }

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> indicatorOn;
    engine::Ref<engine::Image> indicatorOff;
    bool isOn = false;

private:
    void Repaint();
};

}  // namespace Orvello::DevPanel
