#include "library/containers/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <memory>

#include "library/containers/ScriptableList.h"

namespace Module::General {
namespace {

using Dict = SerializableDictionary<std::string, int>;

Dict Loaded(std::vector<std::pair<std::string, int>> stored) {
    Dict d;
    for (auto& [k, v] : stored) d.list.emplace_back(k, v);
    d.OnAfterDeserialize();
    return d;
}

TEST(LibrarySerializableDictionary, LastDuplicateWinsAndRemovalUncoversTheEarlier) {
    Dict d = Loaded({{"A", 1}, {"B", 2}, {"A", 3}});
    EXPECT_EQ(d["A"].value(), 3);
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(d.GetKeysFirstIndexes(), (std::map<int, int>{{0, 0}, {1, 1}, {2, 0}}));
    EXPECT_TRUE(d.Remove("A"));
    EXPECT_EQ(d.Get("A"), 1);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_FALSE(d.Remove("missing"));
}

TEST(LibrarySerializableDictionary, AddSetAndMisuse) {
    engine::ScopedLogCapture capture;
    Dict d = Loaded({{"A", 1}, {"B", 2}});
    d.Add("A", 9);
    EXPECT_TRUE(capture.sink().Contains(
        engine::LogLevel::Error,
        "ArgumentException: An element with the same key already exists in the dictionary."));
    EXPECT_EQ(d.Get("A"), 1);
    d["A"] = 5;  // in place
    d["C"] = 7;  // appended
    d.Add("D", 8);
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(d.Get("A"), 5);

    int out = 42;
    EXPECT_FALSE(d.TryGetValue("missing", out));
    EXPECT_EQ(out, 0);
    EXPECT_THROW((void)d.Get("missing"), KeyNotFoundException);
    EXPECT_TRUE(d.Contains({"B", 999}));
    EXPECT_TRUE(d.Remove(std::pair<std::string, int>{"B", 999}));

    std::vector<std::pair<std::string, int>> room(4);
    d.CopyTo(room, 1);  // exactly Count free cells
    EXPECT_EQ(room[1], (std::pair<std::string, int>{"A", 5}));
    EXPECT_EQ(room[3], (std::pair<std::string, int>{"D", 8}));
    std::vector<std::pair<std::string, int>> small(3);
    d.CopyTo(small, 1);  // one cell short
    EXPECT_TRUE(capture.sink().Contains(engine::LogLevel::Error, "ArgumentException: arrayIndex"));
    EXPECT_EQ(small[1].first, "");

    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.ContainsKey("A"));
}

TEST(LibrarySerializableDictionary, NullObjectKeysAreKeptButNotMapped) {
    SerializableDictionary<std::shared_ptr<int>, int> d;
    auto key = std::make_shared<int>(1);
    d.list.emplace_back(nullptr, 1);
    d.list.emplace_back(key, 2);
    d.OnAfterDeserialize();
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.KeyPositions().size(), 1u);
    EXPECT_EQ(d.Get(key), 2);
}

TEST(LibraryScriptableList, MirrorsItselfAroundStoring) {
    ScriptableList<int> list{3, 1, 2};
    list.OnBeforeSerialize();
    ScriptableList<int> loaded;
    loaded.items = list.items;
    loaded.OnAfterDeserialize();
    EXPECT_EQ(std::vector<int>(loaded), (std::vector<int>{3, 1, 2}));
}

}  // namespace
}  // namespace Module::General
