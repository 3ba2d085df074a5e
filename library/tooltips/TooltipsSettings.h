#pragma once
// The tooltip templates by id, in editor order, with a cache of the
// templates found so far. Found as settings/TooltipsSettings.json; without
// one, it holds a "default" entry with no template.

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/RefCodec.h"
#include "library/containers/SerializablePair.h"
#include "library/singletons/ScriptableSingleton.h"

namespace Module::General {

class Tooltip;

class TooltipsSettings : public ScriptableSingleton<TooltipsSettings> {
public:
    static constexpr const char* DEFAULT_TEMPLATE_ID = "default";

    TooltipsSettings();

    /// The cached template, else the first entry with exactly this id whose
    /// object carries a Tooltip (cached then).
    bool TryGetTemplate(const std::string& id, Tooltip*& tooltip);
    /// The template of `id`, else the default one, else null.
    Tooltip* GetTemplate(const std::string& id);

    template <class V>
    void Fields(V& v) {
        ScriptableSingleton::Fields(v);
        v("templates", templates);
    }

    std::vector<SerializablePair<std::string, engine::Ref<engine::GameObject>>> templates;

private:
    std::map<std::string, engine::Ref<Tooltip>> cache_;
};

}  // namespace Module::General
