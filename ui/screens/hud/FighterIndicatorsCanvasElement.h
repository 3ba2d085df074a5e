#pragma once
// The battle HUD's avatar-row part: the row, the point dying enemies' avatars
// fly to and the spacing, handed to its controller when the window
// initialises it; disabling it stops running flights where they are.

#include <tuple>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/FighterIndicatorsCanvasElementController.h"

namespace Brawnex::UI {

class FighterIndicatorsCanvasElement final : public CanvasWindowElement {
public:
    void ConstructFighterIndicatorsController(FighterIndicatorsCanvasElementController& value) {
        controller = &value;
    }
    static constexpr auto InjectMethods =
        std::tuple{&FighterIndicatorsCanvasElement::ConstructFighterIndicatorsController};

    void Initialize() override {
        if (!controller) return;
        controller->InitializeIndicatorsPlaces(iconsSubstrate.get(), iconFlyCenter.get());
        controller->SetSpacingBetweenIndicators(spacingBetweenIndicators);
    }
    void DeInitialize() override {
        if (controller) controller->DeInitialize();
    }

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("iconsSubstrate", iconsSubstrate);
        v("iconFlyCenter", iconFlyCenter);
        v("spacingBetweenIndicators", spacingBetweenIndicators);
    }

    engine::Ref<engine::RectTransform> iconsSubstrate;
    engine::Ref<engine::RectTransform> iconFlyCenter;
    /// Gap between two avatars (canvas units).
    float spacingBetweenIndicators = 12.0f;

protected:
    void OnDisable() override {
        if (controller) controller->KillFlySequences(false);
    }

private:
    FighterIndicatorsCanvasElementController* controller = nullptr;
};

}  // namespace Brawnex::UI
