#pragma once
// The player's option records, one per record type. The settings screen, the
// audio system and the vibration service read a record, change its fields and
// hand it back with SetOption, which saves it.

#include <memory>
#include <typeindex>

#include "services/options/IOption.h"

namespace Brawnex::Options {

class IOptionsController {
public:
    virtual ~IOptionsController() = default;

    /// The record of T, the same object every time; null (and an error) when T
    /// is no option record type.
    template <class T>
    std::shared_ptr<T> GetOption() {
        return std::dynamic_pointer_cast<T>(GetOption(typeid(T)));
    }
    /// Keeps `record` as the record of T and saves it under T's full name.
    template <class T>
    void SetOption(const std::shared_ptr<T>& record) {
        SetOption(typeid(T), record);
    }

    virtual std::shared_ptr<IOption> GetOption(std::type_index type) = 0;
    virtual void SetOption(std::type_index type, std::shared_ptr<IOption> record) = 0;
};

}  // namespace Brawnex::Options
