#pragma once
// Plays one tutorial's stages one after the other on the controller's object:
// each stage at the head of the queue is initialised and polled once per
// frame; a stage that stops reporting Running is deinitialised and removed,
// and the next one starts in the same frame. Owned by its TutorialBehavior.

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"

namespace Module::General {

class TutorialBehavior;
class TutorialStage;

class TutorialSequencer {
public:
    explicit TutorialSequencer(TutorialBehavior& owner);
    /// Stops a running play routine, so it never outlives the sequencer.
    ~TutorialSequencer();
    TutorialSequencer(const TutorialSequencer&) = delete;
    TutorialSequencer& operator=(const TutorialSequencer&) = delete;

    /// Appends to the queue; null (a missing asset) is skipped.
    void Add(TutorialStage* stage);
    /// Stops when playing, then empties the queue.
    void Clear();
    /// Warns and does nothing when already playing.
    void Play();
    /// Deinitialises the head stage and stops; the stage stays at the head.
    void Stop();

    bool IsPlaying() const { return routine.has_value(); }
    size_t Count() const { return stages.size(); }

    /// Raised when the queue has been played to its end.
    engine::Event<> OnSequenceDone;

private:
    engine::Coroutine PlayRoutine(uint64_t run);

    TutorialBehavior* tutorialBehavior;
    std::deque<TutorialStage*> stages;
    // Set exactly while playing; the handle is empty until the start returns.
    std::optional<engine::CoroutineHandle> routine;
    // Bumped by every Play and Stop, so a routine that was stopped (or
    // replaced) while it still runs a stage's code does not go on.
    uint64_t run_ = 0;
};

}  // namespace Module::General
