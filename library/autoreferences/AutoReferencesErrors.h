#pragma once
// What the auto-references throw. They are editor-made wiring: a member they
// cannot fill or a stored type name that no longer resolves is a broken asset,
// reported by an exception to the code that loaded, created or destroyed the
// context (the engine's callback loops and the start-up bootstrap log it).

#include <stdexcept>
#include <string>

namespace Module::General::AutoReferences {

/// A bad argument; `paramName` names it (a stored type name, a key).
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& paramName() const { return paramName_; }

private:
    std::string paramName_;
};

/// No type where one is required.
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(std::string paramName)
        : ArgumentError("Value cannot be null.", std::move(paramName)) {}
};

/// A target member that no source can be written into.
class AutoReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Module::General::AutoReferences
