/*
 * Folds a set of widgets under one button and has the page measured again after each change.
 * SetCollapsed and outside callers go through Redraw, which defers the layout work to the end of
 * the frame by a coroutine.
 */
#include "devtools/panel/GroupWidget.h"

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/Section.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Orvello::DevPanel {

GroupWidget* GroupWidget::Create(DevMenu& devMenu, std::string_view label, bool isCollapsed,
                                 GroupWidget* group, const std::vector<Widget*>& nestedWidgets) {
    GroupWidget* widget = devMenu.AddWidget<GroupWidget>(label);
    if (!widget) return nullptr;
    // Initialize has left the group collapsed, so the requested state is applied afterwards.
    widget->SetCollapsed(isCollapsed);
    if (group) group->AddNestedWidget(widget);
    widget->AddNestedWidget(nestedWidgets);
    return widget;
}

void GroupWidget::Initialize(Section& section) {
    Widget::Initialize(section);
    sizeFitter = nullptr;
    // The fitter sits on the page's content, not on this widget; without one, redrawing has no
    // effect.
    if (engine::ScrollRect* page = section.Container.get())
        if (engine::RectTransform* content = page->content())
            sizeFitter = content->gameObject()->GetComponent<engine::ContentSizeFitter>();
    nestedWidgets.clear();
    if (engine::Button* button = foldButton_.get())
        button->onClick.AddListener([this] { SetCollapsed(!isCollapsed); });
    SetCollapsed(true);
}

void GroupWidget::SetCollapsed(bool value) {
    isCollapsed = value;
    if (engine::GameObject* body = groupObject.get()) body->SetActive(!value);
    if (engine::Text* mark = foldMark_.get()) mark->SetText(value ? "\u25B6" : "\u25BC");
    Redraw();
}

void GroupWidget::AddNestedWidget(const std::vector<Widget*>& widgets) {
    for (Widget* widget : widgets) {
        if (!widget) continue;
        nestedWidgets.emplace_back(widget);
        // Nested widgets leave the page's own list of children and keep their local placement;
        // without a container they go directly under this widget.
        widget->transform()->SetParent(container ? container.get() : transform(), false);
    }
}

void GroupWidget::Redraw() {
    // A coroutine needs an active object, so a hidden group skips the redraw.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    StartCoroutine(RedrawAtEndOfFrame());
}

engine::Coroutine GroupWidget::RedrawAtEndOfFrame() {
    // Waiting lets all folding and reparenting of this frame finish before the page is measured.
    co_await engine::WaitForEndOfFrame();
    // The page measures its content again (the next canvas update would too).
    if (engine::ContentSizeFitter* fitter = sizeFitter.get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(fitter->rectTransform());
}

}  // namespace Orvello::DevPanel
