#pragma once
// Maps a self-instancing service's full type name to the object template it is
// to be made from. Editor data; only TryGetValue is used at run time.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/RefCodec.h"
#include "library/containers/SerializableDictionary.h"
#include "library/singletons/ScriptableSingleton.h"

namespace Module::General {

class SelfInstancingTemplates : public ScriptableSingleton<SelfInstancingTemplates> {
public:
    using Template = engine::Ref<engine::GameObject>;

    bool TryGetValue(const std::string& typeName, Template& value) const {
        return templatesSet.TryGetValue(typeName, value);
    }
    bool ContainsKey(const std::string& typeName) const {
        return templatesSet.ContainsKey(typeName);
    }
    void Add(const std::string& typeName, Template value) { templatesSet.Add(typeName, value); }
    void Set(const std::string& typeName, Template value) { templatesSet.Set(typeName, value); }
    void Remove(const std::string& typeName) { templatesSet.Remove(typeName); }

    template <class V>
    void Fields(V& v) {
        ScriptableSingleton::Fields(v);
        v("templatesSet", templatesSet);
    }

    SerializableDictionary<std::string, Template> templatesSet;
};

}  // namespace Module::General
