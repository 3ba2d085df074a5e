#pragma once
// A fighter's head panel as the HUD's panel controller hands it out: free
// until a fighter is attached, detached at battle end. Main thread only.

#include "engine/core/Fwd.h"
#include "fighters/contracts/Fwd.h"

namespace Brawnex::UI {

class ICharacterInfoPanelControl {
public:
    virtual ~ICharacterInfoPanelControl() = default;
    /// No fighter attached.
    virtual bool IsFreePanel() const = 0;
    virtual void SetupTarget(Characters::ICharacterEntity& target) = 0;
    virtual void RemoveTarget() = 0;
    virtual engine::GameObject* PanelObject() const = 0;
};

}  // namespace Brawnex::UI
