#pragma once
// The arena table's settings installer (settings/LocationsDataInstaller.json).
// Its record `LocationsData` is bound as an instance in the game scene's
// container; the arena service loads scenes by it, the battle context creator
// and the fighter spawner read an arena's `playersCount` from it. Main thread.

#include <string>

#include <nlohmann/ordered_map.hpp>

#include "engine/di/ScriptableObjectInstaller.h"
#include "library/containers/SerializableDictionary.h"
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
        const SceneNames& SceneNamesDictionary();

        /// The number of members of LocationTypes.
        int ScenesCount() const;

        /// The scene of `TutorialRoom` (see TryGetSceneBySceneType).
        std::string GetTutorialScene();

        /// The arena's scene. An arena without one reports false (logged)
        /// and hands back the first configured scene as a substitute.
        bool TryGetSceneBySceneType(LocationTypes type, std::string& sceneName);

        /// A scene drawn uniformly among the arenas that have one; empty (and
        /// `None`, logged) when none has.
        std::string GetRandomScene(LocationTypes& type);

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
    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("locationsData", locationsData);
    }
};

}  // namespace Brawnex
