/*
 * Turns a click into the tab's active look and keeps the flag in step with it. Unassigned image,
 * button and transform refs are skipped.
 */
#include "ui/screens/SortingButton.h"

namespace Brawnex::UI {

void SortingButton::Awake() {
    if (button) clickHandle_ = button->onClick.AddListener([this] { OnSortingButton(); });
}

void SortingButton::OnDestroy() {
    if (button) button->onClick.RemoveListener(clickHandle_);
}

void SortingButton::OnSortingButton() {
    // A press only activates. Other tabs are not touched here, so their owner must clear them
    // through SetActiveSortingStatus(false).
    if (!isTypeSorting) SetActiveSortingStatus(true);
}

void SortingButton::SetActiveSortingStatus(bool active) {
    isTypeSorting = active;
    if (rectTransform)
        rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                 active ? activeHeight : defaultHeight);
    if (iconImage) iconImage->gameObject()->SetActive(active);
    if (active && lineImage) lineImage->SetColor(buttonColor);
    if (buttonImage) buttonImage->SetSprite(active ? enableButton : disableButton);
}

}  // namespace Brawnex::UI
