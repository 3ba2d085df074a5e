#pragma once
// A settings asset holding a list of panel parts: the sections to register
// (SectionsCollection) or the widget templates (WidgetsCollection).

#include <vector>

#include "engine/assets/SettingsAsset.h"

namespace Orvello::DevPanel {

template <class T>
class DevMenuCollection : public engine::SettingsAsset {
public:
    const std::vector<T>& Items() const { return items; }

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("items", items);
    }

    std::vector<T> items;
};

}  // namespace Orvello::DevPanel
