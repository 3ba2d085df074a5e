#pragma once
// The error lines of a run of the composed game, less the analytics service's
// "Unknown controller type ..." for the event controllers that are not written
// yet (the game's callers fetch them and cope with null) and the Adjust
// adapter's start-up report, which it writes at error level on purpose.

#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace engine::test {

inline std::vector<std::string> GameErrors(const CaptureSink& sink) {
    std::vector<std::string> out;
    for (std::string& line : sink.Texts(LogLevel::Error))
        if (line.rfind("Unknown controller type ", 0) != 0 &&
            line.rfind("Adjust start with parameters:", 0) != 0)
            out.push_back(std::move(line));
    return out;
}

}  // namespace engine::test
