#pragma once
// In-memory stand-in of the battle statistics service: the record set last.

#include "services/battle/IStatisticsService.h"
#include "services/battle/StatisticsData.h"

namespace Brawnex::Tests {

class FakeStatisticsService final : public IStatisticsService<StatisticsData> {
public:
    Brawnex::StatisticsData StatisticsData() const override { return data; }
    void SetStatisticsData(const Brawnex::StatisticsData& value) override { data = value; }
    Brawnex::StatisticsData data;
};

}  // namespace Brawnex::Tests
