#include "library/extensions/TextConvert.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <optional>
#include <string>

namespace Module::General {
namespace {

/// Sets a locale whose decimal mark is a comma for the test's duration: the
/// C++ global locale always, and the C locale too where the system has such a
/// locale installed.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() : savedGlobal_(std::locale()) {
        struct CommaNumpunct : std::numpunct<char> {
            char do_decimal_point() const override { return ','; }
            char do_thousands_sep() const override { return '.'; }
        };
        std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
        if (const char* current = std::setlocale(LC_NUMERIC, nullptr)) savedC_ = current;
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name)) break;
    }
    ~CommaDecimalLocale() {
        std::locale::global(savedGlobal_);
        std::setlocale(LC_NUMERIC, savedC_.c_str());
    }

private:
    std::locale savedGlobal_;
    std::string savedC_ = "C";
};

struct FloatCase {
    const char* text;
    bool ok;
    float value;
};

TEST(LibraryTextConvert, ParsesNumbersAlikeInEveryLocale) {
    const FloatCase cases[] = {
        {"1.5", true, 1.5f}, {" -0.25 ", true, -0.25f}, {"+2", true, 2.0f},
        {".5", true, 0.5f},  {"2E-3", true, 0.002f},    {"1e3", true, 1000.0f},
        {"1,5", false, 0},   {"1.000,5", false, 0},     {"", false, 0},
        {"abc", false, 0},   {"1.5x", false, 0},        {"0x10", false, 0},
        {"+-1", false, 0},   {"1e40", false, 0},
    };
    for (bool comma : {false, true}) {
        std::optional<CommaDecimalLocale> locale;
        if (comma) locale.emplace();
        for (const FloatCase& c : cases) {
            float value = -7.0f;
            EXPECT_EQ(TryParseSingle(c.text, value), c.ok) << c.text << " comma " << comma;
            EXPECT_FLOAT_EQ(value, c.ok ? c.value : -7.0f) << c.text;
        }
        float inf = 0;
        EXPECT_TRUE(TryParseSingle("-Infinity", inf));
        EXPECT_TRUE(std::isinf(inf) && inf < 0);
    }
}

TEST(LibraryTextConvert, ParsesIntegersAndTruthValues) {
    struct IntCase {
        const char* text;
        bool ok;
        int value;
    };
    for (const IntCase& c : std::initializer_list<IntCase>{{"42", true, 42},
                                                           {" -7\t", true, -7},
                                                           {"+3", true, 3},
                                                           {"2147483647", true, 2147483647},
                                                           {"2147483648", false, 0},
                                                           {"1.0", false, 0},
                                                           {"1,000", false, 0},
                                                           {"", false, 0}}) {
        int value = -1;
        EXPECT_EQ(TryParseInt32(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -1) << c.text;
    }
    struct BoolCase {
        const char* text;
        bool ok;
        bool value;
    };
    for (const BoolCase& c : std::initializer_list<BoolCase>{{"true", true, true},
                                                             {"False", true, false},
                                                             {" TRUE ", true, true},
                                                             {"1", false, false},
                                                             {"yes", false, false},
                                                             {"truex", false, false}}) {
        bool value = false;
        EXPECT_EQ(TryParseBoolean(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

}  // namespace
}  // namespace Module::General
