/*
 * Gathers system facts into named categories and gives them out as rows, formatted text or a
 * report. The constructor fills info through Add, in display order: fixed rows keep the value read
 * then, getter rows are read again on each access. GetInfo and GetDefaultSetString look a category
 * up by exact name, while CreateReport walks the whole table. GetStatisticsSet stands apart: it
 * reads the performance hub at the time of the call and leaves info alone.
 */
#include "devtools/metrics/StandardSystemInformationService.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "devtools/metrics/PerformanceAnalytics.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/log/Debug.h"
#include "engine/platform/SystemInfo.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/SceneManager.h"
#include "library/extensions/FileUtility.h"

namespace Module::General::Analytics::Performance {

namespace {

using engine::SystemInfo;

// GetInfo returns a reference, so its failure case needs an empty vector that outlives the call.
const std::vector<InfoEntry>& NoEntries() {
    static const std::vector<InfoEntry> none;
    return none;
}

// A file that cannot be opened gives an empty string. ManifestEntries finds no JSON object in that
// and returns no rows, so the failure needs no separate report here.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}


}  // namespace

StandardSystemInformationService::StandardSystemInformationService() {
    using E = InfoEntry;
    using Getter = std::function<InfoValue()>;
    // Until a scene load is announced, level time counts from the service's construction. Built at
    // 2 s, with a scene loaded at 10 s and the row read at 25 s, "Level Play Time" gives 15;
    // without that load it would give 23.
    levelLoadedAt_ = engine::Time::realtimeSinceStartup();
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene, engine::LoadSceneMode) {
            levelLoadedAt_ = engine::Time::realtimeSinceStartup();
        });

    // "Device Name" is marked private, so CreateReport leaves it out unless asked. The memory size
    // is widened to int64_t before the multiplication: 4096 * 1048576 is 4294967296, more than a
    // 32-bit int can hold.
    Add("System",
        {E::Create("Operating System", SystemInfo::operatingSystem()),
         E::Create("Device Name", SystemInfo::deviceName(), true),
         E::Create("Device Type", SystemInfo::deviceType()),
         E::Create("Device Model", SystemInfo::deviceModel()),
         E::Create("CPU Type", SystemInfo::processorType()),
         E::Create("CPU Count", SystemInfo::processorCount()),
         E::Create("System Memory", FileUtility::GetBytesReadable(
                                        static_cast<int64_t>(SystemInfo::systemMemorySize()) *
                                        1048576))});

    // With an unknown status the category is missing altogether, so asking GetInfo for "Battery"
    // logs an error and returns no rows. Both values are fixed at construction and do not follow
    // later changes in charge.
    if (SystemInfo::batteryStatus() != engine::BatteryStatus::Unknown)
        Add("Battery", {E::Create("Status", engine::EnumName(SystemInfo::batteryStatus())),
                        E::Create("Battery Level", SystemInfo::batteryLevel())});

    // The "Debug" row is settled at compile time by NDEBUG, not by a run-time setting.
    Add("Engine", {E::Create("Version", engine::Application::version()),
                   E::Create("Debug",
#ifdef NDEBUG
                             false
#else
                             true
#endif
                             ),
                   E::Create("System Language", engine::LocalizationManager::SystemLanguage()),
                   E::Create("Platform", engine::Application::platform()),
                   E::Create("Install Mode", std::string("DeveloperBuild")),
                   E::Create("Sandbox", std::string("NotSandboxed")),
                   E::Create("Native Code", std::string("Yes")),
                   E::Create("Application Version", engine::Application::version())});

    // These rows use getters because the window can change size or mode while the service lives; a
    // plain value would freeze what was true at construction.
    Add("Display",
        {E::Create("Resolution", Getter([] {
                       return InfoValue(std::to_string(engine::Screen::width()) + "x" +
                                        std::to_string(engine::Screen::height()));
                   })),
         E::Create("DPI", Getter([] { return InfoValue(engine::Screen::dpi()); })),
         E::Create("Fullscreen", Getter([] { return InfoValue(engine::Screen::fullScreen()); })),
         E::Create("Fullscreen Mode", Getter([] {
                       return InfoValue(std::string(engine::Screen::fullScreen() ? "FullScreenWindow"
                                                                                 : "Windowed"));
                   })),
         E::Create("Orientation", Getter([] {
                       // A square window counts as portrait: 800x800 gives "Portrait", 1280x720
                       // gives "LandscapeLeft".
                       return InfoValue(std::string(engine::Screen::width() <= engine::Screen::height()
                                                        ? "Portrait"
                                                        : "LandscapeLeft"));
                   }))});

    Add("Runtime",
        {E::Create("Play Time",
                   Getter([] { return InfoValue(engine::Time::realtimeSinceStartup()); })),
         E::Create("Level Play Time", Getter([this] {
                       // This getter holds this, so a copy of the row must not be read once the
                       // service is gone.
                       return InfoValue(engine::Time::realtimeSinceStartup() - levelLoadedAt_);
                   })),
         E::Create("Current Level", Getter([] {
                       const engine::Scene scene = engine::SceneManager::GetActiveScene();
                       return InfoValue(scene.name() + " (Index: " +
                                        std::to_string(scene.buildIndex()) + ")");
                   })),
         E::Create("Quality Level", Getter([] { return InfoValue(std::string("Default (0)")); }))});

    std::filesystem::path manifest;
    std::error_code ec;
    // The error_code overload makes a missing or unreadable path give false instead of throwing
    // out of the constructor.
    if (engine::DataPath::Resolve(kBuildManifest, manifest, "Build manifest") &&
        std::filesystem::is_regular_file(manifest, ec)) {
        std::vector<InfoEntry> rows = ManifestEntries(ReadText(manifest));
        // An empty, malformed or all-null manifest adds no "Build" category, so no bare heading
        // appears.
        if (!rows.empty()) Add("Build", std::move(rows));
    }

    Add("Features", {E::Create("Location", SystemInfo::supportsLocationService()),
                     E::Create("Accelerometer", SystemInfo::supportsAccelerometer()),
                     E::Create("Gyroscope", SystemInfo::supportsGyroscope()),
                     E::Create("Vibration", SystemInfo::supportsVibration()),
                     E::Create("Audio", SystemInfo::supportsAudio())});

    // The device description is read once, and both graphics categories are built from this one
    // copy.
    const engine::GraphicsDeviceInfo gpu = SystemInfo::graphicsDevice();
    Add("Graphics - Device",
        {E::Create("Device Name", gpu.name), E::Create("Device Vendor", gpu.vendor),
         E::Create("Device Version", gpu.version),
         E::Create("Graphics Memory",
                   FileUtility::GetBytesReadable(static_cast<int64_t>(gpu.memoryMb) * 1048576)),
         E::Create("Max Tex Size", gpu.maxTextureSize)});

    // What an OpenGL 3.3 context offers; a null device offers nothing.
    const bool gl = gpu.available;
    // Zero is wrapped in InfoValue for "Texture Wrap Mirror Once" because a literal 0 is also a
    // null pointer constant. It could convert to an empty std::function as well, which would leave
    // the choice of Create overload ambiguous.
    Add("Graphics - Features",
        {E::Create("UV Starts at top", false), E::Create("Shader Level", gpu.shaderLevel),
         E::Create("Multi Threaded", false), E::Create("Hidden Service Removal (GPU)", false),
         E::Create("Uniform Array Indexing (Fragment Shaders)", gl), E::Create("Shadows", gl),
         E::Create("Raw Depth Sampling (Shadows)", gl), E::Create("Motion Vectors", false),
         E::Create("Cubemaps", gl), E::Create("Image Effects", gl), E::Create("3D Textures", gl),
         E::Create("2D Array Textures", gl), E::Create("3D Render Textures", gl),
         E::Create("Cubemap Array Textures", false),
         E::Create("Copy Texture Support",
                   std::string(gl ? "Basic, Copy3D, DifferentTypes, TextureToRT, RTToTexture"
                                  : "None")),
         E::Create("Compute Shaders", false), E::Create("Instancing", gl),
         E::Create("Hardware Quad Topology", false), E::Create("32-bit index buffer", gl),
         E::Create("Sparse Textures", false),
         E::Create("Render Target Count", gpu.renderTargetCount),
         E::Create("Separated Render Targets Blend", false),
         E::Create("Multisampled Textures", gpu.maxSamples),
         E::Create("Texture Wrap Mirror Once", InfoValue(0)), E::Create("Reversed Z Buffer", false)});
}

StandardSystemInformationService::~StandardSystemInformationService() {
    // The scene handler writes to levelLoadedAt_ through this, so it must be removed before the
    // object ends.
    engine::SceneManager::sceneLoaded().Unsubscribe(sceneLoaded_);
}

// Names are not checked for duplicates. Lookups stop at the first match, so a second category of
// the same name would be reachable only through GetCategories and CreateReport.
void StandardSystemInformationService::Add(std::string category, std::vector<InfoEntry> entries) {
    info.emplace_back(std::move(category), std::move(entries));
}

std::vector<std::string> StandardSystemInformationService::GetCategories() const {
    std::vector<std::string> names;
    for (const auto& [name, entries] : info) names.push_back(name);
    return names;
}

const std::vector<InfoEntry>& StandardSystemInformationService::GetInfo(
    std::string_view category) const {
    // The result refers to the stored rows, not to a copy; it stays valid no longer than the
    // service's own table.
    for (const auto& [name, entries] : info)
        if (name == category) return entries;
    engine::Debug::LogError("[SystemInformationService] Category not found: " +
                            std::string(category));
    return NoEntries();
}

std::string StandardSystemInformationService::GetDefaultSetString(
    std::string_view category, std::string_view nameColor, std::string_view tickChar,
    std::string_view crossChar) const {
    // Same lookup as GetInfo, but an unknown category gives an empty string, as does a category
    // without rows. The logged error tells the two apart.
    for (const auto& [name, entries] : info)
        if (name == category) return InfoBlockToString(entries, nameColor, tickChar, crossChar);
    engine::Debug::LogError("[SystemInformationService] Category not found: " +
                            std::string(category));
    return {};
}

std::string StandardSystemInformationService::InfoBlockToString(const std::vector<InfoEntry>& info,
                                                                std::string_view nameColor,
                                                                std::string_view tickChar,
                                                                std::string_view crossChar) {
    // The longest title has to be known before the first row is written, hence the separate pass.
    // Sizes are in bytes, so columns line up for single-byte titles in a fixed-width font.
    size_t longest = 0;
    for (const InfoEntry& e : info) longest = std::max(longest, e.Title.size());
    std::string out;
    bool first = true;
    for (const InfoEntry& e : info) {
        // The break goes before each row but the first, so the text has no trailing newline.
        if (!first) out += '\n';
        first = false;
        out += "<color=";
        out += nameColor;
        out += '>';
        out += e.Title;
        out += ": </color>";
        // Pads so that values start in one column. With "DPI" (3) and "Resolution" (10), DPI gets
        // 10 spaces and Resolution 3; counting the ": ", both values begin after 15 visible
        // characters. longest is at least every title's size, so the unsigned subtraction cannot
        // wrap.
        out.append(longest - e.Title.size() + 3, ' ');
        // Read once and kept: a getter may answer differently the second time, and the type test
        // and the text must agree. A yes/no becomes the caller's tick or cross instead of "True"
        // or "False".
        const InfoValue value = e.Value();
        if (const bool* b = std::get_if<bool>(&value))
            out += *b ? tickChar : crossChar;
        else
            out += InfoValueToString(value);
    }
    return out;
}

std::vector<std::pair<std::string, std::vector<std::pair<std::string, InfoValue>>>>
StandardSystemInformationService::CreateReport(bool includePrivate) const {
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, InfoValue>>>> report;
    for (const auto& [name, entries] : info) {
        // The category is added before its rows are filtered, so one whose rows are all private
        // still appears, with an empty list. The reference is taken afresh for each category
        // because the next emplace_back may move the elements.
        auto& rows = report.emplace_back(name, std::vector<std::pair<std::string, InfoValue>>{})
                         .second;
        // The privacy test comes before Value, so the getter of a withheld row is not even called.
        // The report holds plain values and no getters, and can be kept after the service is gone.
        for (const InfoEntry& e : entries)
            if (includePrivate || !e.IsPrivate) rows.emplace_back(e.Title, e.Value());
    }
    return report;
}

// The rows hold the numbers of this moment; call again for newer ones. The five rows are present
// in any case, with 0 where there is no hub, no render group or no recorder, so a display can rely
// on their number and order.
std::vector<InfoEntry> StandardSystemInformationService::GetStatisticsSet() const {
    std::vector<InfoEntry> set;
    const PerformanceAnalytics* hub = PerformanceAnalytics::Instance();
    const RenderMetrics* r = hub ? hub->GetRenderMetrics() : nullptr;
    // Covers a hub that exists while its render group is disabled: the group is there but its
    // recorders are null.
    const auto value = [](const std::unique_ptr<CustomProfilerRecorder>& rec) {
        return InfoValue(rec ? rec->CurrentValue() : int64_t{0});
    };
    set.push_back(InfoEntry::Create("Static Batches Count", r ? value(r->Batches) : int64_t{0}));
    set.push_back(InfoEntry::Create("Vertices Count", r ? value(r->Vertices) : int64_t{0}));
    set.push_back(InfoEntry::Create("Draw Calls Count", r ? value(r->DrawCalls) : int64_t{0}));
    set.push_back(
        InfoEntry::Create("Shadow Casters Count", r ? value(r->ShadowCaster) : int64_t{0}));
    set.push_back(InfoEntry::Create("SetPass Calls Count", r ? value(r->SetPassCalls) : int64_t{0}));
    return set;
}

// Four known keys get fixed titles; another key just has its first letter raised, so "buildNumber"
// becomes "BuildNumber". The comparison is case-sensitive. The cast to unsigned char is needed
// because toupper is undefined for negative values other than EOF, which a non-ASCII byte can be
// where char is signed.
std::string StandardSystemInformationService::PrettyManifestKey(const std::string& key) {
    if (key == "scmCommitId") return "Commit";
    if (key == "scmBranch") return "Branch";
    if (key == "cloudBuildTargetName") return "Build Target";
    if (key == "buildStartTime") return "Build Date";
    std::string pretty = key;
    if (!pretty.empty())
        pretty[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(pretty[0])));
    return pretty;
}

std::vector<InfoEntry> StandardSystemInformationService::ManifestEntries(const std::string& text) {
    std::vector<InfoEntry> rows;
    // The false argument turns off parse exceptions; bad text gives a discarded value, tested
    // next. ordered_json keeps the manifest's own key order, where plain json would sort the keys.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return rows;
    for (const auto& [key, value] : json.items()) {
        if (value.is_null()) continue;
        // Strings are taken as they are, since dump would put quotes around them; other values
        // become their JSON text. {"buildNumber": 12, "scmBranch": "main", "note": null} gives
        // "BuildNumber" with "12" and "Branch" with "main". A JSON true is stored as the text
        // "true", so InfoBlockToString prints that word and not the tick.
        rows.push_back(InfoEntry::Create(PrettyManifestKey(key),
                                         value.is_string() ? value.get<std::string>() : value.dump()));
    }
    return rows;
}

}  // namespace Module::General::Analytics::Performance
