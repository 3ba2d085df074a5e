#pragma once
// Whether the device vibrates on a received punch.

#include "services/options/IOption.h"

namespace Brawnex::Options {

class VibrationOption : public IOption {
public:
    bool IsActive = true;

    template <class V>
    void Fields(V& v) {
        v("IsActive", IsActive);
    }
};

}  // namespace Brawnex::Options
