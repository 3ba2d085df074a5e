// The system information: the aligned block, the report without private
// rows, the build manifest's rows and what a failing getter or an unknown
// category gives.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "devtools/metrics/StandardSystemInformationService.h"
#include "tests/support/EngineFixture.h"

namespace Module::General::Analytics::Performance::test {
namespace {

using engine::LogLevel;
using Service = StandardSystemInformationService;
// The service takes the marks for true and false as arguments, so the tests pass these and expect
// them back in the text.
const std::string kTick = "\u2713", kCross = "\u00D7";

TEST(InfoBlock, ValuesStartInOneColumnAndYesNoIsATickOrACross) {
    const std::vector<InfoEntry> entries = {InfoEntry::Create("CPU Count", 8),
                                            InfoEntry::Create("Shadows", true),
                                            InfoEntry::Create("Motion Vectors", false),
                                            InfoEntry::Create("Nothing", InfoValue{})};
    // Each value starts three spaces after the longest title, and shorter titles are padded by the
    // difference. "Motion Vectors" has 14 letters and "CPU Count" 9, so the latter gets 14 - 9 + 3
    // = 8 spaces. An empty value still gets its padding, and the last row has no newline.
    EXPECT_EQ(Service::InfoBlockToString(entries, "#BCBCBC", kTick, kCross),
              "<color=#BCBCBC>CPU Count: </color>" + std::string(8, ' ') + "8\n"
              "<color=#BCBCBC>Shadows: </color>" + std::string(10, ' ') + kTick + "\n"
              "<color=#BCBCBC>Motion Vectors: </color>   " + kCross + "\n"
              "<color=#BCBCBC>Nothing: </color>" + std::string(10, ' '));
    // The column depends on the entries given: "CPU Count" is now the longest title, so it gets 3
    // spaces and "Shadows" gets 9 - 7 + 3 = 5.
    const std::vector<InfoEntry> two = {InfoEntry::Create("CPU Count", 8),
                                        InfoEntry::Create("Shadows", true)};
    EXPECT_EQ(Service::InfoBlockToString(two, "#BCBCBC", kTick, kCross),
              "<color=#BCBCBC>CPU Count: </color>   8\n<color=#BCBCBC>Shadows: </color>     " +
                  kTick);
    EXPECT_EQ(Service::InfoBlockToString({}, "#BCBCBC", kTick, kCross), "");
}

TEST(InfoEntry, LiveValuesAreReadEachTimeAndAFailingGetterNamesItsError) {
    int reads = 0;
    // The getter runs on each call of Value(), so the counter moves from 1 to 2 between the two
    // reads. Nothing is cached.
    const InfoEntry live = InfoEntry::Create("Reads", std::function<InfoValue()>([&] {
                                                 return InfoValue(++reads);
                                             }));
    EXPECT_EQ(InfoValueToString(live.Value()), "1");
    EXPECT_EQ(InfoValueToString(live.Value()), "2");
    // An exception from a getter does not leave Value(); it becomes text naming the exception's
    // type without its namespace. The message "index" is not shown.
    const InfoEntry failing = InfoEntry::Create("Broken", std::function<InfoValue()>([]() -> InfoValue {
                                                    throw std::out_of_range("index");
                                                }));
    EXPECT_EQ(InfoValueToString(failing.Value()), "Error (out_of_range)");
    // A failing row is laid out like the others and does not stop the rows after it: "Broken" gets
    // 3 spaces, and "A" gets 6 - 1 + 3 = 8.
    EXPECT_EQ(Service::InfoBlockToString({failing, InfoEntry::Create("A", 1)}, "#FFF", kTick, kCross),
              "<color=#FFF>Broken: </color>   Error (out_of_range)\n<color=#FFF>A: </color>        1");
}

TEST(BuildManifest, MembersBecomeRowsWithPrettyTitlesAndNullsAreLeftOut) {
    // Rows keep the order of the JSON members. Some keys have titles of their own, such as
    // scmCommitId, which becomes "Commit"; others just get a capital first letter, so bundleid
    // becomes "Bundleid". The null "note" gives no row, and the number is printed as text.
    const auto rows = Service::ManifestEntries(
        R"({"scmCommitId": "4f2a9c1", "scmBranch": "main", "cloudBuildTargetName": "linux",)"
        R"( "buildStartTime": "2024-05-01", "bundleid": "com.example", "note": null, "number": 42})");
    std::vector<std::string> seen;
    for (const InfoEntry& e : rows) seen.push_back(e.Title + "=" + InfoValueToString(e.Value()));
    EXPECT_EQ(seen, (std::vector<std::string>{"Commit=4f2a9c1", "Branch=main", "Build Target=linux",
                                              "Build Date=2024-05-01", "Bundleid=com.example",
                                              "Number=42"}));
    // Only a JSON object yields rows. An array, or text that does not parse, gives an empty list
    // and no exception.
    EXPECT_TRUE(Service::ManifestEntries("[1, 2]").empty());
    EXPECT_TRUE(Service::ManifestEntries("not json").empty());
}

class SystemInformation : public engine::test::EngineFixture {};

TEST_F(SystemInformation, CategoriesInOrderAndTheReportWithoutPrivateRows) {
    const Service service;
    std::vector<std::string> categories = service.GetCategories();
    // A lower bound, so categories may be added in between, but the first and last are fixed.
    ASSERT_GE(categories.size(), 7u);
    EXPECT_EQ(categories.front(), "System");
    EXPECT_EQ(categories.back(), "Graphics - Features");
    // Exact row counts: adding or removing a row in either category means changing the number
    // here.
    EXPECT_EQ(service.GetInfo("Graphics - Features").size(), 25u);
    EXPECT_EQ(service.GetInfo("System").size(), 7u);

    // Looks for a title within one category only. The category matters because "Device Name"
    // occurs in both "System" and "Graphics - Device".
    const auto find = [](const auto& report, const std::string& category, const std::string& title) {
        for (const auto& [name, rows] : report)
            if (name == category)
                for (const auto& [t, v] : rows)
                    if (t == title) return true;
        return false;
    };
    // The flag decides whether private rows are included. The device name under "System" is
    // private and disappears from the shared report, while the graphics device's name and the CPU
    // count stay.
    const auto open = service.CreateReport(true);
    const auto shared = service.CreateReport(false);
    EXPECT_TRUE(find(open, "System", "Device Name"));
    EXPECT_FALSE(find(shared, "System", "Device Name"));
    EXPECT_TRUE(find(shared, "Graphics - Device", "Device Name"));
    EXPECT_TRUE(find(shared, "System", "CPU Count"));

    // Headless, the graphics device is the null device and the display is the engine's screen.
    const std::string display = service.GetDefaultSetString("Display", "#BCBCBC", kTick, kCross);
    EXPECT_NE(display.find("1080x1920"), std::string::npos) << display;
    const std::string gpu = service.GetDefaultSetString("Graphics - Device", "#BCBCBC", kTick, kCross);
    EXPECT_NE(gpu.find("Null Device"), std::string::npos) << gpu;
}

TEST_F(SystemInformation, AnUnknownCategoryIsLoggedAndGivesNothing) {
    const Service service;
    EXPECT_TRUE(service.GetInfo("Weather").empty());
    EXPECT_EQ(service.GetDefaultSetString("Weather", "#BCBCBC", kTick, kCross), "");
    // GetInfo and GetDefaultSetString each log the miss once, hence the same message twice.
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (std::vector<std::string>{"[SystemInformationService] Category not found: Weather",
                                        "[SystemInformationService] Category not found: Weather"}));
}

// No hub is booted, so the set has to work without one. The titles are checked in order because
// the last check picks its entry by position.
TEST_F(SystemInformation, TheStatisticsSetReadsTheRenderCountersWithoutAHub) {
    const Service service;
    const std::vector<InfoEntry> set = service.GetStatisticsSet();
    std::vector<std::string> titles;
    for (const InfoEntry& e : set) titles.push_back(e.Title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Static Batches Count", "Vertices Count",
                                                "Draw Calls Count", "Shadow Casters Count",
                                                "SetPass Calls Count"}));
    // Index 2 is "Draw Calls Count", which reads 0 because the test draws nothing.
    EXPECT_EQ(InfoValueToString(set[2].Value()), "0");
}

}  // namespace
}  // namespace Module::General::Analytics::Performance::test
