/*
 * Simulates the ad client in memory: commands are recorded to the sink, and start-up, loads and
 * shows raise their notices inside the call itself, before it returns. LoadAd puts a kind and unit
 * pair into a set, ShowAd takes it out and starts a delayed call, and EndPlaceholder raises the
 * closing notices. A unit therefore needs a new load before each show. Banner and privacy calls
 * are recorded and change no state.
 */
#include "ads/sdk/DesktopAdMediationSdk.h"

#include "library/extensions/TextConvert.h"

namespace Brawnex::Services::Ads {

namespace {
const char* KindName(AdMediationUnitKind kind) {
    switch (kind) {
        case AdMediationUnitKind::Interstitial: return "Interstitial";
        case AdMediationUnitKind::Rewarded: return "Rewarded";
        case AdMediationUnitKind::Banner: return "Banner";
        case AdMediationUnitKind::AppOpen: return "AppOpen";
        case AdMediationUnitKind::MRec: return "MRec";
    }
    return "Unknown";
}
const char* Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

// The delayed call captures this, so it must not outlive the object.
DesktopAdMediationSdk::~DesktopAdMediationSdk() { placeholder_.Kill(); }

void DesktopAdMediationSdk::Record(
    const char* operation, std::vector<std::pair<std::string, std::string>> arguments) const {
    if (sink_) sink_->Record(Analytics::SdkCall{"AdMediation", operation, std::move(arguments)});
}

void DesktopAdMediationSdk::InitializeSdk(const std::string&) {
    Record("InitializeSdk");
    if (initialized_) return;
    // Set before the notice, so a handler that loads a unit and asks IsAdReady at once gets true.
    // A repeated call is recorded but raises no second notice.
    initialized_ = true;
    if (notices_.OnSdkInitialized) notices_.OnSdkInitialized();
}

void DesktopAdMediationSdk::SetHasUserConsent(bool value) {
    Record("SetHasUserConsent", {{"value", Flag(value)}});
}
void DesktopAdMediationSdk::SetIsAgeRestrictedUser(bool value) {
    Record("SetIsAgeRestrictedUser", {{"value", Flag(value)}});
}
void DesktopAdMediationSdk::SetDoNotSell(bool value) {
    Record("SetDoNotSell", {{"value", Flag(value)}});
}

void DesktopAdMediationSdk::LoadAd(AdMediationUnitKind kind, const std::string& unit) {
    Record("LoadAd", {{"kind", KindName(kind)}, {"unit", unit}});
    // Loading a pair twice still holds one ad. A load before InitializeSdk is kept, but IsAdReady
    // stays false until start-up.
    loaded_.emplace(kind, unit);
    if (notices_.OnAdLoaded) notices_.OnAdLoaded(kind, unit);
}

bool DesktopAdMediationSdk::IsAdReady(AdMediationUnitKind kind, const std::string& unit) const {
    return initialized_ && loaded_.count({kind, unit}) != 0;
}

void DesktopAdMediationSdk::ShowAd(AdMediationUnitKind kind, const std::string& unit,
                                   const std::string& placement) {
    Record("ShowAd", {{"kind", KindName(kind)}, {"unit", unit}, {"placement", placement}});
    // One placeholder runs at a time: a show 1 s into another's 2 s fails, and its unit stays
    // loaded because the return comes before the erase.
    if (!IsAdReady(kind, unit) || placeholder_.IsActive()) {
        if (notices_.OnAdDisplayFailed) notices_.OnAdDisplayFailed(kind, unit);
        return;
    }
    // Erased before the notices, so a reload made by a handler is not lost.
    loaded_.erase({kind, unit});
    if (notices_.OnAdDisplayed) notices_.OnAdDisplayed(kind, unit);
    if (notices_.OnAdRevenuePaid)
        notices_.OnAdRevenuePaid(kind, unit, AdMediationAdInfo{unit, placement, "Desktop", 0.0});
    placeholder_ = engine::Tween::DelayedCall(
        kPlaceholderSeconds, [this, kind, unit] { EndPlaceholder(kind, unit); }, true);
}

void DesktopAdMediationSdk::EndPlaceholder(AdMediationUnitKind kind, const std::string& unit) {
    Record("AdClosed", {{"kind", KindName(kind)}, {"unit", unit}});
    // The reward goes out before the close, since a listener that treats a close without a reward
    // as unwatched would otherwise answer false.
    if (kind == AdMediationUnitKind::Rewarded && notices_.OnAdReceivedReward)
        notices_.OnAdReceivedReward(kind, unit);
    if (notices_.OnAdHidden) notices_.OnAdHidden(kind, unit);
}

void DesktopAdMediationSdk::CreateBanner(const std::string& unit) {
    Record("CreateBanner", {{"unit", unit}});
}

void DesktopAdMediationSdk::SetBannerBackgroundColor(const std::string& unit,
                                                     const engine::Color& color) {
    Record("SetBannerBackgroundColor",
           {{"unit", unit},
            {"color", Module::General::FloatToText(color.r) + ", " +
                          Module::General::FloatToText(color.g) + ", " +
                          Module::General::FloatToText(color.b) + ", " +
                          Module::General::FloatToText(color.a)}});
}

void DesktopAdMediationSdk::StopBannerAutoRefresh(const std::string& unit) {
    Record("StopBannerAutoRefresh", {{"unit", unit}});
}

void DesktopAdMediationSdk::ShowBanner(const std::string& unit) {
    Record("ShowBanner", {{"unit", unit}});
}

void DesktopAdMediationSdk::HideBanner(const std::string& unit) {
    Record("HideBanner", {{"unit", unit}});
}

}  // namespace Brawnex::Services::Ads
