#pragma once
// The player's saved statistics record, read and written whole: the result
// windows and screens update it, the AI difficulty reads it.

namespace Brawnex {

template <class TData>
class IStatisticsService {
public:
    virtual ~IStatisticsService() = default;

    virtual TData StatisticsData() const = 0;
    /// Stores the record and saves it at once.
    virtual void SetStatisticsData(const TData& value) = 0;
};

}  // namespace Brawnex
