/*
 * Fills members of target objects with the source objects whose registered types match. Contexts
 * deliver both: sources are filed by type, targets are listed with the members to fill, and any
 * context coming or going changes these two stores and then refills everything. Initialize takes
 * in the contexts already present and subscribes to later changes; OnDestroy ends the
 * subscriptions.
 */
#include "library/autoreferences/AutoReferencesManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "library/autoreferences/AutoReferencesErrors.h"
#include "library/autoreferences/AutoReferencesUtility.h"
#include "library/autoreferences/ContextHandler.h"

namespace Module::General::AutoReferences {

namespace {
std::string Describe(const ObjectReference& target, const engine::MemberInfo* member,
                     const char* kind) {
    // The member may be null here, when it could not be resolved, so the message falls back to a
    // placeholder instead of reading its name.
    return std::string("Auto-references cannot fill ") + kind + " \"" +
           (member ? member->name : std::string("(unresolved)")) + "\" of \"" + target.Name() +
           "\"";
}
}  // namespace

void AutoReferencesManager::Initialize() {
    engine::Object::DontDestroyOnLoad(gameObject());
    onAdd_ = ContextHandler::OnAddContext().Subscribe([this](IContext* c) { OnAddContext(c); });
    onRemove_ =
        ContextHandler::OnRemoveContext().Subscribe([this](IContext* c) { OnRemoveContext(c); });
    for (IContext* context : ContextHandler::GetCurrentContexts()) {
        AddSources(context->GetSourcesData());
        AddTargets(context->GetTargetsData());
    }
    // Filled once after the loop, so a target from the first context also receives sources from
    // the last.
    FillAllTargets();
}

// Both handlers capture this object, so they must be gone before it is; otherwise the next context
// change would call into a destroyed manager.
void AutoReferencesManager::OnDestroy() {
    ContextHandler::OnAddContext().Unsubscribe(onAdd_);
    ContextHandler::OnRemoveContext().Unsubscribe(onRemove_);
    onAdd_ = {};
    onRemove_ = {};
}

void AutoReferencesManager::OnAddContext(IContext* context) {
    AddSources(context->GetSourcesData());
    AddTargets(context->GetTargetsData());
    FillAllTargets();
}

void AutoReferencesManager::OnRemoveContext(IContext* context) {
    for (const SourceData& source : context->GetSourcesData()) {
        // A source is filed once under each of its types, so it has to be taken out of each list.
        for (const engine::TypeInfo* type : source.SourceObjectTypes) {
            auto it = sourcesDictionary_.find(type->cppType);
            if (it == sourcesDictionary_.end()) continue;
            auto& list = it->second;
            auto found = std::find(list.begin(), list.end(), source.SourceObject);
            // Removes one entry only. If two contexts supplied the same object, the other
            // context's entry stays.
            if (found != list.end()) list.erase(found);
        }
    }
    for (const TargetData& target : context->GetTargetsData()) {
        auto found =
            std::find_if(targetsDictionary_.begin(), targetsDictionary_.end(),
                         [&](const auto& entry) { return entry.first == target.TargetObject; });
        if (found != targetsDictionary_.end()) targetsDictionary_.erase(found);
    }
    // The remaining targets are written again from the shortened lists, so that they stop holding
    // the removed sources.
    FillAllTargets();
}

// Sources are not checked for duplicates: an object supplied by two contexts is listed twice under
// a type and reaches the matching members twice.
void AutoReferencesManager::AddSources(const std::vector<SourceData>& sources) {
    for (const SourceData& source : sources)
        for (const engine::TypeInfo* type : source.SourceObjectTypes)
            sourcesDictionary_[type->cppType].push_back(source.SourceObject);
}

void AutoReferencesManager::AddTargets(const std::vector<TargetData>& targets) {
    for (const TargetData& target : targets) {
        // A reference that reads as nothing (missing or destroyed) has nothing to fill.
        if (!target.TargetObject.IsAlive()) continue;
        // A target may be listed once only, even across contexts, because OnRemoveContext finds it
        // by object alone. On a duplicate, targets added earlier in the same call stay.
        for (const auto& entry : targetsDictionary_)
            if (entry.first == target.TargetObject)
                throw ArgumentError("An item with the same key has already been added.",
                                    target.TargetObject.Name());
        targetsDictionary_.emplace_back(target.TargetObject, target.TargetMembers);
    }
}

// Each pass rewrites every member of every live target, not just those affected by the change. An
// exception ends the pass: members already written keep their new values, and the rest wait for
// the next pass.
void AutoReferencesManager::FillAllTargets() {
    // A snapshot: a written member's setter may make contexts come or go.
    const TargetsDictionary targets = targetsDictionary_;
    for (const auto& [target, members] : targets) {
        // Checked again although AddTargets did so, since a target can be destroyed after it was
        // listed, even by a setter earlier in this pass.
        if (!target.IsAlive()) continue;
        auto fill = [&](const engine::MemberInfo* member, const char* kind, auto write) {
            std::type_index element = typeid(void);
            if (!AutoReferencesUtility::TryGetSimpleType(member, element))
                throw AutoReferenceError(Describe(target, member, kind) +
                                         ": it holds no references");
            // Registered even when empty, so later sources of the type land in it.
            const std::vector<ObjectReference> values = sourcesDictionary_[element];
            // The values are a copy, so a setter that adds or removes sources cannot change the
            // list while it is being written. The lookup itself uses the live dictionary, so later
            // members see such changes.
            if (!write(target, member, values))
                throw AutoReferenceError(Describe(target, member, kind) +
                                         ": no source can be written into it");
        };
        // Fields go first, so a property setter that runs afterwards finds its object's listed
        // fields already filled.
        for (const engine::MemberInfo* field : members.FieldInfos)
            fill(field, "field", &AutoReferencesUtility::TrySetValueIntoField);
        for (const engine::MemberInfo* property : members.PropertyInfos)
            fill(property, "property", &AutoReferencesUtility::TrySetValueIntoProperty);
    }
}

}  // namespace Module::General::AutoReferences
