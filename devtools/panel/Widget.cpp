/*
 * Gives widgets their identity and label handling. Initialize records the section and index that
 * ID later combines with the registered class name, so an ID is meaningful only after it has run.
 * The label is optional throughout.
 */
#include "devtools/panel/Widget.h"

#include "devtools/panel/DevMenuSettings.h"
#include "devtools/panel/Section.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Outline.h"
#include "library/extensions/Extensions.h"

namespace Orvello::DevPanel {

void Widget::Initialize(Section& section) {
    // Held weakly, so a widget does not keep its section alive. This needs a section owned by a
    // shared_ptr; for any other, RootSection returns null and the ID starts with an empty name.
    rootSection_ = section.weak_from_this();
    // The widget is not in the list yet, so the length is its future position: with three widgets
    // present it gets 3.
    indexInSection = static_cast<int>(section.Widgets.size());
    engine::Text* text = label.get();
    const DevMenuSettings* settings = DevMenuSettings::Instance();
    if (!text || !settings) return;
    text->SetColor(settings->TextColor());
    if (auto* outline = text->gameObject()->GetComponent<engine::Outline>())
        outline->SetEffectColor(settings->OutlineColor());
}

std::string Widget::ID() const {
    // typeid on the object yields its most derived class, so this base method names the concrete
    // widget.
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(typeid(*this));
    const Section* section = RootSection();
    return Module::General::SafeStringFormat("{0}_{1}_{2}", section ? section->Name() : "",
                                             info ? info->fullName : std::string(),
                                             indexInSection);
}

std::string Widget::Label() const {
    const engine::Text* text = label.get();
    return text ? text->text() : std::string();
}

void Widget::SetLabel(std::string_view value) {
    engine::Text* text = label.get();
    if (!text) return;
    text->SetText(std::string(value));
    text->gameObject()->SetActive(!value.empty());
}

engine::Color Widget::LabelColor() const {
    const engine::Text* text = label.get();
    return text ? text->color() : engine::Color::clear();
}

void Widget::SetLabelColor(const engine::Color& color) {
    if (engine::Text* text = label.get()) text->SetColor(color);
}

}  // namespace Orvello::DevPanel
