/*
 * Picks the largest 1024-based unit that fits the magnitude, scales to it, trims the decimals and
 * puts the sign back in front.
 */
#include "library/extensions/FileUtility.h"

#include "library/extensions/TextConvert.h"

namespace Module::General {

std::string FileUtility::GetBytesReadable(int64_t n) {
    const std::string sign = n < 0 ? "-" : "";
    // The magnitude in unsigned arithmetic, so the most negative count is defined.
    const uint64_t a = n < 0 ? uint64_t{0} - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    const char* unit = nullptr;
    double value = 0;
    if (a >= (uint64_t{1} << 60)) {
        unit = "EB";
        // Shifts by ten bits less than the unit so that the shared division by 1024 below yields
        // the fraction: 1572864 bytes shift to 1536 in the MB branch and end as 1.5.
        value = static_cast<double>(a >> 50);
    } else if (a >= (uint64_t{1} << 50)) {
        unit = "PB";
        value = static_cast<double>(a >> 40);
    } else if (a >= (uint64_t{1} << 40)) {
        unit = "TB";
        value = static_cast<double>(a >> 30);
    } else if (a >= (uint64_t{1} << 30)) {
        unit = "GB";
        value = static_cast<double>(a >> 20);
    } else if (a >= (uint64_t{1} << 20)) {
        unit = "MB";
        value = static_cast<double>(a >> 10);
    } else if (a >= 1024) {
        unit = "KB";
        value = static_cast<double>(a);
    }
    if (!unit) return sign + std::to_string(a) + " B";
    value /= 1024;
    std::string text = FixedPointText(value, 3);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // Zeros go first, then a bare point: "1.000" becomes "1." and then "1".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return sign + text + " " + unit;
}

}  // namespace Module::General
