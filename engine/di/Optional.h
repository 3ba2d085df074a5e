#pragma once
// An injected dependency that may be missing. A constructor or inject-method
// parameter of type Optional<T> receives the service when it is bound and stays
// empty otherwise, where a plain parameter would make the container throw.

#include <memory>
#include <utility>

namespace engine {

template <class T>
class Optional {
public:
    Optional() = default;
    explicit Optional(std::shared_ptr<T> value) : value_(std::move(value)) {}

    bool HasValue() const { return value_ != nullptr; }
    explicit operator bool() const { return HasValue(); }
    T* operator->() const { return value_.get(); }
    T& operator*() const { return *value_; }
    /// The service, or null.
    const std::shared_ptr<T>& Get() const { return value_; }

private:
    std::shared_ptr<T> value_;
};

}  // namespace engine
