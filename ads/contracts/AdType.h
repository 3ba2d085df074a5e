#pragma once
// The kinds of ad the ads service gates and the providers show.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Services::Ads {

enum class AdType : uint8_t {
    None = 0,
    /// Full screen between screens; held back by the cooldown and by no-ads.
    Interstitial = 1,
    /// Full screen; pays a reward when watched to the end.
    Rewarded = 2,
    /// The bottom banner; held back by no-ads.
    InterstitialBanner = 3,
    /// Full screen on return to the game; held back by no-ads.
    AppOpen = 4,
    /// Banner form of a rewarded unit; providers handle it like the banner.
    RewardedBanner = 5,
};

}  // namespace Brawnex::Services::Ads
