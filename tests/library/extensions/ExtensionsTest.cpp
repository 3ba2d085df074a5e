#include "library/extensions/Extensions.h"

#include <gtest/gtest.h>

#include "library/extensions/FileUtility.h"

namespace Module::General {
namespace {

TEST(LibraryExtensions, SafeStringFormatTable) {
    struct Case {
        std::string text;
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {"{0} coins", {"5"}, "5 coins"},
        {"{1} of {0}", {"a", "b"}, "b of a"},
        {"{0} vs {0}", {"a"}, "{0} vs {0}"},       // two placeholders, one argument
        {"{0} and {2}", {"a", "b"}, "a and {2}"},  // bad index skipped
        {"{01} {0}", {"a", "b"}, "{01} a"},        // {01} is index 1; "{1}" is absent
        {"plain", {}, "plain"},
        {"{0:F2} {0}", {"x"}, "{0:F2} x"},          // format parts are no match
        {"{0} {1}", {"{1}", "z"}, "z z"},           // an argument's placeholder is filled later
        {"{99999999999}", {"a"}, "{99999999999}"},  // beyond 32 bits: skipped
        {"", {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeStringFormatTexts(c.text, c.args), c.expected) << c.text;
    EXPECT_EQ(SafeStringFormat("{0} + {1} = {2}", 1, 0.5f, 1.5), "1 + 0.5 = 1.5");
}

TEST(LibraryExtensions, FormatAndCollections) {
    EXPECT_EQ(Format("{0:F2}|{1,4}|{1,-4}|{{x}}", 3.14159, 7), "3.14|   7|7   |{x}");
    EXPECT_EQ(Format("{0:0.###} {1:###,###}", 1.5, 1234567), "1.5 1,234,567");
    EXPECT_EQ(Format("{0:###,###}", 0), "");
    EXPECT_EQ(CollectionToString(std::vector<int>{1, 2, 3}), "[1, 2, 3]");
    EXPECT_EQ(CollectionToString(std::vector<int>{}), "[]");
}

TEST(LibraryExtensions, NumbersTable) {
    std::vector<int> median{5, 1, 3, 2};
    EXPECT_EQ(GetMedian(median), 3);
    EXPECT_EQ(median, (std::vector<int>{1, 2, 3, 5}));
    std::vector<int> none;
    EXPECT_EQ(GetMedian(none), 0);
    EXPECT_EQ(CalculateAverage(std::vector<float>{}), 0.0f);
    EXPECT_EQ(CalculateAverage(std::vector<int>{1, 2, 6}), 3.0f);
    EXPECT_TRUE(IsApproximately(1.0f, 1.0000005f));
    EXPECT_FALSE(IsApproximately(1.0f, 1.00001f));
    EXPECT_TRUE(IsApproximatelyZero(0.0f));
    EXPECT_FALSE(IsApproximatelyZero(1e-30f));
}

// The standard numeric formats round an exact half away from zero; a value
// stored just below or above a half rounds to the nearer side.
TEST(LibraryExtensions, FormatRoundsAnExactHalfAwayFromZero) {
    struct Case {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"{0:F2}", 0.125, "0.13"},      {"{0:F2}", -0.125, "-0.13"}, {"{0:F2}", 0.375, "0.38"},
        {"{0:F0}", 2.5, "3"},           {"{0:F0}", 9.5, "10"},       {"{0:F1}", 0.25, "0.3"},
        {"{0:N1}", 1234.25, "1,234.3"}, {"{0:P0}", 0.125, "13 %"},   {"{0:0.##}", 0.125, "0.13"},
        {"{0:0.#}", 99.95, "100"},      {"{0:F2}", 2.675, "2.67"},   {"{0:F2}", 1.005, "1.00"},
        {"{0:F3}", 0.0625, "0.063"},    {"{0:F2}", -0.001, "-0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.format, c.value), c.text) << c.value;
    EXPECT_EQ(FixedPointText(9.995, 2), "9.99");  // stored as 9.99499...
    EXPECT_EQ(FixedPointText(0.5, 0), "1");
    EXPECT_EQ(FixedPointText(-0.5, 0), "-1");
}

TEST(LibraryFileUtility, BytesReadableTable) {
    struct Case {
        int64_t n;
        const char* text;
    } cases[] = {{0, "0 B"},         {1023, "1023 B"},           {1024, "1 KB"},
                 {1536, "1.5 KB"},   {1048576, "1 MB"},          {1073741824, "1 GB"},
                 {-2048, "-2 KB"},   {int64_t{1} << 60, "1 EB"}, {INT64_MIN, "-8 EB"},
                 {1088, "1.063 KB"}, {-1088, "-1.063 KB"}};
    for (const auto& c : cases) EXPECT_EQ(FileUtility::GetBytesReadable(c.n), c.text) << c.n;
}

}  // namespace
}  // namespace Module::General

namespace Module::General {
namespace {

struct IShape {
    virtual ~IShape() = default;
};
struct AbstractShape : IShape {
    virtual void Draw() = 0;
};
struct Circle : AbstractShape {
    void Draw() override {}
};
struct Square : IShape {};

TEST(LibraryExtensions, TypeDiscoveryFollowsTheRegistryOrder) {
    auto& reg = engine::TypeRegistry::Instance();
    reg.Register<IShape>("Tests.Shapes.IShape");
    reg.Register<AbstractShape, IShape>("Tests.Shapes.AbstractShape");
    reg.Register<Circle, AbstractShape>("Tests.Shapes.Circle");
    reg.Register<Square, IShape>("Tests.Shapes.Square");
    auto names = [](const std::vector<const engine::TypeInfo*>& types) {
        std::vector<std::string> out;
        for (const auto* t : types) out.push_back(t->name);
        return out;
    };
    EXPECT_EQ(names(GetImplementations(typeid(IShape))),
              (std::vector<std::string>{"Circle", "Square"}));
    EXPECT_EQ(names(GetAllImplementations(typeid(IShape))),
              (std::vector<std::string>{"AbstractShape", "Circle", "Square"}));
    EXPECT_EQ(names(GetAssignableTypes(typeid(Square))), (std::vector<std::string>{"Square"}));
    EXPECT_EQ(names(GetAllMatchingTypes(
                  typeid(IShape), [](const engine::TypeInfo& t) { return t.name == "Square"; })),
              (std::vector<std::string>{"Square"}));
}

}  // namespace
}  // namespace Module::General
