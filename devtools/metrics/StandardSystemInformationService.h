#pragma once
// The device's, display's, run's, build's and graphics hardware's facts in
// named categories of titled rows, built once (live rows are read again on
// every access), and a category as an aligned, colour-tagged text block for
// the developer panel. Made by the panel's analytics section.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devtools/metrics/InfoEntry.h"
#include "engine/core/Event.h"

namespace Module::General::Analytics::Performance {

class StandardSystemInformationService {
public:
    /// Where the build writes its manifest, under the data folder.
    static constexpr const char* kBuildManifest = "build_manifest.json";

    StandardSystemInformationService();
    ~StandardSystemInformationService();
    StandardSystemInformationService(const StandardSystemInformationService&) = delete;
    StandardSystemInformationService& operator=(const StandardSystemInformationService&) = delete;

    std::vector<std::string> GetCategories() const;
    /// The rows of a category; an unknown one is logged and gives none.
    const std::vector<InfoEntry>& GetInfo(std::string_view category) const;
    /// InfoBlockToString of a category; an unknown one is logged and gives "".
    std::string GetDefaultSetString(std::string_view category, std::string_view nameColor,
                                    std::string_view tickChar, std::string_view crossChar) const;
    /// One line per row: the title in the colour tag, padded so that every
    /// value starts in one column, then the value (yes/no as tick or cross).
    static std::string InfoBlockToString(const std::vector<InfoEntry>& info,
                                         std::string_view nameColor, std::string_view tickChar,
                                         std::string_view crossChar);
    /// Category -> title -> value, in order; private rows only when asked.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, InfoValue>>>>
    CreateReport(bool includePrivate) const;
    /// The renderer's five counters as read now.
    std::vector<InfoEntry> GetStatisticsSet() const;

    /// Categories in insertion order.
    std::vector<std::pair<std::string, std::vector<InfoEntry>>> info;

    /// A manifest key's row title ("scmCommitId" -> "Commit", others with
    /// their first letter upper-cased).
    static std::string PrettyManifestKey(const std::string& key);
    /// The rows of a manifest text; none when it is not a JSON object.
    static std::vector<InfoEntry> ManifestEntries(const std::string& text);

private:
    void Add(std::string category, std::vector<InfoEntry> entries);

    float levelLoadedAt_ = 0.0f;
    engine::EventHandle sceneLoaded_;
};

}  // namespace Module::General::Analytics::Performance
