#pragma once
// Dropdown: a choice among options (text and optional image). `value` is the
// chosen index, shown in captionText / captionImage; onValueChanged reports
// changes. Clicking toggles the expanded state; headless there is no option
// list to click, so choices are made through SetValue.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Image;
class Text;

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;

        OptionData() = default;
        OptionData(std::string text, std::shared_ptr<Sprite> image = nullptr)
            : text(std::move(text)), image(std::move(image)) {}

        template <class V>
        void Fields(V& v) {
            v("text", text);
        }
    };
    using DropdownEvent = UIEvent<int>;
    DropdownEvent onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<std::shared_ptr<Sprite>>& images);
    /// Removes every option; the value becomes 0 without notification.
    void ClearOptions();

    int value() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* text);
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* image);
    /// Shows the chosen option in the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("options", options_);
        v("value", value_);
        v("captionText", captionText_);
        v("captionImage", captionImage_);
    }

protected:
    void OnEnable() override;

private:
    void Set(int value, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    bool expanded_ = false;
};

}  // namespace engine
