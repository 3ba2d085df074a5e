#pragma once
// What the windowed tests need to start a virtual X server (xvfb-run).

#include <string>

namespace engine::test {

/// Whether an executable of that name is on the PATH.
bool OnPath(const std::string& program);
/// Whether xvfb-run and Xvfb are installed.
bool CanStartVirtualDisplay();

}  // namespace engine::test
