#pragma once
// Registration of the record types a stored "$type" may name. Called from the
// explicit registration functions run at start-up (and by tests):
//
//   RegisterRecord<WardrobeServiceSD>("Brawnex.Services.Wardrobe.WardrobeServiceSD");
//   RegisterRecord<FightTutorialStage, TutorialStage>("Brawnex.Tutorial.FightTutorialStage");
//   RegisterRecordCollection<std::vector<std::string>>();  // a top-level list of texts
//
// The type joins the TypeRegistry (name, module, bases, factory) and the
// JsonRecordRegistry (its JSON read and write).

#include <string>
#include <string_view>

#include "engine/json/JsonCodec.h"
#include "engine/json/JsonRecordRegistry.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

/// Registers T (with its direct Bases) as a known record type and returns its
/// type entry. `module` empty: from the namespace rules of the TypeRegistry.
template <class T, class... Bases>
const TypeInfo& RegisterRecord(std::string_view fullName, std::string_view module = {}) {
    const TypeInfo& info = TypeRegistry::Instance().Register<T, Bases...>(fullName, module);
    // A name already taken by another type is reported by the TypeRegistry.
    if (info.cppType == std::type_index(typeid(T)))
        JsonRecordRegistry::Instance().Add(JsonRecordTypeOf<T>());
    return info;
}

/// Registers a list or map type under its generic name (see JsonTypeName.h), so a
/// stored collection can be read back without being told its type. Every element
/// type must have a name. Null (and an error) otherwise.
template <class C>
const TypeInfo* RegisterRecordCollection() {
    const std::string qualified = JsonTypeName<C>::Get();
    if (qualified.empty()) {
        Debug::LogError(
            "RegisterRecordCollection: an element type of the collection has no registered name");
        return nullptr;
    }
    auto [fullName, module] = JsonRecordRegistry::SplitQualifiedName(qualified);
    const TypeInfo& info = TypeRegistry::Instance().RegisterGeneric<C>(fullName, module);
    if (info.cppType != std::type_index(typeid(C))) return nullptr;
    JsonRecordRegistry::Instance().Add(JsonRecordTypeOf<C>());
    return &info;
}

}  // namespace engine
