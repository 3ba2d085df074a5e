#pragma once
// In-memory stand-in of the preference manager for service tests: keeps each
// record object under its key with the manager's load rules (a missing key
// stores the default; a record of another type gives the default unsaved) and
// counts the saves of every key.

#include <map>
#include <string>

#include "services/save/IPreferenceManager.h"

namespace Brawnex::Tests {

class FakePreferenceManager : public Services::IPreferenceManager {
public:
    using IPreferenceManager::LoadValue;
    using IPreferenceManager::SaveValue;

    void SaveValue(const std::string& key, const engine::AnyRecord& value) override {
        records[key] = value;
        ++saves[key];
    }
    engine::AnyRecord LoadValue(const std::string& key,
                                const engine::AnyRecord& defaultValue) override {
        auto it = records.find(key);
        if (it == records.end() || !it->second) {
            SaveValue(key, defaultValue);
            return defaultValue;
        }
        if (!defaultValue.type || it->second.type != defaultValue.type) return defaultValue;
        return it->second;
    }
    void EmergencySave() override {}

    int SaveCount(const std::string& key) const {
        auto it = saves.find(key);
        return it == saves.end() ? 0 : it->second;
    }

    std::map<std::string, engine::AnyRecord> records;
    std::map<std::string, int> saves;
};

}  // namespace Brawnex::Tests
