#pragma once
// Fills marked references from reference maps. Made by the start-up bootstrap
// from its registered template when one exists; it keeps its own object alive
// across scene changes (no singleton registration).

#include "engine/core/Object.h"
#include "library/singletons/SelfInstancingMono.h"

namespace Module::General::AutoReferences {

class AutoReferencesManager : public Module::General::SelfInstancingMono {
public:
    bool ShouldBeCreatedFromTemplate() const override { return true; }
    void Initialize() override { engine::Object::DontDestroyOnLoad(gameObject()); }
};

}  // namespace Module::General::AutoReferences
