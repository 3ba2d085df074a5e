#pragma once
// Compares the app's version with the one that ran last on this device (kept in
// the preference store under "<product name>_VERSION") at every start, runs the
// version-change handlers whose comparer matches, then stores the version. A
// self-instancing singleton: the check runs in Initialize, before the first scene.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library/singletons/MonoSingleton.h"
#include "library/version/VersionComparer.h"

namespace Module::General {

class VersionHandler : public MonoSingleton<VersionHandler> {
public:
    static constexpr int POWER_FACTOR = 3;
    static constexpr const char* ZERO_VERSION = "0.0.0";

    static const VersionChangeInfo& GetVersionChangeInfo() { return versionChangeInfo_; }
    static int32_t CurrentVersionNumber() { return versionChangeInfo_.CurrentVersionNumber; }
    static int32_t LastVersionNumber() { return versionChangeInfo_.LastVersionNumber; }
    static VersionComparisonResult GetVersionComparisonResult() {
        return versionChangeInfo_.ComparisonResult;
    }
    static std::vector<IVersionChangeHandler*> VersionChangeHandlers();

    static std::string VersionPrefsKey();
    static std::string LastVersion();
    static void SetLastVersion(const std::string& version);

    /// "1.2.3" → 1002003: the first three parts, each padded to three digits.
    static int32_t AppVersionToInt(const std::string& version);
    /// The comparer's test against this start's comparison; false for None.
    static bool TryCompare(VersionComparer comparer);

    void Initialize() override;

private:
    static void HandleVersion();
    static inline VersionChangeInfo versionChangeInfo_{};
};

}  // namespace Module::General
