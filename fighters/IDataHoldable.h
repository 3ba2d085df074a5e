#pragma once
// Typed access to one data record of a holder. The fighter entity holds six
// records; its components resolve the one they need through this contract.

namespace Brawnex::Characters {

template <class TData>
class IDataHoldable {
public:
    virtual ~IDataHoldable() = default;
    virtual const TData& Data() const = 0;
};

}  // namespace Brawnex::Characters
