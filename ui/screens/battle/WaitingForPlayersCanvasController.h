#pragma once
// The match search's flow: makes the battle context (the menu's start
// action), waits for both pretended searches (fighters and arena, in either
// order) and, one second of scaled time after the later one, plays the
// overlay transition to the countdown window; under the overlay the battle
// begins (paused for loading, gameplay camera, "playfights"). The window
// makes one through the container when it is initialised. Services other
// than the canvas service and the two search controllers are optional so
// that a scene without a battle still builds its windows. Main thread.

#include <memory>

#include "analytics/contracts/IAnalyticsService.h"
#include "engine/di/Optional.h"
#include "services/battle/GameMode.h"
#include "services/battle/IBattleService.h"
#include "services/items/IItemStockService.h"
#include "services/items/ItemData.h"
#include "services/items/ItemSaveData.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/battle/MapSearchingCanvasWindowElementController.h"
#include "ui/screens/battle/PlayerCounterCanvasWindowElementController.h"
#include "world/contracts/camera/ICameraController.h"
#include "world/contracts/locations/ILocationsService.h"

namespace Brawnex {
class BattleContextCreatorController;
}
namespace Brawnex::Services::Analytics {
class IGameplayAnalyticsController;
}  // namespace Brawnex::Services::Analytics

namespace Brawnex::UI {

class WaitingForPlayersCanvasController {
public:
    static constexpr int ONE_SECONDS = 1;
    using ItemStock = Items::IItemStockService<Items::ItemData, Items::ItemSaveData>;

    void Construct(engine::Optional<ILocationsService> locationsService,
                   ICanvasService& canvasService, engine::Optional<IBattleService> battleService,
                   engine::Optional<ItemStock> itemStockService,
                   engine::Optional<Services::Analytics::IAnalyticsService> analyticsService,
                   engine::Optional<ICameraController> cameraController,
                   PlayerCounterCanvasWindowElementController& playerCounterCanvasController,
                   MapSearchingCanvasWindowElementController& mapSearchingCanvasController);
    ~WaitingForPlayersCanvasController();

    /// The battle service's current context.
    IBattleContext* BattleContext() const;
    /// Has the creator make the context (0 players: the arena's count; None:
    /// the next arena); a DeathMatch then takes its arena off the rotation.
    void CreateBattleContext(int playersCount, LocationTypes locationType, GameMode gameMode);
    /// Both flags cleared and both searches listened to (each opening).
    void ClearSearchPlayerProgress();
    void SendTutorialEventSearchingForPlayers();
    void SendTutorialEventSecondBattleStart();
    void OnCompleteSearchingFighters();
    void OnCompleteSearchingLocation();
    /// After both searches: the transition one second later (once).
    void StartMatch();
    /// Under the overlay: begins the battle, pauses it for loading, switches
    /// the camera to gameplay and reports the start.
    void StartGame();
    /// Spends one charge of a countable equipped item; nothing calls it.
    bool TryWasteEquippedItem();

    bool IsCompleteSearchingFighters() const { return isCompleteSearchingFighters; }
    bool IsCompleteSearchingLocation() const { return isCompleteSearchingLocation; }

private:
    void PlayTransition();
    BattleContextCreatorController* Creator();

    PlayerCounterCanvasWindowElementController* playerCounterCanvasController = nullptr;
    MapSearchingCanvasWindowElementController* mapSearchingCanvasController = nullptr;
    ILocationsService* locationsService = nullptr;
    IBattleService* battleService = nullptr;
    ItemStock* itemStockService = nullptr;
    ICanvasService* canvasService = nullptr;
    ICameraController* cameraController = nullptr;
    Services::Analytics::IAnalyticsService* analyticsService = nullptr;
    Services::Analytics::IGameplayAnalyticsController* gameplayAnalyticsController = nullptr;
    BattleContextCreatorController* battleContextCreatorController = nullptr;
    bool isCompleteSearchingFighters = false;
    bool isCompleteSearchingLocation = false;
};

}  // namespace Brawnex::UI
