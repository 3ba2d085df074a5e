#pragma once
// PlayerInputControl: the player's input actions, built from the action asset
// "InputControl" that the program carries inside itself (data/input/
// InputControl.json, embedded at build time). It owns its own copy of the
// asset, looks the map "CharacterControl" and its six actions up once and
// offers typed access to them. Each user (the fighter's input handler, the
// on-screen stick, the menu's idle timer) makes its own wrapper on first use,
// so enabling or disabling one user's map leaves the others' alone. Destroying
// the wrapper disposes of its asset.
//
// Main thread only; enabling needs a running engine.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

namespace Brawnex {

class PlayerInputControl {
public:
    using CallbackContext = engine::InputAction::CallbackContext;
    static constexpr const char* kMapName = "CharacterControl";
    static constexpr const char* kMainSchemeName = "Main";

    /// A receiver of every phase (started, performed, canceled) of the six
    /// actions, one handler per action.
    class ICharacterControlActions {
    public:
        virtual ~ICharacterControlActions() = default;
        virtual void OnMove(const CallbackContext& context) = 0;
        virtual void OnItemAction(const CallbackContext& context) = 0;
        virtual void OnScreenPressed(const CallbackContext& context) = 0;
        virtual void OnSecondScreenPressed(const CallbackContext& context) = 0;
        virtual void OnPrimaryScreenCoordinates(const CallbackContext& context) = 0;
        virtual void OnSecondScreenCoordinates(const CallbackContext& context) = 0;
    };

    /// The typed view of the map "CharacterControl".
    class CharacterControlActions {
    public:
        explicit CharacterControlActions(PlayerInputControl& wrapper) : m_Wrapper(&wrapper) {}

        engine::InputAction& Move() const { return *m_Wrapper->m_CharacterControl_Move; }
        engine::InputAction& ItemAction() const {
            return *m_Wrapper->m_CharacterControl_ItemAction;
        }
        engine::InputAction& ScreenPressed() const {
            return *m_Wrapper->m_CharacterControl_ScreenPressed;
        }
        engine::InputAction& SecondScreenPressed() const {
            return *m_Wrapper->m_CharacterControl_SecondScreenPressed;
        }
        engine::InputAction& PrimaryScreenCoordinates() const {
            return *m_Wrapper->m_CharacterControl_PrimaryScreenCoordinates;
        }
        engine::InputAction& SecondScreenCoordinates() const {
            return *m_Wrapper->m_CharacterControl_SecondScreenCoordinates;
        }

        engine::InputActionMap& Get() const { return *m_Wrapper->m_CharacterControl; }
        operator engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().enabled(); }

        /// Subscribes the receiver to the three phases of every action, in
        /// map order; a null or already registered receiver is ignored.
        void AddCallbacks(ICharacterControlActions* instance) const {
            m_Wrapper->AddCallbacks(instance);
        }
        /// Unsubscribes a registered receiver; others are ignored.
        void RemoveCallbacks(ICharacterControlActions* instance) const {
            m_Wrapper->RemoveCallbacks(instance);
        }
        /// Unsubscribes every receiver, then adds this one.
        void SetCallbacks(ICharacterControlActions* instance) const {
            m_Wrapper->SetCallbacks(instance);
        }

    private:
        PlayerInputControl* m_Wrapper;
    };

    /// Builds the asset from the embedded text. A map or action that is
    /// missing is reported and made empty, so the wrapper stays usable.
    PlayerInputControl();
    /// The same from another asset text (tests of a broken asset).
    explicit PlayerInputControl(std::string_view json);

    ~PlayerInputControl() { SetCallbacks(nullptr); }
    PlayerInputControl(const PlayerInputControl&) = delete;
    PlayerInputControl& operator=(const PlayerInputControl&) = delete;

    engine::InputActionAsset& asset() const { return *m_asset; }

    // ---- forwarded to the asset ------------------------------------------------------
    const std::optional<engine::InputBinding>& bindingMask() const { return m_asset->bindingMask(); }
    void SetBindingMask(std::optional<engine::InputBinding> mask) {
        m_asset->SetBindingMask(std::move(mask));
    }
    const std::vector<engine::InputControlScheme>& controlSchemes() const {
        return m_asset->controlSchemes();
    }
    /// Whether the action belongs to this wrapper's asset.
    bool Contains(const engine::InputAction& action) const {
        const engine::InputActionMap* map = action.actionMap();
        return map && map->asset() == m_asset.get();
    }
    /// Every action of the asset, map by map.
    auto begin() const { return m_actions.begin(); }
    auto end() const { return m_actions.end(); }
    void Enable() { m_asset->Enable(); }
    void Disable() { m_asset->Disable(); }
    /// Every binding of every map, in map order.
    std::vector<engine::InputBinding> bindings() const;
    /// By "Map/Action", action name or id; null when absent (reported when
    /// `throwIfNotFound` is set: game code throws nothing).
    engine::InputAction* FindAction(std::string_view actionNameOrId,
                                    bool throwIfNotFound = false) const {
        return m_asset->FindAction(actionNameOrId, throwIfNotFound);
    }

    CharacterControlActions CharacterControl() { return CharacterControlActions(*this); }

    /// The control scheme "Main" (its index looked up once); null, reported,
    /// when the asset has none.
    const engine::InputControlScheme* MainScheme();

private:
    static constexpr int kActionCount = 6;
    static constexpr int kPhaseCount = 3;

    struct Registration {
        ICharacterControlActions* receiver = nullptr;
        std::array<engine::EventHandle, kActionCount * kPhaseCount> handles{};
    };

    engine::InputAction* FindOrAdd(const char* name, engine::InputActionType type);
    std::array<engine::InputAction*, kActionCount> Actions() const;
    void AddCallbacks(ICharacterControlActions* instance);
    void RemoveCallbacks(ICharacterControlActions* instance);
    void SetCallbacks(ICharacterControlActions* instance);
    void Unsubscribe(const Registration& registration);

    std::unique_ptr<engine::InputActionAsset> m_asset;
    engine::InputActionMap* m_CharacterControl = nullptr;
    std::vector<Registration> m_CharacterControlActionsCallbackInterfaces;
    engine::InputAction* m_CharacterControl_Move = nullptr;
    engine::InputAction* m_CharacterControl_ItemAction = nullptr;
    engine::InputAction* m_CharacterControl_ScreenPressed = nullptr;
    engine::InputAction* m_CharacterControl_SecondScreenPressed = nullptr;
    engine::InputAction* m_CharacterControl_PrimaryScreenCoordinates = nullptr;
    engine::InputAction* m_CharacterControl_SecondScreenCoordinates = nullptr;
    int m_MainSchemeIndex = -1;
    std::vector<engine::InputAction*> m_actions;
};

}  // namespace Brawnex
