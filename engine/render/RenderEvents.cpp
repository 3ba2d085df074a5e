/*
 * Looks up the running engine's rendering events, giving null once that engine is shutting down.
 */
#include "engine/render/RenderEvents.h"

#include "engine/core/Engine.h"

namespace engine {

RenderEvents* RenderEvents::Current() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<RenderEvents>();
}

}  // namespace engine
