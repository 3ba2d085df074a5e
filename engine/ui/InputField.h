#pragma once
// InputField: an editable text. Selecting it (a click, or SetSelected)
// focuses it; while focused it takes the characters typed each frame
// (InputSystem::QueueText), Backspace deletes the last character, Enter ends a
// single-line edit and Escape cancels it (restoring the text from before).
// Text shows in textComponent (masked for passwords); the placeholder shows
// while the text is empty. characterLimit (code points, 0 = none) applies to
// every way the text is set. Editing appends at the end headless.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0,
        IntegerNumber = 1,
        DecimalNumber = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5,
        Password = 6,
        Pin = 7,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    using StringEvent = UIEvent<const std::string&>;

    StringEvent onValueChanged;
    StringEvent onEndEdit;
    StringEvent onSubmit;
    StringEvent onSelect;
    StringEvent onDeselect;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* placeholder);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type) { contentType_ = type; }
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    bool isFocused() const { return focused_; }
    bool wasCanceled() const { return wasCanceled_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("text", text_);
        v("textComponent", textComponent_);
        v("placeholder", placeholder_);
        v("characterLimit", characterLimit_);
        v("contentType", contentType_);
        v("lineType", lineType_);
        v("readOnly", readOnly_);
    }

protected:
    void OnEnable() override;

private:
    void Set(std::string value, bool notify);
    void UpdateLabel();
    bool Accepts(const std::string& current, char32_t c) const;
    void Append(const std::string& typed);
    void Backspace();

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    bool focused_ = false;
    bool wasCanceled_ = false;
    std::string originalText_;
};

}  // namespace engine
