#pragma once
// The player's name field: shows the stored nickname while enabled and
// stores the edited one when editing ends, kept to the ASCII letters and
// digits. An edit left empty, or with nothing allowed in it, shows the
// stored name again. The name is only stored and shown.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/ui/InputField.h"
#include "services/audio/SoundType.h"
#include "services/nicknames/INicknameDatabaseService.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class SetPlayerNamePanel : public engine::MonoBehaviour {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    ~SetPlayerNamePanel() override;

    /// Keeps the services, wires the field's select and end-edit events and
    /// shows the stored name.
    void Construct(engine::Optional<Nicknames::INicknameDatabaseService> nicknameDatabase,
                   engine::Optional<UiSoundManager> uiSoundManager);

    void OnEnable() override;
    void OnSelectEditName();
    void OnEndEditName();
    /// Removes what is not allowed, then stores the field's text.
    void SaveName();
    /// The field shows the stored name.
    void LoadName();

    static bool IsLatinCharacter(char c);
    static bool IsDigitCharacter(char c);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("nicknameField", nicknameField);
    }

    engine::Ref<engine::InputField> nicknameField;

private:
    Nicknames::INicknameDatabaseService* nicknameDatabase = nullptr;
    UiSoundManager* uiSoundManager = nullptr;
    engine::EventHandle select_{};
    engine::EventHandle endEdit_{};
};

}  // namespace Brawnex::UI
