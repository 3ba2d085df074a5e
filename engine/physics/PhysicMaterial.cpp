/*
 * Supplies the shared default material and merges two surface values into one for a contact.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

namespace {
// Ranks the modes separately because the enum's numbers don't follow strength: Multiply is 1 and
// Minimum 2 there, but Multiply must win.
int Priority(PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}
}  // namespace

const PhysicMaterial& PhysicMaterial::Default() {
    static const PhysicMaterial material("Default");
    return material;
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b,
                              PhysicMaterialCombine modeB) {
    // Ranks are distinct, so a tie means equal modes and swapping the colliders changes nothing.
    // Minimum 0.4 against Multiply 0.5 multiplies to 0.2.
    const PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace engine
