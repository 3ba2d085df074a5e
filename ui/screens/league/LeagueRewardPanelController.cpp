/*
 * Turns a stage into reward tiles and passes the player's cups on to them. AddRewardsToCollection
 * hands the stored services to the tile container, so Initialize has to run before it. It also
 * sets the needed cups that UpdateCupsInfo compares with and the icon targets that
 * GetRewardFlyingElementStartPoint looks up.
 */
#include "ui/screens/league/LeagueRewardPanelController.h"

namespace Brawnex::UI {

// The panel keeps plain pointers and does not own the services, so they must outlive its use of
// them.
void LeagueRewardPanelController::Initialize(const Wardrobe* wardrobe, const ItemStock* itemStock,
                                             ILocationsService* locations) {
    wardrobeService = wardrobe;
    itemStockService = itemStock;
    locationService = locations;
}

void LeagueRewardPanelController::SetLeagueVisual(League::LeagueType::Type type) {
    if (LeagueRewardPanelSubstrateVisual* visual = panelSubstrateVisual.get())
        visual->SetPanelLeagueType(type);
}

void LeagueRewardPanelController::AddRewardsToCollection(std::shared_ptr<League::Stage> stage) {
    battlePassReward = stage;
    LeagueRewardPanelSubstrate* tiles = panelSubstrate.get();
    if (tiles) {
        tiles->Initialize(wardrobeService, itemStockService, locationService);
        // Old tiles go first, so filling the panel again replaces its content; the fly targets are
        // cleared below because they pointed into those tiles.
        tiles->ClearRewardSubstrates();
    }
    rewardIconFlyTargets.clear();
    // A null stage, or one that is not a LeagueReward, stops here and leaves the panel empty.
    auto reward = std::dynamic_pointer_cast<League::LeagueReward>(stage);
    if (!reward) return;
    neededCups = static_cast<float>(reward->NeededScore());
    const float score = neededCups;
    // A null tile registers nothing, and neither does a panel kind that opts out through
    // RegistersFlyTargets.
    auto remember = [this](RewardType type, LeagueRewardSubstrateControl* tile) {
        if (tile && RegistersFlyTargets())
            rewardIconFlyTargets[type] = engine::Ref<engine::Transform>(tile->StartFlyRewardsTarget());
    };
    // An amount of zero makes no tile. Only coins, gems and tickets register an icon; the kinds
    // below make tiles without one, so a lookup for them ends at the panel itself.
    if (reward->coins > 0) remember(RewardType::Coins, CreateCoinsRewardPanel(score, reward->coins));
    if (reward->gems > 0) remember(RewardType::Gems, CreateGemsRewardPanel(score, reward->gems));
    if (reward->tickets > 0)
        remember(RewardType::Tickets, CreateTicketsRewardPanel(score, reward->tickets));
    if (reward->roulette.rouletteType != Roulette::RouletteType::None)
        CreateRouletteRewardPanel(score, reward->roulette.rouletteType);
    for (const auto& skin : reward->skins) CreateSkinRewardPanel(score, skin);
    for (Items::ItemType weapon : reward->rewardWeapons) CreateWeaponRewardPanel(score, weapon);
    for (LocationTypes location : reward->locations) CreateLocationRewardPanel(score, location);
}

void LeagueRewardPanelController::ForEachTile(
    const std::function<void(LeagueRewardSubstrateControl&)>& action) const {
    LeagueRewardPanelSubstrate* tiles = panelSubstrate.get();
    if (!tiles) return;
    for (const auto& tile : tiles->RewardSubstrates())
        if (LeagueRewardSubstrateControl* t = tile.get()) action(*t);
}

void LeagueRewardPanelController::UpdateCupsInfo(float currentCups, bool isReceived) {
    ForEachTile([&](LeagueRewardSubstrateControl& tile) {
        tile.UpdateSubstrateVisual(currentCups, isReceived);
    });
    // Exactly the needed cups are enough: with 500 needed, 500 turns the background active and 499
    // does so only if the reward was received.
    if (LeagueRewardPanelSubstrateVisual* visual = panelSubstrateVisual.get())
        visual->SetPanelVisualActiveStatus(isReceived || currentCups >= neededCups);
}

engine::Transform* LeagueRewardPanelController::GetRewardFlyingElementStartPoint(
    RewardType type) const {
    auto found = rewardIconFlyTargets.find(type);
    // The entry can exist while its icon is null, so both are checked before falling back to the
    // panel's own transform.
    if (found != rewardIconFlyTargets.end())
        if (engine::Transform* t = found->second.get()) return t;
    return transform();
}

// The tiles come from the container; a panel without one makes none.
#define LEAGUE_PANEL_TILE(Method, Call, Arg)                                        \
    LeagueRewardSubstrateControl* LeagueRewardPanelController::Method(float score,  \
                                                                      Arg value) {  \
        LeagueRewardPanelSubstrate* tiles = panelSubstrate.get();                   \
        return tiles ? tiles->Call(score, value) : nullptr;                         \
    }
// Each line defines one of the virtual Create methods, which return null when there is no
// container. A new reward kind needs a line here, a declaration in the header and a call in
// AddRewardsToCollection.
LEAGUE_PANEL_TILE(CreateCoinsRewardPanel, CreateRewardCoins, int)
LEAGUE_PANEL_TILE(CreateGemsRewardPanel, CreateRewardGems, int)
LEAGUE_PANEL_TILE(CreateTicketsRewardPanel, CreateRewardTickets, int)
LEAGUE_PANEL_TILE(CreateRouletteRewardPanel, CreateRewardRoulette, Roulette::RouletteType)
LEAGUE_PANEL_TILE(CreateSkinRewardPanel, CreateRewardSkin, const League::LeagueRewardSkin&)
LEAGUE_PANEL_TILE(CreateWeaponRewardPanel, CreateRewardWeapon, Items::ItemType)
LEAGUE_PANEL_TILE(CreateLocationRewardPanel, CreateRewardLocation, LocationTypes)
#undef LEAGUE_PANEL_TILE

}  // namespace Brawnex::UI
