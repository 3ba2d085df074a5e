/*
 * Fills a new record from plain store entries and writes the whole record back under its key after
 * each property change.
 */
#include "library/save/ExampleData.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Module::General {

// An absent key leaves the member's default: 0 for health, empty text for the name.
ExampleDataRecord::ExampleDataRecord() {
    if (engine::PlayerPrefs::HasKey("Health")) health = engine::PlayerPrefs::GetInt("Health");
    if (engine::PlayerPrefs::HasKey("Name")) name = engine::PlayerPrefs::GetString("Name");
}

ExampleData::ExampleData() : DataSaveHolder(PREFS_KEY) {}

void ExampleData::SetName(std::string value) {
    data.name = std::move(value);
    SaveData();
}

void ExampleData::SetHealth(int value) {
    data.health = value;
    SaveData();
}

void ExampleData::SetListStr(std::vector<std::string> value) {
    data.listStrings = std::move(value);
    SaveData();
}

}  // namespace Module::General
