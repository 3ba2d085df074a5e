#pragma once
// The newest version of the game on its store page, for comparing with the
// running one. Bound as a single, eager instance by GameVersionParserInstaller;
// nothing in the game reads it yet.

#include <cstdint>

namespace Brawnex::Services {

class IGameVersionStoreParser {
public:
    virtual ~IGameVersionStoreParser() = default;

    /// True once the last requested read of the store page has finished,
    /// whatever it found.
    virtual bool IsParsed() const = 0;
    /// The highest version on the store page as a version number (1.4.2.7 is
    /// 1004002); 0 until a read finds one.
    virtual int32_t StoreCurrentVersion() const = 0;
    /// The running app's version as a version number.
    virtual int32_t ApplicationCurrentVersion() const = 0;
};

}  // namespace Brawnex::Services
