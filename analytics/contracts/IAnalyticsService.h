#pragma once
// The analytics service as the game services see it: the door to the event
// controllers, each fetched once by its concrete type. The send operations
// that the controllers use are declared with the analytics layer itself.

#include <typeindex>

namespace Brawnex::Services::Analytics {

/// Base of every analytics event controller.
class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// The registered controller whose concrete type is T, else null (logged).
    template <class T>
    T* GetAnalyticsController() {
        return dynamic_cast<T*>(GetAnalyticsControllerByType(std::type_index(typeid(T))));
    }

protected:
    /// Exact concrete-type lookup behind GetAnalyticsController<T>.
    virtual IAnalyticsController* GetAnalyticsControllerByType(std::type_index concreteType) = 0;
};

}  // namespace Brawnex::Services::Analytics
