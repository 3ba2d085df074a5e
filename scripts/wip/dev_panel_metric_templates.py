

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
