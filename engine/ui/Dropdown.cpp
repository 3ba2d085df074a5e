#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<Sprite>>& images) {
    for (const auto& i : images) options_.emplace_back(std::string{}, i);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    const int last = static_cast<int>(options_.size()) - 1;
    const int v = std::clamp(value, 0, std::max(last, 0));
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    captionImage_ = image;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* option =
        value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* t = captionText_.get()) t->SetText(option ? option->text : std::string{});
    if (Image* i = captionImage_.get()) {
        i->SetSprite(option ? option->image : nullptr);
        i->SetEnabled(option && option->image);
    }
}

void Dropdown::Show() {
    if (IsActive() && IsInteractable()) expanded_ = true;
}

void Dropdown::Hide() {
    expanded_ = false;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (expanded_)
        Hide();
    else
        Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

}  // namespace engine
