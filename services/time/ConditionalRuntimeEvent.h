#pragma once
// Polls a condition on every scheduler update and fires its callback once when
// the condition holds, then unschedules itself.

#include <functional>

#include "services/time/Scheduler.h"

namespace Brawnex::Services {

class ConditionalRuntimeEvent {
public:
    ~ConditionalRuntimeEvent() { Scheduler::UnscheduleAllMethodForTarget(this); }

    void Setup(std::function<bool()> conditionFunction, std::function<void()> callback) {
        this->conditionFunction = std::move(conditionFunction);
        this->callback = std::move(callback);
        Scheduler::ScheduleMethod(this, &ConditionalRuntimeEvent::OnUpdate, 0.0f, false);
    }

    void OnUpdate() {
        if (!conditionFunction || !conditionFunction()) return;
        if (callback) callback();
        Scheduler::UnscheduleMethod(this, &ConditionalRuntimeEvent::OnUpdate);
    }

private:
    std::function<bool()> conditionFunction;
    std::function<void()> callback;
};

}  // namespace Brawnex::Services
