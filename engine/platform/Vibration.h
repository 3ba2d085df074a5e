#pragma once
// The device vibration, one per engine: game code asks it to vibrate for a
// number of milliseconds. Headless (the default and the tests) it only records
// the requests; a front end with a rumble-capable device plugs a Backend in.
// Called by the vibration service.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Engine;

class Vibration {
public:
    /// What a real device supplies (the windowed front end's gamepad rumble).
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Initialize() = 0;
        virtual void Vibrate(int64_t milliseconds) = 0;
    };

    /// One recorded request: its duration and the engine frame it came in.
    struct Request {
        int64_t milliseconds = 0;
        int64_t frame = 0;
    };

    explicit Vibration(Engine& engine);

    /// The running engine's vibration; null without an engine.
    static Vibration* Instance();

    /// Prepares the device; repeated calls are harmless.
    void Initialize();
    /// Vibrates for `milliseconds` (> 0; other values are refused with an error).
    void Vibrate(int64_t milliseconds);

    /// Replaces the device; null goes back to recording only.
    void SetBackend(std::shared_ptr<Backend> backend);

    bool initialized() const { return initialized_; }
    const std::vector<Request>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

private:
    Engine& engine_;
    std::shared_ptr<Backend> backend_;
    bool initialized_ = false;
    std::vector<Request> requests_;
};

}  // namespace engine
