#pragma once
// NpcCharacterFactory: builds each NPC hazard in a sub-container of its own.
// The sub-container gets the bindings of every SubSceneMonoInstaller of the
// loaded scenes (the arena's NPC data holders, traps manager and activity),
// resolves its eager bindings, takes the scene's tick registries, and then
// the kind's bindings from the NPC bindings sources; the control is injected
// from it last. Unlike a fighter an NPC is not authorised with the battle.
// Bound by NpcInstaller in the game scene.
//
// Main thread.

#include <memory>

#include "ai/npc/INpcEntityFactory.h"
#include "ai/npc/NpcCharacterControl.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InitializableManager.h"
#include "engine/di/Inject.h"
#include "engine/di/TickableManager.h"

namespace Brawnex::AI {

class NpcCharacterFactory final : public INpcEntityFactory<NpcCharacterControl> {
public:
    using Inject = engine::InjectCtor<engine::DiContainer&, engine::TickableManager&,
                                      engine::InitializableManager&>;
    NpcCharacterFactory(engine::DiContainer& container, engine::TickableManager& tickableManager,
                        engine::InitializableManager& initializableManager)
        : container(container),
          tickableManager(tickableManager),
          initializableManager(initializableManager) {}

    /// A copy of the template under `parent`, injected from its own
    /// sub-container. A kind no source builds logs "Not found NPC type {0}"
    /// and is returned as copied, with no bindings and not injected.
    NpcCharacterControl* Create(const NpcCharacterControl& npcTemplate, engine::Transform* parent,
                                NpcType npcType) override;

private:
    engine::DiContainer& container;
    engine::TickableManager& tickableManager;
    engine::InitializableManager& initializableManager;
};

}  // namespace Brawnex::AI
