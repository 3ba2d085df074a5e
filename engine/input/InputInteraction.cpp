#include "engine/input/InputInteraction.h"

#include <string>

#include "engine/input/NameAndParameters.h"
#include "engine/input/detail/InputNameEquals.h"
#include "engine/log/Debug.h"

namespace engine {

const char* InputInteraction::name() const {
    switch (kind) {
        case Kind::Tap:
            return "Tap";
        case Kind::Hold:
            return "Hold";
        default:
            return "Press";
    }
}

std::vector<InputInteraction> InputInteraction::ParseList(std::string_view text,
                                                          std::string_view owner) {
    std::vector<InputInteraction> out;
    std::vector<NameAndParameters> entries;
    if (!NameAndParameters::ParseMultiple(text, entries)) {
        Debug::LogError("Input: cannot parse interactions \"" + std::string(text) + "\" of " +
                        std::string(owner));
        return out;
    }
    for (const auto& e : entries) {
        InputInteraction i;
        if (detail::InputNameEquals(e.name, "press")) {
            i.kind = Kind::Press;
            const int behavior = static_cast<int>(e.GetFloat("behavior", 0.0f));
            i.behavior = behavior == 1   ? PressBehavior::ReleaseOnly
                         : behavior == 2 ? PressBehavior::PressAndRelease
                                         : PressBehavior::PressOnly;
        } else if (detail::InputNameEquals(e.name, "tap")) {
            i.kind = Kind::Tap;
            i.duration = e.GetFloat("duration", InputThresholds::kDefaultTapTime);
        } else if (detail::InputNameEquals(e.name, "hold")) {
            i.kind = Kind::Hold;
            i.duration = e.GetFloat("duration", InputThresholds::kDefaultHoldTime);
        } else {
            Debug::LogError("Input: unknown interaction \"" + e.name + "\" on " +
                            std::string(owner));
            continue;
        }
        const float pressPoint = e.GetFloat("pressPoint", 0.0f);
        if (pressPoint > 0.0f) i.pressPoint = pressPoint;
        out.push_back(i);
    }
    return out;
}

}  // namespace engine
