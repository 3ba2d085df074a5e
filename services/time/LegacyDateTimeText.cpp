#include "services/time/LegacyDateTimeText.h"

#include <array>
#include <cctype>
#include <string>

namespace Brawnex::Services {
namespace {

/// A small cursor over the text; every reader skips nothing but what it reads.
struct Cursor {
    std::string_view text;
    size_t at = 0;

    bool End() const { return at >= text.size(); }
    char Peek() const { return End() ? '\0' : text[at]; }
    void SkipSpaces() {
        while (!End() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }
    /// 1 to `maxDigits` digits; the count read goes to `digits`.
    bool Number(int maxDigits, int& value, int& digits) {
        value = 0;
        digits = 0;
        while (!End() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        return digits > 0 && !std::isdigit(static_cast<unsigned char>(Peek()));
    }
    bool Char(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
};

/// "AM", "PM", "a.m.", "p.m." in any case; 1 for after noon, 0 before, -1 none.
/// Reads nothing when the letters are not a day half.
int ReadDayHalf(Cursor& c) {
    const size_t from = c.at;
    std::string letters;
    while (!c.End()) {
        const char ch = c.Peek();
        if (std::isalpha(static_cast<unsigned char>(ch)))
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        else if (ch != '.')
            break;
        ++c.at;
    }
    if (letters == "am") return 0;
    if (letters == "pm") return 1;
    c.at = from;
    return -1;
}

}  // namespace

bool LegacyDateTimeText::TryParse(std::string_view text, DateOrder order, engine::DateTime& out) {
    Cursor c{text};
    c.SkipSpaces();

    std::array<int, 3> parts{};
    std::array<int, 3> digits{};
    if (!c.Number(4, parts[0], digits[0])) return false;
    const char separator = c.Peek();
    if (separator != '/' && separator != '.' && separator != '-') return false;
    for (int i = 1; i < 3; ++i) {
        if (!c.Char(separator) || !c.Number(4, parts[i], digits[i])) return false;
    }
    c.Char('.');  // some cultures end the date with a dot

    int year = 0, month = 0, day = 0;
    if (digits[0] == 4) {
        year = parts[0];
        month = parts[1];
        day = parts[2];
    } else {
        if (digits[2] != 4 && digits[2] != 2) return false;
        year = digits[2] == 2 ? 2000 + parts[2] : parts[2];
        const bool dayFirst = separator == '.' || order == DateOrder::DayFirst;
        day = dayFirst ? parts[0] : parts[1];
        month = dayFirst ? parts[1] : parts[0];
    }

    c.SkipSpaces();
    // A day half may also come before the time.
    int half = ReadDayHalf(c);
    c.SkipSpaces();
    int hour = 0, minute = 0, second = 0, n = 0;
    if (!c.Number(2, hour, n) || !c.Char(':') || !c.Number(2, minute, n) || n != 2) return false;
    if (c.Char(':') && (!c.Number(2, second, n) || n != 2)) return false;
    c.SkipSpaces();
    if (half < 0) half = ReadDayHalf(c);
    c.SkipSpaces();
    if (!c.End()) return false;

    if (half >= 0) {
        if (hour < 1 || hour > 12) return false;
        hour = hour % 12 + (half == 1 ? 12 : 0);
    }
    return engine::DateTime::TryFromParts(year, month, day, hour, minute, second, 0, out);
}

}  // namespace Brawnex::Services
