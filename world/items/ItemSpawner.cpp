/*
 * Runs an arena's weapons from layout to clean-up. Construct fills the point pools, generates the
 * weapons, subscribes to the battle's end and publishes the spawner as the holder's container. A
 * weapon's break event starts a delayed call that reactivates the same object instead of creating
 * another. createdWeapons and breakHandles share the index of the arena's list, which the
 * battle-end pass needs to pair each weapon with its subscription, while weapons holds just those
 * that were made.
 */
#include "world/items/ItemSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "library/extensions/Extensions.h"
#include "services/battle/IBattleContext.h"

namespace Brawnex::Items {

using Module::General::SafeStringFormat;

void ItemSpawner::Construct(IBattleService& battle, ILocationCharacterWeaponHolder& weaponHolder,
                            WeaponController::Factory& factory,
                            ItemServiceInstallerSettings& settings,
                            Services::IPreferenceManager& preferences, ILocationsService& locations,
                            ItemStockService& itemStock) {
    battleService = &battle;
    weaponFactory = &factory;
    itemSettings = &settings;
    preferenceManager = &preferences;
    locationService = &locations;
    itemStockService = &itemStock;
    weapons.clear();
    // An arena without weapon points has no weapons: the holder stays as it is.
    if (weaponSpawnPoints.empty()) return;

    FillSpawnPointsPools();
    GenerateWeapons();
    // The flag keeps a repeated injection from adding a second handler, and tells OnDestroy
    // whether there is one to remove.
    if (!subscribedToBattleEnd_) {
        battleEndHandle_ = battle.OnBattleEnd().Subscribe(
            [this](IBattleContext&, BattleResult, BattleEndReason) { OnBattleEnd(); });
        subscribedToBattleEnd_ = true;
    }
    // Published even when generation made nothing, as in the tutorial match; readers then get an
    // empty list.
    weaponHolder.SetContainer(this);
}

void ItemSpawner::PrepareWeapons() {
    // Before injection there are no services to generate from, so the call does nothing.
    if (!battleService) return;
    FillSpawnPointsPools();
    GenerateWeapons();
}

// The whole lists are copied back, so points drawn for an earlier layout become available again;
// the serialized lists themselves are not consumed.
void ItemSpawner::FillSpawnPointsPools() {
    itemSpawnPointsPool.assign(itemSpawnPoints.begin(), itemSpawnPoints.end());
    weaponSpawnPointsPool.assign(weaponSpawnPoints.begin(), weaponSpawnPoints.end());
}

void ItemSpawner::GenerateWeapons() {
    const LocationTypes arena = locationService->LastLocationType();
    std::vector<ItemType> arenaWeapons;
    // A missing or empty arena entry leaves the lists as they were, since the return comes before
    // they are reset.
    if (!itemSettings->itemsOnLocation.TryGetValue(arena, arenaWeapons) || arenaWeapons.empty()) {
        engine::Debug::LogError(
            SafeStringFormat("Items for location {0} not assigned!", engine::EnumName(arena)));
        return;
    }
    weapons.clear();
    weapons.reserve(arenaWeapons.size());
    // Skipped entries keep their place as null cells: with three entries, enough points and no
    // item data for the second, cells 0 and 2 hold weapons, cell 1 stays null and weapons has two
    // items.
    createdWeapons.assign(arenaWeapons.size(), nullptr);
    breakHandles.assign(arenaWeapons.size(), engine::EventHandle{});

    const IBattleContext* context = battleService->BattleContext();
    if (context && context->GameMode() == GameMode::TutorialMatch) return;

    const auto& runtimeParameters = itemStockService->ItemsGameplayParametersData();
    for (size_t i = 0; i < arenaWeapons.size(); ++i) {
        ItemData itemData;
        // Item data is looked up before a point is drawn, so an unknown weapon uses up no point.
        if (!itemSettings->itemDatas.TryGetValue(arenaWeapons[i], itemData)) {
            engine::Debug::Log(
                "Not found active weapon from item settings.See ItemSpawnerServiceInstaller => "
                "settings!");
            continue;
        }
        // The stock's run-time table: the parameters may have changed since start.
        auto found = runtimeParameters.find(arenaWeapons[i]);
        const ItemGameplayParametersData& parameters =
            found != runtimeParameters.end() ? found->second : itemData.itemGameplayParametersData;
        // Each draw removes a point: with two points and three known weapons, the third draw logs
        // the empty pool and gives null.
        engine::Transform* point = GetRandomSpawnPoint();
        // More weapons listed than the arena has points: the rest are left out.
        if (!point) continue;
        WeaponController* weapon = CreateWeapon(itemData.itemTemplate, *point, parameters);
        if (!weapon) continue;
        createdWeapons[i] = weapon;
        breakHandles[i] = weapon->onBreakItem.Subscribe(
            [this](PickableItemController& item, engine::Vector3 startPosition) {
                OnBreakItem(item, startPosition);
            });
    }
}

engine::Transform* ItemSpawner::GetRandomSpawnPoint() {
    // A point destroyed since the pool was filled is no point.
    std::erase_if(weaponSpawnPointsPool, [](const auto& point) { return !point; });
    if (weaponSpawnPointsPool.empty()) {
        engine::Debug::LogError("Spawn Points Pool is empty!");
        return nullptr;
    }
    // The upper bound has to be exclusive, since the result indexes the pool directly: 0 to 2 for
    // three points. Erasing the drawn point keeps a second weapon off it.
    const int index = engine::Random::Range(0, static_cast<int>(weaponSpawnPointsPool.size()));
    engine::Transform* point = weaponSpawnPointsPool[static_cast<size_t>(index)].get();
    weaponSpawnPointsPool.erase(weaponSpawnPointsPool.begin() + index);
    return point;
}

WeaponController* ItemSpawner::CreateWeapon(const engine::Ref<engine::GameObject>& weaponTemplate,
                                            engine::Transform& point,
                                            const ItemGameplayParametersData& parameters) {
    auto item = weaponFactory->Create(weaponTemplate.get(), &point);
    // The factory yields the interface, so a template carrying another kind of item gives null
    // here and never enters weapons.
    auto* weapon = dynamic_cast<WeaponController*>(item.get());
    if (!weapon) return nullptr;
    weapon->transform()->SetLocalPosition({0, 0, 0});
    weapon->SetStartPosition(point.position());
    weapon->SetWeaponParameters(parameters);
    weapons.emplace_back(static_cast<ICharacterWeapon*>(weapon));
    return weapon;
}

void ItemSpawner::OnBreakItem(PickableItemController& item, engine::Vector3 startPosition) {
    // Held as a Ref because the weapon may be destroyed during the wait; the callback then finds
    // null and stops.
    engine::Ref<PickableItemController> broken(&item);
    // The callback is written before its tween exists, so it finds its own entry by this number;
    // the first is 1.
    const int id = ++lastRespawnId_;
    engine::Tween call = engine::Tween::DelayedCall(
        itemSettings->spawnTime,
        [this, id, broken, startPosition] {
            std::erase_if(respawnTweens, [id](const Respawn& r) { return r.id == id; });
            PickableItemController* again = broken.get();
            if (!again) return;
            // Activation comes last, once the state and start position are set again.
            again->Initialize();
            again->SetStartPosition(startPosition);
            again->gameObject()->SetActive(true);
        },
        true);
    respawnTweens.push_back({id, call});
}

void ItemSpawner::OnBattleEnd() {
    for (size_t i = 0; i < createdWeapons.size(); ++i) {
        WeaponController* weapon = createdWeapons[i].get();
        if (!weapon) continue;
        // Unsubscribed first, so nothing in the drop and destruction below can schedule another
        // respawn.
        weapon->onBreakItem.Unsubscribe(breakHandles[i]);
        // The fighters outlive the battle: a held weapon leaves its holder's
        // hand first, so that no fighter keeps holding a destroyed one.
        if (Characters::ICharacterEntity* owner = weapon->ItemOwner())
            if (auto* pickUp = owner->CharacterPickUpComponent()) pickUp->DropCurrentItem(true);
        weapon->Drop();
        engine::Object::Destroy(weapon->gameObject());
    }
    createdWeapons.clear();
    breakHandles.clear();
    weapons.clear();
    KillRespawns();
}

// The list is cleared here because a killed call no longer runs to remove its own entry.
void ItemSpawner::KillRespawns() {
    for (Respawn& respawn : respawnTweens) respawn.tween.Kill();
    respawnTweens.clear();
}

// The delayed calls and the battle-end handler all capture this spawner, so none may remain once
// it is gone.
void ItemSpawner::OnDestroy() {
    KillRespawns();
    if (subscribedToBattleEnd_ && battleService)
        battleService->OnBattleEnd().Unsubscribe(battleEndHandle_);
    subscribedToBattleEnd_ = false;
}

}  // namespace Brawnex::Items
