#pragma once
// FloorLampsController: floor lamps with two looks, on (Enable) and off
// (Disable): each lamp's mesh takes the status material in one slot and its
// light sprite the status colour. Scene events switch them. Main thread.

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "library/containers/SerializableDictionary.h"
#include "world/traps/LampsStatus.h"

namespace Brawnex::World {

class FloorLampsController final : public engine::MonoBehaviour {
public:
    struct LampData {
        engine::MeshRenderer* LampMesh() const { return lampMesh.get(); }
        engine::SpriteRenderer* LampLightSprite() const { return lampLightSprite.get(); }
        int LampsMaterialIndex() const { return lampsMaterialIndex; }
        const auto& LampsLightColors() const { return lampsLightColors; }
        const auto& LampsStatusColors() const { return lampsStatusColors; }

        template <class V>
        void Fields(V& v) {
            v("lampMesh", lampMesh);
            v("lampLightSprite", lampLightSprite);
            v("lampsMaterialIndex", lampsMaterialIndex);
            v("lampsLightColors", lampsLightColors);
            v("lampsStatusColors", lampsStatusColors);
        }

        engine::Ref<engine::MeshRenderer> lampMesh;
        engine::Ref<engine::SpriteRenderer> lampLightSprite;
        int lampsMaterialIndex = 0;
        Module::General::SerializableDictionary<Traps::LampsStatus, engine::Color> lampsLightColors;
        Module::General::SerializableDictionary<Traps::LampsStatus,
                                                std::shared_ptr<engine::Material>>
            lampsStatusColors;
    };

    /// Flips isEnabled and shows the new look.
    void UpdateLampStatus();
    /// Every lamp's Enable look when `on`, else its Disable look; a look a
    /// lamp has no entry for leaves that part of it as it is.
    void SetLampsStatus(bool on);
    bool IsEnabled() const { return isEnabled; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("lampsDatas", lampsDatas);
        v("isEnabled", isEnabled);
    }

    std::vector<LampData> lampsDatas;
    bool isEnabled = false;
};

}  // namespace Brawnex::World
