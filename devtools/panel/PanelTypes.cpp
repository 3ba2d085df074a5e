/*
 * Enters the panel's classes in the type registry under fixed full names, each with the base class
 * it is to be known by where one is given. Other panel code reads these entries back by C++ type:
 * Widget::ID takes the class part of a widget's ID from here, and Section names the missing
 * component in its error message from here.
 */
#include "devtools/panel/PanelTypes.h"

#include "devtools/panel/AnchorResizeHandle.h"
#include "devtools/panel/DevMenu.h"
#include "devtools/panel/DevMenuBehaviour.h"
#include "devtools/panel/DevMenuSettings.h"
#include "devtools/panel/GroupWidget.h"
#include "devtools/panel/OverlayWidget.h"
#include "devtools/panel/SectionsCollection.h"
#include "devtools/panel/TabButton.h"
#include "devtools/panel/TabControl.h"
#include "devtools/panel/Widget.h"
#include "devtools/panel/WidgetData.h"
#include "devtools/panel/WidgetsCollection.h"
#include "devtools/panel/widgets/ButtonWidget.h"
#include "devtools/panel/widgets/ColorPicker.h"
#include "devtools/panel/widgets/ColorWidget.h"
#include "devtools/panel/widgets/CustomDropdown.h"
#include "devtools/panel/widgets/DropdownTemplateHandler.h"
#include "devtools/panel/widgets/DropdownWidget.h"
#include "devtools/panel/widgets/HeaderWidget.h"
#include "devtools/panel/widgets/InputWidget.h"
#include "devtools/panel/widgets/SeparatorWidget.h"
#include "devtools/panel/widgets/SliderIntWidget.h"
#include "devtools/panel/widgets/SliderWidget.h"
#include "devtools/panel/widgets/SwitchWidget.h"
#include "devtools/panel/widgets/TextFieldWidget.h"
#include "devtools/panel/widgets/TumblerWidget.h"
#include "engine/json/RegisterRecord.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/AssetRefCodec.h"
#include "engine/scene/RefCodec.h"
#include "engine/scene/RegisterComponent.h"

namespace Orvello::DevPanel {

// The strings are more than display text. Widget::ID puts a widget's registered full name between
// section and index, and widgets that keep data store it under that ID, so renaming an entry here
// cuts them off from data saved earlier. A widget class left out of the list gets an ID with an
// empty middle part, such as "Common__0".
void RegisterPanelTypes() {
    using engine::RegisterComponent;
    using engine::RegisterRecord;
    auto& types = engine::TypeRegistry::Instance();
    // Goes straight to the registry and not through RegisterDevMenuBehaviour, so this base gets no
    // entry in the table of inject methods; concrete behaviours add their own when they register.
    types.Register<DevMenuBehaviour>("Orvello.DevPanel.DevMenuBehaviour");

    RegisterRecord<DevMenuSettings>("Orvello.DevPanel.DevMenuSettings");
    // Both collections name the settings asset class as their base, while DevMenuSettings and
    // WidgetData are registered without one.
    RegisterRecord<SectionsCollection, engine::SettingsAsset>(
        "Orvello.DevPanel.SectionsCollection");
    RegisterRecord<WidgetsCollection, engine::SettingsAsset>("Orvello.DevPanel.WidgetsCollection");
    RegisterRecord<WidgetData>("Orvello.DevPanel.WidgetData");

    RegisterComponent<TabControl, engine::MonoBehaviour>("Orvello.DevPanel.TabControl");
    RegisterComponent<TabButton, engine::Button>("Orvello.DevPanel.TabButton");
    RegisterComponent<AnchorResizeHandle, engine::MonoBehaviour>(
        "Orvello.DevPanel.AnchorResizeHandle");

    // Widget comes before the classes that name it as their base; keep that order when adding a
    // widget. The base given here should match the C++ class, as it does for OverlayWidget and
    // GroupWidget.
    RegisterComponent<Widget, engine::MonoBehaviour>("Orvello.DevPanel.Widget");
    RegisterComponent<OverlayWidget, Widget>("Orvello.DevPanel.OverlayWidget");
    RegisterComponent<GroupWidget, Widget>("Orvello.DevPanel.GroupWidget");
    RegisterComponent<ButtonWidget, Widget>("Orvello.DevPanel.ButtonWidget");
    RegisterComponent<ColorWidget, Widget>("Orvello.DevPanel.ColorWidget");
    RegisterComponent<ColorPicker, engine::MonoBehaviour>("Orvello.DevPanel.ColorPicker");
    RegisterComponent<HeaderWidget, Widget>("Orvello.DevPanel.HeaderWidget");
    RegisterComponent<InputWidget, Widget>("Orvello.DevPanel.InputWidget");
    RegisterComponent<SeparatorWidget, Widget>("Orvello.DevPanel.SeparatorWidget");
    RegisterComponent<SliderIntWidget, Widget>("Orvello.DevPanel.SliderIntWidget");
    RegisterComponent<SliderWidget, Widget>("Orvello.DevPanel.SliderWidget");
    RegisterComponent<SwitchWidget, Widget>("Orvello.DevPanel.SwitchWidget");
    // The one widget here whose base is another concrete widget, InputWidget, which is registered
    // above it.
    RegisterComponent<TextFieldWidget, InputWidget>("Orvello.DevPanel.TextFieldWidget");
    RegisterComponent<TumblerWidget, Widget>("Orvello.DevPanel.TumblerWidget");
    RegisterComponent<DropdownWidget, Widget>("Orvello.DevPanel.DropdownWidget");
    RegisterComponent<CustomDropdown, engine::Dropdown>("Orvello.DevPanel.CustomDropdown");
    RegisterComponent<DropdownTemplateHandler, engine::MonoBehaviour>(
        "Orvello.DevPanel.DropdownTemplateHandler");
}

}  // namespace Orvello::DevPanel
