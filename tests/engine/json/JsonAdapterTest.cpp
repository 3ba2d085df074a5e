// The saved-record adapters: exact texts, round trips, and tampered or broken
// texts read as no value with a logged error.

#include <gtest/gtest.h>

#include <limits>

#include "engine/json/Json.h"
#include "tests/engine/json/JsonTestRecords.h"
#include "tests/support/EngineFixture.h"

namespace engine::test::json {
namespace {

// Expected text of SamplePlayer() from the auto adapter: just the outermost object names its type.
// Enum values are written as numbers (1 is Gems, 3 is Cups), but enum map keys are written as
// names.
constexpr const char* kPlayerAuto =
    R"({"$type":"Brawnex.JsonTests.PlayerSD, Brawnex","name":"Bob","favourite":1,)"
    R"("balances":{"Coins":120,"Gems":5},"rewards":[{"currency":3,"amount":10}],)"
    R"("lastSeen":"2026-12-26T08:00:00Z","volume":0.1})";

// The same record from the other adapter. The nested map and each reward now name their types as
// well, while the rewards list stays a plain array with no type of its own.
constexpr const char* kPlayerAll =
    R"({"$type":"Brawnex.JsonTests.PlayerSD, Brawnex","name":"Bob","favourite":1,)"
    R"("balances":{"$type":"System.Collections.Generic.Dictionary`2[[Brawnex.JsonTests.Currency, )"
    R"(Brawnex],[System.Int32, mscorlib]], mscorlib","Coins":120,"Gems":5},)"
    R"("rewards":[{"$type":"Brawnex.JsonTests.Reward, Brawnex","currency":3,"amount":10}],)"
    R"("lastSeen":"2026-12-26T08:00:00Z","volume":0.1})";

class JsonAdapter : public EngineFixture {
protected:
    // Runs before each test, so the registration is repeated within one process and has to
    // tolerate that. Type names in a text can be resolved only once their records are registered.
    void SetUp() override { RegisterJsonTestRecords(); }

    // Mirrors the contents of SamplePlayer(); a change to one needs the same change here and in
    // the two texts above.
    static void ExpectSample(const PlayerSD& p) {
        EXPECT_EQ(p.name, "Bob");
        EXPECT_EQ(p.favourite, Currency::Gems);
        EXPECT_EQ(p.balances,
                  (std::map<Currency, int>{{Currency::Coins, 120}, {Currency::Gems, 5}}));
        // Guards the index below. A failure leaves this helper only, and the calling test goes on.
        ASSERT_EQ(p.rewards.size(), 1u);
        EXPECT_EQ(p.rewards[0].currency, Currency::Cups);
        EXPECT_EQ(p.rewards[0].amount, 10);
        EXPECT_EQ(p.lastSeen, DateTime::FromParts(2026, 12, 26, 8));
        // Compared exactly: the text 0.1 has to read back as the very same float.
        EXPECT_EQ(p.volume, 0.1f);
    }

    TypeNamesAutoAdapter autoAdapter;
    TypeNamesAllAdapter allAdapter;
};

TEST_F(JsonAdapter, ExactTextOfBothAdapters) {
    EXPECT_EQ(autoAdapter.Serialize(SamplePlayer()), kPlayerAuto);
    EXPECT_EQ(allAdapter.Serialize(SamplePlayer()), kPlayerAll);
    // The module after the comma belongs to the record's registered name and can differ between
    // records; a nested type is joined to its outer one with a plus sign.
    EXPECT_EQ(allAdapter.Serialize(ExampleData::Data{4}),
              R"({"$type":"Module.General.JsonTests.ExampleData+Data, GeneralModule","level":4})");
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(JsonAdapter, RoundTripsTypedAndUntyped) {
    // The casts give both list elements one pointer type, without which the loop's initializer
    // list could not be deduced.
    for (IJsonAdapter* adapter :
         {static_cast<IJsonAdapter*>(&autoAdapter), static_cast<IJsonAdapter*>(&allAdapter)}) {
        const std::string text = adapter->Serialize(SamplePlayer());
        auto typed = adapter->TryDeserialize<PlayerSD>(text);
        ASSERT_TRUE(typed);
        ExpectSample(*typed);
        // Writing the result again and comparing the text also catches a difference that
        // ExpectSample does not look at.
        EXPECT_EQ(adapter->Serialize(*typed), text);

        // No target type is given here, so the reader takes it from "$type" and hands back the
        // record along with its registry entry.
        AnyRecord any = adapter->Deserialize(text);
        ASSERT_TRUE(any);
        EXPECT_EQ(any.type, TypeRegistry::Instance().Find<PlayerSD>());
        ExpectSample(*any.As<PlayerSD>());
        // Writes the record held inside, not a wrapper around it, so the text comes out unchanged.
        EXPECT_EQ(adapter->Serialize(any), text);
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(JsonAdapter, PolymorphicPointersCarryTheirTypeInBothModes) {
    Inventory inv;
    auto sword = std::make_shared<Weapon>();
    sword->id = 2;
    sword->damage = 2.5f;
    // The elements are declared as pointers to Item, so the reader needs "$type" to know that a
    // Weapon must be built. An empty pointer is written as null and keeps its place in the list.
    inv.items = {sword, nullptr};
    const std::string expected =
        R"({"$type":"Brawnex.JsonTests.Inventory, Brawnex","items":[{"$type":"Brawnex.JsonTests.Weapon, Brawnex","id":2,"damage":2.5},null]})";
    EXPECT_EQ(autoAdapter.Serialize(inv), expected);
    EXPECT_EQ(allAdapter.Serialize(inv), expected);

    auto back = autoAdapter.TryDeserialize<Inventory>(expected);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->items.size(), 2u);
    // The cast succeeds only if a real Weapon was built; an Item holding just the id would give
    // null.
    auto* weapon = dynamic_cast<Weapon*>(back->items[0].get());
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->id, 2);
    EXPECT_EQ(weapon->damage, 2.5f);
    EXPECT_EQ(back->items[1], nullptr);
}

TEST_F(JsonAdapter, DerivedRecordReadThroughItsBase) {
    Weapon w;
    w.id = 7;
    w.damage = 0.25f;
    const std::string text = autoAdapter.Serialize(w);
    // The base record's field is written before the derived record's own.
    EXPECT_EQ(text, R"({"$type":"Brawnex.JsonTests.Weapon, Brawnex","id":7,"damage":0.25})");

    std::shared_ptr<Item> item = autoAdapter.DeserializeShared<Item>(text);
    ASSERT_NE(item, nullptr);
    auto* weapon = dynamic_cast<Weapon*>(item.get());
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->id, 7);
    EXPECT_EQ(weapon->damage, 0.25f);
    // Written through the base pointer, the derived type is kept.
    EXPECT_EQ(autoAdapter.Serialize(item), text);

    // A plain Item value cannot hold the weapon.
    Item value;
    // A value other than the one in the text, so that a refused read can be seen to have left it
    // alone.
    value.id = 1;
    EXPECT_FALSE(autoAdapter.Deserialize(text, value));
    EXPECT_EQ(value.id, 1);
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Saved record: type \"Brawnex.JsonTests.Weapon, Brawnex\" cannot be "
                               "read as Brawnex.JsonTests.Item"));
}

// At the top level the two adapters differ: the auto adapter wraps a list in an object with
// "$type" and "$values", while the other writes the bare array. The wrapper is what lets an
// untyped read find the element type.
TEST_F(JsonAdapter, TopLevelListsAndScalars) {
    const std::vector<std::string> keys = {"Brawnex.StatisticsData", "Currency_Gems"};
    const std::string autoText = autoAdapter.Serialize(keys);
    EXPECT_EQ(
        autoText,
        R"({"$type":"System.Collections.Generic.List`1[[System.String, mscorlib]], mscorlib",)"
        R"("$values":["Brawnex.StatisticsData","Currency_Gems"]})");
    EXPECT_EQ(allAdapter.Serialize(keys), R"(["Brawnex.StatisticsData","Currency_Gems"])");
    EXPECT_EQ(autoAdapter.TryDeserialize<std::vector<std::string>>(autoText), keys);
    EXPECT_EQ(allAdapter.TryDeserialize<std::vector<std::string>>(allAdapter.Serialize(keys)),
              keys);
    AnyRecord list = autoAdapter.Deserialize(autoText);
    ASSERT_TRUE(list);
    EXPECT_EQ(*list.As<std::vector<std::string>>(), keys);

    // A map needs no "$values": its type name sits beside the entries as one more key.
    const std::map<std::string, int> counts = {{"wins", 3}};
    const std::string mapText = autoAdapter.Serialize(counts);
    EXPECT_EQ(mapText,
              R"({"$type":"System.Collections.Generic.Dictionary`2[[System.String, mscorlib],)"
              R"([System.Int32, mscorlib]], mscorlib","wins":3})");
    using Counts = std::map<std::string, int>;
    EXPECT_EQ(autoAdapter.TryDeserialize<Counts>(mapText), counts);

    // Bare scalars (the player's nickname) read back untyped as their natural type.
    EXPECT_EQ(autoAdapter.Serialize(std::string("Bob")), "\"Bob\"");
    AnyRecord nick = autoAdapter.Deserialize("\"Bob\"");
    ASSERT_TRUE(nick);
    EXPECT_EQ(*nick.As<std::string>(), "Bob");
    // An untyped whole number comes back as a 64-bit integer, so As must ask for int64_t and not
    // int.
    EXPECT_EQ(*autoAdapter.Deserialize("42").As<int64_t>(), 42);
    // Compared with an empty list rather than by count, so that a failure prints the texts
    // themselves.
    EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{});
}

// A text that must be refused, with a short name for the failure trace and the full error expected
// in the log.
struct BadText {
    const char* name;
    std::string text;
    std::string error;
};

TEST_F(JsonAdapter, TamperedOrBrokenTextsGiveNoValue) {
    // Messages are compared whole, including the JSON parser's own wording, so a change in that
    // library can alter them. The column is one past the end of the text: the malformed case has
    // 54 characters and fails at column 55, the empty one at column 1.
    const std::vector<BadText> cases = {
        {"unknown type", R"({"$type":"Brawnex.JsonTests.Missing, Brawnex","name":"x"})",
         "Saved record: type \"Brawnex.JsonTests.Missing, Brawnex\" is not a known record type"},
        {"wrong module", R"({"$type":"Brawnex.JsonTests.PlayerSD, Other","name":"x"})",
         "Saved record: type \"Brawnex.JsonTests.PlayerSD, Other\" is not a known record type"},
        {"registered but not a record",
         R"({"$type":"Brawnex.JsonTests.Unlisted, Brawnex","secret":1})",
         "Saved record: type \"Brawnex.JsonTests.Unlisted, Brawnex\" is not a known record type"},
        {"unrelated record", R"({"$type":"Brawnex.JsonTests.Reward, Brawnex","amount":1})",
         "Saved record: type \"Brawnex.JsonTests.Reward, Brawnex\" cannot be read as "
         "Brawnex.JsonTests.PlayerSD"},
        {"nested type name",
         R"({"$type":"Brawnex.JsonTests.PlayerSD, Brawnex","rewards":[{"$type":"Brawnex.JsonTests.Weapon, Brawnex"}]})",
         "Saved record: field \"rewards[0]\": type \"Brawnex.JsonTests.Weapon, Brawnex\" cannot be "
         "read as Brawnex.JsonTests.Reward"},
        {"type name not a text", R"({"$type":5})", "Saved record: \"$type\" must be a text"},
        {"malformed", R"({"$type":"Brawnex.JsonTests.PlayerSD, Brawnex","name":)",
         "Saved record: the text is not valid JSON (parse error at line 1, column 55: syntax error "
         "while parsing value - unexpected end of input; expected '[', '{', or a literal); no "
         "value "
         "was read"},
        {"empty", "",
         "Saved record: the text is not valid JSON (parse error at line 1, column 1: syntax error "
         "while parsing value - unexpected end of input; expected '[', '{', or a literal); no "
         "value "
         "was read"},
        {"top level of the wrong kind", "[1,2]",
         "Saved record: expected an object, found a list; no value was read"},
        {"null", "null",
         "Saved record: the text holds null, not a value of the expected type; no value was read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        // Starts out filled, so that a refused read which had already written some fields would
        // show up. The bad type in "rewards[0]" matters most here, as it comes after the record
        // itself has been accepted.
        PlayerSD keep = SamplePlayer();
        EXPECT_FALSE(autoAdapter.Deserialize(c.text, keep));
        ExpectSample(keep);
        EXPECT_FALSE(allAdapter.TryDeserialize<PlayerSD>(c.text));
        // The same text was read once by each adapter, so the same error is expected twice.
        EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>(2, c.error));
    }
}

// For a pointer field the text itself picks the class to build, so the name must belong to a
// listed record that can stand in for Item. One bad element refuses the whole inventory rather
// than leaving a gap in the list.
TEST_F(JsonAdapter, TamperedPointerTypesAreNeverBuilt) {
    const std::vector<BadText> cases = {
        {"unrelated record",
         R"({"$type":"Brawnex.JsonTests.Inventory, Brawnex","items":[{"$type":"Brawnex.JsonTests.PlayerSD, Brawnex"}]})",
         "Saved record: field \"items[0]\": type \"Brawnex.JsonTests.PlayerSD, Brawnex\" cannot be "
         "read as Brawnex.JsonTests.Item"},
        {"unlisted type",
         R"({"$type":"Brawnex.JsonTests.Inventory, Brawnex","items":[{"$type":"Brawnex.JsonTests.Unlisted, Brawnex"}]})",
         "Saved record: field \"items[0]\": type \"Brawnex.JsonTests.Unlisted, Brawnex\" is not a "
         "known record type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        // The typed and the untyped read must both refuse the text, which accounts for the two
        // errors below.
        EXPECT_FALSE(autoAdapter.TryDeserialize<Inventory>(c.text));
        EXPECT_FALSE(autoAdapter.Deserialize(c.text));
        EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>(2, c.error));
    }
    log().Clear();
    // A shared read reports failure with a null pointer, having no separate result to return.
    EXPECT_EQ(
        autoAdapter.DeserializeShared<Item>(R"({"$type":"Brawnex.JsonTests.Reward, Brawnex"})"),
        nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Saved record: type \"Brawnex.JsonTests.Reward, Brawnex\" cannot be "
                               "read as Brawnex.JsonTests.Item"));
}

TEST_F(JsonAdapter, UntypedTextsWithoutAKnownTypeGiveNoValue) {
    // Without a target type, a "$type" is the only clue to what an object or list holds, so its
    // absence is an error here. A typed read accepts an object without one.
    const std::vector<BadText> cases = {
        {"no type name", R"({"name":"Bob"})",
         "Saved record: the object has no \"$type\" naming its type; no value was read"},
        {"plain list", R"(["a"])",
         "Saved record: the text holds a list without a type name; no value was read"},
        {"unknown", R"({"$type":"System.IO.File, mscorlib"})",
         "Saved record: type \"System.IO.File, mscorlib\" is not a known record type; no value was "
         "read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        EXPECT_FALSE(autoAdapter.Deserialize(c.text));
        // One read per case, hence a single error.
        EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{c.error});
    }
}

// Unlike a wrong type name, a wrong field value does not refuse the record: the field is logged
// and keeps its default while the others are still read.
TEST_F(JsonAdapter, WrongFieldTypesKeepDefaultsAndAreLogged) {
    const std::string text =
        R"({"$type":"Brawnex.JsonTests.PlayerSD, Brawnex","name":5,"favourite":"Nope",)"
        R"("balances":{"Coins":"x","Gems":7,"Diamonds":1},"rewards":3,"lastSeen":"yesterday",)"
        R"("volume":"loud","unknownField":{"a":1}})";
    auto p = autoAdapter.TryDeserialize<PlayerSD>(text);
    ASSERT_TRUE(p);
    const PlayerSD defaults;
    EXPECT_EQ(p->name, defaults.name);
    EXPECT_EQ(p->favourite, defaults.favourite);
    // The bad number under Coins still makes an entry, holding the default 0. Diamonds is no
    // Currency, so there is no key to store it under and the entry is left out.
    EXPECT_EQ(p->balances, (std::map<Currency, int>{{Currency::Coins, 0}, {Currency::Gems, 7}}));
    EXPECT_TRUE(p->rewards.empty());
    EXPECT_EQ(p->lastSeen, DateTime::MinValue());
    EXPECT_EQ(p->volume, 1.0f);
    // The whole list is compared, which also shows that the unknown field is passed over without
    // an error.
    EXPECT_EQ(
        log().Texts(LogLevel::Error),
        (std::vector<std::string>{
            "Saved record: field \"name\": expected a text, found an integer; the default is kept",
            "Saved record: field \"favourite\": \"Nope\" is not a member of "
            "Brawnex.JsonTests.Currency; the default is kept",
            "Saved record: field \"balances.Coins\": expected an integer, found a text; the "
            "default is kept",
            "Saved record: field \"balances.Diamonds\": \"Diamonds\" is not a member of "
            "Brawnex.JsonTests.Currency; the entry is skipped",
            "Saved record: field \"rewards\": expected a list, found an integer; the default is "
            "kept",
            "Saved record: field \"lastSeen\": \"yesterday\" is not an ISO 8601 UTC date and "
            "time; the default is kept",
            "Saved record: field \"volume\": expected a number, found a text; the default is kept",
        }));
}

// A saved value that would not read back is refused both ways.
TEST_F(JsonAdapter, NonFiniteNumbersAndUnnamedEnumValuesAreRefusedBothWays) {
    PlayerSD p = SamplePlayer();
    p.volume = std::numeric_limits<float>::infinity();
    // Gems is 1 and Cups is 3, so 2 names no member. The same goes for the map key 7 below.
    p.favourite = static_cast<Currency>(2);
    p.balances[static_cast<Currency>(7)] = 1;
    // The text is not used, as this half is about the errors. The infinite volume is written as
    // null, a form JSON can hold.
    autoAdapter.Serialize(p);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Saved record: field \"favourite\": 2 is not a member of "
                  "Brawnex.JsonTests.Currency and cannot be read back",
                  "Saved record: field \"balances\": key 7 is not a member of "
                  "Brawnex.JsonTests.Currency and cannot be read back",
                  "Saved record: field \"volume\": the number is not finite and cannot be "
                  "written; written as null"}));
    // Drops the errors from writing, so the next list covers reading alone.
    log().Clear();

    // Numbers dressed up as texts, the key "7" and the value "-1", must not slip past the member
    // check. The volume stands before the rewards here, yet its error comes last: errors follow
    // the order of the record's fields, not that of the text.
    auto read = autoAdapter.TryDeserialize<PlayerSD>(
        R"({"favourite":2,"balances":{"7":1,"Gems":2},"volume":"NaN",)"
        R"("rewards":[{"currency":"-1","amount":1}]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->favourite, PlayerSD().favourite);
    EXPECT_EQ(read->balances, (std::map<Currency, int>{{Currency::Gems, 2}}));
    EXPECT_EQ(read->volume, 1.0f);
    // The reward itself is kept, and its currency falls back to the default, Coins.
    EXPECT_EQ(read->rewards[0].currency, Currency::Coins);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Saved record: field \"favourite\": 2 is not a member of "
                  "Brawnex.JsonTests.Currency; the default is kept",
                  "Saved record: field \"balances.7\": \"7\" is not a member of "
                  "Brawnex.JsonTests.Currency; the entry is skipped",
                  "Saved record: field \"rewards[0].currency\": \"-1\" is not a member of "
                  "Brawnex.JsonTests.Currency; the default is kept",
                  "Saved record: field \"volume\": expected a finite number, found \"NaN\"; the "
                  "default is kept"}));
}

// A record that can list its fields but is deliberately left out of the registration in SetUp.
struct Loose {
    int n = 1;
    // Passes each field's name and a reference to it to the visitor, so one function can serve
    // both writing and reading.
    template <class V>
    void Fields(V& v) {
        v("n", n);
    }
};

TEST_F(JsonAdapter, UnregisteredRecordsAreWrittenPlainWithAnError) {
    // One default element, so n is 1. The list loses its "$type" and "$values" wrapper as well,
    // because its type name could not be built without a name for the element.
    EXPECT_EQ(autoAdapter.Serialize(std::vector<Loose>(1)), R"([{"n":1}])");
    EXPECT_EQ(log().Texts(LogLevel::Error),
              std::vector<std::string>{
                  "Saved record: the value's type is not a registered record type; it is written "
                  "without \"$type\" and can only be read back as its own type"});
}

// Reading into an existing record overwrites just the fields found in the text. The name becomes
// Ann, while the two balances and the volume of 0.1 stay as the caller set them instead of going
// back to the record's defaults.
TEST_F(JsonAdapter, MissingFieldsKeepTheCallersValues) {
    PlayerSD p = SamplePlayer();
    ASSERT_TRUE(autoAdapter.Deserialize(R"({"name":"Ann"})", p));
    EXPECT_EQ(p.name, "Ann");
    EXPECT_EQ(p.balances.size(), 2u);
    EXPECT_EQ(p.volume, 0.1f);
}

}  // namespace
}  // namespace engine::test::json
