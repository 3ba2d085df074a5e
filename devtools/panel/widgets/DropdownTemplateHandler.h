#pragma once
// Sits on a dropdown's list template: the first time its object is enabled
// (the dropdown enables the template to copy it when it opens) it puts the
// object's canvas just above the panel (settings' sorting order + 1), then
// removes itself.

#include "engine/core/MonoBehaviour.h"

namespace Orvello::DevPanel {

class DropdownTemplateHandler : public engine::MonoBehaviour {
protected:
    void OnEnable() override;
};

}  // namespace Orvello::DevPanel
