/*
 * Plain structs list their members through a Fields template that passes each key and member to a
 * visitor, so one list serves whatever visitor is handed in, in the order written.
 * RegisterJsonTestRecords enters the types in the shared TypeRegistry under dotted names, after
 * mapping two namespaces to modules. SamplePlayer builds a PlayerSD with fixed values.
 */
#pragma once
// Records shared by the JSON tests, registered the way the game registers its
// saved records.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/calendar/DateTime.h"
#include "engine/json/Json.h"
#include "engine/reflect/EnumNames.h"

namespace engine::test::json {

// The values are not contiguous: Cups is the third name but has the value 3, so code that takes a
// position for a value shows up here.
enum class Currency : int { Coins = 0, Gems = 1, Cups = 3 };

struct Reward {
    Currency currency = Currency::Coins;
    int amount = 0;
    template <class V>
    void Fields(V& v) {
        v("currency", currency);
        v("amount", amount);
    }
};

struct PlayerSD {
    std::string name = "Player";
    Currency favourite = Currency::Gems;
    std::map<Currency, int> balances;
    std::vector<Reward> rewards;
    DateTime lastSeen;
    float volume = 1.0f;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("favourite", favourite);
        v("balances", balances);
        v("rewards", rewards);
        v("lastSeen", lastSeen);
        v("volume", volume);
    }
};

struct Item {
    // The virtual destructor makes Item polymorphic, so typeid on an Item reference can tell a
    // Weapon apart. Fields is a template and cannot be virtual: called through an Item reference
    // it visits id alone.
    virtual ~Item() = default;
    int id = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
    }
};

struct Weapon : Item {
    float damage = 1.5f;
    template <class V>
    void Fields(V& v) {
        // Weapon's Fields hides Item's, so without this call id would be skipped. Calling it first
        // puts id before damage.
        Item::Fields(v);
        v("damage", damage);
    }
};

struct Inventory {
    std::vector<std::shared_ptr<Item>> items;
    template <class V>
    void Fields(V& v) {
        v("items", items);
    }
};

/// Known to the TypeRegistry (a scene component, say) but not a record type.
struct Unlisted {
    int secret = 0;
    template <class V>
    void Fields(V& v) {
        v("secret", secret);
    }
};

struct ExampleData {
    struct Data {
        int level = 0;
        template <class V>
        void Fields(V& v) {
            v("level", level);
        }
    };
};

inline void RegisterJsonTestRecords() {
    auto& types = TypeRegistry::Instance();
    types.SetModuleForNamespace("Brawnex", "Brawnex");
    types.SetModuleForNamespace("Module.General", "GeneralModule");
    types.Register<Currency>("Brawnex.JsonTests.Currency");
    types.Register<Unlisted>("Brawnex.JsonTests.Unlisted");
    RegisterRecord<Reward>("Brawnex.JsonTests.Reward");
    RegisterRecord<PlayerSD>("Brawnex.JsonTests.PlayerSD");
    RegisterRecord<Item>("Brawnex.JsonTests.Item");
    RegisterRecord<Weapon, Item>("Brawnex.JsonTests.Weapon");
    RegisterRecord<Inventory>("Brawnex.JsonTests.Inventory");
    RegisterRecord<ExampleData::Data>("Module.General.JsonTests.ExampleData+Data");
    RegisterRecordCollection<std::vector<std::string>>();
}

/// The sample player of the exact-text tests.
inline PlayerSD SamplePlayer() {
    PlayerSD p;
    p.name = "Bob";
    p.favourite = Currency::Gems;
    p.balances = {{Currency::Coins, 120}, {Currency::Gems, 5}};
    p.rewards = {{Currency::Cups, 10}};
    p.lastSeen = DateTime::FromParts(2026, 12, 26, 8, 0, 0);
    // 0.1 has no exact binary form; the nearest float is about 0.100000001, so printing it with
    // double precision shows extra digits.
    p.volume = 0.1f;
    return p;
}

}  // namespace engine::test::json
