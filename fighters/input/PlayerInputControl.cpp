/*
 * Wraps the input asset and gives typed access to the six actions of one action map. The
 * constructor makes sure that the asset, the map and the actions exist, adding what the JSON
 * lacks, so the other methods use them without null checks. Receivers are kept as registrations
 * holding one subscription handle for each action and phase. Actions() fixes the order that
 * subscribing, unsubscribing and the handler table all rely on.
 */
#include "fighters/input/PlayerInputControl.h"

#include "embedded/InputControlAsset.h"
#include "engine/log/Debug.h"

namespace Brawnex {

PlayerInputControl::PlayerInputControl() : PlayerInputControl(Embedded::kInputControlAsset) {}

PlayerInputControl::PlayerInputControl(std::string_view json) {
    m_asset = engine::InputActionAsset::FromJson(json, "embedded input asset InputControl");
    // When the JSON yields no asset an empty one takes its place, and the steps below fill it with
    // the map and its actions.
    if (!m_asset) m_asset = std::make_unique<engine::InputActionAsset>("InputControl");
    m_CharacterControl = m_asset->FindActionMap(kMapName);
    if (!m_CharacterControl) {
        engine::Debug::LogError(std::string("Input: no action map \"") + kMapName +
                                "\" in asset \"" + m_asset->name() + "\"");
        // FindOrAdd adds missing actions to this map, so it must be set before the first lookup.
        m_CharacterControl = &m_asset->AddActionMap(kMapName);
    }
    // The type given here matters only for an action that has to be added; one found in the asset
    // keeps its own.
    m_CharacterControl_Move = FindOrAdd("Move", engine::InputActionType::Value);
    m_CharacterControl_ItemAction = FindOrAdd("ItemAction", engine::InputActionType::Button);
    m_CharacterControl_ScreenPressed =
        FindOrAdd("ScreenPressed", engine::InputActionType::PassThrough);
    m_CharacterControl_SecondScreenPressed =
        FindOrAdd("SecondScreenPressed", engine::InputActionType::PassThrough);
    m_CharacterControl_PrimaryScreenCoordinates =
        FindOrAdd("PrimaryScreenCoordinates", engine::InputActionType::Value);
    m_CharacterControl_SecondScreenCoordinates =
        FindOrAdd("SecondScreenCoordinates", engine::InputActionType::Value);
    // Collected last so that added actions are included. It covers all maps of the asset, not just
    // the character map.
    for (engine::InputActionMap* map : m_asset->actionMaps())
        for (engine::InputAction* action : map->actions()) m_actions.push_back(action);
}

// Builds a new list on each call, map by map, so changing the result does not alter the asset.
std::vector<engine::InputBinding> PlayerInputControl::bindings() const {
    std::vector<engine::InputBinding> out;
    for (engine::InputActionMap* map : m_asset->actionMaps()) {
        std::vector<engine::InputBinding> mapBindings = map->bindings();
        out.insert(out.end(), mapBindings.begin(), mapBindings.end());
    }
    return out;
}

const engine::InputControlScheme* PlayerInputControl::MainScheme() {
    const std::vector<engine::InputControlScheme>& schemes = m_asset->controlSchemes();
    // The index is remembered after the first hit. A miss leaves it at -1, so the next call
    // searches again and logs again if the scheme is still absent.
    if (m_MainSchemeIndex == -1)
        for (size_t i = 0; i < schemes.size(); ++i)
            if (schemes[i].name == kMainSchemeName) {
                m_MainSchemeIndex = static_cast<int>(i);
                break;
            }
    // Covers both a failed search and a remembered index that no longer fits the list.
    if (m_MainSchemeIndex < 0 || m_MainSchemeIndex >= static_cast<int>(schemes.size())) {
        engine::Debug::LogError(std::string("Input: no control scheme \"") + kMainSchemeName +
                                "\" in asset \"" + m_asset->name() + "\"");
        return nullptr;
    }
    return &schemes[static_cast<size_t>(m_MainSchemeIndex)];
}

engine::InputAction* PlayerInputControl::FindOrAdd(const char* name,
                                                   engine::InputActionType type) {
    // The lookup uses the full "map/action" path, so an action of the same name in another map is
    // not taken by mistake.
    if (engine::InputAction* action = m_asset->FindAction(std::string(kMapName) + "/" + name, true))
        return action;
    return &m_CharacterControl->AddAction(name, type);
}

std::array<engine::InputAction*, PlayerInputControl::kActionCount> PlayerInputControl::Actions()
    const {
    // The position in this array ties an action to its handler and to its handles. A new action
    // needs the same place here and in the handler table, and a larger kActionCount.
    return {m_CharacterControl_Move,
            m_CharacterControl_ItemAction,
            m_CharacterControl_ScreenPressed,
            m_CharacterControl_SecondScreenPressed,
            m_CharacterControl_PrimaryScreenCoordinates,
            m_CharacterControl_SecondScreenCoordinates};
}

void PlayerInputControl::AddCallbacks(ICharacterControlActions* instance) {
    if (!instance) return;
    // A receiver is registered once at most; a second entry would call it twice for each event.
    for (const Registration& r : m_CharacterControlActionsCallbackInterfaces)
        if (r.receiver == instance) return;
    using Handler = void (ICharacterControlActions::*)(const CallbackContext&);
    // Entry i handles action i of Actions(). Swapping two entries would still compile but send
    // events to the wrong method.
    static constexpr std::array<Handler, kActionCount> handlers{
        &ICharacterControlActions::OnMove,
        &ICharacterControlActions::OnItemAction,
        &ICharacterControlActions::OnScreenPressed,
        &ICharacterControlActions::OnSecondScreenPressed,
        &ICharacterControlActions::OnPrimaryScreenCoordinates,
        &ICharacterControlActions::OnSecondScreenCoordinates};
    Registration registration{instance, {}};
    const std::array<engine::InputAction*, kActionCount> actions = Actions();
    for (int i = 0; i < kActionCount; ++i) {
        // The lambda keeps the bare receiver pointer, so the receiver must stay alive until
        // RemoveCallbacks or SetCallbacks ends its subscriptions.
        auto call = [instance, handler = handlers[i]](const CallbackContext& context) {
            (instance->*handler)(context);
        };
        // All three phases reach the same handler, which has to tell them apart by the context.
        // With three phases an action, ScreenPressed (i = 2) fills handles 6, 7 and 8.
        registration.handles[i * kPhaseCount + 0] = actions[i]->started.Subscribe(call);
        registration.handles[i * kPhaseCount + 1] = actions[i]->performed.Subscribe(call);
        registration.handles[i * kPhaseCount + 2] = actions[i]->canceled.Subscribe(call);
    }
    m_CharacterControlActionsCallbackInterfaces.push_back(registration);
}

// An unknown or null receiver matches no entry and nothing happens.
void PlayerInputControl::RemoveCallbacks(ICharacterControlActions* instance) {
    auto& list = m_CharacterControlActionsCallbackInterfaces;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->receiver != instance) continue;
        Unsubscribe(*it);
        list.erase(it);
        // Erasing invalidates the iterator, so the loop must end here; AddCallbacks allows no
        // second entry for the same receiver.
        return;
    }
}

void PlayerInputControl::SetCallbacks(ICharacterControlActions* instance) {
    for (const Registration& r : m_CharacterControlActionsCallbackInterfaces) Unsubscribe(r);
    // The list must be empty before AddCallbacks: a receiver still listed would be taken as
    // registered and skipped, though its subscriptions have just ended. A null instance leaves no
    // receivers at all.
    m_CharacterControlActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}

// Uses the same handle layout as AddCallbacks, and the two must change together. It only ends the
// subscriptions; the caller takes the registration off the list.
void PlayerInputControl::Unsubscribe(const Registration& registration) {
    const std::array<engine::InputAction*, kActionCount> actions = Actions();
    for (int i = 0; i < kActionCount; ++i) {
        actions[i]->started.Unsubscribe(registration.handles[i * kPhaseCount + 0]);
        actions[i]->performed.Unsubscribe(registration.handles[i * kPhaseCount + 1]);
        actions[i]->canceled.Unsubscribe(registration.handles[i * kPhaseCount + 2]);
    }
}

}  // namespace Brawnex
