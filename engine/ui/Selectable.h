#pragma once
// Selectable: the base of the interactive controls (Button, Toggle, Slider,
// Scrollbar, InputField, Dropdown). It tracks the pointer (inside, pressed)
// and the selection, and tints its target graphic for the state (normal,
// highlighted, pressed, selected, disabled). A control reacts only when
// interactable and every canvas group above it is interactable.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Image;

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
        Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
        Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
        Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;

        template <class V>
        void Fields(V& v) {
            v("normalColor", normalColor);
            v("highlightedColor", highlightedColor);
            v("pressedColor", pressedColor);
            v("selectedColor", selectedColor);
            v("disabledColor", disabledColor);
            v("colorMultiplier", colorMultiplier);
            v("fadeDuration", fadeDuration);
        }
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    /// interactable and allowed by every canvas group above.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    /// The target graphic as an Image, or null.
    Image* image() const;
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    SelectionState currentSelectionState() const;
    /// Makes this the event system's selected object.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("interactable", interactable_);
        v("transition", transition_);
        v("colors", colors_);
        v("targetGraphic", targetGraphic_);
    }

protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Re-tints for the current state.
    void UpdateSelectionState();

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
