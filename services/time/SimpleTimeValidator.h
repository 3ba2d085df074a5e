#pragma once
// The validator every game timer uses: the device clock itself, so the check
// always passes and a timer's offset stays 0.

#include "services/time/ITimeValidator.h"

namespace Brawnex::Services {

class SimpleTimeValidator final : public ITimeValidator {
public:
    bool IsValidationAvailable() const override { return true; }
    engine::DateTime ValidDateTimeNow() const override { return engine::DateTime::UtcNow(); }
};

}  // namespace Brawnex::Services
