#pragma once
// A/B parameters of the experiment "StagesCountAbTest": the number of stages
// of a new match. The battle context creator reads a copy.

#include "library/abtest/ABTestSettings.h"

namespace Brawnex::Services::Analytics {

class StageCountABTest : public Module::General::TestGroupParameters {
public:
    int StageCount() const { return stageCount; }
    void SetStageCount(int value) { stageCount = value; }

    template <class V>
    void Fields(V& v) {
        TestGroupParameters::Fields(v);
        v("StageCount", stageCount);
    }

private:
    int stageCount = 0;
};

}  // namespace Brawnex::Services::Analytics
