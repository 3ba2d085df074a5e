#pragma once
// One enemy's avatar in the HUD's row: the skin's alive and dead portraits,
// and its status played as the animation state statusObjects names for it.
// Made per battle by the HUD's avatar-row controller. Main thread only.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "library/containers/SerializableDictionary.h"
#include "ui/screens/contracts/hud/IEnemiesAliveIndicator.h"

namespace Brawnex::UI {

class EnemiesAliveIndicator : public engine::MonoBehaviour, public IEnemiesAliveIndicator {
public:
    void SetSkinData(const Services::Wardrobe::SkinData& skinData) override;
    /// Logs and does nothing when statusObjects has no state for `status`.
    void SetStatus(Status status) override;
    engine::RectTransform* SelfRectTransform() const override { return selfRectTransform.get(); }
    bool IsIndicatorEnabled() const override { return enabled(); }
    engine::GameObject* IndicatorObject() const override { return gameObject(); }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("animator", animator);
        v("selfRectTransform", selfRectTransform);
        v("statusObjects", statusObjects);
        v("aliveAvatarImage", aliveAvatarImage);
        v("deadAvatarImage", deadAvatarImage);
    }

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> selfRectTransform;
    /// Status -> the animation state that shows it.
    Module::General::SerializableDictionary<Status, std::string> statusObjects;
    engine::Ref<engine::Image> aliveAvatarImage;
    engine::Ref<engine::Image> deadAvatarImage;
};

}  // namespace Brawnex::UI
