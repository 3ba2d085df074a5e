#pragma once
// A panel widget that shows one number (or any value's text) in a read-only
// field, written at once or read again from its data source on request.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "devtools/panel/Widget.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "library/extensions/Extensions.h"
#include "library/extensions/TextConvert.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

class NumericMetricWidget : public Widget {
public:
    static NumericMetricWidget* Create(DevMenu& devMenu, std::string_view label = {},
                                       GroupWidget* group = nullptr);
    template <class T>
    static NumericMetricWidget* Create(DevMenu& devMenu, std::string_view label,
                                       std::function<T()> dataSource, GroupWidget* group = nullptr) {
        NumericMetricWidget* widget = Create(devMenu, label, group);
        if (widget && dataSource) widget->SetDataSource(std::move(dataSource));
        return widget;
    }

    /// A float as "0.##"; anything else in its ordinary text form.
    template <class T>
    static std::string PrepareValue(const T& value) {
        if constexpr (std::is_same_v<T, float>)
            return Module::General::Format("{0:0.##}", value);
        else
            return Module::General::ToText(value);
    }

    template <class T>
    void SetDataSource(std::function<T()> source) {
        dataSource = [source = std::move(source)] { return PrepareValue(source()); };
    }
    template <class T>
    void SetValue(const T& value) {
        Write(PrepareValue(value));
    }
    /// Writes what the source gives; without a source logs a warning.
    void RedrawUsingDataSource();
    std::string Text() const;

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("inputField", inputField);
    }

    engine::Ref<engine::InputField> inputField;
    std::function<std::string()> dataSource;

private:
    void Write(std::string text);
};

}  // namespace Orvello::DevPanel
