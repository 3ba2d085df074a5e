#pragma once
// The developer panel: one persistent scene object made from the panel
// template (prefabs/DevPanel/DevMenu.json) with a full-screen canvas above all
// game UI, a top bar with a close button and the selected section's name, a
// strip of tabs and one scrolling page per section, and a separate overlay
// layer for floating widgets that opening and closing leave alone.
//
// The start-up bootstrap never makes it (it declines automatic creation); a
// build that wants it places the template's copy before the bootstrap runs
// (Brawnex::DevMenu::PlaceDevMenu), which then launches it one frame later.
// Launch registers the sections and widget templates named by the template,
// creates every section behaviour once (DevMenuBehaviour) and keeps the panel
// closed until the opening gesture (four fingers, or held keys when the
// settings allow). Main thread only; nothing here throws.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "devtools/panel/DevMenuBehaviour.h"
#include "devtools/panel/OverlayWidget.h"
#include "devtools/panel/Section.h"
#include "devtools/panel/SectionsCollection.h"
#include "devtools/panel/TabControl.h"
#include "devtools/panel/Widget.h"
#include "devtools/panel/WidgetsCollection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/AssetRefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "library/singletons/SelfInstancingMono.h"

namespace Orvello::DevPanel {

class DevMenu : public Module::General::SelfInstancingMono {
public:
    ~DevMenu() override;

    bool ShouldCreateSelfInstanceAutomatically() const override { return false; }
    bool ShouldBeCreatedFromTemplate() const override { return true; }
    /// The launch: nothing for an object without children; otherwise wires
    /// the close button, the scene-loaded handler, the event system and the
    /// sorting order, registers the sections and creates the behaviours, and
    /// leaves the panel closed and persistent.
    void OnLaunch() override;

    /// Makes the named section current; an unknown name is refused (logged)
    /// and the current section stays.
    void BeginGroup(std::string_view sectionName);
    void EndGroup();
    /// A new widget of class T in the current section (without one: in the
    /// first section, with an error and a warning); null when none can be made.
    template <class T>
    T* AddWidget(std::string_view label = {}) {
        Section* section = SectionForNewWidget(ShortName<T>());
        const Widget* templ = section ? TemplateFor(typeid(T), ShortName<T>()) : nullptr;
        return templ ? section->AddWidget<T>(*templ, label) : nullptr;
    }
    template <class T>
    bool TryAddWidget(T*& widget, std::string_view label = {}) {
        widget = nullptr;
        widget = AddWidget<T>(label);
        return widget != nullptr;
    }
    /// A floating widget of class T under the overlay layer.
    template <class T>
    bool TryAddOverlayWidget(T*& overlayWidget) {
        overlayWidget = dynamic_cast<T*>(AddOverlayCopy(typeid(T), ShortName<T>()));
        return overlayWidget != nullptr;
    }
    /// Registers a section by its name; a second one of a name is refused.
    void AddSection(std::shared_ptr<Section> section);
    /// Opens (true) or closes the panel.
    void SwitchMenuState(bool enabled);
    bool IsMenuShown() const { return menuVisualRoot && menuVisualRoot->activeSelf(); }

    /// The section of that name, or null.
    Section* FindSection(std::string_view name) const;
    Section* CurrentSection() const { return currentSection.get(); }
    /// The behaviours, once created.
    const std::optional<std::vector<std::shared_ptr<DevMenuBehaviour>>>& Behaviours() const {
        return behaviours;
    }

    template <class V>
    void Fields(V& v) {
        SelfInstancingMono::Fields(v);
        v("menuVisualRoot", menuVisualRoot);
        v("tabControl", tabControl);
        v("closeButton", closeButton);
        v("background", background);
        v("topPanel", topPanel);
        v("selfCanvas", selfCanvas);
        v("overlayVisualRoot", overlayVisualRoot);
        v("sectionsCollection", sectionsCollection_);
        v("widgetsCollection", widgetsCollection_);
    }

    std::vector<engine::Ref<OverlayWidget>> overlayWidgets;
    engine::Ref<engine::GameObject> menuVisualRoot;
    engine::Ref<TabControl> tabControl;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> topPanel;
    engine::Ref<engine::Canvas> selfCanvas;
    engine::Ref<engine::GameObject> overlayVisualRoot;
    std::shared_ptr<Section> currentSection;
    /// Sections by name, in insertion order.
    std::vector<std::pair<std::string, std::shared_ptr<Section>>> sectionsMap;
    /// One widget template per widget class.
    std::unordered_map<std::type_index, engine::Ref<Widget>> widgetsMap;
    std::optional<std::vector<std::shared_ptr<DevMenuBehaviour>>> behaviours;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    template <class T>
    static std::string ShortName() {
        const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find<T>();
        return info ? info->name : std::string(typeid(T).name());
    }

    void InitializeSections();
    void InitializeWidgets();
    void InitializeBehaviours();
    void ForceInjectIntoBehaviours(const engine::Scene& scene);
    void OnSceneLoadedHandler(engine::Scene scene, engine::LoadSceneMode mode);
    void CheckEventSystem();
    void HandleUserInput();
    void SetVisual(const engine::Color& backgroundColor, const engine::Color& topPanelColor);
    void SetupSortingOrder();

    /// The current section, else the first one (logged each time).
    Section* SectionForNewWidget(const std::string& widgetName);
    /// The template of that widget class, or null (logged).
    const Widget* TemplateFor(std::type_index type, const std::string& widgetName) const;
    OverlayWidget* AddOverlayCopy(std::type_index type, const std::string& widgetName);

    engine::AssetRef<SectionsCollection> sectionsCollection_;
    engine::AssetRef<WidgetsCollection> widgetsCollection_;
    bool launched_ = false;
    engine::EventHandle sceneLoadedHandle_;
};

}  // namespace Orvello::DevPanel
