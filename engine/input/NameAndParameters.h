#pragma once
// "name(param=value,...)" lists, the form of the processors and interactions
// strings of actions and bindings ("normalize;scaleVector2(x=2,y=2)",
// "Press(behavior=1)"), and of composite binding paths ("2DVector(mode=2)").
// Entries are separated by ';' or ',' outside parentheses.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct NameAndParameters {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;

    /// The named parameter as a number (booleans read as 0/1); `fallback`
    /// when absent. Names compare case-insensitively.
    float GetFloat(std::string_view param, float fallback) const;
    bool Has(std::string_view param) const;

    /// Parses one entry. False on malformed text.
    static bool Parse(std::string_view text, NameAndParameters& out);
    /// Parses a list; empty text gives an empty list. False on malformed text.
    static bool ParseMultiple(std::string_view text, std::vector<NameAndParameters>& out);
};

}  // namespace engine
