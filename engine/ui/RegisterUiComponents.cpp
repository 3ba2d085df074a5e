/*
 * Enters the UI types into the type registry under fixed names, each with its base type, then adds
 * the font loader and the animated properties. The engine's components go in first, the abstract
 * UI bases next and the concrete components after them, so a UI base is already registered when a
 * type built on it follows. The names are plain strings, independent of the C++ names: renaming a
 * class leaves them alone, while editing a string changes what the type is registered as.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAnimatedProperties.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiComponents() {
    // Comes first because Component, Behaviour and MonoBehaviour serve as bases below but are not
    // registered in this function.
    RegisterEngineComponents();
    auto& types = TypeRegistry::Instance();
    // Abstract bases: named for messages and base-type lookups.
    types.Register<UIBehaviour, MonoBehaviour>("Engine.EventSystems.UIBehaviour");
    types.Register<BaseRaycaster, UIBehaviour>("Engine.EventSystems.BaseRaycaster");
    types.Register<Graphic, UIBehaviour>("Engine.UI.Graphic");
    types.Register<Selectable, UIBehaviour>("Engine.UI.Selectable");
    types.Register<LayoutGroup, UIBehaviour>("Engine.UI.LayoutGroup");
    // Has to follow LayoutGroup, its base, and precede the horizontal and vertical groups, which
    // name it as theirs.
    types.Register<HorizontalOrVerticalLayoutGroup, LayoutGroup>(
        "Engine.UI.HorizontalOrVerticalLayoutGroup");

    // Concrete types go through RegisterComponent, unlike the bases above. RectTransform names
    // Component directly, matching its C++ base.
    RegisterComponent<RectTransform, Component>("Engine.RectTransform");
    RegisterComponent<Canvas, Behaviour>("Engine.Canvas");
    RegisterComponent<CanvasGroup, Behaviour>("Engine.CanvasGroup");
    RegisterComponent<CanvasScaler, UIBehaviour>("Engine.UI.CanvasScaler");
    RegisterComponent<GraphicRaycaster, BaseRaycaster>("Engine.UI.GraphicRaycaster");
    RegisterComponent<EventSystem, UIBehaviour>("Engine.EventSystems.EventSystem");
    RegisterComponent<Image, Graphic>("Engine.UI.Image");
    RegisterComponent<RawImage, Graphic>("Engine.UI.RawImage");
    RegisterComponent<Text, Graphic>("Engine.UI.Text");
    RegisterComponent<Button, Selectable>("Engine.UI.Button");
    RegisterComponent<Toggle, Selectable>("Engine.UI.Toggle");
    RegisterComponent<ToggleGroup, UIBehaviour>("Engine.UI.ToggleGroup");
    RegisterComponent<Slider, Selectable>("Engine.UI.Slider");
    RegisterComponent<Scrollbar, Selectable>("Engine.UI.Scrollbar");
    RegisterComponent<ScrollRect, UIBehaviour>("Engine.UI.ScrollRect");
    RegisterComponent<InputField, Selectable>("Engine.UI.InputField");
    RegisterComponent<Dropdown, Selectable>("Engine.UI.Dropdown");
    RegisterComponent<DropdownItem, UIBehaviour>("Engine.UI.DropdownItem");
    RegisterComponent<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>(
        "Engine.UI.HorizontalLayoutGroup");
    RegisterComponent<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>(
        "Engine.UI.VerticalLayoutGroup");
    RegisterComponent<GridLayoutGroup, LayoutGroup>("Engine.UI.GridLayoutGroup");
    RegisterComponent<LayoutElement, UIBehaviour>("Engine.UI.LayoutElement");
    RegisterComponent<Mask, UIBehaviour>("Engine.UI.Mask");
    // RectMask2D, like Font below, has no include named after it above; its declaration arrives
    // through another header, so dropping a seemingly spare include can break this line.
    RegisterComponent<RectMask2D, UIBehaviour>("Engine.UI.RectMask2D");
    RegisterComponent<ContentSizeFitter, UIBehaviour>("Engine.UI.ContentSizeFitter");
    RegisterComponent<Outline, UIBehaviour>("Engine.UI.Outline");
    RegisterComponent<OnScreenStick, UIBehaviour>("Engine.InputSystem.OnScreen.OnScreenStick");
    RegisterComponent<OnScreenButton, UIBehaviour>("Engine.InputSystem.OnScreen.OnScreenButton");

    // The lambda only forwards the name, so how a name leads to a font is settled in Font::Load.
    Resources::RegisterLoader<Font>([](std::string_view name) { return Font::Load(name); });
    RegisterUiAnimatedProperties();
}

}  // namespace engine
