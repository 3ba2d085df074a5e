#pragma once
// Editor data of one project's auto-references: which types are used, which
// act as sources, which target types have which members to fill, and the
// default implementation of interfaces. The editor tooling that writes
// contexts reads it; nothing at run time does. The cached views are built
// on first use and kept for the asset's lifetime.
//
// Throws: CashedTargetsDictionary (and what reads it) throws ArgumentError
// when one type is listed twice in `targetsInfos`.

#include <optional>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "library/autoreferences/SerializedDefaultContainer.h"
#include "library/autoreferences/SerializedTargetInfo.h"
#include "library/autoreferences/SerializedType.h"
#include "library/autoreferences/TargetMembersContainer.h"

namespace Module::General::AutoReferences {

class ReferencesMap : public engine::SettingsAsset {
public:
    using TargetsDictionary = std::unordered_map<std::type_index, TargetMembersContainer>;

    /// The resolved `usingTypes`, in order.
    const std::vector<const engine::TypeInfo*>& CashedUsingTypes() const;
    /// Interface -> default type, made anew on every call.
    std::unordered_map<std::type_index, const engine::TypeInfo*> DefaultContainers() const;
    /// Target type -> its members followed by those of its ancestors that
    /// have entries of their own.
    const TargetsDictionary& CashedTargetsDictionary() const;
    const std::unordered_set<std::type_index>& CashedSourcesTypesHash() const;
    const std::unordered_set<std::type_index>& CashedTargetsTypesHash() const;

    bool TryGetFieldInfos(const engine::TypeInfo& type, TargetMembersContainer& members) const;
    bool IsTarget(const engine::TypeInfo& type) const;
    bool IsSource(const engine::TypeInfo& type) const;

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("usingTypes", usingTypes);
        v("sourcesTypes", sourcesTypes);
        v("targetsInfos", targetsInfos);
        v("defaultContainers", defaultContainers);
    }

    std::vector<SerializedType> usingTypes;
    std::vector<SerializedType> sourcesTypes;
    std::vector<SerializedTargetInfo> targetsInfos;
    std::vector<SerializedDefaultContainer> defaultContainers;

private:
    mutable std::optional<std::vector<const engine::TypeInfo*>> cashedUsingTypes_;
    mutable std::optional<std::unordered_set<std::type_index>> cashedSourcesTypesHash_;
    mutable std::optional<std::unordered_set<std::type_index>> cashedTargetsTypesHash_;
    mutable std::optional<TargetsDictionary> cashedTargetsDictionary_;
};

}  // namespace Module::General::AutoReferences
