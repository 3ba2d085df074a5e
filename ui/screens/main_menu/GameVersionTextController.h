#pragma once
// The version label: "ver. " and the application's version, set when the
// object is created.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Brawnex::UI {

class GameVersionTextController : public engine::MonoBehaviour {
public:
    void Awake() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("versionText", versionText);
    }

    engine::Ref<engine::Text> versionText;
};

}  // namespace Brawnex::UI
