#pragma once
// The scene-object base of the ad providers listed on the ads installer.

#include "ads/IAdsProvider.h"
#include "engine/core/MonoBehaviour.h"

namespace Brawnex::Services::Ads {

class AdsProvider : public engine::MonoBehaviour, public IAdsProvider {};

}  // namespace Brawnex::Services::Ads
