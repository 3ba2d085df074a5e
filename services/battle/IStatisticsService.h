#pragma once
// The player's saved statistics record: read and written whole; setting it
// saves it. The result screens update it; the AI difficulty reads the win
// streak.

namespace Brawnex {

template <class TStatisticsData>
class IStatisticsService {
public:
    virtual ~IStatisticsService() = default;
    virtual TStatisticsData StatisticsData() const = 0;
    virtual void SetStatisticsData(const TStatisticsData& value) = 0;
};

}  // namespace Brawnex
