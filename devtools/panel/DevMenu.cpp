/*
 * Builds the panel's contents at launch, hands out widgets to the behaviours and watches for the
 * opening gesture. Sections are copied from one asset and widget templates are indexed by class
 * from another; each behaviour then opens a group, and the widgets it asks for are made from those
 * templates in the current section. Behaviours are created once and kept across scenes, but every
 * scene load injects them again when container injection is on. Widget creation depends on
 * sectionsMap and widgetsMap, so both must be filled before a behaviour's SetWidgets runs.
 */
#include "devtools/panel/DevMenu.h"

#include <exception>

#include "devtools/panel/DevMenuSettings.h"
#include "devtools/panel/RegisterDevMenuBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/scene/AssetRefCodec.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "library/extensions/Extensions.h"

namespace Orvello::DevPanel {

namespace {

constexpr const char* kNoSceneContext =
    "Scene context for the developer panel behaviours was not found!";

// Every key held, tried from the last to the first; an empty list holds.
bool AllHeld(const std::vector<engine::Key>& keys) {
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        if (!engine::Input::GetKey(*it)) return false;
    return true;
}

}  // namespace

DevMenu::~DevMenu() {
    // The subscribed handler captures this, so it must not outlive the panel, even when OnDestroy
    // never ran.
    engine::SceneManager::sceneLoaded().Unsubscribe(sceneLoadedHandle_);
}

void DevMenu::OnDestroy() {
    engine::SceneManager::sceneLoaded().Unsubscribe(sceneLoadedHandle_);
    sceneLoadedHandle_ = {};
}

// ---- launch -------------------------------------------------------------------

void DevMenu::OnLaunch() {
    if (IsEmptyObject()) return;
    // Touches are always tracked by the input system: nothing to switch on.
    if (engine::Button* close = closeButton.get())
        close->onClick.AddListener([this] { SwitchMenuState(false); });
    // Dropping the earlier subscription first keeps a repeated launch from handling each scene
    // load twice.
    engine::SceneManager::sceneLoaded().Unsubscribe(sceneLoadedHandle_);
    sceneLoadedHandle_ = engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene scene, engine::LoadSceneMode mode) {
            OnSceneLoadedHandler(scene, mode);
        });
    CheckEventSystem();
    SetupSortingOrder();
    // Must come before InitializeBehaviours: SetWidgets looks up sections and templates that are
    // registered here.
    InitializeSections();
    InitializeBehaviours();
    engine::Object::DontDestroyOnLoad(gameObject());
    SwitchMenuState(false);
    if (const DevMenuSettings* settings = DevMenuSettings::Instance())
        SetVisual(settings->BackgroundColor(), settings->TopPanelColor());
    // Set last, so Update ignores the gesture until the whole panel is built.
    launched_ = true;
}

void DevMenu::CheckEventSystem() {
    if (engine::Object::FindObjectOfType<engine::EventSystem>(true)) return;
    if (engine::GameObject* go = engine::GameObject::Create("EventSystem"))
        go->AddComponent<engine::EventSystem>();
}

void DevMenu::SetupSortingOrder() {
    engine::Canvas* canvas = selfCanvas.get();
    const DevMenuSettings* settings = DevMenuSettings::Instance();
    // Without a settings asset or a canvas the template's own sorting stays in force.
    if (!canvas || !settings) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(settings->SortingOrder());
}

void DevMenu::SetVisual(const engine::Color& backgroundColor, const engine::Color& topPanelColor) {
    if (engine::Image* image = background.get()) image->SetColor(backgroundColor);
    if (engine::Image* image = topPanel.get()) image->SetColor(topPanelColor);
}

// ---- sections and widget templates ------------------------------------------

void DevMenu::InitializeSections() {
    sectionsMap.clear();
    currentSection = nullptr;
    // The template's collections: a page and a tab per section, in order.
    if (const SectionsCollection* sections = sectionsCollection_.get()) {
        for (const Section& listed : sections->Items()) {
            // The listed section belongs to the asset and is only read; the panel fills its own
            // object, so page and widgets never end up in the asset.
            auto section = std::make_shared<Section>();
            section->name = listed.name;
            section->icon = listed.icon;
            // Checked before the tab control is involved, so a duplicate name leaves no stray tab
            // or page behind.
            if (FindSection(section->name)) {
                AddSection(section);  // refused, logged
                continue;
            }
            // Stays null without a tab control; the section is still registered, only without a
            // page.
            engine::ScrollRect* page = nullptr;
            if (TabControl* tabs = tabControl.get()) tabs->AddSection(section, page);
            section->SetSectionContainer(page);
            AddSection(section);
        }
    }
    InitializeWidgets();
    // Runs after the loop, once every section has been handed to the tab control.
    if (TabControl* tabs = tabControl.get()) tabs->Initialize(0);
}

void DevMenu::InitializeWidgets() {
    const WidgetsCollection* widgets = widgetsCollection_.get();
    if (!widgets) return;
    for (const engine::Ref<Widget>& templ : widgets->Items()) {
        const Widget* widget = templ.get();
        if (!widget) {
            engine::Debug::LogError("A developer panel widget template is missing");
            continue;
        }
        // Widget is polymorphic, so this is the concrete class of the template, the same key that
        // AddWidget looks up with typeid(T). A template of a derived class is not found under its
        // base.
        const std::type_index type = typeid(*widget);
        // The first template of a class wins; later ones are logged and skipped.
        if (widgetsMap.count(type)) {
            const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
            engine::Debug::LogError("A second developer panel template of <b>" +
                                    (info ? info->name : widget->gameObject()->name()) +
                                    "</b> is ignored");
            continue;
        }
        widgetsMap.emplace(type, templ);
    }
}

void DevMenu::AddSection(std::shared_ptr<Section> section) {
    if (!section) return;
    if (FindSection(section->Name())) {
        engine::Debug::LogError("View with name <b>" + section->Name() + "</b> already exists!");
        return;
    }
    sectionsMap.emplace_back(section->Name(), std::move(section));
}

Section* DevMenu::FindSection(std::string_view name) const {
    for (const auto& [key, section] : sectionsMap)
        if (key == name) return section.get();
    return nullptr;
}

// Groups do not nest: a second BeginGroup without EndGroup simply replaces the current section,
// and one EndGroup then clears it.
void DevMenu::BeginGroup(std::string_view sectionName) {
    for (const auto& [key, section] : sectionsMap) {
        if (key == sectionName) {
            currentSection = section;
            return;
        }
    }
    engine::Debug::LogError("Section with name <b>" + std::string(sectionName) +
                            "</b> does not exists!");
}

void DevMenu::EndGroup() {
    if (!currentSection) {
        engine::Debug::LogError("Attempt to end group without BeginGroup!");
        return;
    }
    currentSection = nullptr;
}

// Falls back to the first registered section, so a forgotten BeginGroup shows up in the log and
// the widget still appears. Null is returned only when no section exists at all.
Section* DevMenu::SectionForNewWidget(const std::string& widgetName) {
    if (currentSection) return currentSection.get();
    engine::Debug::LogError("Attempt to create " + widgetName + " without section!");
    if (sectionsMap.empty()) return nullptr;
    const auto& [name, first] = sectionsMap.front();
    engine::Debug::LogWarning("New widget was placed in the \"" + name + "\" section.");
    return first.get();
}

const Widget* DevMenu::TemplateFor(std::type_index type, const std::string& widgetName) const {
    const auto it = widgetsMap.find(type);
    // The entry may exist while its Ref no longer points to a live template; that counts as not
    // registered.
    if (it != widgetsMap.end() && it->second) return it->second.get();
    engine::Debug::LogError("No developer panel template of <b>" + widgetName +
                            "</b> is registered");
    return nullptr;
}

// Copies the whole template object, then looks for the requested widget on the copy. Null means
// that the template, the copy or the matching component was missing.
OverlayWidget* DevMenu::AddOverlayCopy(std::type_index type, const std::string& widgetName) {
    const Widget* templ = TemplateFor(type, widgetName);
    if (!templ) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(templ->gameObject());
    if (!copy) return nullptr;
    OverlayWidget* widget = nullptr;
    // Compares exact types, so a component of a derived class does not match.
    for (OverlayWidget* candidate : copy->GetComponents<OverlayWidget>())
        if (std::type_index(typeid(*candidate)) == type) widget = candidate;
    if (!widget) {
        // Without the wanted component the copy is of no use and would stay in the scene.
        engine::Object::Destroy(copy);
        return nullptr;
    }
    engine::Transform* t = copy->transform();
    // The copy keeps its template's local scale: keeping its world scale
    // would size it by whatever the canvas's scale factor was at this moment.
    t->SetParent(overlayVisualRoot ? overlayVisualRoot->transform() : transform(), false);
    t->SetPosition(engine::Vector3::zero());
    t->SetLocalPosition(engine::Vector3::zero());
    // The index is the list's size before the widget is added: the first overlay widget gets 0,
    // the third gets 2.
    widget->Initialize(static_cast<int>(overlayWidgets.size()));
    overlayWidgets.emplace_back(widget);
    return widget;
}

// Toggles the visual root only; overlay widgets are parented elsewhere and are not touched here.
void DevMenu::SwitchMenuState(bool enabled) {
    if (engine::GameObject* root = menuVisualRoot.get()) root->SetActive(enabled);
}

// ---- behaviours ---------------------------------------------------------------

void DevMenu::InitializeBehaviours() {
    // An engaged optional means creation has already happened, even if the list came out empty.
    if (behaviours) return;
    const DevMenuSettings* settings = DevMenuSettings::Instance();
    const bool inject = settings && settings->UseContainerInjection();
    engine::SceneContext* context = engine::Object::FindObjectOfType<engine::SceneContext>();
    if (!context && inject) {
        engine::Debug::LogError(kNoSceneContext);
        // Leaves the optional unset, so the next scene load tries the creation again.
        return;
    }
    behaviours.emplace();
    auto& registry = engine::TypeRegistry::Instance();
    for (const engine::TypeInfo* type : Module::General::GetImplementations<DevMenuBehaviour>()) {
        std::shared_ptr<DevMenuBehaviour> behaviour = registry.Create<DevMenuBehaviour>(*type);
        if (!behaviour) continue;
        // Comes first, because DevMenu() returns null until then and both Construct and SetWidgets
        // may use it.
        behaviour->Initialize(this);
        // The context cannot be null here: with injection on, a missing one has already returned
        // above.
        if (inject && context->Container()) {
            try {
                DevMenuBehaviourInjectors::Instance().Inject(*context->Container(), *behaviour);
            } catch (const std::exception& e) {
                // A failed injection is logged and the behaviour still places its widgets, so one
                // bad binding does not stop the others.
                engine::Debug::LogException(e);
            }
        }
        behaviour->SetWidgets();
        behaviours->push_back(std::move(behaviour));
    }
}

// Gives the surviving behaviours the objects of the newly loaded scene. SetWidgets is not
// repeated, so the widgets stay as they are while Construct can run several times on one
// behaviour.
void DevMenu::ForceInjectIntoBehaviours(const engine::Scene& scene) {
    const DevMenuSettings* settings = DevMenuSettings::Instance();
    if (!settings || !settings->UseContainerInjection() || !behaviours) return;
    engine::SceneContext* context = engine::SceneContext::Find(scene);
    if (!context || !context->Container()) {
        engine::Debug::LogError(kNoSceneContext);
        return;
    }
    for (const auto& behaviour : *behaviours) {
        try {
            DevMenuBehaviourInjectors::Instance().Inject(*context->Container(), *behaviour);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string(e.what()));
        }
    }
}

void DevMenu::OnSceneLoadedHandler(engine::Scene scene, engine::LoadSceneMode) {
    // Creation comes first, so behaviours that had to wait for a scene context exist before the
    // injection below.
    InitializeBehaviours();
    ForceInjectIntoBehaviours(scene);
}

// ---- opening gesture ----------------------------------------------------------

void DevMenu::Update() {
    if (launched_) HandleUserInput();
}

// Runs every frame and only ever opens the panel; closing is left to the close button or other
// callers of SwitchMenuState. With the default of 4 touches, three fingers do nothing and five
// open it.
void DevMenu::HandleUserInput() {
    const DevMenuSettings* settings = DevMenuSettings::Instance();
    if (!settings) return;
    // The classic per-frame API and the device state read the same devices
    // here, so the two key forms and the two touch forms agree.
    const bool open =
        (settings->UseLegacyInputKeys() && AllHeld(settings->PressedLegacyInputKeys())) ||
        (settings->UseTouches() && engine::Input::touchCount() >= settings->MinTouchesCount()) ||
        (settings->UseNewInputSystemKeys() && AllHeld(settings->PressedNewInputSystemKeys()));
    if (open) SwitchMenuState(true);
}

}  // namespace Orvello::DevPanel
