#pragma once
// The Firebase adapter: on its first frame it starts the client's dependency
// check. The check completes on a worker thread; the completion only parks the
// status, and the adapter's next frame takes it on the main thread: Available
// keeps the client's app, logs "Firebase ok" and the client event "test"
// (user = 0); any other status is logged with its name. Events do nothing;
// revenue is not supported (logged and dropped).

#include <memory>
#include <mutex>
#include <optional>

#include "analytics/providers/AnalyticsProvider.h"
#include "analytics/sdk/IFirebaseSdk.h"

namespace Brawnex::Services::Analytics {

class FirebaseProvider final : public AnalyticsProvider {
public:
    void Construct(IFirebaseSdk& sdk) { sdk_ = &sdk; }

    void InitializeOnStart() override;
    /// Takes a completed check's status over on the main thread.
    void Update() override;

    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const std::string&) override {}
    void SendEvent(const std::string&, const AnalyticsValues&) override {}
    void SendEvent(const std::string&, const AnalyticsPairs&) override {}
    void SendAdRevenue(const std::string& eventName, AdRevenueData revenue) override;
    void SendRevenue(const std::string& eventName, RevenueData revenue,
                     const AnalyticsValues& values) override;

    /// Whether the check has passed and the client's app is kept.
    bool HasApp() const { return app; }

private:
    /// The status a completion parks for the main thread; shared with the
    /// completion so that one arriving after the adapter is gone is harmless.
    struct PendingCheck {
        std::mutex mutex;
        std::optional<FirebaseDependencyStatus> status;
    };

    void OnDependencyCheck(FirebaseDependencyStatus status);

    IFirebaseSdk* sdk_ = nullptr;
    std::shared_ptr<PendingCheck> pending_ = std::make_shared<PendingCheck>();
    bool app = false;
};

}  // namespace Brawnex::Services::Analytics
