#pragma once
// The one exception the container throws: a contract with no binding, or a
// dependency cycle. Callers that can live without a service use TryResolve or
// an Optional<T> parameter instead of catching this.

#include <exception>
#include <string>

namespace engine {

class DiException : public std::exception {
public:
    explicit DiException(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace engine
