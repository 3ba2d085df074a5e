/*
 * Shows one enemy's portraits and status: the skin fills both images, and a status is looked up as
 * an animation state name and played.
 */
#include "ui/screens/hud/EnemiesAliveIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "library/extensions/Extensions.h"
#include "services/wardrobe/SkinData.h"

namespace Brawnex::UI {

void EnemiesAliveIndicator::SetSkinData(const Services::Wardrobe::SkinData& skinData) {
    if (aliveAvatarImage) aliveAvatarImage->SetSprite(skinData.SkinAvatar());
    if (deadAvatarImage) deadAvatarImage->SetSprite(skinData.SkinDeadAvatar());
}

void EnemiesAliveIndicator::SetStatus(Status status) {
    std::string state;
    if (!statusObjects.TryGetValue(status, state)) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Status <b>{0}</b> for {1} is not found.", std::string(engine::EnumName(status)),
            std::string("EnemiesAliveIndicator")));
        return;
    }
    // The status is not stored here, so one set while the object is inactive is not played when
    // the object is activated later.
    if (animator && gameObject()->activeInHierarchy()) animator->Play(state);
}

}  // namespace Brawnex::UI
