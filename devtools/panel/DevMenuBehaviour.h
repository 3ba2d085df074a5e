#pragma once
// The base of a developer-panel section behaviour: a plain class the panel
// finds by type discovery (RegisterDevMenuBehaviour), creates once with its
// default constructor, optionally injects from the scene's container through
// its Construct, and asks to place its widgets. SetWidgets follows one shape:
//
//     DevMenu()->BeginGroup("Gameplay");
//     ButtonWidget::Create(*DevMenu(), "Win", "Win", [this] { ... });
//     DevMenu()->EndGroup();

namespace Orvello::DevPanel {

class DevMenu;

class DevMenuBehaviour {
public:
    virtual ~DevMenuBehaviour() = default;

    /// The panel this behaviour serves.
    DevPanel::DevMenu* DevMenu() const { return devMenu_; }

    /// Adds the behaviour's widgets to its section; called once.
    virtual void SetWidgets() = 0;

private:
    friend class DevPanel::DevMenu;
    void Initialize(DevPanel::DevMenu* devMenu) { devMenu_ = devMenu; }

    DevPanel::DevMenu* devMenu_ = nullptr;
};

}  // namespace Orvello::DevPanel
