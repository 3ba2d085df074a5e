#pragma once
// One named page of the developer panel: its tab icon, its widgets in the
// order they were added and the scroll view that holds them. Sections come
// from the panel's SectionsCollection; the panel owns them (shared, since the
// tab control and the name map both list them) for the rest of the run.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Orvello::DevPanel {

class Widget;

class Section : public std::enable_shared_from_this<Section> {
public:
    Section() = default;

    const std::string& Name() const { return name; }
    /// The tab button's sprite ("Sheet/Name" of the UI sprite sheets).
    const std::string& Icon() const { return icon; }

    /// A copy of `widgetTemplate` in this section: its component of class T
    /// is initialised, placed under the page's content, labelled and
    /// appended to Widgets. Null (logged) when the copy has no T.
    template <class T>
    T* AddWidget(const Widget& widgetTemplate, std::string_view label = {}) {
        return static_cast<T*>(AddWidgetCopy(widgetTemplate, typeid(T), label));
    }

    /// Gives the section its page; a second container is refused (logged).
    void SetSectionContainer(engine::ScrollRect* container);

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("icon", icon);
    }

    std::string name;
    std::string icon;
    std::vector<engine::Ref<Widget>> Widgets;
    engine::Ref<engine::ScrollRect> Container;

private:
    Widget* AddWidgetCopy(const Widget& widgetTemplate, std::type_index type,
                          std::string_view label);
};

}  // namespace Orvello::DevPanel
