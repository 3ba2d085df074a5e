/*
 * Looks up a recipe by run-time type in one static table and uses it to build, convert or inject a
 * controller. Register fills that table, so it has to run before a type is asked for; a factory
 * instance adds only the container it builds with.
 */
#include "ui/framework/CanvasElementControllerFactory.h"

#include "engine/di/ContractName.h"
#include "engine/log/Debug.h"

namespace Brawnex::UI {

std::unordered_map<std::type_index, CanvasElementControllerFactory::Recipe>&
CanvasElementControllerFactory::Recipes() {
    static std::unordered_map<std::type_index, Recipe> recipes;
    return recipes;
}

const CanvasElementControllerFactory::Recipe* CanvasElementControllerFactory::Find(
    std::type_index type, bool transition) const {
    auto it = Recipes().find(type);
    // Being in the table isn't enough: a type that is only a controller has an empty asTransition
    // and is refused as a transition.
    const bool fits = it != Recipes().end() &&
                      (transition ? bool(it->second.asTransition) : bool(it->second.asController));
    if (!fits) {
        engine::Debug::LogError("Can't create " + engine::ContractName(type) + ": it is not a " +
                                (transition ? "registered transition" : "registered controller") +
                                " type");
        return nullptr;
    }
    return &it->second;
}

std::shared_ptr<CanvasWindowElementController> CanvasElementControllerFactory::Create(
    std::type_index type) {
    const Recipe* recipe = Find(type, false);
    // The recipe's create returns a pointer to void, so the cast back goes through the recipe,
    // which knows the concrete type.
    return recipe ? recipe->asController(recipe->create(container)) : nullptr;
}

std::shared_ptr<ITransitionWindowElementController>
CanvasElementControllerFactory::CreateTransitionWindowElementController(std::type_index type) {
    const Recipe* recipe = Find(type, true);
    return recipe ? recipe->asTransition(recipe->create(container)) : nullptr;
}

void CanvasElementControllerFactory::InjectIntoCollection(
    const std::vector<std::shared_ptr<CanvasWindowElementController>>& collection) {
    for (const auto& controller : collection) {
        if (!controller) continue;
        // Keyed by the object's run-time class; an unregistered one is skipped without an error.
        auto it = Recipes().find(typeid(*controller));
        if (it != Recipes().end() && it->second.inject) it->second.inject(container, *controller);
    }
}

}  // namespace Brawnex::UI
