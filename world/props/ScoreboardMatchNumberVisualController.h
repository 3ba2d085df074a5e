#pragma once
// ScoreboardMatchNumberVisualController: one digit of a scoreboard, made of
// lamp segments. Showing a number (clamped to 0..9) lights the segments its
// rule lists and unlights the others; the same number twice touches nothing.
// A rule index outside the segments is ignored; a number without a rule
// shows every segment unlit. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "library/containers/SerializableDictionary.h"

namespace Brawnex::World {

class ScoreboardMatchNumberVisualController final : public engine::MonoBehaviour {
public:
    void UpdateNumberVisual(int number);
    void SetNumberElementColor(engine::MeshRenderer& segment, bool isLightOn);
    int LastNumber() const { return lastNumber; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("lightOnMaterial", lightOnMaterial);
        v("lightOffMaterial", lightOffMaterial);
        v("numberElements", numberElements);
        v("numberRules", numberRules);
    }

    std::shared_ptr<engine::Material> lightOnMaterial;
    std::shared_ptr<engine::Material> lightOffMaterial;
    std::vector<engine::Ref<engine::MeshRenderer>> numberElements;
    /// For each number 0..9, the indexes of numberElements to light.
    Module::General::SerializableDictionary<int, std::vector<int>> numberRules;

private:
    int lastNumber = -1;
};

}  // namespace Brawnex::World
