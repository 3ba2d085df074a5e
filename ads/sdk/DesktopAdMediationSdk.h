#pragma once
// The desktop backend of the ad-mediation client: no network. Start-up and
// loads succeed at once; a shown full-screen ad is a timed placeholder that
// logs "[sdk] AdMediation.ShowAd ...", reports a paid impression of revenue 0
// and, kPlaceholderSeconds of unscaled time later, pays its reward (rewarded
// ads) and closes. Every call goes to the sink; the SDK key never does.

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "ads/sdk/IAdMediationSdk.h"
#include "analytics/sdk/SdkCall.h"
#include "engine/tween/Tween.h"

namespace Brawnex::Services::Ads {

class DesktopAdMediationSdk final : public IAdMediationSdk {
public:
    /// How long a placeholder ad stays on screen, unscaled s.
    static constexpr float kPlaceholderSeconds = 2.0f;

    explicit DesktopAdMediationSdk(std::shared_ptr<Analytics::ISdkCallSink> sink)
        : sink_(std::move(sink)) {}
    ~DesktopAdMediationSdk() override;

    void SetNotices(AdMediationNotices notices) override { notices_ = std::move(notices); }
    void InitializeSdk(const std::string& sdkKey) override;
    bool IsInitialized() const override { return initialized_; }
    void SetHasUserConsent(bool value) override;
    void SetIsAgeRestrictedUser(bool value) override;
    void SetDoNotSell(bool value) override;

    void LoadAd(AdMediationUnitKind kind, const std::string& unit) override;
    bool IsAdReady(AdMediationUnitKind kind, const std::string& unit) const override;
    void ShowAd(AdMediationUnitKind kind, const std::string& unit,
                const std::string& placement) override;

    void CreateBanner(const std::string& unit) override;
    void SetBannerBackgroundColor(const std::string& unit, const engine::Color& color) override;
    void StopBannerAutoRefresh(const std::string& unit) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

private:
    void Record(const char* operation,
                std::vector<std::pair<std::string, std::string>> arguments = {}) const;
    /// The placeholder's end: the reward for a rewarded ad, then the close.
    void EndPlaceholder(AdMediationUnitKind kind, const std::string& unit);

    std::shared_ptr<Analytics::ISdkCallSink> sink_;
    AdMediationNotices notices_;
    bool initialized_ = false;
    std::set<std::pair<AdMediationUnitKind, std::string>> loaded_;
    engine::Tween placeholder_;
};

}  // namespace Brawnex::Services::Ads
