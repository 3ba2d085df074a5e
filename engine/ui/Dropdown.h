#pragma once
// Dropdown: a choice among options (text and optional image). `value` is the
// chosen index, shown in captionText / captionImage; onValueChanged reports
// changes. Clicking toggles the expanded state. With a list `template` (an
// inactive child holding a DropdownItem with a Toggle), showing copies the
// template as the dropdown's last child ("Dropdown List") with one item per
// option (its text and image filled, the chosen one on), and puts a full-screen click blocker under the
// root canvas that hides the list; picking an item sets the value and hides
// the list, which is destroyed at the end of the frame. The list draws and
// takes pointers on its own canvas (sorting override), above the blocker.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Canvas;
class DropdownItem;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;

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

    /// The list template (inactive child); without one no list is shown.
    RectTransform* templateRect() const { return template_.get(); }
    void SetTemplate(RectTransform* rect);

    bool IsExpanded() const { return expanded_; }
    /// Opens the list (when active, interactable and not already open).
    void Show();
    /// Closes the list: it and the blocker are destroyed at the end of the frame.
    void Hide();
    /// The open list, or null.
    GameObject* dropdownList() const { return list_.get(); }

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
        v("template", template_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Sorting order the list template's canvas gets when it has none.
    static constexpr int kListSortingOrder = 30000;

    /// The list: a copy of the template (active), parented like it.
    virtual GameObject* CreateDropdownList(GameObject& listTemplate);
    virtual void DestroyDropdownList(GameObject& list);
    /// One item: a copy of the item template under the same parent.
    virtual DropdownItem* CreateItem(DropdownItem& itemTemplate);
    /// The full-screen object under `rootCanvas` that closes the list when
    /// tapped; its canvas sorts just below the list's.
    virtual GameObject* CreateBlocker(Canvas& rootCanvas);
    virtual void DestroyBlocker(GameObject& blocker);

private:
    void Set(int value, bool notify);
    /// Checks the template once: a DropdownItem with a toggle, and a canvas
    /// of its own (added when missing). False, logged, when unusable.
    bool SetupTemplate();
    void BuildList();
    void OnSelectItem(Toggle* toggle);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<RectTransform> template_;
    bool expanded_ = false;
    bool validTemplate_ = false;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<DropdownItem>> items_;
};

}  // namespace engine
