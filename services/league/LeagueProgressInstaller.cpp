/*
 * Answers which league a number of cups reaches and which leagues can be reached at all.
 * AccessLeagueDatas cuts the table down to the reachable leagues, and the lookup by cups and the
 * last threshold build on that cut, while the other lookups search the whole table. The code
 * relies on the table being stored from the lowest league to the highest.
 */
#include "services/league/LeagueProgressInstaller.h"

#include <algorithm>

#include "engine/di/BindingBuilder.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::League {

using Module::General::SafeStringFormat;

std::vector<LeagueProgressInstaller::LeagueEntry>
LeagueProgressInstaller::LeagueProgress::AccessLeagueDatas() const {
    // The enum value serves as the index of the last reachable entry, so one more is the count:
    // value 2 in a table of five gives the first three. The count is clamped to the table, so a
    // maximum set too high is logged and yields all entries.
    const int64_t wanted = static_cast<int64_t>(maximumPossibleLeague) + 1;
    const int64_t held = static_cast<int64_t>(leagueDatas.size());
    if (wanted < 0 || wanted > held)
        engine::Debug::LogError(SafeStringFormat(
            "League table holds {0} leagues, too few for the maximum possible league <b>{1}</b>; "
            "check LeagueProgressInstaller!",
            held, maximumPossibleLeague));
    const int64_t count = std::clamp<int64_t>(wanted, 0, held);
    // Refills the member on each call, so table changes show at once; the caller receives its own
    // copy.
    accessLeagueData.assign(leagueDatas.begin(), leagueDatas.begin() + count);
    return accessLeagueData;
}

LeagueType::Type LeagueProgressInstaller::LeagueProgress::GetLeagueTypeByCups(float cups) const {
    LeagueType::Type result = LeagueType::Type::Wooden;
    for (const LeagueEntry& entry : AccessLeagueDatas()) {
        // Despite its name, the value acts as the cups needed to enter the league. With thresholds
        // 0, 100 and 300, 150 cups pass the first two and stop at the third, giving the second
        // league; exactly 300 gives the third. Thresholds must rise, as the first one out of reach
        // ends the search.
        if (static_cast<float>(entry.value.LeagueScoreMaxValue()) > cups) break;
        result = entry.key;
    }
    return result;
}

bool LeagueProgressInstaller::LeagueProgress::IsLeagueChangeValue(int32_t cupsRating) const {
    // True only on an exact match with a threshold, including those of leagues beyond the
    // reachable ones.
    return std::any_of(leagueDatas.begin(), leagueDatas.end(), [cupsRating](const LeagueEntry& e) {
        return e.value.LeagueScoreMaxValue() == cupsRating;
    });
}

const LeagueProgressInstaller::LeagueData*
LeagueProgressInstaller::LeagueProgress::GetLeagueDataByLeagueType(LeagueType::Type type) const {
    for (const LeagueEntry& entry : leagueDatas)
        if (entry.key == type) return &entry.value;
    engine::Debug::LogError(SafeStringFormat("Not found data by league type {0}", type));
    return nullptr;
}

int32_t LeagueProgressInstaller::LeagueProgress::GetNeededCupsOfLastAccessLeague() const {
    const std::vector<LeagueEntry> access = AccessLeagueDatas();
    if (access.empty()) {
        engine::Debug::LogError(
            "League table has no reachable league; check LeagueProgressInstaller!");
        return 0;
    }
    return access.back().value.LeagueScoreMaxValue();
}

void LeagueProgressInstaller::InstallBindings() {
    Container().Bind<LeagueProgress>().FromInstance(leagueProgress).AsSingle();
}

}  // namespace Brawnex::League
