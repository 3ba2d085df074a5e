#pragma once
// The player's language: a localization language name, taken from the
// localization package's current language when the record is first made.

#include <string>

#include "engine/core/Engine.h"
#include "engine/localization/LocalizationManager.h"
#include "services/options/IOption.h"

namespace Brawnex::Options {

class LanguageOption : public IOption {
public:
    LanguageOption() {
        // Records are also made while a stored one is read back; no engine, no default.
        if (engine::Engine::Current())
            LanguageKey = engine::LocalizationManager::Get().CurrentLanguage();
    }

    std::string LanguageKey;

    template <class V>
    void Fields(V& v) {
        v("LanguageKey", LanguageKey);
    }
};

}  // namespace Brawnex::Options
