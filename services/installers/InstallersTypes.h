#pragma once
// Registers the game scene's service installers and its settings-asset
// context for scene files and injection. Called from the app's type list and
// by tests; idempotent.
//
// The game scene (data/scenes/Game.json) lists every installer the game has.
// Bindings it does not make yet, because what they bind is not written yet:
//   - LeagueBattlePassServiceInstaller: the eight league reward substrate
//     controls (currency, skin, weapon, arena; small and big panel), each
//     only for LeagueRewardPanelSmallController or LeagueRewardPanelBigController,
//     which come with the league screens;
//   - the fighter settings installer's GameplayRuntimeUiElements (the battle
//     HUD's templates: fighter and giant-power info panels, enemy and weapon
//     markers, the enemies-alive indicator and its death fly), which come with
//     the battle HUD's screens.
// The analytics and ads installers belong to their layers (RegisterAnalyticsTypes,
// RegisterAdsTypes).

namespace Brawnex::Services {

void RegisterInstallersTypes();

}  // namespace Brawnex::Services
