#pragma once
// Shows a term's translation in the Text on its object: when the object is
// enabled and whenever the language changes. A term the current language has
// no text for leaves the text as it is.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

class Localize final : public MonoBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// Writes the translation now.
    void OnLocalize();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("term", term);
    }

    std::string term;

private:
    EventHandle languageChange_{};
};

}  // namespace engine
