#pragma once
// A component of a pooled copy that returns to its initial state each time the
// ObjectPool hands the copy out.

namespace Module::General {

class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void ResetSettings() = 0;
};

}  // namespace Module::General
