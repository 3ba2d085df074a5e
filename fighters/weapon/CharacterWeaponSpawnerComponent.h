#pragma once
// CharacterWeaponSpawnerComponent: a weapon slot (10) that puts the player's
// equipped weapon from the weapon stock into the fighter's hands when the
// fighter is initialised, provided a charge of it is left (no charge is spent
// here). No fighter kind binds it; CharacterNonWeaponComponent is the one in
// use. Main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterWeaponComponent.h"
#include "services/items/IItemStockService.h"
#include "services/items/ItemData.h"
#include "services/items/ItemSaveData.h"
#include "world/contracts/items/WeaponFactory.h"

namespace Brawnex::Characters {

class CharacterWeaponSpawnerComponent : public ICharacterWeaponComponent {
public:
    using ItemStock = Items::IItemStockService<Items::ItemData, Items::ItemSaveData>;
    using Inject = engine::InjectCtor<ICharacterEntity&, Items::WeaponFactory&, ItemStock&,
                                      IDataHoldable<CharacterBodyData>&>;

    CharacterWeaponSpawnerComponent(ICharacterEntity& characterEntity,
                                    Items::WeaponFactory& weaponFactory,
                                    ItemStock& itemStockService,
                                    IDataHoldable<CharacterBodyData>& bodyDataHoldable)
        : characterEntity(characterEntity),
          weaponFactory(weaponFactory),
          itemStockService(itemStockService),
          characterBodyData(bodyDataHoldable.Data()) {}

    /// Runs GenerateWeapon.
    void Initialize() override { GenerateWeapon(); }
    void DeInitialize() override {}

    /// The equipped weapon at the main rigid body, when its template is set
    /// and a charge of it is left.
    void GenerateWeapon();
    /// Makes `weapon` (a template) at `weaponStartPosition` and has the
    /// fighter pick it up. `weaponInstance` is not used.
    void CreateWeapon(const engine::GameObject* weaponInstance, const engine::GameObject* weapon,
                      engine::Transform* weaponStartPosition);

private:
    ICharacterEntity& characterEntity;
    Items::WeaponFactory& weaponFactory;
    ItemStock& itemStockService;
    const CharacterBodyData& characterBodyData;
};

}  // namespace Brawnex::Characters
