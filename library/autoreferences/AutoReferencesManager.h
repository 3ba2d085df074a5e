#pragma once
// Fills the targets of every live auto-reference context with the sources of
// all of them, by type: a single reference gets the first source offered
// under its type, an array or list member every source that is an element.
// Every context that comes or goes makes it fill all targets again. Made by
// the start-up bootstrap from its registered template when there is one; it
// keeps its own object across scene changes (no singleton registration).
//
// Throws AutoReferenceError for a member it cannot fill (the fill stops
// there) and ArgumentError for a target object listed twice; from Initialize
// these reach the start-up error log, later ones the code that created or
// destroyed the context.

#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AssetRef.h"
#include "library/autoreferences/IContext.h"
#include "library/autoreferences/ObjectReference.h"
#include "library/autoreferences/SettingsAssetReferencesContext.h"
#include "library/autoreferences/TargetMembersContainer.h"
#include "library/singletons/SelfInstancingMono.h"

namespace Module::General::AutoReferences {

class AutoReferencesManager : public Module::General::SelfInstancingMono {
public:
    using SourcesDictionary = std::unordered_map<std::type_index, std::vector<ObjectReference>>;
    /// In the order the targets arrived.
    using TargetsDictionary = std::vector<std::pair<ObjectReference, TargetMembersContainer>>;

    bool ShouldBeCreatedFromTemplate() const override { return true; }
    void Initialize() override;
    void OnDestroy() override;

    /// Type -> the sources offered under it, in arrival order.
    const SourcesDictionary& sourcesDictionary() const { return sourcesDictionary_; }
    const TargetsDictionary& targetsDictionary() const { return targetsDictionary_; }

    template <class V>
    void Fields(V& v) {
        SelfInstancingMono::Fields(v);
        v("settingsAssetReferencesContext", settingsAssetReferencesContext);
    }

    /// A context the template may reference, which keeps it loaded; not read.
    engine::AssetRef<SettingsAssetReferencesContext> settingsAssetReferencesContext;

private:
    void OnAddContext(IContext* context);
    void OnRemoveContext(IContext* context);
    void AddSources(const std::vector<SourceData>& sources);
    void AddTargets(const std::vector<TargetData>& targets);
    void FillAllTargets();

    SourcesDictionary sourcesDictionary_;
    TargetsDictionary targetsDictionary_;
    engine::EventHandle onAdd_;
    engine::EventHandle onRemove_;
};

}  // namespace Module::General::AutoReferences
