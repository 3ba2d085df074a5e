#pragma once
// Marker of the player's option records. The options controller finds every
// registered record type derived from it and keeps one record of each,
// saved under the type's full name ("Brawnex.Options.MusicOption").

namespace Brawnex::Options {

class IOption {
public:
    // Pure, so the marker itself is never taken for a record type.
    virtual ~IOption() = 0;
};

inline IOption::~IOption() = default;

}  // namespace Brawnex::Options
