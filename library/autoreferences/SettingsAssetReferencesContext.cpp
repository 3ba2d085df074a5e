/*
 * Ties the context's place in ContextHandler to the asset's life: added on enable, removed on
 * disable and again on destruction.
 */
#include "library/autoreferences/SettingsAssetReferencesContext.h"

#include <exception>

#include "engine/log/Debug.h"
#include "library/autoreferences/ContextHandler.h"

namespace Module::General::AutoReferences {

namespace {
// Catches only what derives from std::exception; this matters most in the destructor, where an
// escaping exception would normally end the program.
template <class F>
void Logged(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}
}  // namespace

SettingsAssetReferencesContext::~SettingsAssetReferencesContext() {
    // In-memory assets are never unloaded; they leave when they go away.
    Logged([this] { ContextHandler::Remove(this); });
}

void SettingsAssetReferencesContext::OnEnable() {
    Logged([this] { ContextHandler::Add(this); });
}

void SettingsAssetReferencesContext::OnDisable() {
    Logged([this] { ContextHandler::Remove(this); });
}

}  // namespace Module::General::AutoReferences
