#pragma once
// The localization package: term tables per language, the current language and
// the language-changed event. Screens turn terms into texts with
// GetTranslation and refresh on OnLocalizeEvent; the options screen cycles
// GetAllLanguages and sets the current one. One instance per engine
// (engine.Service<LocalizationManager>(), or Get() for the live engine).
//
// Data: `localization/languages.json` lists the languages in table order,
//   {"languages": [{"name": "English", "code": "en"},
//                  {"name": "Arabic", "code": "ar", "rightToLeft": true}]}
// and each language's terms live in `localization/<code>.json` (or the file an
// entry names with "file"): a flat object {"term": "text", ...}.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Engine;

class LocalizationManager {
public:
    struct Language {
        std::string name;  // "English"
        std::string code;  // "en"
        bool rightToLeft = false;
    };

    /// Loads the tables under the data root's "localization" folder and picks
    /// the system language when the tables have it, else the first language.
    explicit LocalizationManager(Engine& engine);

    /// The live engine's instance. Without a live engine: an error and an
    /// empty manager.
    static LocalizationManager& Get();

    /// Replaces every table with those in `folder` (tests point it at their
    /// own data). Returns false (logged) when languages.json cannot be read;
    /// the manager is then empty. The current language is chosen again and
    /// OnLocalizeEvent fires when it changed.
    bool LoadTables(const std::filesystem::path& folder);

    /// The current language's text for `term`; empty when the term has none.
    /// RTL languages get RTLFix applied unless `fixForRTL` is false.
    std::string GetTranslation(std::string_view term, bool fixForRTL = true) const;
    /// False (and `translation` untouched) when the term has no text in the
    /// language (`overrideLanguage` by name, else the current one).
    bool TryGetTranslation(std::string_view term, std::string& translation, bool fixForRTL = true,
                           std::string_view overrideLanguage = {}) const;

    /// Name of the current language ("" only with no tables).
    const std::string& CurrentLanguage() const { return current_; }
    std::string CurrentLanguageCode() const;
    /// Switches by name (or by code). An unknown language logs an error and
    /// changes nothing. Fires OnLocalizeEvent when the language changes.
    bool SetCurrentLanguage(std::string_view language);
    bool HasLanguage(std::string_view language) const;

    /// Language names and codes in table order.
    std::vector<std::string> GetAllLanguages() const;
    std::vector<std::string> GetAllLanguagesCode() const;
    /// Every term of any language, in first-seen order.
    std::vector<std::string> GetTermsList() const;

    /// Whether the current language is written right to left.
    bool IsRight2Left() const;
    /// Identity for left-to-right languages; for right-to-left ones the text
    /// reversed by code point, the minimal fix for a renderer that lays out
    /// left to right.
    std::string RTLFix(std::string_view text) const;

    /// The device language's English name from the LANG environment variable
    /// ("de_DE.UTF-8" -> "German"); "English" when unset or unknown.
    static std::string SystemLanguage();

    /// Raised after the current language changes.
    Event<> OnLocalizeEvent;

private:
    struct Unbound {};
    explicit LocalizationManager(Unbound) {}

    const Language* FindLanguage(std::string_view nameOrCode) const;
    const std::map<std::string, std::string, std::less<>>* TableOf(std::string_view name) const;

    std::vector<Language> languages_;
    // One term table per entry of languages_, same order.
    std::vector<std::map<std::string, std::string, std::less<>>> tables_;
    std::vector<std::string> terms_;
    std::string current_;
};

}  // namespace engine
