#pragma once
// A fighter's giant-power panel as the HUD's giant-power controller makes it,
// one per fighter and battle. Main thread only.

#include "engine/core/Fwd.h"
#include "fighters/contracts/Fwd.h"

namespace Brawnex::UI {

class IHulkInfoPanelControl {
public:
    virtual ~IHulkInfoPanelControl() = default;
    virtual void SetupTarget(Characters::ICharacterEntity& target) = 0;
    virtual engine::GameObject* PanelObject() const = 0;
};

}  // namespace Brawnex::UI
