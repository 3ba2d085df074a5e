#pragma once
// Makes the battle HUD's widgets (head panels, markers, giant-power panels,
// avatars, damage numbers) from their templates through the container, so
// that their inject methods run, and hands back the widget's component. One
// factory serves every widget kind the HUD's element controllers make.

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Inject.h"
#include "engine/log/Debug.h"

namespace Brawnex::UI {

class HudWidgetFactory {
public:
    using Inject = engine::InjectCtor<engine::DiContainer&>;
    explicit HudWidgetFactory(engine::DiContainer& container) : container(container) {}

    /// A copy of `widgetTemplate` under `parent` and its T; null (logged)
    /// without a template or when the copy has no T.
    template <class T>
    T* Create(const engine::GameObject* widgetTemplate, engine::Transform* parent) {
        if (!widgetTemplate) {
            engine::Debug::LogError("A battle HUD template is missing; no widget is made.");
            return nullptr;
        }
        engine::GameObject* made = container.InstantiatePrefab(widgetTemplate, parent);
        T* widget = made ? made->GetComponent<T>() : nullptr;
        if (made && !widget) {
            engine::Debug::LogError("The battle HUD template <b>" + widgetTemplate->name() +
                                    "</b> holds no widget of the kind asked for.");
            engine::Object::Destroy(made);
        }
        return widget;
    }

private:
    engine::DiContainer& container;
};

}  // namespace Brawnex::UI
