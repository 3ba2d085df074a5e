/*
 * Turns the running version and the stored one into plain numbers, keeps their comparison in a
 * static, and passes it to the handlers whose comparer accepts it. Initialize drives the whole
 * check once the singleton is settled. The comparison has to be filled in before TryCompare or the
 * header's static getters give a meaningful answer; until then they see two zeros and Same. The
 * new version is stored last, after the handlers have run.
 */
#include "library/version/VersionHandler.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/extensions/Extensions.h"
#include "library/version/VersionHandlerSettings.h"

namespace Module::General {

std::string VersionHandler::VersionPrefsKey() {
    return engine::Application::productName() + "_VERSION";
}

std::string VersionHandler::LastVersion() {
    // With nothing stored the default reads as 0, so a first start on a device counts as an
    // upgrade from 0 for any version above 0.0.0.
    return engine::PlayerPrefs::GetString(VersionPrefsKey(), ZERO_VERSION);
}

void VersionHandler::SetLastVersion(const std::string& version) {
    engine::PlayerPrefs::SetString(VersionPrefsKey(), version);
}

int32_t VersionHandler::AppVersionToInt(const std::string& version) {
    if (version.empty()) return 0;
    std::string joined;
    size_t start = 0;
    for (int part = 0; part < 3; ++part) {
        size_t dot = version.find('.', start);
        // Once the parts have run out, start lies past the end, where substr would throw; an empty
        // text stands in and counts as 0.
        std::string text =
            start > version.size() ? std::string() : version.substr(start, dot - start);
        long long value = 0;
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // A part has to be a whole non-negative number: an empty part, "3b" or "-1" counts as 0
        // and does not fail the version.
        if (ec != std::errc() || ptr != text.data() + text.size() || value < 0) value = 0;
        char buf[32];
        std::snprintf(buf, sizeof(buf), "%0*lld", POWER_FACTOR, value);
        joined += buf;
        if (dot == std::string::npos)
            start = version.size() + 1;
        else
            start = dot + 1;
    }
    long long number = 0;
    // Parsed in base 10, so the leading zeros from the padding do no harm: "001002003" gives
    // 1002003.
    auto [ptr, ec] = std::from_chars(joined.data(), joined.data() + joined.size(), number);
    // Parts too long for a 32-bit result are a configuration error; keep it defined.
    if (ec != std::errc() || number > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(number);
}

bool VersionHandler::TryCompare(VersionComparer comparer) {
    const auto& info = versionChangeInfo_;
    switch (comparer) {
        case VersionComparer::NotEqual:
            return info.CurrentVersionNumber != info.LastVersionNumber;
        case VersionComparer::Greater:
            return info.CurrentVersionNumber > info.LastVersionNumber;
        case VersionComparer::Less:
            return info.CurrentVersionNumber < info.LastVersionNumber;
        case VersionComparer::Always:
            return true;
        case VersionComparer::None:
            break;
    }
    return false;
}

std::vector<IVersionChangeHandler*> VersionHandler::VersionChangeHandlers() {
    std::vector<IVersionChangeHandler*> out;
    if (VersionHandlerSettings* settings = VersionHandlerSettings::Instance()) {
        out = settings->Handlers();
        // Raw pointers only; the settings keep owning the extra handlers, so the returned list is
        // for immediate use. Null entries are kept for the caller to report.
        for (const auto& extra : settings->extraHandlers) out.push_back(extra.get());
    }
    return out;
}

void VersionHandler::Initialize() {
    MonoSingleton::Initialize();
    if (Instance() != this) return;  // a duplicate destroyed itself
    HandleVersion();
}

void VersionHandler::HandleVersion() {
    const std::string current = engine::Application::version();
    const int32_t currentNumber = AppVersionToInt(current);
    const int32_t lastNumber = AppVersionToInt(LastVersion());
    versionChangeInfo_ = {currentNumber > lastNumber    ? VersionComparisonResult::Upgrade
                          : currentNumber == lastNumber ? VersionComparisonResult::Same
                                                        : VersionComparisonResult::Downgrade,
                          currentNumber, lastNumber};
    // An unchanged number skips the loop altogether, so even a handler with the Always comparer
    // runs only when the version number differs.
    if (versionChangeInfo_.ComparisonResult != VersionComparisonResult::Same) {
        for (IVersionChangeHandler* handler : VersionChangeHandlers()) {
            if (!handler) {
                engine::Debug::LogError(
                    "A version change handler entry is missing or is not a "
                    "version change handler");
                continue;
            }
            const VersionComparer comparer = handler->GetVersionComparer();
            if (comparer == VersionComparer::None) {
                const engine::TypeInfo* info =
                    engine::TypeRegistry::Instance().Find(typeid(*handler));
                engine::Debug::LogError(
                    SafeStringFormat("Game Version Processor <b>{0}</b> has <b>{1}</b> comparer!",
                                     info ? info->fullName : std::string(typeid(*handler).name()),
                                     engine::EnumName(comparer)));
                continue;
            }
            if (!TryCompare(comparer)) continue;
            // One failing handler must not stop the others, nor keep the version
            // unstored: handlers that already ran (the league reset clears reward
            // records) would otherwise run again at every start.
            try {
                handler->Execute(versionChangeInfo_);
            } catch (const std::exception& e) {
                engine::Debug::LogException(e);
            } catch (...) {
                engine::Debug::LogException("Unknown exception in a version change handler");
            }
        }
    }
    // Stored after the loop, so a handler that calls LastVersion still reads the previous version,
    // and a start that ends during the loop sees the change again next time.
    SetLastVersion(current);
}

}  // namespace Module::General
