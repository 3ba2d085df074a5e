#pragma once
// One entry of the timer table: how many hours the timer of that key runs.

namespace Brawnex::Services {

class RealtimeTimerData {
public:
    int HoursWork() const { return hoursWork; }

    template <class V>
    void Fields(V& v) {
        v("hoursWork", hoursWork);
    }

    int hoursWork = 0;
};

}  // namespace Brawnex::Services
