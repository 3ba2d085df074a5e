/*
 * Runs the Firebase dependency check and carries its result from the completion to the main thread
 * through a mutex-guarded slot that Update empties.
 */
#include "analytics/providers/FirebaseProvider.h"

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Services::Analytics {

namespace {
void RevenueNotSupported() {
    engine::Debug::LogError("Revenue is not supported for FirebaseProvider");
}
}  // namespace

void FirebaseProvider::InitializeOnStart() {
    if (!sdk_) return;
    // The completion holds the slot weakly and never touches this, so a late result finds lock()
    // empty and is dropped.
    std::weak_ptr<PendingCheck> slot = pending_;
    sdk_->CheckAndFixDependenciesAsync([slot](FirebaseDependencyStatus status) {
        if (std::shared_ptr<PendingCheck> pending = slot.lock()) {
            std::lock_guard lock(pending->mutex);
            pending->status = status;
        }
    });
}

void FirebaseProvider::Update() {
    std::optional<FirebaseDependencyStatus> status;
    {
        std::lock_guard lock(pending_->mutex);
        // Swapping with an empty optional clears the slot, so one result is handled once. The lock
        // ends with this block, before OnDependencyCheck logs and calls the client.
        status.swap(pending_->status);
    }
    if (status) OnDependencyCheck(*status);
}

void FirebaseProvider::OnDependencyCheck(FirebaseDependencyStatus status) {
    if (status != FirebaseDependencyStatus::Available) {
        engine::Debug::Log(Module::General::SafeStringFormat(
            "Could not resolve all Firebase dependencies: {0}", engine::EnumName(status)));
        return;
    }
    app = true;
    engine::Debug::Log("Firebase ok");
    if (sdk_) sdk_->LogEvent("test", "user", 0.0);
}

void FirebaseProvider::SendAdRevenue(const std::string&, AdRevenueData) { RevenueNotSupported(); }

void FirebaseProvider::SendRevenue(const std::string&, RevenueData, const AnalyticsValues&) {
    RevenueNotSupported();
}

}  // namespace Brawnex::Services::Analytics
