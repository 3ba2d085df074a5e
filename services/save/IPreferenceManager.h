#pragma once
// The game's save system as services see it: typed save and load of records
// kept as JSON texts in the preference store, keyed by the record type's full
// name ("Brawnex.League.LeagueProgressSaveData") or by a key the caller gives
// ("Currency_Gems"). Every service that keeps progress loads its record here
// while the container builds it and saves it after each change.
//
// Records are shared objects: a load returns the cached object itself, so two
// loads of one key give the same object, and saving either writes the change.
// The typed forms wrap the value as an engine::AnyRecord of its run-time type
// and call the three untyped operations.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/json/AnyRecord.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"

namespace Brawnex::Services {

class IPreferenceManager {
public:
    virtual ~IPreferenceManager() = default;

    // ---- the untyped operations ------------------------------------------------
    /// Keeps `value` under `key`, writes everything owed and flushes the store.
    virtual void SaveValue(const std::string& key, const engine::AnyRecord& value) = 0;
    /// The record under `key`; `defaultValue` (saved at once) when there is none;
    /// `defaultValue` unsaved when the record has another type.
    virtual engine::AnyRecord LoadValue(const std::string& key,
                                        const engine::AnyRecord& defaultValue) = 0;
    /// Writes the key list and every record saved but not yet written, and flushes.
    virtual void EmergencySave() = 0;
    /// The loaded record under `key` cannot be used (`reason`, for the log): it
    /// is dropped, so the next load gives the default, and its stored text is
    /// kept as an unreadable copy before that default replaces it.
    virtual void RejectValue(const std::string& key, const std::string& reason) = 0;

    // ---- typed forms --------------------------------------------------------------
    template <class T>
    void SaveValue(const std::string& key, const std::shared_ptr<T>& value) {
        SaveValue(key, ToRecord(value));
    }
    /// Under the full name of the value's run-time type.
    template <class T>
    void SaveValue(const std::shared_ptr<T>& value) {
        const engine::AnyRecord record = ToRecord(value);
        if (const std::string key = KeyOf<T>(record); !key.empty()) SaveValue(key, record);
    }
    template <class T>
    std::shared_ptr<T> LoadValue(const std::string& key, const std::shared_ptr<T>& defaultValue) {
        return LoadValue(key, ToRecord(defaultValue)).template As<T>();
    }
    /// Under the full name of the default's run-time type.
    template <class T>
    std::shared_ptr<T> LoadValue(const std::shared_ptr<T>& defaultValue) {
        const engine::AnyRecord record = ToRecord(defaultValue);
        const std::string key = KeyOf<T>(record);
        if (key.empty()) return defaultValue;
        return LoadValue(key, record).template As<T>();
    }
    /// Under T's full name, with a new T as the default.
    template <class T>
    std::shared_ptr<T> LoadValue() {
        return LoadValue<T>(std::make_shared<T>());
    }

    /// `value` as a record of its run-time type; the type stays null when that
    /// type is not registered (the value is kept so the error can say so).
    template <class T>
    static engine::AnyRecord ToRecord(const std::shared_ptr<T>& value) {
        engine::AnyRecord record;
        if (!value) return record;
        using U = std::remove_cv_t<T>;
        if constexpr (std::is_polymorphic_v<U>) {
            // The record must point at the object of its exact type.
            void* object = dynamic_cast<void*>(const_cast<U*>(value.get()));
            record.value = std::shared_ptr<void>(value, object);
            record.type = engine::TypeRegistry::Instance().Find(typeid(*value));
        } else {
            record.value = std::static_pointer_cast<void>(std::const_pointer_cast<U>(value));
            record.type = engine::TypeRegistry::Instance().Find(typeid(U));
        }
        return record;
    }

private:
    template <class T>
    static std::string KeyOf(const engine::AnyRecord& record) {
        if (record.type) return record.type->fullName;
        if (!record.value)
            if (const auto* info = engine::TypeRegistry::Instance().Find(typeid(T)))
                return info->fullName;
        engine::Debug::LogError(
            std::string("PreferenceManager: a value of type ") + typeid(T).name() +
            " is not a known record type and has no key; nothing was saved or loaded");
        return {};
    }
};

}  // namespace Brawnex::Services
