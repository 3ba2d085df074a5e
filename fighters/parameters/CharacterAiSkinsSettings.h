#pragma once
// The computer fighters' skin odds: chance -> skin group name (two groups
// cannot share a chance).

#include <string>

#include "library/containers/SerializableDictionary.h"

namespace Brawnex::Characters {

struct CharacterAiSkinsSettings {
    Module::General::SerializableDictionary<float, std::string> AiSkinsProbabilities;

    template <class V>
    void Fields(V& v) {
        v("AiSkinsProbabilities", AiSkinsProbabilities);
    }
};

}  // namespace Brawnex::Characters
