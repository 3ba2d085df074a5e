#pragma once
// A screen's sorting-tab button: pressing a tab that is not active makes it
// the active one (taller, icon shown, line coloured, enabled sprite). The
// wardrobe and weapon-stock screens derive their tabs from it.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Brawnex::UI {

class SortingButton : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    /// The tab's click: activates a tab that is not active.
    virtual void OnSortingButton();
    /// Shows the tab as active or inactive and keeps the flag.
    void SetActiveSortingStatus(bool active);
    bool IsTypeSorting() const { return isTypeSorting; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("iconImage", iconImage);
        v("button", button);
        v("rectTransform", rectTransform);
        v("lineImage", lineImage);
        v("buttonImage", buttonImage);
        v("disableButton", disableButton);
        v("enableButton", enableButton);
        v("attentionPopup", attentionPopup);
        v("buttonColor", buttonColor);
        v("defaultHeight", defaultHeight);
        v("activeHeight", activeHeight);
        v("isTypeSorting", isTypeSorting);
    }

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> lineImage;
    engine::Ref<engine::Image> buttonImage;
    /// Sprite names from the UI sprite sheets.
    std::string disableButton;
    std::string enableButton;
    engine::Ref<engine::GameObject> attentionPopup;
    engine::Color buttonColor = engine::Color::white();
    float defaultHeight = 100.0f;
    float activeHeight = 120.0f;

protected:
    bool isTypeSorting = false;

private:
    engine::EventHandle clickHandle_{};
};

}  // namespace Brawnex::UI
