#pragma once
// A place that offers sources and lists targets to the auto-references: a
// scene component or a settings asset. Contexts register themselves with
// ContextHandler while they are live.

#include <vector>

#include "library/autoreferences/SourceData.h"
#include "library/autoreferences/TargetData.h"

namespace Module::General::AutoReferences {

class IContext {
public:
    virtual ~IContext() = default;
    virtual std::vector<SourceData> GetSourcesData() = 0;
    virtual std::vector<TargetData> GetTargetsData() = 0;
};

}  // namespace Module::General::AutoReferences
