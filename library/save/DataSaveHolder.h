#pragma once
// Keeps one data record in the preference store as a JSON text with embedded
// type names. The developer panel's widgets keep their settings with it.
// Subclasses expose the record through properties whose setters call SaveData.

#include <string>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/save/CustomPlayerPrefs.h"

namespace Module::General {

/// Empty base of every record a DataSaveHolder keeps.
class DataSaveHolderData {
public:
    virtual ~DataSaveHolderData() = default;
    template <class V>
    void Fields(V&) {}
};

template <class T>
class DataSaveHolder {
public:
    virtual ~DataSaveHolder() = default;

    const std::string& PrefsKey() const { return prefsKey_; }
    void SaveData() { CustomPlayerPrefs::SetObjectValue(data, prefsKey_); }

    T data;

protected:
    /// Reads the record under `prefsKey`, or starts a fresh one and saves it so
    /// the key exists after the first construction. A stored text that cannot
    /// be read is logged and left in the store (not overwritten) until the
    /// holder next saves; the holder works with a fresh record meanwhile.
    explicit DataSaveHolder(std::string prefsKey) : prefsKey_(std::move(prefsKey)) {
        if (auto stored = CustomPlayerPrefs::GetObjectValue<T>(prefsKey_)) {
            data = std::move(*stored);
        } else if (engine::PlayerPrefs::HasKey(prefsKey_)) {
            engine::Debug::LogError("Saved data under \"" + prefsKey_ +
                                    "\" could not be read; using defaults");
            return;
        }
        SaveData();
    }

private:
    std::string prefsKey_;
};

}  // namespace Module::General
