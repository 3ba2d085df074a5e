#pragma once
// The podium of one league (on each podium template of the league table): the
// point the menu fighter stands on, and the podium's flights between its menu
// place and its wardrobe place, tweening its materials to the place's colour.
// The menu podium loader places it; the fighter preview flies it.

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "services/league/LeagueType.h"

namespace Brawnex::League {

class LeaguePodiumControl : public engine::MonoBehaviour {
public:
    engine::Transform* FighterPositionTransform() const { return fighterPosition.get(); }
    LeagueType::Type GetLeagueType() const { return leagueType; }
    bool IsCurrentLeague(LeagueType::Type league) const { return league == leagueType; }

    /// Stands `fighter` on the podium's fighter point (local position zero).
    void SetFighter(engine::Transform* fighter);
    /// Over flyDuration: back to local position and rotation zero, materials to
    /// podiumMenuColor. `immediately`: at the end state at once.
    void SetPodiumMenuPosition(bool immediately);
    /// Over flyDuration: to the world position of flyWardrobeTransform,
    /// materials to podiumWardrobeColor. `immediately`: at the end state at once.
    void SetPodiumHidePosition(bool immediately);
    /// The materials in podiumWardrobeColor at once.
    void SetPodiumColorHide();

    void OnEnable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("fighterPosition", fighterPosition);
        v("leagueType", leagueType);
        v("flyWardrobeTransform", flyWardrobeTransform);
        v("podiumMaterials", podiumMaterials);
        v("flyDuration", flyDuration);
        v("podiumMenuColor", podiumMenuColor);
        v("podiumWardrobeColor", podiumWardrobeColor);
    }

    engine::Ref<engine::Transform> fighterPosition;
    LeagueType::Type leagueType = LeagueType::Type::Wooden;
    engine::Ref<engine::Transform> flyWardrobeTransform;
    /// Shared materials: their colour changes show on everything drawn with them.
    std::vector<std::shared_ptr<engine::Material>> podiumMaterials;
    /// Seconds of a flight.
    float flyDuration = 0.3f;
    engine::Color podiumMenuColor = engine::Color::white();
    engine::Color podiumWardrobeColor = engine::Color::white();

private:
    /// Completes and ends the running flight, if any.
    void CompleteFlight();
    void Fly(engine::Sequence sequence, bool immediately);

    engine::Sequence podiumFlySequence;
};

}  // namespace Brawnex::League
