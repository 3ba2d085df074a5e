#pragma once
// The tile container of a league reward panel: makes a tile of a reward kind
// from its template under the panel's tile row (arenas under their own row
// when set so), fills it, and clears all tiles again. The panel owns one.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "library/containers/SerializableDictionary.h"
#include "services/league/LeagueBattlePassRewardType.h"
#include "ui/screens/league/LeagueRewardSubstrateControl.h"

namespace Brawnex::UI {

class LeagueRewardPanelSubstrate : public engine::MonoBehaviour {
public:
    using RewardType = League::LeagueBattlePassRewardType;
    using Wardrobe = LeagueRewardSubstrateSkinControl::Wardrobe;
    using ItemStock = LeagueRewardSubstrateWeaponControl::ItemStock;
    using Templates =
        Module::General::SerializableDictionary<RewardType, engine::Ref<LeagueRewardSubstrateControl>>;

    /// Only the first call keeps the services (any may be null).
    void Initialize(const Wardrobe* wardrobe, const ItemStock* itemStock,
                    const ILocationsService* locations);
    /// Destroys every tile made.
    void ClearRewardSubstrates();
    /// A new tile of the kind; none (logged) without its template.
    LeagueRewardSubstrateControl* TryCreateRewardSubstrate(RewardType type, bool& isSuccess);

    LeagueRewardSubstrateControl* CreateRewardCoins(float requiredScore, int count);
    LeagueRewardSubstrateControl* CreateRewardGems(float requiredScore, int count);
    LeagueRewardSubstrateControl* CreateRewardTickets(float requiredScore, int count);
    LeagueRewardSubstrateControl* CreateRewardRoulette(float requiredScore,
                                                       Roulette::RouletteType type);
    LeagueRewardSubstrateControl* CreateRewardSkin(float requiredScore,
                                                   const League::LeagueRewardSkin& skin);
    LeagueRewardSubstrateControl* CreateRewardWeapon(float requiredScore, Items::ItemType type);
    LeagueRewardSubstrateControl* CreateRewardLocation(float requiredScore, LocationTypes type);

    const std::vector<engine::Ref<LeagueRewardSubstrateControl>>& RewardSubstrates() const {
        return rewardSubstrates;
    }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("rewardSubstratesParent", rewardSubstratesParent);
        v("rewardLocationSubstratesParent", rewardLocationSubstratesParent);
        v("isAnotherLocationParent", isAnotherLocationParent);
        v("rewardVisualPanels", rewardVisualPanels);
    }

    engine::Ref<engine::Transform> rewardSubstratesParent;
    engine::Ref<engine::Transform> rewardLocationSubstratesParent;
    bool isAnotherLocationParent = false;
    Templates rewardVisualPanels;

private:
    LeagueRewardSubstrateControl* CreateCurrency(RewardType type, float requiredScore, int count);

    const Wardrobe* wardrobeService = nullptr;
    const ItemStock* itemStockService = nullptr;
    const ILocationsService* locationService = nullptr;
    std::vector<engine::Ref<LeagueRewardSubstrateControl>> rewardSubstrates;
    bool isInitialized = false;
};

}  // namespace Brawnex::UI
