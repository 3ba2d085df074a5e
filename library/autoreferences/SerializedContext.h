#pragma once
// The stored half of a context: its sources and targets as records, read as
// SourceData and TargetData entry by entry, in order. The scene and the
// settings-asset contexts derive from it.

#include <vector>

#include "library/autoreferences/IContext.h"
#include "library/autoreferences/SerializedSource.h"
#include "library/autoreferences/SerializedTarget.h"

namespace Module::General::AutoReferences {

class SerializedContext : public IContext {
public:
    std::vector<SourceData> GetSourcesData() override {
        std::vector<SourceData> out;
        out.reserve(sources.size());
        for (const auto& source : sources) out.push_back(source.GetSourceData());
        return out;
    }
    std::vector<TargetData> GetTargetsData() override {
        std::vector<TargetData> out;
        out.reserve(targets.size());
        for (const auto& target : targets) out.push_back(target.GetTargetData());
        return out;
    }

    template <class V>
    void Fields(V& v) {
        v("sources", sources);
        v("targets", targets);
    }

    std::vector<SerializedSource> sources;
    std::vector<SerializedTarget> targets;
};

}  // namespace Module::General::AutoReferences
