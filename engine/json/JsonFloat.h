#pragma once
// Shortest round-trip floats for every JSON text the engine writes. A float is
// stored in the JSON tree as the double nearest to its shortest decimal text, so
// the writer prints that text (0.1f -> 0.1, not 0.10000000149011612) and the
// reader recovers the very same float. Used by the float codec.

#include <string>

namespace engine {

class JsonFloat {
public:
    /// Shortest decimal text that reads back as `value` ("0.1", "1", "1e+20").
    static std::string ShortestText(float value);
    /// The double to put in the JSON tree for a finite float.
    static double ToJsonNumber(float value);
    /// The float whose JSON number is `number`; for any other number, the nearest
    /// float (infinite when out of range).
    static float FromJsonNumber(double number);
};

}  // namespace engine
