#pragma once
// A serialised field holding a localization term; screens keep one per text
// and read the current translation when they show or the language changes.

#include <string>

#include "engine/localization/LocalizationManager.h"

namespace engine {

struct LocalizedString {
    std::string mTerm;

    LocalizedString() = default;
    LocalizedString(std::string term) : mTerm(std::move(term)) {}  // NOLINT: implicit like a text

    bool IsEmpty() const { return mTerm.empty(); }
    /// The term's text in the current language; empty for a missing term.
    std::string ToString() const { return LocalizationManager::Get().GetTranslation(mTerm); }

    bool operator==(const LocalizedString&) const = default;

    template <class V>
    void Fields(V& v) {
        v("mTerm", mTerm);
    }
};

}  // namespace engine
