#pragma once
// Where a worker task is in its life. The last three are final.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace engine {

enum class TaskStatus : uint8_t {
    WaitingToRun = 0,     // queued, not started
    Running = 1,          // on a worker (or on the thread that waited for it)
    RanToCompletion = 2,  // returned normally
    Faulted = 3,          // threw; the exception was logged
    Canceled = 4,         // cancelled before it started; it never ran
};
constexpr auto EnumEntries(TaskStatus) {
    using S = TaskStatus;
    return std::array{EnumEntry{S::WaitingToRun, "WaitingToRun"}, EnumEntry{S::Running, "Running"},
                      EnumEntry{S::RanToCompletion, "RanToCompletion"},
                      EnumEntry{S::Faulted, "Faulted"}, EnumEntry{S::Canceled, "Canceled"}};
}

constexpr bool IsFinal(TaskStatus status) {
    return status == TaskStatus::RanToCompletion || status == TaskStatus::Faulted ||
           status == TaskStatus::Canceled;
}

}  // namespace engine
