#include "library/autoreferences/SceneReferencesContext.h"

#include <exception>

#include "engine/log/Debug.h"
#include "library/autoreferences/ContextHandler.h"

namespace Module::General::AutoReferences {

SceneReferencesContext::~SceneReferencesContext() {
    // A context torn down without OnDestroy must not stay listed.
    try {
        ContextHandler::Remove(this);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

void SceneReferencesContext::Awake() {
    ContextHandler::Add(this);
}

void SceneReferencesContext::OnDestroy() {
    ContextHandler::Remove(this);
}

}  // namespace Module::General::AutoReferences
