// JsonText::ReadFile: the one reader of JSON files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/json/JsonText.h"

namespace engine {
namespace {

class JsonTextFile : public ::testing::Test {
protected:
    JsonTextFile() : ctx("test.json") {
        ctx.errorSink = [this](const std::string& message) { errors.push_back(message); };
        // The test's name in the path keeps tests that run at the same time in separate processes
        // out of each other's folder.
        folder = std::filesystem::temp_directory_path() /
                 (std::string("json_text_file_") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    ~JsonTextFile() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& text) {
        const auto file = folder / "test.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a caller opens it. Binary mode keeps line ends as given.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    JsonContext ctx;
    std::vector<std::string> errors;
    std::filesystem::path folder;
};

TEST_F(JsonTextFile, ReadsAWholeFileInItsOrder) {
    Json out;
    ASSERT_TRUE(JsonText::ReadFile(Write(R"({"b": 1, "a": [true, "x"]})"), out, ctx));
    EXPECT_EQ(JsonText::Write(out), R"({"b":1,"a":[true,"x"]})");
    EXPECT_TRUE(errors.empty());
}

TEST_F(JsonTextFile, AMissingFileAndInvalidTextAreReportedAndGiveNothing) {
    Json out;
    EXPECT_FALSE(JsonText::ReadFile(folder / "absent.json", out, ctx));
    // The text stops where a value is due, so here the file can be opened and it is the parsing
    // that fails.
    EXPECT_FALSE(JsonText::ReadFile(Write("{\"a\": "), out, ctx));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "test.json: the file cannot be read");
    // Searching back from position 0 can match at the start alone, so this checks a prefix and
    // leaves the parser's own wording open.
    EXPECT_EQ(errors[1].rfind("test.json: the text is not valid JSON (", 0), 0u) << errors[1];
}

}  // namespace
}  // namespace engine
