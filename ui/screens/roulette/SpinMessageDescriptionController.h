#pragma once
// The roulette screen's line on free spins: with at most one free spin it
// shows the one-spin texts; with more it shows the many-spin texts, each the
// translated message filled with the number. Refreshed whenever it is enabled.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Text.h"
#include "services/save/IPreferenceManager.h"

namespace Brawnex::UI {

class SpinMessageDescriptionController : public engine::MonoBehaviour {
public:
    void Construct(Services::IPreferenceManager& preferenceManager);

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("oneSpinMessages", oneSpinMessages);
        v("manySpinsMessages", manySpinsMessages);
        v("manuSpinMessageLocKey", manuSpinMessageLocKey);
    }

    std::vector<engine::Ref<engine::Text>> oneSpinMessages;
    std::vector<engine::Ref<engine::Text>> manySpinsMessages;
    /// The many-spin message with {0} for the number of spins.
    engine::LocalizedString manuSpinMessageLocKey;

private:
    Services::IPreferenceManager* preferenceManager = nullptr;
};

}  // namespace Brawnex::UI
