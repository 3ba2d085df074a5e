#pragma once
// Where a worker task is in its life. The last three are final.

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

constexpr bool IsFinal(TaskStatus status) {
    return status == TaskStatus::RanToCompletion || status == TaskStatus::Faulted ||
           status == TaskStatus::Canceled;
}

}  // namespace engine
