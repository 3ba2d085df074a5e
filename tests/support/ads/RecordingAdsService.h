#pragma once
// The ads gate as screen tests need it: every request is journalled (type and
// placement) and keeps its callback, which the test answers with Answer();
// `ready` says which types a provider has ready, `accept` whether a show is
// taken (false: TryShowAd returns false and never calls back), and `holdBack`
// answers true at once as a cooldown or test mode does.

#include <map>
#include <string>
#include <vector>

#include "ads/contracts/IAdsService.h"

namespace Brawnex::Tests {

class RecordingAdsService final : public Services::Ads::IAdsService {
public:
    using AdType = Services::Ads::AdType;
    struct Request {
        AdType type;
        std::string placement;
    };

    bool IsTestModeActive() const override { return false; }
    void SetIsTestModeActive(bool) override {}
    bool IsNoAdsActive() const override { return false; }
    void SetIsNoAdsActive(bool) override {}
    bool IsAdReady(AdType type) override {
        auto it = ready.find(type);
        return it == ready.end() || it->second;
    }
    bool TryShowAd(AdType type, Services::Ads::AdCallback callback,
                   const std::string& placement) override {
        requests.push_back({type, placement});
        if (holdBack) {
            if (callback) callback(true);
            return true;
        }
        if (!accept || !IsAdReady(type)) return false;
        pending = std::move(callback);
        return true;
    }
    bool TryHideAd(AdType, Services::Ads::AdCallback) override { return false; }

    /// Ends the shown ad: its callback with `watched`.
    void Answer(bool watched) {
        auto callback = std::move(pending);
        pending = {};
        if (callback) callback(watched);
    }
    int CountOf(AdType type) const {
        int n = 0;
        for (const Request& r : requests) n += r.type == type;
        return n;
    }

    std::map<AdType, bool> ready;
    bool accept = true;
    bool holdBack = false;
    std::vector<Request> requests;
    Services::Ads::AdCallback pending;
};

}  // namespace Brawnex::Tests
