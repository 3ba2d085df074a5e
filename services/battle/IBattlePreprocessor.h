#pragma once
// Marker of a step that must finish before a battle starts (the fighter and
// NPC spawners): it requests execution while it is injected and completes
// when it has spawned.

namespace Brawnex {

class IBattlePreprocessor {
public:
    virtual ~IBattlePreprocessor() = default;
};

}  // namespace Brawnex
