#pragma once
// Where and how the store-page version check reads the store
// (settings/GameVersionParserSettings.json). The addresses take the app's
// identifier in place of {0}; it is percent-encoded first.

#include <cstdint>
#include <string>

#include "engine/assets/SettingsAsset.h"

namespace Brawnex::Services {

class GameVersionParserSettings : public engine::SettingsAsset {
public:
    /// The app's page on the Android store.
    std::string androidUri = "https://play.google.com/store/apps/details?id={0}";
    /// The iOS store's lookup service (not read: the check uses the Android page).
    std::string iosUri = "https://itunes.apple.com/lookup?bundleId={0}";
    /// The whole request, connection included.
    float timeoutSeconds = 10.0f;
    /// A larger page counts as no version.
    int32_t maxPageKilobytes = 4096;

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("androidUri", androidUri);
        v("iosUri", iosUri);
        v("timeoutSeconds", timeoutSeconds);
        v("maxPageKilobytes", maxPageKilobytes);
    }
};

}  // namespace Brawnex::Services
