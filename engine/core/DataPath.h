#pragma once
// Where the game's data folder is (settings, prefabs, scenes, localization).
// The app sets it from --data; tests from the BRAWLER_DATA environment
// variable or the source tree.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/json/JsonFwd.h"

namespace engine {

class DataPath {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    /// Resolves a data-relative name ("settings/Foo.json") under the root.
    /// Names that are absolute or contain ".." are refused: returns false and
    /// logs an error naming `what` (e.g. "Scene").
    static bool Resolve(std::string_view relative, std::filesystem::path& out,
                        std::string_view what = "Data file");

    /// Reads and parses the JSON data file `relative` ("materials/Wood.json").
    /// False, with "<what> <relative> not found" or "<what> <relative> is not
    /// valid JSON" logged, when it cannot be used; `out` is then unspecified.
    static bool ReadJson(std::string_view relative, std::string_view what, Json& out);
};

}  // namespace engine
