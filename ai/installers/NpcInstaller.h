#pragma once
// NpcInstaller: the game scene's installer of the AI layer's factories. It
// binds the computer fighters' components installer source, through which
// the fighter factory builds AI fighters with their brains, the NPC factory
// and the NPC kinds' bindings sources (the shark's and the robot teacher's).

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Characters {

class NpcInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        MonoInstaller::Fields(v);
    }
};

}  // namespace Brawnex::Characters
