/*
 * Ties a nickname input field to the stored nickname. Text flows from the database to the field
 * when the panel is constructed or enabled, and back from the field through a letter-and-digit
 * filter when editing ends. Either service may be absent, so each use is guarded.
 */
#include "ui/screens/main_menu/SetPlayerNamePanel.h"

#include <string>

namespace Brawnex::UI {

// The listeners capture this, so they must not outlive the panel; the field may already be gone.
SetPlayerNamePanel::~SetPlayerNamePanel() {
    if (engine::InputField* field = nicknameField.get()) {
        field->onSelect.RemoveListener(select_);
        field->onEndEdit.RemoveListener(endEdit_);
    }
}

void SetPlayerNamePanel::Construct(engine::Optional<Nicknames::INicknameDatabaseService> database,
                                   engine::Optional<UiSoundManager> sounds) {
    nicknameDatabase = database.Get().get();
    uiSoundManager = sounds.Get().get();
    if (engine::InputField* field = nicknameField.get()) {
        select_ = field->onSelect.AddListener([this](const std::string&) { OnSelectEditName(); });
        endEdit_ = field->onEndEdit.AddListener([this](const std::string&) { OnEndEditName(); });
    }
    // An OnEnable that ran before the services arrived had no database to read, so the name is
    // loaded here too.
    LoadName();
}

void SetPlayerNamePanel::OnEnable() { LoadName(); }

void SetPlayerNamePanel::OnSelectEditName() {
    if (uiSoundManager) uiSoundManager->PlaySound(Audio::SoundType::BaseButtonSound, false);
}

void SetPlayerNamePanel::OnEndEditName() {
    engine::InputField* field = nicknameField.get();
    if (!field) return;
    if (field->text().empty())
        LoadName();
    else
        SaveName();
}

bool SetPlayerNamePanel::IsLatinCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool SetPlayerNamePanel::IsDigitCharacter(char c) { return c >= '0' && c <= '9'; }

void SetPlayerNamePanel::SaveName() {
    engine::InputField* field = nicknameField.get();
    if (!field || !nicknameDatabase) return;
    // Byte by byte: every byte of a multi-byte character is outside ASCII,
    // so a Cyrillic letter goes whole.
    std::string name = field->text();
    // The index moves on only past a kept byte, because erasing shifts the next one into its
    // place: "Jo-n 7" becomes "Jon7".
    for (size_t i = 0; i < name.size();) {
        if (IsLatinCharacter(name[i]) || IsDigitCharacter(name[i]))
            ++i;
        else
            name.erase(i, 1);
    }
    // With nothing left, as after "--", the stored name returns to the field and is itself stored
    // again.
    if (name.empty()) {
        LoadName();
        name = field->text();
    } else {
        field->SetTextWithoutNotify(name);
    }
    nicknameDatabase->SetPlayerNickname(name);
}

void SetPlayerNamePanel::LoadName() {
    engine::InputField* field = nicknameField.get();
    if (field && nicknameDatabase) field->SetTextWithoutNotify(nicknameDatabase->GetPlayerNickname());
}

}  // namespace Brawnex::UI
