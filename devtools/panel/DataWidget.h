#pragma once
// The base of the widgets that remember their state (the generic widget base
// over a data record TData, a registered record derived from WidgetData): the
// record is read from the preference store under the widget's ID when the
// widget is initialised (none when nothing is stored) and written back, as
// plain JSON without type names, by SaveData. Writing does not flush the
// store.

#include <memory>
#include <string>
#include <type_traits>

#include "devtools/panel/Widget.h"
#include "devtools/panel/WidgetData.h"
#include "engine/json/JsonRecordAdapter.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvello::DevPanel {

template <class TData>
class DataWidget : public Widget {
    static_assert(std::is_base_of_v<WidgetData, TData>, "TData must derive from WidgetData");

public:
    void Initialize(Section& section) override {
        Widget::Initialize(section);
        Deserialize();
    }
    virtual void SaveData() { Serialize(); }

    /// None until read or set.
    std::shared_ptr<TData> data;

protected:
    void Serialize() {
        engine::JsonRecordAdapter adapter(engine::JsonTypeNames::None);
        engine::PlayerPrefs::SetString(ID(), data ? adapter.Serialize(*data) : "null");
    }
    void Deserialize() {
        data = nullptr;
        const std::string text = engine::PlayerPrefs::GetString(ID());
        if (text.empty() || text == "null") return;
        engine::JsonRecordAdapter adapter(engine::JsonTypeNames::None);
        adapter.SetSource("preference \"" + ID() + "\"");
        auto read = std::make_shared<TData>();
        if (adapter.Deserialize(text, *read)) data = std::move(read);
    }
};

}  // namespace Orvello::DevPanel
