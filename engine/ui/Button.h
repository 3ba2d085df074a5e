#pragma once
// Button: calls onClick when clicked (pressed and released on it with the
// left button or a finger) or submitted, while interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    using ButtonClickedEvent = UIEvent<>;
    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
    }

private:
    void Press();
};

}  // namespace engine
