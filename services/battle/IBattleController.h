#pragma once
// Marker of the battle controllers: objects the battle service hands out by
// their type (the context creator, the statistics).

namespace Brawnex {

class IBattleController {
public:
    virtual ~IBattleController() = default;
};

}  // namespace Brawnex
