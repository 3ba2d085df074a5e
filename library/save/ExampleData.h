#pragma once
// Sample of a DataSaveHolder: a small record kept under "TestKey".

#include <string>
#include <vector>

#include "library/save/DataSaveHolder.h"

namespace Module::General {

/// ExampleData.Data ("Module.General.ExampleData+Data"): imports the old plain
/// values "Health" and "Name" when it is made; values read from the JSON text
/// then override them.
class ExampleDataRecord : public DataSaveHolderData {
public:
    ExampleDataRecord();

    int health = 0;
    std::string name;
    std::vector<std::string> listStrings;

    template <class V>
    void Fields(V& v) {
        DataSaveHolderData::Fields(v);
        v("health", health);
        v("name", name);
        v("listStrings", listStrings);
    }
};

class ExampleData : public DataSaveHolder<ExampleDataRecord> {
public:
    using Data = ExampleDataRecord;
    static constexpr const char* PREFS_KEY = "TestKey";

    ExampleData();

    const std::string& Name() const { return data.name; }
    void SetName(std::string value);
    int Health() const { return data.health; }
    void SetHealth(int value);
    const std::vector<std::string>& ListStr() const { return data.listStrings; }
    void SetListStr(std::vector<std::string> value);
};

}  // namespace Module::General
