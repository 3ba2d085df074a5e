#pragma once
// The version-change contract: the kind of change a handler asks for, the
// result of this start's comparison, and the handler interface the game's save
// migrations implement.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Module::General {

enum class VersionComparer : uint8_t { None = 0, NotEqual = 1, Greater = 2, Less = 3, Always = 4 };

enum class VersionComparisonResult : uint8_t { Same = 0, Upgrade = 1, Downgrade = 2 };

struct VersionChangeInfo {
    VersionComparisonResult ComparisonResult = VersionComparisonResult::Same;
    int32_t CurrentVersionNumber = 0;
    int32_t LastVersionNumber = 0;
};

class IVersionChangeHandler {
public:
    virtual ~IVersionChangeHandler() = default;
    virtual VersionComparer GetVersionComparer() const = 0;
    virtual void Execute(const VersionChangeInfo& info) = 0;
};

}  // namespace Module::General
