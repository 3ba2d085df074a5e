#pragma once
// The main menu's tap-to-start text with its idle animation. Its flag is what
// the button-bar controller checks before it starts a battle, so switching the
// panel off (menu locked, tutorial victory) also blocks the start. The text
// is the translation of its term, refreshed on every language change.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Brawnex::UI {

class TapToStartMessagePanelControl : public engine::MonoBehaviour {
public:
    static constexpr const char* IDLE_ANIMATION_NAME = "Idle";

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Shows or hides the text and the animation with the flag; enabled plays "Idle".
    void SetStatus(bool isEnabled);
    /// The translation of textLocKey; nothing when the text or the term is missing.
    void UpdateText();
    bool IsEnabled() const { return isEnabled_; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("tapToStartText", tapToStartText);
        v("textLocKey", textLocKey);
        v("tapAnimator", tapAnimator);
    }

    engine::Ref<engine::Text> tapToStartText;
    std::string textLocKey;
    engine::Ref<engine::Animator> tapAnimator;

private:
    bool isEnabled_ = true;
    engine::EventHandle languageChange_{};
};

}  // namespace Brawnex::UI
