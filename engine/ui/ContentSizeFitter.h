#pragma once
// ContentSizeFitter: sizes its own rectangle to its content's minimum or
// preferred size per axis (a text that grows with its string, a list that
// grows with its items).

#include "engine/reflect/EnumNames.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("horizontalFit", horizontalFit);
        v("verticalFit", verticalFit);
    }

private:
    void Fit(int axis);
};

}  // namespace engine
