/*
 * Holds the data folder's path and joins data-relative names to it. ReadJson goes through Resolve
 * first, so a refused name is logged before the disk is touched.
 */
#include "engine/core/DataPath.h"

#include <cstdlib>
#include <string>

#include "engine/json/JsonContext.h"
#include "engine/json/JsonText.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
std::filesystem::path& RootRef() {
    static std::filesystem::path root = [] {
        // Runs once, at the first use of the root, so later changes to the variable have no
        // effect; an empty value counts as unset.
        if (const char* env = std::getenv("BRAWLER_DATA"); env && *env)
            return std::filesystem::path(env);
        return std::filesystem::path("data");
    }();
    return root;
}
}  // namespace

const std::filesystem::path& DataPath::Root() {
    return RootRef();
}

void DataPath::SetRoot(std::filesystem::path root) {
    RootRef() = std::move(root);
}

bool DataPath::Resolve(std::string_view relative, std::filesystem::path& out,
                       std::string_view what) {
    std::filesystem::path rel{std::string(relative)};
    bool bad =
        relative.empty() || rel.is_absolute() || relative.find('\\') != std::string_view::npos;
    // Whole components are compared: "maps/a..b.json" passes this test, "maps/../b.json" is
    // refused.
    for (const auto& part : rel)
        if (part == "..") bad = true;
    if (bad) {
        Debug::LogError(std::string(what) + " name \"" + std::string(relative) +
                        "\" is not inside the data folder");
        return false;
    }
    out = Root() / rel;
    return true;
}

bool DataPath::ReadJson(std::string_view relative, std::string_view what, Json& out) {
    std::filesystem::path file;
    if (!Resolve(relative, file, what)) return false;
    std::error_code ec;
    // The error_code overload does not throw on a file system error; a directory also ends in "not
    // found".
    if (!std::filesystem::is_regular_file(file, ec)) {
        Debug::LogError(std::string(what) + " " + std::string(relative) + " not found");
        return false;
    }
    JsonContext ctx(std::string(what) + " " + std::string(relative));
    return JsonText::ReadFile(file, out, ctx);
}

}  // namespace engine
