#pragma once
// Writes one of a slider widget's number texts, when the template has it.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

inline void SetSliderText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.get()) t->SetText(std::move(value));
}

}  // namespace Orvello::DevPanel
