/*
 * Keeps a log of accepted vibration requests and passes each on to the backend when one is set;
 * Initialize and SetBackend may come in either order.
 */
#include "engine/platform/Vibration.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

Vibration::Vibration(Engine& engine) : engine_(engine) {}

Vibration* Vibration::Instance() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<Vibration>();
}

// The flag is set even without a backend, so SetBackend knows to set up one that arrives later.
void Vibration::Initialize() {
    if (backend_ && !initialized_) backend_->Initialize();
    initialized_ = true;
}

void Vibration::Vibrate(int64_t milliseconds) {
    // Refused before recording: 0 or -5 leaves requests_ and the backend untouched.
    if (milliseconds <= 0) {
        Debug::LogError("Vibration: a duration of " + std::to_string(milliseconds) +
                        " ms was refused");
        return;
    }
    requests_.push_back({milliseconds, engine_.frames()});
    if (backend_) backend_->Vibrate(milliseconds);
}

void Vibration::SetBackend(std::shared_ptr<Backend> backend) {
    backend_ = std::move(backend);
    // A device plugged in after start-up still gets its set-up call.
    if (backend_ && initialized_) backend_->Initialize();
}

}  // namespace engine
