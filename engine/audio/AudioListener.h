#pragma once
// The ears of the scene (on the main camera). Its static volume and pause act
// on every source of the engine: pause freezes them (sources set to ignore
// the listener's pause, such as the interface sounds, go on).

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener final : public Behaviour {
public:
    /// Master volume 0..1.
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);

    template <class V>
    void Fields(V& v) {
        Behaviour::Fields(v);
    }
};

}  // namespace engine
