#pragma once
// The four phase events of a window (CanvasWindow), for code below the UI
// layer that reacts to a window showing or hiding (the fighters' effects,
// the tutorials). The events are one-shot: a raise removes every listener
// first, so a listener that wants the next raise too subscribes again from
// its handler.

#include "engine/core/Event.h"

namespace Brawnex::UI {

class ICanvasWindowEvents {
public:
    virtual ~ICanvasWindowEvents() = default;

    virtual engine::Event<>& OnShowBegin() = 0;
    virtual engine::Event<>& OnShowEnd() = 0;
    virtual engine::Event<>& OnHideBegin() = 0;
    virtual engine::Event<>& OnHideEnd() = 0;
};

}  // namespace Brawnex::UI
