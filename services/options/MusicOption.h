#pragma once
// The music option.

#include "services/options/VolumeOption.h"

namespace Brawnex::Options {

class MusicOption : public VolumeOption {};

}  // namespace Brawnex::Options
