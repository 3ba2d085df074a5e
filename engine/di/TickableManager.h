#pragma once
// Keeps a container's frame, physics-step and late tickables in registration
// order and ticks them when its Kernel (or scene context) drives it from the
// engine's phases. Services bound under ITickable, IFixedTickable or
// ILateTickable are added when the container builds them; objects may also add
// and remove themselves at run time, even from inside a tick.
//
// Adding by reference does not own the object: it must remove itself before it
// dies. Adding an object twice keeps one entry; removing one that was never
// added does nothing. A tick that throws is logged and the others still run.

#include <memory>

#include "engine/di/IFixedTickable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/di/detail/TickList.h"

namespace engine {

class TickableManager {
public:
    void Add(std::shared_ptr<ITickable> tickable) { ticks_.Add(std::move(tickable)); }
    void Add(ITickable& tickable) { ticks_.Add(detail::Unowned(tickable)); }
    void AddFixed(std::shared_ptr<IFixedTickable> tickable) { fixed_.Add(std::move(tickable)); }
    void AddFixed(IFixedTickable& tickable) { fixed_.Add(detail::Unowned(tickable)); }
    void AddLate(std::shared_ptr<ILateTickable> tickable) { late_.Add(std::move(tickable)); }
    void AddLate(ILateTickable& tickable) { late_.Add(detail::Unowned(tickable)); }

    void Remove(const ITickable& tickable) { ticks_.Remove(&tickable); }
    void RemoveFixed(const IFixedTickable& tickable) { fixed_.Remove(&tickable); }
    void RemoveLate(const ILateTickable& tickable) { late_.Remove(&tickable); }

    /// One pass of Tick() over the frame tickables (the engine's Update phase).
    void Update();
    /// One pass of FixedTick() (the engine's FixedUpdate phase, once per step).
    void FixedUpdate();
    /// One pass of LateTick() (the engine's LateUpdate phase).
    void LateUpdate();

    size_t Count() const { return ticks_.Count(); }
    size_t FixedCount() const { return fixed_.Count(); }
    size_t LateCount() const { return late_.Count(); }

    /// Drops every entry of the three lists.
    void Clear();

private:
    friend class Kernel;
    detail::TickList<ITickable> ticks_;
    detail::TickList<IFixedTickable> fixed_;
    detail::TickList<ILateTickable> late_;
    bool driven_ = false;  // one Kernel per manager, so a shared manager ticks once
};

}  // namespace engine
