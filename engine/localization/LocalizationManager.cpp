/*
 * Loads a language index and one term table per language, then answers lookups in the current
 * language or one the caller names. `languages_` and `tables_` run in parallel, so entry i of one
 * belongs to entry i of the other, and `current_` holds a language's name, never its code. Lookups
 * go through FindLanguage and then TableOf. LoadTables and SetCurrentLanguage change the current
 * language, and both raise OnLocalizeEvent only after the new state is in place.
 */
#include "engine/localization/LocalizationManager.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/json/JsonContext.h"
#include "engine/json/JsonText.h"

#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

using json = Json;

// Language codes we can name from LANG without a table entry.
struct CodeName {
    // Must be lower case, because SystemLanguage lowers the code from LANG before comparing.
    const char* code;
    // Has to be spelled as in languages.json, or LoadTables will not find the system language by
    // it.
    const char* name;
};
constexpr CodeName kKnownLanguages[] = {
    {"en", "English"}, {"de", "German"},     {"fr", "French"},     {"es", "Spanish"},
    {"it", "Italian"}, {"pt", "Portuguese"}, {"ru", "Russian"},    {"uk", "Ukrainian"},
    {"pl", "Polish"},  {"nl", "Dutch"},      {"tr", "Turkish"},    {"ar", "Arabic"},
    {"he", "Hebrew"},  {"fa", "Persian"},    {"ja", "Japanese"},   {"ko", "Korean"},
    {"zh", "Chinese"}, {"id", "Indonesian"}, {"vi", "Vietnamese"}, {"th", "Thai"},
    {"hi", "Hindi"},   {"sv", "Swedish"},    {"cs", "Czech"},      {"ro", "Romanian"},
};

// Used only for entries that do not set "rightToLeft" themselves.
bool DefaultRightToLeft(std::string_view code) {
    return code == "ar" || code == "he" || code == "fa" || code == "ur";
}

bool ReadJson(const std::filesystem::path& file, json& out) {
    JsonContext ctx("Localization: " + file.string());
    return JsonText::ReadFile(file, out, ctx);
}

// Decodes one UTF-8 code point starting at `i`; returns its byte length
// (1 for a stray byte, which is kept as it is).
size_t CodePointLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Each shift leaves just the length bits of the lead byte: 0xC3 >> 5 is 6, so two bytes.
    size_t len = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 1;
    // A sequence cut off by the end of the text counts as a stray byte, so callers can take `len`
    // bytes without a check.
    if (i + len > text.size()) return 1;
    for (size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return len;
}

// Reverses whole code points, since reversing bytes would break multi-byte characters: 61 C3 A9
// becomes C3 A9 61. The views point into `text`, and the result has the same byte length.
std::string ReverseCodePoints(std::string_view text) {
    std::vector<std::string_view> points;
    for (size_t i = 0; i < text.size();) {
        const size_t len = CodePointLength(text, i);
        points.push_back(text.substr(i, len));
        i += len;
    }
    std::string out;
    out.reserve(text.size());
    for (auto it = points.rbegin(); it != points.rend(); ++it) out.append(*it);
    return out;
}

}  // namespace

LocalizationManager::LocalizationManager(Engine&) {
    LoadTables(DataPath::Root() / "localization");
}

LocalizationManager& LocalizationManager::Get() {
    if (Engine* engine = Engine::Current()) return engine->Service<LocalizationManager>();
    Debug::LogError("LocalizationManager used without a live engine");
    // Created on the first call without an engine and shared by later ones, so callers get a
    // usable reference either way.
    static LocalizationManager empty{Unbound{}};
    return empty;
}

bool LocalizationManager::LoadTables(const std::filesystem::path& folder) {
    // Saved before the clearing below, both to restore the choice and to tell whether it changed.
    const std::string previous = current_;
    languages_.clear();
    tables_.clear();
    terms_.clear();
    current_.clear();

    json index;
    bool ok = ReadJson(folder / "languages.json", index);
    if (ok &&
        !(index.is_object() && index.contains("languages") && index["languages"].is_array())) {
        Debug::LogError("Localization: languages.json needs a \"languages\" array");
        ok = false;
    }
    std::set<std::string, std::less<>> seenTerms;
    if (ok) {
        for (const auto& entry : index["languages"]) {
            Language lang;
            if (entry.is_object()) {
                lang.name = entry.value("name", "");
                lang.code = entry.value("code", "");
            }
            // An entry that is not an object also ends here, as its name stayed empty, so the
            // value() calls below see only objects. FindLanguage compares codes too: after German
            // with code "de", an entry named "de" is refused.
            if (lang.name.empty() || FindLanguage(lang.name)) {
                Debug::LogError("Localization: skipped a language entry without a unique name");
                continue;
            }
            lang.rightToLeft = entry.value("rightToLeft", DefaultRightToLeft(lang.code));
            // Without "file", code "de" gives "de.json"; a language that has no code uses its
            // name.
            const std::string file =
                entry.value("file", (lang.code.empty() ? lang.name : lang.code) + ".json");

            std::map<std::string, std::string, std::less<>> table;
            json terms;
            // A refused or unreadable file does not drop the language; it is still added below,
            // with an empty table.
            if (file.find("..") != std::string::npos) {
                Debug::LogError("Localization: term file \"" + file + "\" is outside the folder");
            } else if (ReadJson(folder / file, terms)) {
                if (!terms.is_object()) {
                    Debug::LogError("Localization: " + file + " must be an object of term to text");
                } else {
                    for (const auto& [term, text] : terms.items()) {
                        if (!text.is_string()) {
                            Debug::LogError("Localization: term \"" + term + "\" in " + file +
                                            " is not a text");
                            continue;
                        }
                        table.emplace(term, text.get<std::string>());
                        // Lists a term once, at its first appearance, however many languages have
                        // it.
                        if (seenTerms.insert(term).second) terms_.push_back(term);
                    }
                }
            }
            // Both lists must grow together, even when no terms were loaded, or the shared index
            // would point at another language's table.
            languages_.push_back(std::move(lang));
            tables_.push_back(std::move(table));
        }
    }

    // The earlier language wins if it is still there, then the system language, then the first
    // entry of the index, so the order in languages.json matters.
    if (!languages_.empty()) {
        const Language* pick = FindLanguage(previous);
        if (!pick) pick = FindLanguage(SystemLanguage());
        if (!pick) pick = &languages_.front();
        current_ = pick->name;
    }
    // The first load stays silent because there was no language before it. A reload that leaves no
    // languages does raise the event, with `current_` empty.
    if (current_ != previous && !previous.empty()) OnLocalizeEvent.Invoke();
    return ok;
}

// Checks all names before any code, so a name match wins even when an earlier language has that
// text as its code. The pointer is valid only until the next LoadTables.
const LocalizationManager::Language* LocalizationManager::FindLanguage(
    std::string_view nameOrCode) const {
    if (nameOrCode.empty()) return nullptr;
    for (const auto& lang : languages_)
        if (lang.name == nameOrCode) return &lang;
    for (const auto& lang : languages_)
        if (!lang.code.empty() && lang.code == nameOrCode) return &lang;
    return nullptr;
}

// Expects the exact name, not a code; callers pass the name of a language that FindLanguage
// returned.
const std::map<std::string, std::string, std::less<>>* LocalizationManager::TableOf(
    std::string_view name) const {
    for (size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i].name == name) return &tables_[i];
    return nullptr;
}

// Leaves `translation` untouched when it returns false. An empty text in the table counts as
// missing, so an untranslated term can be left as "".
bool LocalizationManager::TryGetTranslation(std::string_view term, std::string& translation,
                                            bool fixForRTL,
                                            std::string_view overrideLanguage) const {
    const Language* lang =
        FindLanguage(overrideLanguage.empty() ? std::string_view(current_) : overrideLanguage);
    if (!lang) return false;
    const auto* table = TableOf(lang->name);
    // `table` cannot be null, as `lang` came from `languages_` and has a table at the same index.
    auto it = table->find(term);
    if (it == table->end() || it->second.empty()) return false;
    translation = (fixForRTL && lang->rightToLeft) ? ReverseCodePoints(it->second) : it->second;
    return true;
}

// The result of the lookup is dropped, so a missing term simply gives an empty text.
std::string LocalizationManager::GetTranslation(std::string_view term, bool fixForRTL) const {
    std::string text;
    TryGetTranslation(term, text, fixForRTL);
    return text;
}

std::string LocalizationManager::CurrentLanguageCode() const {
    const Language* lang = FindLanguage(current_);
    return lang ? lang->code : std::string();
}

// Takes a name or a code but stores the name, so "de" is kept as "German". Choosing the current
// language again succeeds without an event.
bool LocalizationManager::SetCurrentLanguage(std::string_view language) {
    const Language* lang = FindLanguage(language);
    if (!lang) {
        Debug::LogError("Localization: language \"" + std::string(language) +
                        "\" is not in the tables");
        return false;
    }
    if (lang->name == current_) return true;
    // Set before the event, so that listeners asking for translations already get the new
    // language.
    current_ = lang->name;
    OnLocalizeEvent.Invoke();
    return true;
}

bool LocalizationManager::HasLanguage(std::string_view language) const {
    return FindLanguage(language) != nullptr;
}

std::vector<std::string> LocalizationManager::GetAllLanguages() const {
    std::vector<std::string> out;
    for (const auto& lang : languages_) out.push_back(lang.name);
    return out;
}

// Follows the order of GetAllLanguages, with an empty text for a language without a code, so the
// two lists can be matched by index.
std::vector<std::string> LocalizationManager::GetAllLanguagesCode() const {
    std::vector<std::string> out;
    for (const auto& lang : languages_) out.push_back(lang.code);
    return out;
}

std::vector<std::string> LocalizationManager::GetTermsList() const {
    return terms_;
}

bool LocalizationManager::IsRight2Left() const {
    const Language* lang = FindLanguage(current_);
    return lang && lang->rightToLeft;
}

std::string LocalizationManager::RTLFix(std::string_view text) const {
    return IsRight2Left() ? ReverseCodePoints(text) : std::string(text);
}

std::string LocalizationManager::SystemLanguage() {
    const char* lang = std::getenv("LANG");
    if (!lang || !*lang) return "English";
    std::string_view value(lang);
    // "de_DE.UTF-8" is cut at the underscore to "de" and gives "German"; with no separator the
    // whole value is used, so "C" matches nothing and falls back to "English".
    const size_t cut = value.find_first_of("_.@");
    std::string code(value.substr(0, cut));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& known : kKnownLanguages)
        if (code == known.code) return known.name;
    return "English";
}

}  // namespace engine
