#pragma once
// The arena table's settings installer (settings/LocationsDataInstaller.json).
// Its record `LocationsData` is bound as an instance in the game scene's
// container; the arena service loads scenes by it, the battle context creator
// and the fighter spawner read an arena's `playersCount` from it.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "library/containers/SerializableDictionary.h"
#include "library/extensions/Extensions.h"
#include "world/contracts/locations/LocationData.h"
#include "world/contracts/locations/LocationTypes.h"

namespace Brawnex {

class LocationsDataInstaller : public engine::ScriptableObjectInstaller {
public:
    class LocationsData {
    public:
        using SceneNames = nlohmann::ordered_map<LocationTypes, std::string>;

        /// The arena table as edited.
        Module::General::SerializableDictionary<LocationTypes, LocationData> scenesDictionary;

        const Module::General::SerializableDictionary<LocationTypes, LocationData>&
        ScenesDictionary() const {
            return scenesDictionary;
        }

        /// Arena → scene name, in table order, built on first use; an entry
        /// without a scene name is logged then and left out.
        const SceneNames& SceneNamesDictionary() {
            if (sceneNamesBuilt) return sceneNamesDictionary;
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

        /// The number of members of LocationTypes.
        int ScenesCount() const { return static_cast<int>(engine::EnumValues<LocationTypes>().size()); }

        /// The scene of `TutorialRoom` (see TryGetSceneBySceneType).
        std::string GetTutorialScene() {
            std::string sceneName;
            TryGetSceneBySceneType(LocationTypes::TutorialRoom, sceneName);
            return sceneName;
        }

        /// The arena's scene. An arena without one reports false (logged)
        /// and hands back the first configured scene as a substitute.
        bool TryGetSceneBySceneType(LocationTypes type, std::string& sceneName) {
            sceneName.clear();
            if (type == LocationTypes::None) return false;
            const SceneNames& names = SceneNamesDictionary();
            if (auto it = names.find(type); it != names.end()) {
                sceneName = it->second;
                return true;
            }
            if (!names.empty()) sceneName = names.begin()->second;
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "Can't find needed scene with type {0}. Load random scene!",
                engine::EnumName(type)));
            return false;
        }

        /// A scene drawn uniformly among the arenas that have one; empty (and
        /// `None`, logged) when none has.
        std::string GetRandomScene(LocationTypes& type) {
            const SceneNames& names = SceneNamesDictionary();
            if (names.empty()) {
                engine::Debug::LogError("The arena table has no scene to draw from");
                type = LocationTypes::None;
                return {};
            }
            while (true) {
                type = static_cast<LocationTypes>(engine::Random::Range(0, ScenesCount()));
                if (auto it = names.find(type); it != names.end()) return it->second;
            }
        }

        template <class V>
        void Fields(V& v) {
            v("scenesDictionary", scenesDictionary);
        }

    private:
        SceneNames sceneNamesDictionary;
        bool sceneNamesBuilt = false;
    };

    LocationsData locationsData;

    /// Binds `locationsData` as an instance.
    void InstallBindings() override {
        Container().Bind<LocationsData>().FromInstance(locationsData).AsSingle();
    }

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("locationsData", locationsData);
    }
};

}  // namespace Brawnex
