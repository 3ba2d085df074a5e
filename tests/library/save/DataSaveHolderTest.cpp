#include "library/save/DataSaveHolder.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "library/LibraryTypes.h"
#include "library/save/ExampleData.h"

namespace Module::General {
namespace {

class LibraryDataSaveHolder : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLibraryTypes();
        engine::PlayerPrefs::UseStore(nullptr);  // a fresh in-memory store
    }
    void TearDown() override { engine::PlayerPrefs::UseStore(nullptr); }
    engine::ScopedLogCapture capture;
};

TEST_F(LibraryDataSaveHolder, FirstConstructionWritesAFreshRecordWithItsTypeName) {
    ExampleData first;
    EXPECT_EQ(engine::PlayerPrefs::GetString("TestKey"),
              R"({"$type":"Module.General.ExampleData+Data, GeneralModule","health":0,)"
              R"("name":"","listStrings":[]})");
    first.SetName("New Name");
    first.SetListStr({"a", "b"});
    ExampleData second;
    EXPECT_EQ(second.Name(), "New Name");
    EXPECT_EQ(second.ListStr(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(LibraryDataSaveHolder, ImportsOldPlainValuesThenJsonOverrides) {
    engine::PlayerPrefs::SetInt("Health", 7);
    engine::PlayerPrefs::SetString("Name", "Old");
    ExampleData imported;
    EXPECT_EQ(imported.Health(), 7);
    EXPECT_EQ(imported.Name(), "Old");
    imported.SetHealth(9);
    ExampleData again;
    EXPECT_EQ(again.Health(), 9);
}

TEST_F(LibraryDataSaveHolder, UnreadableTextIsLoggedAndKeptUntilTheNextSave) {
    engine::PlayerPrefs::SetString("TestKey", "{not json");
    ExampleData holder;  // must not throw
    EXPECT_EQ(holder.Health(), 0);
    EXPECT_TRUE(capture.sink().Contains(
        engine::LogLevel::Error, "Saved data under \"TestKey\" could not be read; using defaults"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("TestKey"), "{not json");
    holder.SetHealth(3);
    EXPECT_NE(engine::PlayerPrefs::GetString("TestKey"), "{not json");
}

}  // namespace
}  // namespace Module::General
