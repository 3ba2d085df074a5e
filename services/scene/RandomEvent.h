#pragma once
// The chance roll of the AI fighters, the roulette reel and arena obstacles:
// a fresh draw from the engine's shared random generator on every call.

namespace Brawnex {

class RandomEvent {
public:
    /// True when a uniform random number in [0, 1] (both ends included) is at
    /// most `probability`: 0 can still succeed (on a draw of exactly 0), 1
    /// always does.
    static bool GetRandomEvent(float probability);
};

}  // namespace Brawnex
