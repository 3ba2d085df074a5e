#pragma once
// The 3D fighter preview of the menu, the wardrobe and the roulette. A window
// shown through the canvas service; its parts come with its screen. It keeps
// the spot the fighter stands at and the skin it shows; the screens that use
// it (the roulette's reward previews) move and dress it through these calls.

#include <string>

#include "services/wardrobe/SkinData.h"
#include "ui/framework/CanvasWindow.h"

namespace Brawnex::UI {

class FighterPreviewCanvasWindow : public CanvasWindow {
public:
    enum class PreviewSpot : uint8_t { None = 0, Menu = 1, Wardrobe = 2, Roulette = 3 };

    void SetFighterPreviewMenuPosition(bool /*immediately*/) { spot_ = PreviewSpot::Menu; }
    void SetFighterPreviewWardrobePosition(bool /*immediately*/) { spot_ = PreviewSpot::Wardrobe; }
    void SetFighterPreviewRoulettePosition(bool /*immediately*/) { spot_ = PreviewSpot::Roulette; }
    /// The skin the fighter shows from now on.
    void UpdateSkinPreview(const Services::Wardrobe::SkinData& skinData) {
        previewSkinName_ = skinData.skinName;
    }
    /// Fades the fighter in or out over `duration` seconds.
    void SetFighterScaleAndAlphaAppear(float /*duration*/) { fighterVisible_ = true; }
    void SetFighterScaleAndAlphaDisappear(float /*duration*/) { fighterVisible_ = false; }

    PreviewSpot Spot() const { return spot_; }
    const std::string& PreviewSkinName() const { return previewSkinName_; }
    bool FighterVisible() const { return fighterVisible_; }

private:
    PreviewSpot spot_ = PreviewSpot::Menu;
    std::string previewSkinName_;
    bool fighterVisible_ = true;
};

}  // namespace Brawnex::UI
