/*
 * Turns the edited arena table into a map from arena to scene name and answers scene lookups from
 * it. The lookups go through SceneNamesDictionary, which builds the map on its first call, so no
 * set-up call is needed.
 */
#include "services/locations/LocationsDataInstaller.h"

#include "engine/core/Random.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "library/extensions/Extensions.h"

namespace Brawnex {

using LocationsData = LocationsDataInstaller::LocationsData;

const LocationsData::SceneNames& LocationsData::SceneNamesDictionary() {
    if (sceneNamesBuilt) return sceneNamesDictionary;
    // Set before the loop, so the table is walked and its gaps are logged once; later edits to
    // scenesDictionary do not reach the map.
    sceneNamesBuilt = true;
    for (const auto& entry : scenesDictionary) {
        if (entry.Value.locationName.empty()) {
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "We have a problem with scene by type {0}", engine::EnumName(entry.Key)));
            continue;
        }
        sceneNamesDictionary[entry.Key] = entry.Value.locationName;
    }
    return sceneNamesDictionary;
}

int LocationsData::ScenesCount() const {
    return static_cast<int>(engine::EnumValues<LocationTypes>().size());
}

std::string LocationsData::GetTutorialScene() {
    std::string sceneName;
    // The result is dropped: without a tutorial scene the caller gets the substitute, or empty
    // text if there is none.
    TryGetSceneBySceneType(LocationTypes::TutorialRoom, sceneName);
    return sceneName;
}

bool LocationsData::TryGetSceneBySceneType(LocationTypes type, std::string& sceneName) {
    sceneName.clear();
    if (type == LocationTypes::None) return false;
    const SceneNames& names = SceneNamesDictionary();
    if (auto it = names.find(type); it != names.end()) {
        sceneName = it->second;
        return true;
    }
    // The map keeps insertion order, so this is the first table entry with a name. It comes with a
    // false result.
    if (!names.empty()) sceneName = names.begin()->second;
    engine::Debug::LogError(Module::General::SafeStringFormat(
        "Can't find needed scene with type {0}. Load random scene!", engine::EnumName(type)));
    return false;
}

std::string LocationsData::GetRandomScene(LocationTypes& type) {
    const SceneNames& names = SceneNamesDictionary();
    if (names.empty()) {
        engine::Debug::LogError("The arena table has no scene to draw from");
        type = LocationTypes::None;
        return {};
    }
    // Draws again until an arena with a scene comes up, which keeps the choice uniform. If 3 of 15
    // values had scenes, that would take five draws on average.
    while (true) {
        type = static_cast<LocationTypes>(engine::Random::Range(0, ScenesCount()));
        if (auto it = names.find(type); it != names.end()) return it->second;
    }
}

void LocationsDataInstaller::InstallBindings() {
    Container().Bind<LocationsData>().FromInstance(locationsData).AsSingle();
}

}  // namespace Brawnex
