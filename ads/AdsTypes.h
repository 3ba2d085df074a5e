#pragma once
// Registers the ads layer's installers and providers for scene files and
// injection. Called from the app's type list; idempotent.

namespace Brawnex::Services::Ads {

void RegisterAdsTypes();

}  // namespace Brawnex::Services::Ads
