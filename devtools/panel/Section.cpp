/*
 * Builds a section's widgets by cloning templates and attaching them to the section's page. The
 * page should be set through SetSectionContainer before widgets are added, since the parent is
 * read from it at that moment and is null without it.
 */
#include "devtools/panel/Section.h"

#include "devtools/panel/Widget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Orvello::DevPanel {

void Section::SetSectionContainer(engine::ScrollRect* container) {
    if (Container) {
        engine::Debug::LogError("Section " + name + " already contains Container!");
        return;
    }
    Container = container;
}

Widget* Section::AddWidgetCopy(const Widget& widgetTemplate, std::type_index type,
                               std::string_view label) {
    engine::GameObject* copy = engine::Object::Instantiate(widgetTemplate.gameObject());
    if (!copy) return nullptr;
    Widget* widget = nullptr;
    // Compares exact classes, so a component derived from the requested one does not match: asking
    // for InputWidget on a copy that carries only a TextFieldWidget fails. This exact match is
    // what makes the static_cast in AddWidget valid.
    for (Widget* candidate : copy->GetComponents<Widget>())
        if (std::type_index(typeid(*candidate)) == type) widget = candidate;
    if (!widget) {
        const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
        engine::Debug::LogError("Widget template " + widgetTemplate.gameObject()->name() +
                                " has no " + (info ? info->name : std::string(type.name())) +
                                " component");
        engine::Object::Destroy(copy);
        return nullptr;
    }
    // Must run before the append below, because Initialize takes the current length of Widgets as
    // the widget's index.
    widget->Initialize(*this);
    engine::Transform* parent = nullptr;
    // A scroll view without a content object holds the widget directly.
    if (engine::ScrollRect* page = Container.get())
        parent = page->content() ? page->content()->transform() : page->transform();
    copy->transform()->SetParent(parent, false);
    widget->SetLabel(label);
    Widgets.emplace_back(widget);
    return widget;
}

}  // namespace Orvello::DevPanel
