/*
 * Chooses between two sets of texts by the free-spin maximum in the saved store data. Construct
 * supplies the preference manager, and OnEnable does the rest by loading the data, toggling both
 * sets and filling the visible many-spin texts. The data is read afresh at each enable, so a value
 * that changes while the object stays enabled shows up at the next one.
 */
#include "ui/screens/roulette/SpinMessageDescriptionController.h"

#include "engine/core/GameObject.h"
#include "library/extensions/Extensions.h"
#include "services/economy/StoreData.h"

namespace Brawnex::UI {

namespace {

void SetShown(const std::vector<engine::Ref<engine::Text>>& texts, bool shown) {
    for (const auto& text : texts)
        if (engine::Text* t = text.get()) t->gameObject()->SetActive(shown);
}

}  // namespace

void SpinMessageDescriptionController::Construct(Services::IPreferenceManager& manager) {
    preferenceManager = &manager;
}

void SpinMessageDescriptionController::OnEnable() {
    if (!preferenceManager) return;  // enabled before the container injected it
    const auto storeData = preferenceManager->LoadValue<StoreData>();
    // Without saved store data the count is 0, which selects the one-spin texts just as 1 does.
    const int32_t spins = storeData ? storeData->FreeSpinCountMax() : 0;
    const bool many = spins >= 2;
    SetShown(oneSpinMessages, !many);
    SetShown(manySpinsMessages, many);
    if (!many) return;
    // Formatted once for the whole list: with 3 spins, {0} becomes 3 in each text.
    const std::string message =
        Module::General::SafeStringFormat(manuSpinMessageLocKey.ToString(), spins);
    for (const auto& text : manySpinsMessages)
        if (engine::Text* t = text.get()) t->SetText(message);
}

}  // namespace Brawnex::UI
