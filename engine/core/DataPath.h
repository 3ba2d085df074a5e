#pragma once
// Where the game's data folder is (settings, prefabs, scenes, localization).
// The app sets it from --data; tests from the BRAWLER_DATA environment
// variable or the source tree.

#include <filesystem>
#include <string>
#include <string_view>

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
};

}  // namespace engine
