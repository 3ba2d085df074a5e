#pragma once
// The logic behind a screen's loading hint: one of the hint's localization
// terms, picked at random, translated into the current language.

#include <string>
#include <vector>

#include "ui/framework/CanvasWindowElementController.h"

namespace Brawnex::UI {

class HintCanvasElementController : public CanvasWindowElementController {
public:
    /// The translation of a term drawn uniformly from `hintLocKeys` (the
    /// engine's shared random generator); empty for no terms.
    std::string GetRandomizeHint(const std::vector<std::string>& hintLocKeys) const;
};

}  // namespace Brawnex::UI
