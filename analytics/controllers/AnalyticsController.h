#pragma once
// The base of every analytics event controller: a scene object of the game
// scene, listed on the analytics installer. Its life:
//   1. injection: Construct stores the preference manager;
//   2. the analytics service, while it is built, calls SetupService and
//      registers the controller under ControllerType() (from then on it can be
//      fetched, even before it has started);
//   3. Start: the preference manager becomes the scene's PreferenceManager
//      object (found by type), Initialize loads the saved record and
//      subscribes, and DebugMessage says "<b>{0}</b> was initialized".
// Saved records go through LoadRecord/SaveRecord, keyed by the record type's
// full name. Loading never fails: a missing record is a new one, and a stored
// text that cannot be read is logged by the preference manager, kept under
// "<key>.unreadable" and replaced by a new record.
//
// A controller that lower layers reach through a controller contract (such
// as TutorialAnalyticsController) derives from AnalyticsControllerFor<Contract>,
// so that it is registered and fetched under the contract's type. Main thread.

#include <memory>
#include <string>
#include <typeindex>

#include "analytics/contracts/IAnalyticsService.h"
#include "engine/core/MonoBehaviour.h"
#include "services/save/IPreferenceManager.h"

namespace Brawnex::Services::Analytics {

class AnalyticsController : public engine::MonoBehaviour, public virtual IAnalyticsController {
public:
    /// When true, DebugMessage writes its text to the log at error level.
    bool isDebugLogMessagesActive = false;

    IAnalyticsService* AnalyticsService() const override { return analyticsService_; }
    IPreferenceManager* PreferenceManager() const override { return preferenceManager_; }
    void SetupService(IAnalyticsService& analyticsService) override;
    /// The concrete class.
    std::type_index ControllerType() const override { return typeid(*this); }

    /// Loads the saved record and subscribes to what the controller listens to.
    virtual void Initialize() = 0;
    virtual void DebugMessage(const std::string& text);

    /// The container's inject method.
    void Construct(IPreferenceManager& preferenceManager);

    void Start() final;

    /// The controller's full class name ("Brawnex.Services.Analytics.X").
    std::string FullClassName() const;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("isDebugLogMessagesActive", isDebugLogMessagesActive);
    }

protected:
    /// The saved record of type T, a new one when there is none (or no
    /// preference manager).
    template <class T>
    std::shared_ptr<T> LoadRecord() {
        if (!preferenceManager_) return std::make_shared<T>();
        std::shared_ptr<T> record = preferenceManager_->LoadValue<T>();
        return record ? record : std::make_shared<T>();
    }
    /// Writes the record whole under its type's full name.
    template <class T>
    void SaveRecord(const std::shared_ptr<T>& record) {
        if (preferenceManager_ && record) preferenceManager_->SaveValue(record);
    }

private:
    IAnalyticsService* analyticsService_ = nullptr;
    IPreferenceManager* preferenceManager_ = nullptr;
};

/// A controller implementing the controller contract `Contract`, registered
/// and fetched under the contract's type.
template <class Contract>
class AnalyticsControllerFor : public AnalyticsController, public Contract {
public:
    std::type_index ControllerType() const final { return typeid(Contract); }
};

}  // namespace Brawnex::Services::Analytics
