#pragma once
// The settings of an arena's AI activity state, edited on the arena's
// installer; each arena's settings class derives from it.

namespace Brawnex::Characters {

struct AiCharacterLocationActivityStateSettings {
    virtual ~AiCharacterLocationActivityStateSettings() = default;

    template <class V>
    void Fields(V&) {}
};

}  // namespace Brawnex::Characters
