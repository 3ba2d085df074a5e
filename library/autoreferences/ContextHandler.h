#pragma once
// The registry of live auto-reference contexts, in arrival order, with a
// notification for each that comes and goes. Its state belongs to the running
// engine (every test starts empty); without one, calls do nothing.

#include <vector>

#include "engine/core/Event.h"
#include "library/autoreferences/IContext.h"

namespace Module::General::AutoReferences {

class ContextHandler {
public:
    /// Appends an unlisted context and raises OnAddContext; a listed one is ignored.
    static void Add(IContext* context);
    /// Removes a listed context and raises OnRemoveContext; otherwise nothing.
    static void Remove(IContext* context);
    /// A snapshot of the live contexts.
    static std::vector<IContext*> GetCurrentContexts();

    static engine::Event<IContext*>& OnAddContext();
    static engine::Event<IContext*>& OnRemoveContext();
};

}  // namespace Module::General::AutoReferences
