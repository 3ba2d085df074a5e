/*
 * Keeps the list of live contexts and raises an event when one joins or leaves. Each call looks up
 * the state through the running engine instead of a global, so the list and its subscribers belong
 * to that engine. Adding or removing twice is harmless, as only a real change to the list raises
 * an event.
 */
#include "library/autoreferences/ContextHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace Module::General::AutoReferences {

namespace {

struct ContextHandlerState {
    explicit ContextHandlerState(engine::Engine&) {}
    std::vector<IContext*> contextList;
    engine::Event<IContext*> onAddContext;
    engine::Event<IContext*> onRemoveContext;
};

/// The running engine's state; made on first use, never while it shuts down.
ContextHandlerState* State() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    // Looks up without creating, so the result can be null here and callers must check it.
    if (engine->shuttingDown()) return engine->FindService<ContextHandlerState>();
    return &engine->Service<ContextHandlerState>();
}

engine::Event<IContext*>& Unattached() {
    // Subscriptions made with no engine running reach nothing.
    static engine::Event<IContext*> none;
    // One static event serves every caller without an engine; clearing it on each request keeps
    // old handlers from piling up.
    none.Clear();
    return none;
}

}  // namespace

void ContextHandler::Add(IContext* context) {
    ContextHandlerState* state = State();
    if (!state || !context) return;
    auto& list = state->contextList;
    if (std::find(list.begin(), list.end(), context) != list.end()) return;
    // Listed before the event, so a handler that asks for the current contexts already sees this
    // one.
    list.push_back(context);
    state->onAddContext.Invoke(context);
}

void ContextHandler::Remove(IContext* context) {
    ContextHandlerState* state = State();
    if (!state) return;
    auto& list = state->contextList;
    auto it = std::find(list.begin(), list.end(), context);
    if (it == list.end()) return;
    // Erased before the event, so handlers see the list without it, and a second Remove, as from
    // OnDestroy and then the destructor, raises nothing.
    list.erase(it);
    state->onRemoveContext.Invoke(context);
}

std::vector<IContext*> ContextHandler::GetCurrentContexts() {
    ContextHandlerState* state = State();
    return state ? state->contextList : std::vector<IContext*>{};
}

engine::Event<IContext*>& ContextHandler::OnAddContext() {
    ContextHandlerState* state = State();
    return state ? state->onAddContext : Unattached();
}

engine::Event<IContext*>& ContextHandler::OnRemoveContext() {
    ContextHandlerState* state = State();
    return state ? state->onRemoveContext : Unattached();
}

}  // namespace Module::General::AutoReferences
