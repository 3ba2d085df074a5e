#pragma once
// ItemSpawner: one per arena scene. When the arena scene is injected (while
// the battle is prepared) it lays the arena's weapons out, each at its own
// weapon spawn point drawn at random, publishes them through the arena weapon
// holder, brings a broken weapon back to its start point `spawnTime` seconds
// later (unscaled: slow motion does not stretch the wait), and destroys the
// weapons when the battle ends. The tutorial match has none. Main thread only.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "services/battle/IBattleService.h"
#include "services/items/IItemStockService.h"
#include "services/items/ItemData.h"
#include "services/items/ItemSaveData.h"
#include "services/save/IPreferenceManager.h"
#include "world/contracts/items/ILocationCharacterWeaponHolder.h"
#include "world/contracts/items/ItemServiceInstallerSettings.h"
#include "world/contracts/locations/ILocationsService.h"
#include "world/items/WeaponController.h"

namespace Brawnex::Items {

class ItemSpawner final : public engine::MonoBehaviour,
                          public ILocationCharacterWeaponHolderContainer {
public:
    using ItemStockService = IItemStockService<ItemData, ItemSaveData>;

    /// The injection: stores the services and lays the weapons out.
    void Construct(IBattleService& battleService, ILocationCharacterWeaponHolder& weaponHolder,
                   WeaponController::Factory& weaponFactory,
                   ItemServiceInstallerSettings& itemSettings,
                   Services::IPreferenceManager& preferenceManager,
                   ILocationsService& locationService, ItemStockService& itemStockService);

    std::vector<engine::Ref<ICharacterWeapon>> Weapons() const override { return weapons; }

    /// Refills the spawn-point pools and lays the weapons out again.
    void PrepareWeapons();

    /// The weapons made for this battle, one cell per entry of the arena's
    /// list (null where an entry made none).
    const std::vector<engine::Ref<WeaponController>>& CreatedWeapons() const {
        return createdWeapons;
    }
    /// Respawns waiting for their time.
    size_t PendingRespawns() const { return respawnTweens.size(); }

    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("itemSpawnPoints", itemSpawnPoints);
        v("weaponSpawnPoints", weaponSpawnPoints);
    }

    /// Points for loose items: pooled, never drawn from.
    std::vector<engine::Ref<engine::Transform>> itemSpawnPoints;
    std::vector<engine::Ref<engine::Transform>> weaponSpawnPoints;

private:
    void FillSpawnPointsPools();
    void GenerateWeapons();
    /// A point drawn from the pool and removed from it; null (logged) when empty.
    engine::Transform* GetRandomSpawnPoint();
    WeaponController* CreateWeapon(const engine::Ref<engine::GameObject>& weaponTemplate,
                                   engine::Transform& point,
                                   const ItemGameplayParametersData& parameters);
    void OnBreakItem(PickableItemController& item, engine::Vector3 startPosition);
    void OnBattleEnd();
    void KillRespawns();

    std::vector<engine::Ref<WeaponController>> createdWeapons;
    std::vector<engine::EventHandle> breakHandles;
    std::vector<engine::Ref<engine::Transform>> itemSpawnPointsPool;
    std::vector<engine::Ref<engine::Transform>> weaponSpawnPointsPool;
    /// A pending respawn: the delayed call, found again by its id when it fires.
    struct Respawn {
        int id;
        engine::Tween tween;
    };
    std::vector<Respawn> respawnTweens;
    int lastRespawnId_ = 0;
    ItemStockService* itemStockService = nullptr;
    WeaponController::Factory* weaponFactory = nullptr;
    ItemServiceInstallerSettings* itemSettings = nullptr;
    Services::IPreferenceManager* preferenceManager = nullptr;
    IBattleService* battleService = nullptr;
    ILocationsService* locationService = nullptr;
    std::vector<engine::Ref<ICharacterWeapon>> weapons;

    engine::EventHandle battleEndHandle_;
    bool subscribedToBattleEnd_ = false;
};

}  // namespace Brawnex::Items
