#pragma once
// Byte counts as readable text ("1.5 KB"), for the developer tools' system
// information.

#include <cstdint>
#include <string>

namespace Module::General {

class FileUtility {
public:
    /// "0 B", "1023 B", "1 KB", "1.5 KB", "-2 KB"; at most three decimals.
    static std::string GetBytesReadable(int64_t n);
};

}  // namespace Module::General
