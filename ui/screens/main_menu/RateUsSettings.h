#pragma once
// The app's store page, which the rate-us flow opens after a good rating:
// settings/RateUsSettings.json, "{0}" standing for the application identifier.

#include <string>

#include "library/singletons/ScriptableSingleton.h"

namespace Brawnex::UI {

class RateUsSettings : public Module::General::ScriptableSingleton<RateUsSettings> {
public:
    std::string ratingUri = "market://details?id={0}";

    template <class V>
    void Fields(V& v) {
        ScriptableSingleton::Fields(v);
        v("ratingUri", ratingUri);
    }
};

}  // namespace Brawnex::UI
