#pragma once
// JSON text in and out for every file and record the engine writes: parsing with
// an English error through a context, and writing with the engine's number
// format. Written numbers use the shortest digits that read back to the same
// value (std::to_chars), so a float stored by its codec prints as its own
// shortest text ("0.1"): fixed notation with at least one fraction digit
// ("2.0") for exponents -5..15, otherwise "1e+20" / "1.5e-7". Texts are UTF-8;
// invalid bytes are written as U+FFFD.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/json/JsonContext.h"

namespace engine {

class JsonText {
public:
    /// Compact text for indent < 0; otherwise one member per line, indented.
    static std::string Write(const Json& json, int indent = -1);
    /// Parses `text`; on failure reports "the text is not valid JSON (<reason>); no
    /// value was read" through `ctx` and returns false. Never throws.
    static bool Parse(std::string_view text, Json& out, JsonContext& ctx);
    /// Reads the whole of `file` and parses it as Parse does: the one way a
    /// JSON file is read. A file that cannot be opened or read reports "the
    /// file cannot be read" through `ctx` and returns false. Never throws.
    static bool ReadFile(const std::filesystem::path& file, Json& out, JsonContext& ctx);
    /// The number text of a double as Write prints it (finite values only).
    static std::string FormatNumber(double value);
};

}  // namespace engine
