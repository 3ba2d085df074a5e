#pragma once
// SharkCoordinator: keeps at most one shark ashore, spaces each shark's
// excursions by its cooldown, picks the throw point nearest the fighters and
// grants it to the shark nearest that point. Every sub-container gets an
// instance (SharkLocationDataHolder binds it), so the cooldown is per shark,
// while the shark list, the coast flag and the best point are class-wide,
// shared by every shark of the arena.
//
// Main thread only (the shark states have no worker half).

#include <vector>

#include "ai/shark/SharkHolderData.h"
#include "ai/shark/SharkParameters.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::AI {

class SharkCoordinator {
public:
    using Inject = engine::InjectCtor<const SharkParameters&, IBattleService&,
                                      const Characters::IDataHoldable<SharkHolderData>&>;
    /// Starts the cooldown now and draws its length from
    /// [MinThrowTime, MaxThrowTime].
    SharkCoordinator(const SharkParameters& sharkParameters, IBattleService& battleService,
                     const Characters::IDataHoldable<SharkHolderData>& sharkHolderData);

    static void RegisterShark(Characters::ICharacterEntity& shark);
    /// Permission to go ashore: the coast is free, this coordinator's cooldown
    /// has passed and `shark` is the shark nearest the best throw point.
    bool TryThrowOnCoast(Characters::ICharacterEntity& shark);
    /// A shark is back at sea: the coast is free and the cooldown starts
    /// again. False when no shark was ashore.
    bool TryThrowSharkAtSea(Characters::ICharacterEntity& shark);
    /// Forgets every shark and the best point; the coast is free.
    static void Deinitiliaze();

    /// The throw point nearest any fighter (dead ones too); null without points.
    engine::Transform* FindBestThrowPoint() const;
    /// The registered shark nearest `throwPoint`; null without sharks.
    static Characters::ICharacterEntity* FindBestSharkToThrow(const engine::Transform* throwPoint);

    static bool IsAnySharkOnCoast() { return isAnySharkOnCoast; }
    static void SetIsAnySharkOnCoast(bool value) { isAnySharkOnCoast = value; }
    static engine::Transform* BestThrowPoint() { return bestThrowPoint.get(); }
    static void SetBestThrowPoint(engine::Transform* value) { bestThrowPoint = value; }
    static const std::vector<engine::Ref<Characters::ICharacterEntity>>& Sharks() {
        return sharks;
    }

    float ThrowCooldown() const { return throwCooldown; }
    float LastThrowTime() const { return lastThrowTime; }

private:
    static inline std::vector<engine::Ref<Characters::ICharacterEntity>> sharks;
    static inline bool isAnySharkOnCoast = false;
    static inline engine::Ref<engine::Transform> bestThrowPoint;

    const SharkParameters& sharkParameters;
    float lastThrowTime = 0;
    float throwCooldown = 0;
    IBattleService& battleService;
    const SharkHolderData& sharkHolderData;
};

}  // namespace Brawnex::AI
