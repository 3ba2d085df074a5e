#pragma once
// The editor's marker of an axis vector field (the magnetic trap's and the
// fighter preview's contact axes) with the axes it may not change; it changes
// nothing at run time.

#include "services/scene/Axes.h"

namespace Brawnex {

struct AxesFieldAttribute {
    Axes lockedAxes = Axes::None;
};

}  // namespace Brawnex
