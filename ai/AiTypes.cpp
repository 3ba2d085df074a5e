/*
 * Fills the engine's type registry with the AI layer's records and components, pairing each C++
 * type with a dotted text name. RegisterAiTypes is the entry point: it registers the NPC hazards
 * through RegisterNpcTypes, then the fighters' tuning records, then one settings and installer
 * pair per arena through RegisterActivity, and last two obstacle helpers. The names are text built
 * here, apart from the C++ identifiers, so renaming a class does not rename its registration, and
 * whatever looks a type up by name must use exactly this spelling.
 */
#include "ai/AiTypes.h"

#include "ai/contracts/AiInputParameters.h"
#include "ai/contracts/AiLeaguePowerTable.h"
#include "ai/installers/NpcInstaller.h"
#include "ai/npc/NpcCharacterControl.h"
#include "ai/npc/NpcParametersInstaller.h"
#include "ai/npc/NpcSpawner.h"
#include "ai/robot_teacher/RobotTeacherControl.h"
#include "ai/robot_teacher/RobotTeacherLocationDataHolder.h"
#include "ai/shark/SharkControl.h"
#include "ai/shark/SharkLocationDataHolder.h"
#include "ai/locations/AiCharacterClassroomActivityState.h"
#include "ai/locations/AiCharacterDeskActivityState.h"
#include "ai/locations/AiCharacterFactoryActivityStateInstaller.h"
#include "ai/locations/AiCharacterGladiatorArenaActivityState.h"
#include "ai/locations/AiCharacterHockeyCourtActivityState.h"
#include "ai/locations/AiCharacterLaboratoryActivityStateInstaller.h"
#include "ai/locations/AiCharacterLocationActivityStateSettings.h"
#include "ai/locations/AiCharacterMetroActivityState.h"
#include "ai/locations/AiCharacterRooftopActivityState.h"
#include "ai/locations/AiCharacterSpaceStationActivityState.h"
#include "ai/locations/AiCharacterTrucksActivityState.h"
#include "ai/locations/AiCharacterTutorialActivityStateInstaller.h"
#include "ai/locations/AiObstableEnableWithChance.h"
#include "ai/locations/IgnoreZone.h"
#include "engine/di/SceneInjectors.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"

namespace Brawnex::Characters {

namespace {

/// An arena's activity: its settings record and its scene installer.
template <class Settings, class Installer>
void RegisterActivity(const std::string& arena) {
    // The arena word is the only part that varies. "Metro" gives the prefix
    // Brawnex.Characters.AiCharacterMetroActivityState, and the two calls below append Settings
    // and Installer to it. A misspelt word still compiles and registers both types under the wrong
    // name.
    const std::string prefix = "Brawnex.Characters.AiCharacter" + arena + "ActivityState";
    // The second template argument is the shared settings base, so a Settings type passed here has
    // to belong to that family.
    engine::RegisterRecord<Settings, AiCharacterLocationActivityStateSettings>(prefix + "Settings");
    engine::RegisterComponent<Installer, SubSceneMonoInstaller>(prefix + "Installer");
}

}  // namespace

/// The NPC hazards: the entity base, the spawner, the settings, the shark
/// and the robot teacher.
void RegisterNpcTypes() {
    using namespace Brawnex::AI;
    // Registered on MonoBehaviour; the shark and the robot teacher below name this type as their
    // own base instead.
    engine::RegisterComponent<NpcCharacterControl, engine::MonoBehaviour>(
        "Brawnex.AI.NpcCharacterControl");
    engine::RegisterInjectableComponent<NpcSpawner, engine::MonoBehaviour>(
        "Brawnex.AI.NpcSpawner");
    // Plain data records name no base, unlike the settings of an arena activity.
    engine::RegisterRecord<NpcSpawnPointData>("Brawnex.AI.NpcSpawnPointData");
    engine::RegisterRecord<NpcCharactersData>("Brawnex.AI.NpcCharactersData");
    // This installer goes in as a record on ScriptableObjectInstaller, while the scene installers
    // in these functions are registered as components.
    engine::RegisterRecord<NpcParametersInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.AI.NpcParametersInstaller");
    engine::RegisterRecord<SharkParameters>("Brawnex.AI.SharkParameters");
    engine::RegisterRecord<SharkHolderData>("Brawnex.AI.SharkHolderData");
    engine::RegisterInjectableComponent<SharkControl, NpcCharacterControl>(
        "Brawnex.AI.SharkControl");
    // Despite its name this holder is registered as an installer, on the same
    // SubSceneMonoInstaller base as the arena activities' installers.
    engine::RegisterComponent<SharkLocationDataHolder, SubSceneMonoInstaller>(
        "Brawnex.AI.SharkLocationDataHolder");
    engine::RegisterRecord<RobotTeacherParameters>("Brawnex.AI.RobotTeacherParameters");
    engine::RegisterRecord<RobotTeacherMovePointsData>("Brawnex.AI.RobotTeacherMovePointsData");
    engine::RegisterInjectableComponent<RobotTeacherControl, NpcCharacterControl>(
        "Brawnex.AI.RobotTeacherControl");
    engine::RegisterComponent<RobotTeacherLocationDataHolder, SubSceneMonoInstaller>(
        "Brawnex.AI.RobotTeacherLocationDataHolder");
}

// Calls are grouped by family. A new tuning record belongs beside the other records, and a new
// arena needs one more RegisterActivity call with its settings type, its installer type and its
// name word.
void RegisterAiTypes() {
    // The hazards use the Brawnex.AI prefix; everything registered directly in this function uses
    // Brawnex.Characters.
    RegisterNpcTypes();
    engine::RegisterComponent<NpcInstaller, engine::MonoInstaller>(
        "Brawnex.Characters.NpcInstaller");
    engine::RegisterRecord<AiInputParameters>("Brawnex.Characters.AiInputParameters");
    engine::RegisterRecord<DropProgressPercents>("Brawnex.Characters.DropProgressPercents");
    engine::RegisterRecord<AiLeaguePowerTable>("Brawnex.Characters.AiLeaguePowerTable");
    engine::RegisterRecord<AiLeaguePower>("Brawnex.Characters.AiLeaguePower");
    engine::RegisterRecord<AiPowerOffset>("Brawnex.Characters.AiPowerOffset");
    engine::RegisterRecord<TrapPointDistanceUseProbability>(
        "Brawnex.Characters.TrapPointDistanceUseProbability");
    // The base settings record has a name of its own and is registered ahead of the arena settings
    // that name it as their base.
    engine::RegisterRecord<AiCharacterLocationActivityStateSettings>(
        "Brawnex.Characters.AiCharacterLocationActivityStateSettings");
    // The template order is settings first, installer second. The text must match the word inside
    // the type names, here Classroom, because the registered names are built from it.
    RegisterActivity<AiCharacterClassroomActivityStateSettings,
                     AiCharacterClassroomActivityStateInstaller>("Classroom");
    RegisterActivity<AiCharacterDeskActivityStateSettings, AiCharacterDeskActivityStateInstaller>(
        "Desk");
    RegisterActivity<AiCharacterFactoryActivityStateSettings,
                     AiCharacterFactoryActivityStateInstaller>("Factory");
    RegisterActivity<AiCharacterGladiatorArenaActivityStateSettings,
                     AiCharacterGladiatorArenaActivityStateInstaller>("GladiatorArena");
    RegisterActivity<AiCharacterHockeyCourtActivityStateSettings,
                     AiCharacterHockeyCourtActivityStateInstaller>("HockeyCourt");
    RegisterActivity<AiCharacterLaboratoryActivityStateSettings,
                     AiCharacterLaboratoryActivityStateInstaller>("Laboratory");
    RegisterActivity<AiCharacterMetroActivityStateSettings, AiCharacterMetroActivityStateInstaller>(
        "Metro");
    RegisterActivity<AiCharacterRooftopActivityStateSettings,
                     AiCharacterRooftopActivityStateInstaller>("Rooftop");
    RegisterActivity<AiCharacterSpaceStationActivityStateSettings,
                     AiCharacterSpaceStationActivityStateInstaller>("SpaceStation");
    RegisterActivity<AiCharacterTrucksActivityStateSettings,
                     AiCharacterTrucksActivityStateInstaller>("Trucks");
    // The tutorial is registered like any other arena, with its own settings and installer.
    RegisterActivity<AiCharacterTutorialActivityStateSettings,
                     AiCharacterTutorialActivityStateInstaller>("Tutorial");
    engine::RegisterComponent<IgnoreZone, engine::MonoBehaviour>("Brawnex.Characters.IgnoreZone");
    engine::RegisterInjectableComponent<AiObstableEnableWithChance, engine::MonoBehaviour>(
        "Brawnex.Characters.AiObstableEnableWithChance");
}

}  // namespace Brawnex::Characters
