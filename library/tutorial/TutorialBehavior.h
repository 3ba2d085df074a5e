#pragma once
// One tutorial: a settings asset with an id and its stages in play order, the
// base of the game's tutorial behaviours. The TutorialController initialises
// every behaviour listed in TutorialSettings; Begin makes it the active
// tutorial and plays its stages, and the end of the sequence marks it
// completed in the preference store under "TutorialBehavior : " + id.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/AssetRefCodec.h"
#include "library/tutorial/TutorialSequencer.h"
#include "library/tutorial/TutorialStage.h"

namespace Module::General {

class TutorialController;

class TutorialBehavior : public engine::SettingsAsset {
public:
    static constexpr const char* PREFS_KEY = "TutorialBehavior : ";

    TutorialBehavior();
    ~TutorialBehavior() override;

    const std::string& ID() const { return id; }

    /// The stored integer under PREFS_KEY + id is above 0 (missing counts as 0).
    virtual bool IsTutorialCompleted() const;
    /// Writes 1 or 0 under that key; the store is not flushed here.
    virtual void SetIsTutorialCompleted(bool value);
    /// Stores the controller, makes a fresh sequencer, reloads it, then OnInitialized.
    virtual void Initialize(TutorialController& controller);
    /// Refills the sequencer from `stages`, stopping a running sequence.
    virtual void ReloadSequencer();
    /// Nothing in the base; the game's behaviours start their opening routine here.
    virtual void OnInitialized() {}
    /// Becomes the active tutorial and plays the stages.
    virtual void Begin();
    /// Ends the active tutorial as broken and reloads this sequencer.
    virtual void Stop();
    /// Ends the active tutorial as done and marks this one completed.
    virtual void Done();
    /// Every frame while this tutorial is active.
    virtual void OnUpdate() {}
    /// Every physics step while this tutorial is active.
    virtual void OnFixedUpdate() {}

    /// The controller's delayed call (scaled seconds).
    engine::CoroutineHandle Invoke(std::function<void()> callback, float seconds);
    /// Runs the routine on the controller's object.
    engine::CoroutineHandle StartRoutine(engine::Coroutine routine);
    /// A missing handle is ignored.
    void StopRoutine(engine::CoroutineHandle handle);

    TutorialController* Controller() const { return tutorialController.get(); }
    TutorialSequencer* Sequencer() const { return tutorialSequencer.get(); }

    /// The tutorial's key (editor data).
    std::string id;
    /// The stages in play order (editor data, by asset name).
    std::vector<engine::AssetRef<TutorialStage>> stages;

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("id", id);
        v("stages", stages);
    }

protected:
    engine::Ref<TutorialController> tutorialController;
    std::unique_ptr<TutorialSequencer> tutorialSequencer;

private:
    /// False (with an error) before Initialize gave the behaviour its controller.
    bool HasController() const;
    void SubscribeDone();
    void UnsubscribeDone();

    // One handle per subscription of Done, removed newest first.
    std::vector<engine::EventHandle> doneSubscriptions_;
};

}  // namespace Module::General
