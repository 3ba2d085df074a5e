// The generic codecs as scenes and settings use them: exact text of every
// built-in kind, shortest floats, messages with file and field path, and the
// specialisation point with the context's extension pointer.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tests/engine/json/JsonTestRecords.h"
#include "tests/support/EngineFixture.h"

namespace engine::test::json {

/// Stands in for a scene reference: written as a file id, resolved through the
/// loader's map in the context's extension.
struct Handle {
    // Holds the object's name as it stands in the values of IdMap, not the id. It stays empty when
    // a read finds no match.
    std::string target;
};
using IdMap = std::map<int64_t, std::string>;

}  // namespace engine::test::json

// A specialisation has to be declared in a namespace that encloses the template and before
// anything uses it implicitly. That is why the test namespace closes above and opens again below.
template <>
struct engine::JsonCodec<engine::test::json::Handle> {
    using Handle = engine::test::json::Handle;
    // The map is keyed by id, so the name is found by walking all entries. A name that is not in
    // the map leaves an empty object, and of two ids with the same name the larger is written,
    // because the map ascends and the later assignment replaces the earlier. The context's
    // extension must point to an IdMap before this runs.
    static void Write(Json& j, const Handle& h, JsonWriteContext& ctx) {
        const auto* ids = ctx.Extension<engine::test::json::IdMap>();
        j = Json::object();
        for (const auto& [id, name] : *ids)
            if (name == h.target) j["fileID"] = id;
    }
    // Every failing path returns before the assignment to h, so the handle keeps what it held.
    static bool Read(const Json& j, Handle& h, JsonReadContext& ctx) {
        const auto* ids = ctx.Extension<engine::test::json::IdMap>();
        int64_t id = 0;
        // The order matters: contains is asked only of an object, and the const operator[] needs a
        // key that exists. A fileID of the wrong kind fails in FromJson with the same context.
        if (!j.is_object() || !j.contains("fileID") || !FromJson(j["fileID"], id, ctx))
            return false;
        auto it = ids->find(id);
        if (it == ids->end()) {
            // Only the tail of the message is given here. The context puts the file and the field
            // path in front, as in scenes/Arena.json: field "others[0]".
            ctx.Error("no object with file id " + std::to_string(id));
            return false;
        }
        h.target = it->second;
        return true;
    }
};

namespace engine::test::json {
namespace {

// 200 does not fit a signed byte, so a codec that went through int8_t would write -56 instead of
// 200.
enum class Small : uint8_t { A = 1, B = 200 };

// The defaults here and the text in kEverything describe the same values. Changing a default, a
// name or the order in Fields means changing that text too.
struct Everything {
    bool flag = true;
    int8_t i8 = -8;
    uint16_t u16 = 65535;
    // This is -(2^53 + 1), which a double cannot hold. Going through a double would end in 992
    // instead of 993.
    int64_t i64 = -9007199254740993;
    // The largest uint64_t, above the range of int64_t, so it needs an unsigned path through the
    // codec.
    uint64_t u64 = 18446744073709551615u;
    // Widened to double this would print as 0.10000000149011612. The expected 0.1 needs the
    // shortest digits for a float, while d needs those for a double.
    float f = 0.1f;
    double d = 0.1;
    Small small = Small::B;
    std::array<int, 3> triple = {1, 2, 3};
    std::optional<int> none;
    std::optional<std::string> some = "x";
    std::pair<std::string, int> pair = {"k", 1};
    // Listed as b, a but written as a, b, since std::map sorts its keys. The ordered map on the
    // next line keeps z before y.
    std::map<std::string, float> byName = {{"b", 2.5f}, {"a", 1.0f}};
    nlohmann::ordered_map<std::string, int> ordered = {{"z", 1}, {"y", 2}};
    std::map<int, std::string> byNumber = {{2, "two"}, {1, "one"}};
    // The elements of vector<bool> are proxies, not bool objects, so a codec cannot bind a bool&
    // to them as it can for other vectors.
    std::vector<bool> bits = {true, false};
    std::vector<std::vector<int>> grid = {{1}, {}};
    Vector3 position{1.5f, -2.0f, 0.25f};
    Quaternion rotation;
    // The visitor receives each name together with the field itself, so this one list serves both
    // reading and writing. The order of the calls is the order of the members in the written text.
    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("i8", i8);
        v("u16", u16);
        v("i64", i64);
        v("u64", u64);
        v("f", f);
        v("d", d);
        v("small", small);
        v("triple", triple);
        v("none", none);
        v("some", some);
        v("pair", pair);
        v("byName", byName);
        v("ordered", ordered);
        v("byNumber", byNumber);
        v("bits", bits);
        v("grid", grid);
        v("position", position);
        v("rotation", rotation);
    }
};

// Serves both as expected output and as input. It is compared byte by byte, so it has no spaces
// between tokens. The error cases further down search it for fragments such as [[1],[]], which
// must stay findable.
constexpr const char* kEverything =
    R"({"flag":true,"i8":-8,"u16":65535,"i64":-9007199254740993,"u64":18446744073709551615,)"
    R"("f":0.1,"d":0.1,"small":200,"triple":[1,2,3],"none":null,"some":"x",)"
    R"("pair":{"Key":"k","Value":1},"byName":{"a":1.0,"b":2.5},"ordered":{"z":1,"y":2},)"
    R"("byNumber":[{"Key":1,"Value":"one"},{"Key":2,"Value":"two"}],"bits":[true,false],)"
    R"("grid":[[1],[]],"position":{"x":1.5,"y":-2.0,"z":0.25},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}})";

class JsonCodecs : public EngineFixture {
protected:
    // GoogleTest builds a new fixture for each test, so the records are registered before every
    // test body.
    void SetUp() override { RegisterJsonTestRecords(); }

    template <class T>
    std::string Write(const T& value, JsonTypeNames names = JsonTypeNames::None) {
        JsonWriteContext ctx("test.json", names);
        return JsonText::Write(ToJson(value, ctx));
    }
    // True means that the value as a whole was accepted, not that every field was. {"i8":300}
    // still returns true and only logs an error. The text must be valid JSON, because Json::parse
    // throws otherwise.
    template <class T>
    bool Read(std::string_view text, T& value) {
        JsonReadContext ctx("settings/Test.json");
        return FromJson(Json::parse(text), value, ctx) && !ctx.Rejected();
    }
};

TEST_F(JsonCodecs, EveryBuiltInKindHasAFixedText) {
    EXPECT_EQ(Write(Everything{}), kEverything);

    // A field that still has its default would match the text even if it were never read, so the
    // ones below are first moved away from it. For example, none is set to 3 and must be emptied
    // again by the null.
    Everything back;
    back.flag = false;
    back.triple = {};
    back.none = 3;
    back.some.reset();
    back.byName.clear();
    back.ordered.clear();
    back.byNumber.clear();
    back.bits.clear();
    back.position = {};
    back.rotation = Quaternion(1, 2, 3, 4);
    ASSERT_TRUE(Read(kEverything, back));
    // Everything has no equality operator, so the two values are compared through their written
    // text.
    EXPECT_EQ(Write(back), kEverything);
    // The insertion-ordered map keeps the text's order.
    EXPECT_EQ(back.ordered.begin()->first, "z");
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(JsonCodecs, FloatsUseTheShortestTextThatReadsBack) {
    // The list covers the sign of zero, the largest float, the smallest denormal and 2^24. JSON
    // has no number for NaN or the infinities, so these are written as strings, and their expected
    // text includes the quotes.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {-0.0f, "-0.0"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216.0"},
        {1e20f, "1e+20"},
        {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1e-45"},
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Write(value), text);
        // No case has the value 5, so a read that leaves the target alone is noticed.
        float back = 5.0f;
        ASSERT_TRUE(Read(text, back));
        // Bits are compared because == would call -0.0 equal to 0.0 and NaN unequal to itself.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(value));
    }
}

/// "-0.00125e+3" -> "125": the digits without sign, point, exponent and padding zeros.
std::string SignificantDigits(const std::string& text) {
    std::string digits;
    // Without an exponent find gives npos, and substr then takes the whole text.
    for (char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9') digits += c;
    // A text of zeros only, such as "0.0", gives npos here. The min turns that into the full
    // length, so the result is empty. "16777216.0" first becomes "167772160" and then loses its
    // last zero in the loop below.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

TEST_F(JsonCodecs, EveryFloatSurvivesTheTextRoundTrip) {
    // A deterministic walk over the bit patterns, every exponent included.
    JsonWriteContext wctx;
    JsonReadContext rctx;
    // The counter is 64 bits wide because a uint32_t could never exceed the limit and the loop
    // would not end. The step gives about 106,000 patterns, roughly 207 for each exponent, as one
    // exponent spans 2^23 patterns.
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 40503) {
        const float f = std::bit_cast<float>(static_cast<uint32_t>(bits));
        // Many bit patterns are NaN but they share one text, so their bits could not all come
        // back.
        if (!std::isfinite(f)) continue;
        const std::string text = JsonText::Write(ToJson(f, wctx));
        float back = 0.0f;
        ASSERT_TRUE(FromJson(Json::parse(text), back, rctx)) << text;
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(f)) << text;
        // The shortest digits, maybe in the other notation or with ".0" added.
        ASSERT_EQ(SignificantDigits(text), SignificantDigits(JsonFloat::ShortestText(f))) << text;
    }
}

TEST_F(JsonCodecs, MessagesNameTheFileAndTheFieldPath) {
    struct Case {
        const char* json;
        std::string error;
        // The first string is looked up in kEverything and replaced by the second. Left empty, it
        // means that the object must write back exactly as its defaults.
        std::pair<std::string, std::string> changed = {};  // in the text written back
    };
    // Each text sets one field wrongly and omits the rest. In the grid case the bad item becomes 0
    // inside a list that was already replaced, hence [2,0]. In the byNumber case the only entry is
    // skipped and the default entries are gone, hence [].
    const std::vector<Case> cases = {
        {R"({"i8":300})",
         "settings/Test.json: field \"i8\": expected an integer from -128 to 127, found 300; the "
         "default is kept"},
        {R"({"u64":-1})",
         "settings/Test.json: field \"u64\": expected an integer from 0 to 18446744073709551615, "
         "found -1; the default is kept"},
        {R"({"u16":1.5})",
         "settings/Test.json: field \"u16\": expected an integer, found a number; the default is "
         "kept"},
        {R"({"flag":1})",
         "settings/Test.json: field \"flag\": expected true or false, found an integer; the "
         "default "
         "is kept"},
        {R"({"f":1e300})",
         "settings/Test.json: field \"f\": the number 1e+300 is too large for a float; the default "
         "is kept"},
        {R"({"triple":[1,2]})",
         "settings/Test.json: field \"triple\": expected a list of 3 items, found 2; the default "
         "is "
         "kept"},
        {R"({"grid":[[1],[2,"x"]]})",
         "settings/Test.json: field \"grid[1][1]\": expected an integer, found a text; the default "
         "is kept",
         {"[[1],[]]", "[[1],[2,0]]"}},
        {R"({"byNumber":[{"Value":"x"}]})",
         "settings/Test.json: field \"byNumber[0]\": the entry has no \"Key\"; it is skipped",
         {R"([{"Key":1,"Value":"one"},{"Key":2,"Value":"two"}])", "[]"}},
        {R"({"position":{"x":"left"}})",
         "settings/Test.json: field \"position.x\": expected a number, found a text; the default "
         "is "
         "kept"},
        {R"({"small":"C"})",
         "settings/Test.json: field \"small\": \"C\" is not a member of the declared type; the "
         "default is kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The log gathers messages across the loop, and each case is compared with a list of
        // exactly one.
        log().Clear();
        Everything e;
        ASSERT_TRUE(Read(c.json, e));
        std::string expected = kEverything;
        if (!c.changed.first.empty())
            expected.replace(expected.find(c.changed.first), c.changed.first.size(),
                             c.changed.second);
        EXPECT_EQ(Write(e), expected);
        EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{c.error});
    }
}

TEST_F(JsonCodecs, NullKeepsDefaultsOfTextsRecordsAndCollectionsSilently) {
    Everything e;
    // The field some starts as "x", so its reset by null shows. The other three are no optionals
    // and keep what they had.
    ASSERT_TRUE(Read(R"({"some":null,"byName":null,"position":null,"pair":null})", e));
    EXPECT_FALSE(e.some);  // optional: null is a value
    EXPECT_EQ(e.byName.size(), 2u);
    EXPECT_EQ(e.position.x, 1.5f);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(JsonCodecs, EnumsReadFromNumbersOrNames) {
    Reward r;
    ASSERT_TRUE(Read(R"({"currency":"Cups","amount":2})", r));
    EXPECT_EQ(r.currency, Currency::Cups);
    // The same record is read again without an amount, so the 2 from the first read must still be
    // there in the text written below. The enum goes out as a number even though it can be read by
    // name.
    ASSERT_TRUE(Read(R"({"currency":1})", r));
    EXPECT_EQ(r.currency, Currency::Gems);
    EXPECT_EQ(Write(r), R"({"currency":1,"amount":2})");
}

// Holds the handle as a plain field, a list item and a map value, so the specialised codec has to
// be reached, with its context, from inside the generic ones.
struct Scene {
    Handle main;
    std::vector<Handle> others;
    std::map<std::string, Handle> named;
    template <class V>
    void Fields(V& v) {
        v("main", main);
        v("others", others);
        v("named", named);
    }
};

TEST_F(JsonCodecs, SpecialisedCodecsUseTheContextExtension) {
    IdMap ids = {{100, "Camera"}, {200, "Light"}};
    Scene scene{{"Camera"}, {{"Light"}, {"Camera"}}, {{"sun", {"Light"}}}};
    JsonWriteContext wctx("arena.json");
    // The context holds the address of ids, and the codec asks for it as an IdMap, so it has to
    // point to one that is still alive.
    wctx.extension = &ids;
    const std::string text = JsonText::Write(ToJson(scene, wctx));
    EXPECT_EQ(
        text,
        R"({"main":{"fileID":100},"others":[{"fileID":200},{"fileID":100}],"named":{"sun":{"fileID":200}}})");

    std::vector<std::string> errors;
    JsonReadContext rctx("scenes/Arena.json");
    rctx.extension = &ids;
    // With a sink set, messages go there instead of to the log.
    rctx.errorSink = [&](const std::string& e) { errors.push_back(e); };
    Scene back;
    ASSERT_TRUE(FromJson(
        Json::parse(
            R"({"main":{"fileID":100},"others":[{"fileID":7}],"named":{"sun":{"fileID":200}}})"),
        back, rctx));
    EXPECT_EQ(back.main.target, "Camera");
    ASSERT_EQ(back.others.size(), 1u);
    // An item that fails to read stays in the list as a default Handle, so later items would keep
    // their index. The read as a whole still succeeds.
    EXPECT_EQ(back.others[0].target, "");
    EXPECT_EQ(back.named["sun"].target, "Light");
    EXPECT_EQ(errors, std::vector<std::string>{
                          "scenes/Arena.json: field \"others[0]\": no object with file id 7"});
    EXPECT_EQ(rctx.ErrorCount(), 1u);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);  // the sink took it
}

// Refers to itself through its children, so a text can nest it to whatever depth it likes.
struct Node {
    std::vector<std::shared_ptr<Node>> children;
    template <class V>
    void Fields(V& v) {
        v("children", children);
    }
};

TEST_F(JsonCodecs, DeepNestingIsRefused) {
    std::string deep;
    // Each round opens one object and one list, so 1000 rounds make 2000 levels of JSON.
    for (int i = 0; i < 1000; ++i) deep += R"({"children":[)";
    for (int i = 0; i < 1000; ++i) deep += "]}";
    Node root;
    JsonReadContext ctx("Saved record");
    EXPECT_FALSE(FromJson(Json::parse(deep), root, ctx) && !ctx.Rejected());
    EXPECT_TRUE(ctx.Rejected());
    // One message for the whole text, not one for each level on the way back out.
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_NE(log().Texts(LogLevel::Error)[0].find("objects are nested too deeply"),
              std::string::npos);
}

// Texts parse to the tree the library's own parse gives: members in text order,
// a repeated key in its first place with its last value (small and large
// objects alike), and the same reason for a text that is not JSON.
TEST_F(JsonCodecs, ParsedTreesKeepTheOrderOfTheText) {
    std::string big = R"({"z":0)";
    // 7919 shares no factor with 200, so the first 200 rounds give every key from k0 to k199 once,
    // in scattered order, and the last 100 repeat keys. For example, k0 comes at i = 0 with a list
    // and again at i = 200, so it keeps its early place but ends with the value 200.
    for (int i = 0; i < 300; ++i)
        big += ",\"k" + std::to_string((i * 7919) % 200) +
               "\":" + (i % 3 ? std::to_string(i) : "[{\"a\":1,\"a\":[2]}]");
    big += R"(,"z":{"y":null,"x":true,"y":"last"}})";
    for (const std::string& text :
         {big, std::string(R"([1,-2,18446744073709551615,0.5,"t",{}])"), std::string("7")}) {
        Json tree;
        JsonContext ctx("test");
        ASSERT_TRUE(JsonText::Parse(text, tree, ctx));
        EXPECT_EQ(tree, Json::parse(text));
        EXPECT_EQ(JsonText::Write(tree), Json::parse(text).dump());
    }
    // In order: no text, an unclosed list, a trailing comma, a number beyond the range of a
    // double, and extra text after a complete value.
    for (const char* text : {"", "[1,", R"({"a":1,})", "1e999", "[1] 2"}) {
        Json tree;
        JsonContext ctx("test");
        EXPECT_FALSE(JsonText::Parse(text, tree, ctx));
        std::string reason;
        try {
            const Json ignored = Json::parse(text);
            (void)ignored;
        } catch (const std::exception& e) {
            reason = e.what();
            // The library's messages begin with a tag like [json.exception.parse_error.101] and a
            // space. What follows the tag is the reason expected in the log.
            reason.erase(0, reason.find("] ") + 2);
        }
        // Stops the test here if the count is wrong, since the next check reads the first message.
        ASSERT_EQ(log().Count(LogLevel::Error), 1u) << text;
        EXPECT_EQ(log().Texts(LogLevel::Error)[0],
                  "test: the text is not valid JSON (" + reason + "); no value was read");
        log().Clear();
    }
}

TEST_F(JsonCodecs, TypeNamesOnlyWhereTheModeAsks) {
    Inventory inv;
    inv.items = {std::make_shared<Item>()};
    // Pointers name their type in every mode; records only in All.
    EXPECT_EQ(Write(inv), R"({"items":[{"$type":"Brawnex.JsonTests.Item, Brawnex","id":0}]})");
    EXPECT_EQ(
        Write(inv, JsonTypeNames::All),
        R"({"$type":"Brawnex.JsonTests.Inventory, Brawnex","items":[{"$type":"Brawnex.JsonTests.Item, Brawnex","id":0}]})");
    // Unregistered records and math values stay plain in All mode.
    EXPECT_EQ(Write(Vector3{}, JsonTypeNames::All), R"({"x":0.0,"y":0.0,"z":0.0})");
    // Maps keyed by numbers are lists of pairs, named in All mode.
    std::map<int, bool> m = {{1, true}};
    // The type name is built from the map's key and value types, int giving System.Int32 and bool
    // System.Boolean. It goes into each pair, as a JSON list has no members to carry one.
    EXPECT_EQ(
        Write(m, JsonTypeNames::All),
        R"([{"$type":"System.Collections.Generic.KeyValuePair`2[[System.Int32, mscorlib],[System.Boolean, mscorlib]], mscorlib","Key":1,"Value":true}])");
}

}  // namespace
}  // namespace engine::test::json
