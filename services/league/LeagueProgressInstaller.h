#pragma once
// The league table: which cup count reaches which league, the hidden league
// above the table, and the highest league that can be reached. A settings
// asset (settings/LeagueProgressInstaller.json) that binds its LeagueProgress
// into the container; the battle results, the podium, the notifications and
// the league screens read it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/scene/RefCodec.h"
#include "library/containers/SerializablePair.h"
#include "services/league/LeagueType.h"

namespace Brawnex::League {

class LeagueProgressInstaller : public engine::ScriptableObjectInstaller {
public:
    /// One league of the table.
    class LeagueData {
    public:
        /// The cup count from which the league is reached (for the hidden league:
        /// the highest cup count there is).
        int32_t LeagueScoreMaxValue() const { return leagueScoreMaxValue; }
        const std::string& LeagueNameLocKey() const { return leagueNameLocKey; }
        /// The league's podium template for the main menu.
        const engine::Ref<engine::GameObject>& LeaguePodium() const { return leaguePodium; }

        template <class V>
        void Fields(V& v) {
            v("leagueScoreMaxValue", leagueScoreMaxValue);
            v("leagueNameLocKey", leagueNameLocKey);
            v("leaguePodium", leaguePodium);
        }

        int32_t leagueScoreMaxValue = 0;
        std::string leagueNameLocKey;
        engine::Ref<engine::GameObject> leaguePodium;
    };

    using LeagueEntry = Module::General::SerializablePair<LeagueType::Type, LeagueData>;

    /// The table, leagues in ascending order.
    class LeagueProgress {
    public:
        /// The first MaximumPossibleLeague + 1 leagues of the table, rebuilt on
        /// every read. A maximum the table cannot hold is logged and the table
        /// is cut to what it holds.
        std::vector<LeagueEntry> AccessLeagueDatas() const;
        /// The last reachable league whose threshold the cups have reached;
        /// `Wooden` below the first threshold or with no reachable league.
        LeagueType::Type GetLeagueTypeByCups(float cups) const;
        /// True when a league of the whole table starts exactly at `cupsRating`.
        bool IsLeagueChangeValue(int32_t cupsRating) const;
        /// The league's data, or null (logged) when the table does not hold it.
        const LeagueData* GetLeagueDataByLeagueType(LeagueType::Type type) const;
        /// The threshold of the last reachable league (0, logged, when there is none).
        int32_t GetNeededCupsOfLastAccessLeague() const;

        const LeagueData& HiddenLeagueData() const { return hiddenLeagueData; }
        LeagueType::Type MaximumPossibleLeague() const { return maximumPossibleLeague; }
        bool SawLeagueWithRewards() const { return sawLeagueWithRewards; }

        template <class V>
        void Fields(V& v) {
            v("leagueDatas", leagueDatas);
            v("hiddenLeagueData", hiddenLeagueData);
            v("maximumPossibleLeague", maximumPossibleLeague);
            v("sawLeagueWithRewards", sawLeagueWithRewards);
        }

        std::vector<LeagueEntry> leagueDatas;
        LeagueData hiddenLeagueData;
        LeagueType::Type maximumPossibleLeague = LeagueType::Type::Wooden;
        bool sawLeagueWithRewards = true;

    private:
        mutable std::vector<LeagueEntry> accessLeagueData;
    };

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("leagueProgress", leagueProgress);
    }

    LeagueProgress leagueProgress;
};

}  // namespace Brawnex::League
