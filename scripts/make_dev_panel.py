#!/usr/bin/env python3
"""Writes the developer panel's templates: the panel (data/prefabs/DevPanel/
DevMenu.json) with its tab-button and page templates, one template per widget
class (data/prefabs/DevPanel/Widgets/), and the two lists the panel registers
at launch: its sections in tab order (data/settings/DevPanel/Sections.json)
and its widget templates (data/settings/DevPanel/Widgets.json). Edit the
tables below and run `python3 scripts/make_dev_panel.py` rather than editing
the JSON by hand; running it again changes no byte, and `--check` writes
nothing and exits 1, naming the files, when the committed ones differ (the
test suite runs it so).

The panel's canvas is laid out for a 1080 x 1920 reference screen (matched
half by width, half by height), so a 1280 x 720 window shows it 1920 x 1080
units wide. Every widget is a row of the page's column: its label on the left
(35 % of the row, hidden when empty) and its control on the right."""

import json
import os
import sys

from generated_files import write_or_check

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# Section names in tab order; the section behaviours place their widgets by name.
SECTIONS = ["Common", "Gameplay", "GameSettings", "Roulette", "Skins", "Logs", "Analytics"]

UI_LAYER = 5
ROW = 96            # units: the height of a widget row
FONT = 38           # units: label and control text
LABEL_SHARE = 35    # the label's share of a row, against the control's
CONTROL_SHARE = 65
OUTLINE = 2         # units: the width of a label's outline

WHITE = (1, 1, 1, 1)
CLEAR = (0, 0, 0, 0)
CONTROL = (0.25, 0.23, 0.27, 1)      # dark fields and tracks
BUTTON = (0.30, 0.52, 0.78, 1)       # buttons and slider fills
ACCENT = (0.96, 0.76, 0.26, 1)       # the selected tab's marker
ON = (0.36, 0.76, 0.42, 1)
OFF = (0.58, 0.58, 0.62, 1)
HEADER = (0, 0, 0, 0.18)
GROUP = (0.33, 0.31, 0.36, 1)
FIELD = (0.92, 0.92, 0.94, 1)
FIELD_TEXT = (0.12, 0.12, 0.14, 1)
PLACEHOLDER = (0.45, 0.45, 0.5, 1)
CLOSE = (0.78, 0.28, 0.28, 1)
LINE = (1, 1, 1, 0.55)


def colour(rgba):
    r, g, b, a = rgba
    return {"r": r, "g": g, "b": b, "a": a}


def vec(x, y):
    return {"x": x, "y": y}


class Prefab:
    """Objects with local ids; components get ids only where a field must
    name that very component."""

    def __init__(self):
        self.objects = []
        self.next_id = 1

    def new_id(self):
        i = self.next_id
        self.next_id += 1
        return i

    def add(self, name, parent=None, rect=None, components=(), active=True):
        oid = self.new_id()
        obj = {"id": oid, "name": name, "layer": UI_LAYER}
        if parent is not None:
            obj["parent"] = parent
        if not active:
            obj["active"] = False
        comps = [{"type": "Engine.RectTransform", "fields": rect or stretch()}]
        for c in components:
            comps.append(c)
        obj["components"] = comps
        self.objects.append(obj)
        return oid

    def data(self):
        return {"objects": self.objects}


def rect(amin, amax, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"anchorMin": vec(*amin), "anchorMax": vec(*amax), "pivot": vec(*pivot),
            "anchoredPosition": vec(*pos), "sizeDelta": vec(*size)}


def stretch(left=0, bottom=0, right=0, top=0):
    """Fills the parent, inset by the given margins."""
    return rect((0, 0), (1, 1), (0.5, 0.5), ((left - right) / 2, (bottom - top) / 2),
                (-(left + right), -(bottom + top)))


def comp(type_name, fields=None, cid=None, enabled=True):
    c = {"type": type_name}
    if cid is not None:
        c["id"] = cid
    if not enabled:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c


def image(rgba, raycast=True):
    return comp("Engine.UI.Image", {"color": colour(rgba), "raycastTarget": raycast})


def text(value="", size=FONT, align="MiddleLeft", rgba=WHITE, font=None, overflow=False):
    fields = {"text": value, "fontSize": size, "alignment": align, "color": colour(rgba),
              "raycastTarget": False}
    if font:
        fields["font"] = font
    if overflow:
        fields["horizontalOverflow"] = "Overflow"
    return comp("Engine.UI.Text", fields)


def outline():
    """A label's outline; the panel colours it from its settings."""
    return comp("Engine.UI.Outline", {"effectColor": colour((0, 0, 0, 1)),
                                      "effectDistance": vec(OUTLINE, -OUTLINE)})


def layout(min_h=None, pref_h=None, pref_w=None, flex_w=None, min_w=None, ignore=False):
    fields = {}
    if ignore:
        fields["ignoreLayout"] = True
    for key, value in (("minHeight", min_h), ("preferredHeight", pref_h),
                       ("preferredWidth", pref_w), ("flexibleWidth", flex_w),
                       ("minWidth", min_w)):
        if value is not None:
            fields[key] = value
    return comp("Engine.UI.LayoutElement", fields)


def row_group(spacing=20, control_height=True, align="MiddleLeft", padding=None):
    fields = {"spacing": spacing, "childAlignment": align, "childControlWidth": True,
              "childControlHeight": control_height, "childForceExpandWidth": False,
              "childForceExpandHeight": control_height}
    if padding:
        fields["padding"] = padding
    return comp("Engine.UI.HorizontalLayoutGroup", fields)


def column_group(spacing=10, padding=None):
    fields = {"spacing": spacing, "childAlignment": "UpperLeft", "childControlWidth": True,
              "childControlHeight": True, "childForceExpandWidth": True,
              "childForceExpandHeight": False}
    if padding:
        fields["padding"] = padding
    return comp("Engine.UI.VerticalLayoutGroup", fields)


def pad(left=0, right=0, top=0, bottom=0):
    return {"left": left, "right": right, "top": top, "bottom": bottom}


def button(target):
    return comp("Engine.UI.Button", {"targetGraphic": target})


# ---- widget rows ------------------------------------------------------------


def widget_row(p, name, widget_type, height=ROW):
    """The row and its label; returns (row id, widget component id, label id)."""
    wid = 1000
    row = p.add(name, components=[layout(min_h=height, pref_h=height), row_group()])
    label = p.add("Label", row, components=[text(), outline(),
                                            layout(pref_w=0, flex_w=LABEL_SHARE)])
    p.objects[0]["components"].append(comp(widget_type, {"label": label}, cid=wid))
    return row, wid, label


def control(p, row, name="Control", components=()):
    return p.add(name, row, components=[layout(pref_w=0, flex_w=CONTROL_SHARE), *components])


def set_fields(p, cid, **fields):
    for obj in p.objects:
        for c in obj["components"]:
            if c.get("id") == cid:
                c.setdefault("fields", {}).update(fields)
                return
    raise KeyError(cid)


def button_widget():
    p = Prefab()
    row, wid, _ = widget_row(p, "ButtonWidget", "Orvello.DevPanel.ButtonWidget")
    ctl = control(p, row, "Button", [image(BUTTON)])
    p.objects[-1]["components"].append(button(ctl))
    caption = p.add("Caption", ctl, components=[text("Button", align="MiddleCenter")])
    set_fields(p, wid, button=ctl, caption=caption)
    return p.data()


def tumbler_widget():
    p = Prefab()
    row, wid, _ = widget_row(p, "TumblerWidget", "Orvello.DevPanel.TumblerWidget")
    ctl = control(p, row)
    switch = p.add("Switch", ctl, rect((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), (170, 72)),
                   [image(CONTROL)])
    p.objects[-1]["components"].append(button(switch))
    off = p.add("IndicatorOff", switch, rect((0, 0), (0.5, 1), (0.5, 0.5), (0, 0), (-12, -12)),
                [image(OFF, raycast=False)])
    on = p.add("IndicatorOn", switch, rect((0.5, 0), (1, 1), (0.5, 0.5), (0, 0), (-12, -12)),
               [image(ON, raycast=False)], active=False)
    set_fields(p, wid, button=switch, background=switch, indicatorOn=on, indicatorOff=off,
               isOn=False)
    return p.data()


def arrow_button(p, parent, name, glyph):
    b = p.add(name, parent, components=[image(BUTTON), layout(pref_w=ROW, min_w=ROW)])
    p.objects[-1]["components"].append(button(b))
    p.add("Arrow", b, components=[text(glyph, align="MiddleCenter")])
    return b


def switch_widget():
    p = Prefab()
    row, wid, _ = widget_row(p, "SwitchWidget", "Orvello.DevPanel.SwitchWidget")
    ctl = control(p, row, components=[row_group(spacing=8)])
    left = arrow_button(p, ctl, "LeftButton", "\u25C0")
    value = p.add("Value", ctl, components=[image(CONTROL, raycast=False),
                                            layout(pref_w=0, flex_w=1)])
    selected = p.add("SelectedText", value, components=[text(align="MiddleCenter")])
    right = arrow_button(p, ctl, "RightButton", "\u25B6")
    set_fields(p, wid, leftButton=left, rightButton=right, selectedText=selected)
    return p.data()


def slider(p, parent, name="Slider", flex=1, pref_w=0):
    """A horizontal slider: track, fill and handle; returns its object id."""
    s = p.add(name, parent, components=[layout(pref_w=pref_w, flex_w=flex)])
    p.add("Background", s, rect((0, 0.35), (1, 0.65)), [image(CONTROL)])
    area = p.add("FillArea", s, rect((0, 0.35), (1, 0.65), size=(-20, 0)))
    fill = p.add("Fill", area, rect((0, 0), (0, 1), size=(10, 0)), [image(BUTTON, raycast=False)])
    handle_area = p.add("HandleSlideArea", s, stretch(left=20, right=20))
    handle = p.add("Handle", handle_area, rect((0, 0), (0, 1), size=(36, -16)), [image(WHITE)])
    p.objects[s - 1]["components"].append(comp("Engine.UI.Slider", {
        "targetGraphic": handle, "fillRect": fill, "handleRect": handle,
        "minValue": 0, "maxValue": 1, "value": 0}))
    return s


def slider_widget(kind):
    p = Prefab()
    row, wid, _ = widget_row(p, kind, "Orvello.DevPanel." + kind)
    ctl = control(p, row, components=[row_group(spacing=12)])
    lo = p.add("MinValue", ctl, components=[text("0", align="MiddleRight"),
                                            layout(pref_w=110, min_w=110)])
    s = slider(p, ctl)
    hi = p.add("MaxValue", ctl, components=[text("1"), layout(pref_w=110, min_w=110)])
    shown = "0.00" if kind == "SliderWidget" else "0"
    value = p.add("SliderValue", ctl, components=[text(shown, align="MiddleCenter"),
                                                  layout(pref_w=140, min_w=140)])
    set_fields(p, wid, slider=s, minValue=lo, maxValue=hi, sliderValue=value)
    return p.data()


def input_field(p, parent, name, multiline, components=(), font=None):
    f = p.add(name, parent, components=[image(FIELD), *components])
    t = p.add("Text", f, stretch(left=16, right=16, top=6, bottom=6),
              [text(rgba=FIELD_TEXT, font=font,
                    align="UpperLeft" if multiline else "MiddleLeft")])
    ph = p.add("Placeholder", f, stretch(left=16, right=16, top=6, bottom=6),
               [text(rgba=PLACEHOLDER, align="UpperLeft" if multiline else "MiddleLeft"),
                layout(ignore=True)])
    fields = {"targetGraphic": f, "textComponent": t, "placeholder": ph}
    if multiline:
        fields["lineType"] = "MultiLineNewline"
    p.objects[f - 1]["components"].append(comp("Engine.UI.InputField", fields))
    return f


def input_widget():
    p = Prefab()
    row, wid, _ = widget_row(p, "InputWidget", "Orvello.DevPanel.InputWidget")
    f = input_field(p, row, "InputField", False, [layout(pref_w=0, flex_w=CONTROL_SHARE)])
    set_fields(p, wid, inputField=f)
    return p.data()


def text_field_widget():
    """Label above a field that grows with its text."""
    p = Prefab()
    root = p.add("TextFieldWidget", components=[column_group(spacing=8)])
    label = p.add("Label", root, components=[text(), outline(), layout(min_h=60, pref_h=60)])
    f = input_field(p, root, "InputField", True,
                    [layout(min_h=ROW), column_group(padding=pad(16, 16, 10, 10))],
                    font="DejaVuSans")
    p.objects[0]["components"].append(comp("Orvello.DevPanel.TextFieldWidget", {
        "label": label, "inputField": f, "fontMono": "DejaVuSansMono",
        "fontProportioanl": "DejaVuSans"}))
    return p.data()


def header_widget():
    p = Prefab()
    root = p.add("HeaderWidget", components=[layout(min_h=ROW, pref_h=ROW), image(HEADER, False)])
    label = p.add("Label", root, stretch(left=20, right=20),
                  [text(size=FONT + 6, align="MiddleCenter"), outline()])
    p.objects[0]["components"].append(comp("Orvello.DevPanel.HeaderWidget", {"label": label}))
    return p.data()


def separator_widget():
    p = Prefab()
    height = 72
    root = p.add("SeparatorWidget", components=[
        layout(min_h=height, pref_h=height),
        row_group(spacing=20, control_height=False, align="MiddleCenter")])
    left = p.add("LineL", root, rect((0, 0.5), (0, 0.5), size=(0, 4)),
                 [image(LINE, False), layout(pref_w=0, flex_w=1)])
    label = p.add("Label", root, rect((0, 0.5), (0, 0.5), size=(0, 60)),
                  [text(align="MiddleCenter", overflow=True), outline()])
    right = p.add("LineR", root, rect((0, 0.5), (0, 0.5), size=(0, 4)),
                  [image(LINE, False), layout(pref_w=0, flex_w=1)])
    p.objects[0]["components"].append(comp("Orvello.DevPanel.SeparatorWidget", {
        "label": label, "ownRect": root, "lineL": left, "lineR": right,
        "isLinesVisible": True}))
    return p.data()


def group_widget():
    p = Prefab()
    root = p.add("GroupWidget", components=[column_group(spacing=8)])
    head = p.add("Heading", root, components=[layout(min_h=ROW, pref_h=ROW), image(GROUP)])
    p.objects[-1]["components"].append(button(head))
    mark = p.add("FoldMark", head, rect((0, 0), (0, 1), (0, 0.5), (20, 0), (60, 0)),
                 [text("\u25B6", align="MiddleCenter")])
    label = p.add("Label", head, stretch(left=90, right=20), [text(), outline()])
    body = p.add("Body", root, components=[column_group(spacing=12, padding=pad(left=40))],
                 active=False)
    p.objects[0]["components"].append(comp("Orvello.DevPanel.GroupWidget", {
        "label": label, "container": body, "groupObject": body, "foldButton": head,
        "foldMark": mark}))
    return p.data()


def color_widget():
    """The swatch beside the label, then the red, green and blue sliders and
    the alpha slider widget."""
    p = Prefab()
    root = p.add("ColorWidget", components=[column_group(spacing=8)])
    top = p.add("Top", root, components=[layout(min_h=ROW, pref_h=ROW), row_group()])
    label = p.add("Label", top, components=[text(), outline(),
                                            layout(pref_w=0, flex_w=LABEL_SHARE)])
    swatch = p.add("Swatch", top, components=[image(WHITE, False),
                                              layout(pref_w=0, flex_w=CONTROL_SHARE)])
    picker = p.add("Picker", root, components=[column_group(spacing=4, padding=pad(left=40))])
    channels = {}
    for letter, key in (("R", "red"), ("G", "green"), ("B", "blue")):
        line = p.add(letter, picker, components=[layout(min_h=72, pref_h=72),
                                                 row_group(spacing=16)])
        p.add("Letter", line, components=[text(letter, align="MiddleCenter"),
                                          layout(pref_w=60, min_w=60)])
        channels[key] = slider(p, line)
    p.objects[picker - 1]["components"].append(comp("Orvello.DevPanel.ColorPicker", {
        "swatch": swatch, **channels}))
    alpha = p.add("AlphaSlider", root, components=[layout(min_h=ROW, pref_h=ROW), row_group()])
    alpha_label = p.add("Label", alpha, components=[text(), outline(),
                                                    layout(pref_w=0, flex_w=LABEL_SHARE)])
    ctl = control(p, alpha, components=[row_group(spacing=12)])
    lo = p.add("MinValue", ctl, components=[text("0", align="MiddleRight"),
                                            layout(pref_w=110, min_w=110)])
    s = slider(p, ctl)
    hi = p.add("MaxValue", ctl, components=[text("1"), layout(pref_w=110, min_w=110)])
    value = p.add("SliderValue", ctl, components=[text("1", align="MiddleCenter"),
                                                  layout(pref_w=140, min_w=140)])
    p.objects[alpha - 1]["components"].append(comp("Orvello.DevPanel.SliderWidget", {
        "label": alpha_label, "slider": s, "minValue": lo, "maxValue": hi,
        "sliderValue": value}, cid=1001))
    p.objects[0]["components"].append(comp("Orvello.DevPanel.ColorWidget", {
        "label": label, "colorPicker": picker, "alphaSlider": 1001}))
    return p.data()


def dropdown_widget():
    p = Prefab()
    row, wid, _ = widget_row(p, "DropdownWidget", "Orvello.DevPanel.DropdownWidget")
    dd = control(p, row, "Dropdown", [image(CONTROL)])
    caption = p.add("Caption", dd, stretch(left=20, right=80), [text()])
    p.add("Arrow", dd, rect((1, 0), (1, 1), (1, 0.5), (-10, 0), (60, 0)),
          [text("\u25BC", align="MiddleCenter")])
    item_h = ROW
    templ = p.add("Template", dd, rect((0, 0), (1, 0), (0.5, 1), (0, -4), (0, item_h * 5)),
                  [image(CONTROL),
                   comp("Engine.Canvas", {"overrideSorting": True, "sortingOrder": 30000}),
                   comp("Engine.UI.GraphicRaycaster"),
                   comp("Orvello.DevPanel.DropdownTemplateHandler")], active=False)
    viewport = p.add("Viewport", templ, stretch(4, 4, 4, 4),
                     [image(WHITE), comp("Engine.UI.Mask", {"showMaskGraphic": False})])
    content = p.add("Content", viewport, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, item_h)))
    item = p.add("Item", content, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, item_h)))
    back = p.add("ItemBackground", item, stretch(bottom=2), [image(GROUP)])
    check = p.add("ItemCheckmark", item, rect((0, 0), (0, 1), (0, 0.5), (10, 0), (60, 0)),
                  [text("\u2713", align="MiddleCenter")])
    item_label = p.add("ItemLabel", item, stretch(left=80, right=20), [text()])
    item_obj = p.objects[item - 1]["components"]
    item_obj.append(comp("Engine.UI.Toggle", {"targetGraphic": back, "graphic": check,
                                              "isOn": True}))
    item_obj.append(comp("Engine.UI.DropdownItem", {"text": item_label, "toggle": item}))
    p.objects[templ - 1]["components"].append(comp("Engine.UI.ScrollRect", {
        "content": content, "viewport": viewport, "horizontal": False, "vertical": True,
        "movementType": "Clamped"}))
    p.objects[dd - 1]["components"].append(comp("Orvello.DevPanel.CustomDropdown", {
        "targetGraphic": dd, "captionText": caption, "template": templ,
        "toggleReceiver": wid}))
    set_fields(p, wid, dropdown=dd)
    return p.data()


# ---- performance readouts ---------------------------------------------------

GRAPH_HEIGHT = 320   # units: the frame-time graph
UPDATE_TIME = (0.36, 0.76, 0.42, 1)   # the graph's update segment
RENDER_TIME = (0.30, 0.62, 0.95, 1)   # render segment
OTHER_TIME = (0.96, 0.62, 0.22, 1)    # the rest of the frame
OVERLAY_BACK = (0.08, 0.08, 0.10, 0.75)


def chart_widget():
    """The label, then the chart's picture with its three value labels."""
    p = Prefab()
    height = 300
    row, wid, _ = widget_row(p, "ChartWidget", "Orvello.DevPanel.ChartWidget", height=height)
    ctl = control(p, row, components=[image(CONTROL, raycast=False)])
    values = {}
    for key, anchor in (("maxValue", 1), ("midValue", 0.5), ("minValue", 0)):
        values[key] = p.add(key[0].upper() + key[1:], ctl,
                            rect((0, anchor), (0, anchor), (0, anchor), (10, 0), (150, 44)),
                            [text(size=FONT - 10, align="MiddleLeft")])
    chart = p.add("Chart", ctl, stretch(left=170, right=10, top=10, bottom=10),
                  [comp("Engine.UI.RawImage", {"raycastTarget": False})])
    set_fields(p, wid, rawImage=chart, **values)
    return p.data()


def numeric_metric_widget():
    p = Prefab()
    row, wid, _ = widget_row(p, "NumericMetricWidget", "Orvello.DevPanel.NumericMetricWidget")
    f = input_field(p, row, "InputField", False, [layout(pref_w=0, flex_w=CONTROL_SHARE)])
    set_fields(p, wid, inputField=f)
    return p.data()


def frame_graph(p, parent, graph_rect, components=()):
    """The frame-time graph over a dark field, with its two axis labels."""
    field = p.add("GraphField", parent, graph_rect, [image(CONTROL, raycast=False), *components])
    graph = p.add("Graph", field, stretch(), [comp("Orvello.DevPanel.ProfilerGraphControl", {
        "raycastTarget": False, "LineColours": [colour(UPDATE_TIME), colour(RENDER_TIME),
                                                colour(OTHER_TIME)]})])
    for i in range(2):
        label = p.add("AxisLabel%d" % i, graph, rect((0, 0), (0, 0), (0.5, 0.5), (0, 0), (320, 40)))
        p.add("Text", label, stretch(), [text(size=FONT - 12, overflow=True)])
        p.objects[label - 1]["components"].append(
            comp("Orvello.DevPanel.ProfilerGraphAxisLabel", {"Text": label + 1}))
    return graph


def frames_chart_widget():
    """The label and the frame rate, the frame-time graph, the memory bar."""
    p = Prefab()
    root = p.add("FramesChartWidget", components=[column_group(spacing=8)])
    top = p.add("Top", root, components=[layout(min_h=ROW, pref_h=ROW), row_group()])
    label = p.add("Label", top, components=[text(), outline(),
                                            layout(pref_w=0, flex_w=LABEL_SHARE)])
    fps = p.add("TextFps", top, components=[text("FPS: 0.00"),
                                            layout(pref_w=0, flex_w=CONTROL_SHARE)])
    frame_graph(p, root, stretch(), [layout(min_h=GRAPH_HEIGHT, pref_h=GRAPH_HEIGHT)])
    memory = p.add("Memory", root, components=[layout(min_h=ROW, pref_h=ROW),
                                               row_group(spacing=16)])
    reserved = p.add("TotalAllocatedText", memory, components=[
        text("Reserved: 0MB"), layout(pref_w=0, flex_w=LABEL_SHARE)])
    s = slider(p, memory, flex=CONTROL_SHARE - 20)
    used = p.add("CurrentUsedText", memory, components=[text("0MB"), layout(pref_w=160,
                                                                             min_w=160)])
    p.objects[memory - 1]["components"].append(comp("Orvello.DevPanel.ProfilerMemoryBlock", {
        "CurrentUsedText": used, "Slider": s, "TotalAllocatedText": reserved}))
    p.objects[0]["components"].append(comp("Orvello.DevPanel.FramesChartWidget", {
        "label": label, "textFps": fps}))
    return p.data()


def overlay_root(p, name, size):
    """The floating readout: a full-screen root, and the drag handle in the top
    left corner holding a dark backing."""
    root = p.add(name, components=[])
    handle = p.add("Handle", root, rect((0, 1), (0, 1), (0, 1), (20, -20), size),
                   [image((1, 1, 1, 0.35))])
    back = p.add("Background", handle, stretch(4, 4, 4, 4), [image(OVERLAY_BACK, raycast=False)])
    return root, handle, back


def system_metric_widget():
    p = Prefab()
    root, handle, back = overlay_root(p, "SystemMetricWidget", (420, 130))
    fps = p.add("TextFps", back, rect((0, 0.5), (1, 1), size=(-24, 0)),
                [text("0.00 FPS", size=FONT + 2)])
    ram = p.add("MemoryText", back, rect((0, 0), (1, 0.5), size=(-24, 0)),
                [text("RAM", size=FONT + 2)])
    p.objects[0]["components"].append(comp("Orvello.DevPanel.SystemMetricWidget", {
        "handleImage": handle, "textFps": fps, "memoryText": ram}))
    return p.data()


def frames_chart_floating_widget():
    p = Prefab()
    root, handle, back = overlay_root(p, "FramesChartFloatingWidget", (520, 300))
    fps = p.add("TextFps", back, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (-24, 60)),
                [text("FPS: 0.00")])
    frame_graph(p, back, stretch(top=64, left=4, right=4, bottom=4))
    p.objects[0]["components"].append(comp("Orvello.DevPanel.FramesChartFloatingWidget", {
        "handleImage": handle, "textFps": fps}))
    return p.data()


WIDGETS = {
    "ButtonWidget": button_widget,
    "ChartWidget": chart_widget,
    "ColorWidget": color_widget,
    "DropdownWidget": dropdown_widget,
    "FramesChartFloatingWidget": frames_chart_floating_widget,
    "FramesChartWidget": frames_chart_widget,
    "GroupWidget": group_widget,
    "HeaderWidget": header_widget,
    "InputWidget": input_widget,
    "NumericMetricWidget": numeric_metric_widget,
    "SeparatorWidget": separator_widget,
    "SliderIntWidget": lambda: slider_widget("SliderIntWidget"),
    "SliderWidget": lambda: slider_widget("SliderWidget"),
    "SwitchWidget": switch_widget,
    "SystemMetricWidget": system_metric_widget,
    "TextFieldWidget": text_field_widget,
    "TumblerWidget": tumbler_widget,
}


# ---- the panel --------------------------------------------------------------


def tab_button():
    p = Prefab()
    root = p.add("TabButton", components=[layout(pref_w=260, min_w=200), image(GROUP)])
    marker = p.add("Selected", root, rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 8)),
                   [image(ACCENT, False)], active=False)
    caption = p.add("Caption", root, stretch(left=8, right=8),
                    [text(size=FONT - 6, align="MiddleCenter")])
    p.objects[0]["components"].append(comp("Orvello.DevPanel.TabButton", {
        "targetGraphic": root, "selectedObject": marker, "caption": caption}))
    return p.data()


def section_page():
    p = Prefab()
    root = p.add("SectionPage", components=[image(CLEAR)])
    viewport = p.add("Viewport", root, stretch(),
                     [image(WHITE), comp("Engine.UI.Mask", {"showMaskGraphic": False})])
    content = p.add("Content", viewport, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)),
                    [column_group(spacing=12, padding=pad(40, 40, 24, 60)),
                     comp("Engine.UI.ContentSizeFitter", {"verticalFit": "PreferredSize"})])
    p.objects[0]["components"].append(comp("Engine.UI.ScrollRect", {
        "content": content, "viewport": viewport, "horizontal": False, "vertical": True,
        "movementType": "Clamped"}))
    return p.data()


def dev_menu():
    p = Prefab()
    root = p.add("DevMenu", components=[
        comp("Engine.Canvas", {"overrideSorting": True, "sortingOrder": 31000}),
        comp("Engine.UI.CanvasScaler", {"uiScaleMode": "ScaleWithScreenSize",
                                        "referenceResolution": vec(1080, 1920),
                                        "matchWidthOrHeight": 0.5}),
        comp("Engine.UI.GraphicRaycaster")])
    menu = p.add("MenuVisualRoot", root)
    window = p.add("Window", menu, components=[image(WHITE)])
    top = p.add("TopPanel", window, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 120)),
                [image(WHITE)])
    header = p.add("Header", top, stretch(left=140, right=140),
                   [text(size=52, align="MiddleCenter")])
    close = p.add("CloseButton", top, rect((1, 0.5), (1, 0.5), (1, 0.5), (-10, 0), (110, 100)),
                  [image(CLOSE)])
    p.objects[-1]["components"].append(button(close))
    p.add("Cross", close, components=[text("\u2715", size=52, align="MiddleCenter")])
    tabs = p.add("Tabs", window, rect((0, 1), (1, 1), (0.5, 1), (0, -120), (0, 110)),
                 [image(HEADER)])
    tabs_viewport = p.add("Viewport", tabs, stretch(),
                          [image(WHITE), comp("Engine.UI.Mask", {"showMaskGraphic": False})])
    tabs_content = p.add("Content", tabs_viewport, rect((0, 0), (0, 1), (0, 0.5), (0, 0), (0, 0)),
                         [row_group(spacing=8, padding=pad(8, 8, 8, 8)),
                          comp("Engine.UI.ContentSizeFitter", {"horizontalFit": "PreferredSize"})])
    p.objects[tabs - 1]["components"].append(comp("Engine.UI.ScrollRect", {
        "content": tabs_content, "viewport": tabs_viewport, "horizontal": True,
        "vertical": False, "movementType": "Clamped"}))
    pages = p.add("Pages", window, stretch(bottom=50, top=230))
    handle = p.add("ResizeHandle", window, rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 50)),
                   [image(CONTROL)])
    p.objects[-1]["components"].append(comp("Orvello.DevPanel.AnchorResizeHandle", {
        "rectTransform": window, "minHeightPercent": 0.05}))
    p.objects[window - 1]["components"].append(comp("Orvello.DevPanel.TabControl", {
        "headerText": header, "tabsButtonsContent": tabs_content, "tabsContent": pages,
        "tabButtonPrototype": {"prefab": "DevPanel/TabButton"},
        "tabRectPrototype": {"prefab": "DevPanel/SectionPage"}}))
    overlay = p.add("OverlayVisualRoot", root)
    p.objects[0]["components"].append(comp("Orvello.DevPanel.DevMenu", {
        "menuVisualRoot": menu, "tabControl": window, "closeButton": close,
        "background": window, "topPanel": top, "selfCanvas": root,
        "overlayVisualRoot": overlay, "sectionsCollection": "DevPanel/Sections",
        "widgetsCollection": "DevPanel/Widgets"}))
    assert handle
    return p.data()


def tidy(value):
    """Whole floats as integers, so the files read as they were written."""
    if isinstance(value, float) and value.is_integer():
        return int(value)
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    if isinstance(value, list):
        return [tidy(v) for v in value]
    return value


def compact(value):
    return json.dumps(tidy(value), ensure_ascii=False, separators=(", ", ": "))


def encode(data):
    """A prefab one object a line; anything else indented."""
    if "objects" in data:
        text = ('{"objects": [\n' + ",\n".join("  " + compact(o) for o in data["objects"]) +
                "\n]}\n")
    else:
        text = json.dumps(tidy(data), indent=2, ensure_ascii=False) + "\n"
    return text.encode("utf-8")


def outputs():
    prefabs = os.path.join(ROOT, "prefabs", "DevPanel")
    files = {
        os.path.join(prefabs, "DevMenu.json"): dev_menu(),
        os.path.join(prefabs, "TabButton.json"): tab_button(),
        os.path.join(prefabs, "SectionPage.json"): section_page(),
    }
    for name, make in WIDGETS.items():
        files[os.path.join(prefabs, "Widgets", name + ".json")] = make()
    settings = os.path.join(ROOT, "settings", "DevPanel")
    files[os.path.join(settings, "Sections.json")] = {"items": [{"name": n} for n in SECTIONS]}
    files[os.path.join(settings, "Widgets.json")] = {
        "items": [{"prefab": "DevPanel/Widgets/" + name} for name in WIDGETS]}
    return {path: encode(data) for path, data in files.items()}


def main():
    return write_or_check(outputs(), os.path.dirname(ROOT), "scripts/make_dev_panel.py",
                          "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
