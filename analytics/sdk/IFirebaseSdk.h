#pragma once
// The Firebase client as its adapter calls it. The dependency check completes
// later, on a worker thread of the platform's task pool.

#include <functional>
#include <cstdint>
#include <string>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Services::Analytics {

enum class FirebaseDependencyStatus : int32_t { Available = 0, UnavailableOther = 1 };

class IFirebaseSdk {
public:
    virtual ~IFirebaseSdk() = default;
    virtual void CheckAndFixDependenciesAsync(
        std::function<void(FirebaseDependencyStatus)> completion) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          double parameterValue) = 0;
};

}  // namespace Brawnex::Services::Analytics
