#pragma once
// The interface sounds option.

#include "services/options/VolumeOption.h"

namespace Brawnex::Options {

class UiSoundOption : public VolumeOption {};

}  // namespace Brawnex::Options
