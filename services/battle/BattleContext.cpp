/*
 * Runs the intermediate data as a first-in, first-out queue: records join at the back and leave
 * from the front.
 */
#include "services/battle/BattleContext.h"

#include "engine/log/Debug.h"

namespace Brawnex {

void BattleContext::PushIntermediateDataRecord(std::shared_ptr<BattleIntermediateData> data) {
    intermediateData.push_back(std::move(data));
}

std::shared_ptr<BattleIntermediateData> BattleContext::PopIntermediateDataRecord() {
    if (intermediateData.empty()) {
        engine::Debug::LogError("Not enough intermediate data in BattleContext");
        return nullptr;
    }
    // Moved out first, because pop_front destroys the slot.
    auto data = std::move(intermediateData.front());
    intermediateData.pop_front();
    return data;
}

}  // namespace Brawnex
