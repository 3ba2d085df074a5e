#pragma once
// The label of the free roulette's ad-spin button: the ticket icon while the
// player has a ticket (the spin takes it), else the ad icon. It follows the
// ticket balance from start until destroyed.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/ui/Text.h"
#include "services/economy/CurrencyType.h"

namespace Brawnex::Currency {
class ICurrencyService;
}

namespace Brawnex::UI {

class SpinTextIconVisual : public engine::MonoBehaviour {
public:
    void Construct(engine::Optional<Currency::ICurrencyService> currencyService);

    void Start() override;
    void OnEnable() override { UpdateText(); }
    void OnDestroy() override;
    void UpdateText();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("text", text);
        v("adIconTemplate", adIconTemplate);
        v("ticketIconTemplate", ticketIconTemplate);
    }

    engine::Ref<engine::Text> text;
    std::string adIconTemplate;
    std::string ticketIconTemplate;

private:
    std::shared_ptr<Currency::ICurrencyService> currencyService;
    engine::EventHandle currencyChange_{};
    bool subscribed_ = false;
};

}  // namespace Brawnex::UI
