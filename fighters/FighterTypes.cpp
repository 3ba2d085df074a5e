/*
 * Ties the fighter layer's C++ types to the names they are registered under, in one call that also
 * runs the registration of the body, damage, attack, grab-visuals and abilities groups. Nothing is
 * kept here: each call hands a type and its name to the engine. The names are literals, separate
 * from the C++ identifiers, so renaming a class leaves its registered name unchanged.
 */
#include "fighters/FighterTypes.h"

#include "engine/di/SceneInjectors.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "fighters/CharacterControl.h"
#include "fighters/CharacterMainBoneElement.h"
#include "fighters/abilities/AbilitiesTypes.h"
#include "fighters/attack/AttackTypes.h"
#include "fighters/body/BodyTypes.h"
#include "fighters/damage/DamageCollisionsControl.h"
#include "fighters/damage/DamageTypes.h"
#include "fighters/installers/CharacterSettingsInstaller.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "fighters/installers/PlayerInstaller.h"
#include "fighters/parameters/CharacterAiSkinsSettings.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "fighters/parameters/ColliderParameters.h"
#include "fighters/parameters/PlayerParametersProgressSaveState.h"
#include "fighters/spawn/CharacterSpawnPoint.h"
#include "fighters/spawn/CharacterSpawner.h"
#include "fighters/visuals/GrabVisualsTypes.h"

namespace Brawnex::Characters {

void RegisterFighterTypes() {
    // The second template argument is the base the type is registered with, and it differs by
    // kind: MonoBehaviour here, MonoInstaller for the player installer.
    engine::RegisterInjectableComponent<CharacterControl, engine::MonoBehaviour>(
        "Brawnex.Characters.CharacterControl");
    engine::RegisterComponent<CharacterMainBoneElement, engine::MonoBehaviour>(
        "Brawnex.Characters.CharacterMainBoneElement");
    engine::RegisterComponent<CharacterSpawnPoint, engine::MonoBehaviour>(
        "Brawnex.Characters.CharacterSpawnPoint");
    engine::RegisterInjectableComponent<CharacterSpawner, engine::MonoBehaviour>(
        "Brawnex.Characters.CharacterSpawner");
    engine::RegisterComponent<PlayerInstaller, engine::MonoInstaller>(
        "Brawnex.Characters.PlayerInstaller");
    engine::RegisterRecord<CharacterBaseParameters>("Brawnex.Characters.CharacterBaseParameters");
    engine::RegisterRecord<ColliderParameters>("Brawnex.Characters.ColliderParameters");
    engine::RegisterRecord<PlayerParametersProgressSaveState>(
        "Brawnex.Characters.PlayerParametersProgressSaveState");
    engine::RegisterRecord<CharacterAiSkinsSettings>("Brawnex.Characters.CharacterAiSkinsSettings");
    // A plus sign joins the outer type and the nested one in the registered name, where C++ writes
    // two colons.
    engine::RegisterRecord<PlayerInstaller::Settings>(
        "Brawnex.Characters.PlayerInstaller+Settings");
    // Settings installers, which a scene's context lists by asset name.
    engine::RegisterRecord<GameSettingsInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.Characters.GameSettingsInstaller");
    engine::RegisterRecord<CharacterSettingsInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.Characters.CharacterSettingsInstaller");
    // These groups register their own types, so a new attack or damage type belongs in its group's
    // function and needs no line here.
    RegisterBodyTypes();
    RegisterDamageTypes();
    RegisterAttackTypes();
    RegisterGrabVisualsTypes();
    RegisterAbilitiesTypes();
}

}  // namespace Brawnex::Characters
