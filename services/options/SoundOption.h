#pragma once
// The fighter and arena sounds option.

#include "services/options/VolumeOption.h"

namespace Brawnex::Options {

class SoundOption : public VolumeOption {};

}  // namespace Brawnex::Options
