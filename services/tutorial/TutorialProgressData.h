#pragma once
// A saved record of per-tutorial done flags, declared with the tutorials.
// Nothing stores or reads it: completion lives under the tutorial framework's
// per-tutorial preference key.

#include <map>
#include <string>

namespace Brawnex::Tutorial {

struct TutorialProgressData {
    std::map<std::string, bool> tutorialsProgress;

    template <class V>
    void Fields(V& v) {
        v("tutorialsProgress", tutorialsProgress);
    }
};

}  // namespace Brawnex::Tutorial
