/*
 * Turns keyboard and pointer events into edits of one UTF-8 string. Gaining focus snapshots the
 * text; each update while focused then handles Escape, Enter, Backspace and typed characters in
 * that order, and losing focus raises onEndEdit. Typed, deleted and restored text all goes through
 * Set, which applies the limit, refreshes the label and notifies.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Reads the sequence length from the high bits of the lead byte: 0xE2 >> 4 is 0xE, so 3 bytes. A
// stray or invalid byte counts as 1, so loops stepping by this result always move forward.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += Utf8Length(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

// The first `limit` code points of `s`.
std::string Truncate(const std::string& s, size_t limit) {
    size_t i = 0, n = 0;
    while (i < s.size() && n < limit) {
        i += Utf8Length(static_cast<unsigned char>(s[i]));
        ++n;
    }
    // An incomplete last sequence can push i past the size, hence the min. With "aéb" and limit 2,
    // i goes to 1, then 3, keeping both bytes of the é.
    return s.substr(0, std::min(i, s.size()));
}

}  // namespace

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Passing the current text back trims it to the new limit; listeners hear of it only if it got
    // shorter.
    Set(text_, true);
}

void InputField::Set(std::string value, bool notify) {
    if (characterLimit_ > 0 && CodePoints(value) > static_cast<size_t>(characterLimit_))
        value = Truncate(value, static_cast<size_t>(characterLimit_));
    // Compared after trimming: with limit 3 and text "abc", setting "abcd" changes nothing and
    // raises no event.
    if (value == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(value);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.get()) {
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin)
            t->SetText(std::string(CodePoints(text_), '*'));
        else
            t->SetText(text_);
    }
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    // The focused_ check keeps a second click from replacing originalText_ with half-edited text,
    // which Escape would then restore.
    if (focused_ || !IsActive() || !IsInteractable()) return;
    focused_ = true;
    wasCanceled_ = false;
    originalText_ = text_;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callbacks, so a listener that calls this again returns at once.
    focused_ = false;
    if (wasCanceled_) Set(originalText_, true);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    onSelect.Invoke(text_);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
    onDeselect.Invoke(text_);
}

void InputField::OnSubmit(BaseEventData&) {
    if (IsActive() && IsInteractable() && !focused_) ActivateInputField();
}

// Judges one character against the text so far: in number fields a minus fits only an empty text,
// and "1.5" refuses a further '.' or ','.
bool InputField::Accepts(const std::string& current, char32_t c) const {
    if (c == '\n') return lineType_ == LineType::MultiLineNewline;
    switch (contentType_) {
        case ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
                   ((c == '.' || c == ',') && current.find_first_of(".,") == std::string::npos);
        case ContentType::Pin:
            return c >= '0' && c <= '9';
        case ContentType::Alphanumeric:
            return c < 0x80 && std::isalnum(static_cast<int>(c));
        default:
            return c >= 0x20 || c == '\t';
    }
}

void InputField::Append(const std::string& typed) {
    std::string next = text_;
    for (size_t i = 0; i < typed.size();) {
        const size_t len =
            std::min(Utf8Length(static_cast<unsigned char>(typed[i])), typed.size() - i);
        // Multi-byte characters are not decoded; 0x80 stands for them all, which the number, Pin
        // and Alphanumeric types refuse and the others accept.
        const char32_t c = len == 1 ? static_cast<unsigned char>(typed[i]) : 0x80;
        if (characterLimit_ > 0 && CodePoints(next) >= static_cast<size_t>(characterLimit_)) break;
        if (Accepts(next, c)) next += typed.substr(i, len);
        i += len;
    }
    Set(std::move(next), true);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte: for C3 A9, cut goes from 1
    // to 0 and both bytes are removed.
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    Set(text_.substr(0, cut), true);
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    InputSystem* input = InputSystem::Instance();
    if (!input) return;
    const InputDeviceState& d = input->devices();
    if (d.keyDownThisFrame(Key::Escape)) {
        wasCanceled_ = true;
        DeactivateInputField();
        eventData.Use();
        return;
    }
    const bool enter = d.keyDownThisFrame(Key::Enter) || d.keyDownThisFrame(Key::NumpadEnter);
    if (enter && lineType_ != LineType::MultiLineNewline) {
        onSubmit.Invoke(text_);
        DeactivateInputField();
        eventData.Use();
        return;
    }
    if (readOnly_) return;
    if (d.keyDownThisFrame(Key::Backspace)) Backspace();
    // Enter gets here only for MultiLineNewline, and its newline follows the characters typed in
    // the same frame.
    if (!d.typedText().empty())
        Append(enter ? d.typedText() + "\n" : d.typedText());
    else if (enter)
        Append("\n");
    eventData.Use();
}

}  // namespace engine
