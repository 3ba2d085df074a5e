#pragma once
// Masks clip the drawing of everything below them to their rectangle (scroll
// views, cropped portraits). Mask uses the rectangle of its object's graphic
// and may hide that graphic (showMaskGraphic off); RectMask2D clips without a
// graphic. The front end draws both as a scissor rectangle (the screen-aligned
// box around the rectangle), and pointers outside it hit nothing below it.

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Mask final : public UIBehaviour {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    /// Enabled and with a graphic on the same object.
    bool MaskEnabled() const;

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("showMaskGraphic", showMaskGraphic_);
    }

private:
    bool showMaskGraphic_ = true;
};

class RectMask2D final : public UIBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
    }
};

}  // namespace engine
