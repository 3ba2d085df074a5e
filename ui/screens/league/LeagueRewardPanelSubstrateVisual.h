#pragma once
// The background of a league reward panel: a sprite pair per league, the
// active one while the stage is reached or taken, the inactive one before.

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "library/containers/SerializableDictionary.h"
#include "services/league/LeagueType.h"

namespace Brawnex::UI {

class LeaguePanelSprites {
public:
    template <class V>
    void Fields(V& v) {
        v("activePanel", activePanel);
        v("deactivePanel", deactivePanel);
    }
    std::string activePanel;
    std::string deactivePanel;
};

class LeagueRewardPanelSubstrateVisual : public engine::MonoBehaviour {
public:
    /// The league's sprites; a league without them logs an error.
    void SetPanelLeagueType(League::LeagueType::Type type);
    void SetPanelVisualActiveStatus(bool isActive);
    bool HasSprites() const { return currentSprites != nullptr; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("substrateImage", substrateImage);
        v("spritesInfo", spritesInfo);
    }

    engine::Ref<engine::Image> substrateImage;
    Module::General::SerializableDictionary<League::LeagueType::Type, LeaguePanelSprites> spritesInfo;

private:
    std::shared_ptr<LeaguePanelSprites> currentSprites;
};

}  // namespace Brawnex::UI
