#pragma once
// A heading that shows only its label.

#include <string_view>

#include "devtools/panel/Widget.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

class HeaderWidget : public Widget {
public:
    static HeaderWidget* Create(DevMenu& devMenu, std::string_view label = {},
                                GroupWidget* group = nullptr);
};

}  // namespace Orvello::DevPanel
