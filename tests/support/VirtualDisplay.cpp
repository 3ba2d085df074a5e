#include "tests/support/VirtualDisplay.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <unistd.h>

namespace engine::test {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() &&
            ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0)
            return true;
    return false;
}

bool CanStartVirtualDisplay() {
    return OnPath("xvfb-run") && OnPath("Xvfb");
}

}  // namespace engine::test
