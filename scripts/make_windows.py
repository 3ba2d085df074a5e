#!/usr/bin/env python3
"""Writes the window templates data/prefabs/UI/<Window>.json and the list of
them in settings/CanvasServiceScriptableInstaller.json, from the WINDOWS
table at the end of this file.

A window is made of shared parts, each written once below: the window root
(`window`), the currency bar (`currency_bar`), the bottom bar
(`bottom_bar`), the popup frame over its blackout (`popup`), buttons with a
text and an icon (`button`, `icon_button`), texts (`text`), images
(`image`, `icon`), panels (`panel`) and the shop's product tiles
(`product_tile`). A part returns its objects by name (`bar["Coins"].value`),
so a window's own components can point at them. Ids are given out in order,
and a reference is resolved when the file is written, so nothing here
counts ids.

Add a window: write a function that builds it (see `wardrobe` for a full
one), add a line for it to WINDOWS, and run
`python3 scripts/make_windows.py`. A window part that has a component is
added with `obj.add("Brawnex.UI.<Type>", {"field": ref(other)})`. The
output is the same byte for byte on every run; `--check` writes nothing and
exits 1, naming the files, when the committed templates differ (the test
suite runs it so); either way it exits 1, naming them, when a term the
templates show has no translation in a language of data/localization. Sprites are named "Sheet/Sprite" of data/ui/sprites/
(scripts/make_ui_art.py draws them; its contact sheet shows them all).
"""

import json
import os
import sys

from generated_files import write_or_check

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "data")
UI_LAYER = 5

# ---- colours of the texts and plain images (the art's palette) ---------------


def rgba(r, g, b, a=1.0):
    return {"r": round(r / 255.0, 3), "g": round(g / 255.0, 3), "b": round(b / 255.0, 3), "a": a}


WHITE = rgba(255, 255, 255)
INK = rgba(29, 35, 51)
CREAM = rgba(250, 244, 232)
GOLD = rgba(255, 214, 74)
MUTED = rgba(196, 202, 214)
GREEN_TEXT = rgba(140, 240, 120)
CLEAR = rgba(0, 0, 0, 0)
BACKDROP = rgba(44, 54, 86)  # behind full-screen windows
BLACKOUT = rgba(10, 12, 20, 0.6)  # behind popups
OVERLAY = rgba(13, 13, 20)  # the transition's wipe

# ---- the builder -----------------------------------------------------------------


class Ref:
    """A reference to an object or component, resolved to its file id."""

    def __init__(self, target):
        self.target = target


def ref(target):
    return Ref(target)


class Component:
    def __init__(self, prefab, type_name, fields):
        self.prefab = prefab
        self.type = type_name
        self.fields = dict(fields or {})
        self.id = None
        self.enabled = True

    def file_id(self):
        if self.id is None:
            self.id = self.prefab.take_id()
        return self.id


class Obj:
    def __init__(self, prefab, name, parent, rect, active):
        self.prefab = prefab
        self.name = name
        self.parent = parent
        self.active = active
        self.components = []
        self.id = prefab.take_id()
        self.parts = {}  # named handles a shared part hands back
        if rect is not None:
            self.add("Engine.RectTransform", rect)

    def add(self, type_name, fields=None):
        c = Component(self.prefab, type_name, fields)
        self.components.append(c)
        return c

    def file_id(self):
        return self.id

    def __getattr__(self, name):
        parts = self.__dict__.get("parts", {})
        if name in parts:
            return parts[name]
        raise AttributeError(name)

    def __getitem__(self, name):
        return self.parts[name]


class Prefab:
    def __init__(self):
        self.objects = []
        self.next_id = 1

    def take_id(self):
        i = self.next_id
        self.next_id += 1
        return i

    def obj(self, name, parent=None, rect=None, active=True):
        o = Obj(self, name, parent, rect if rect is not None else stretch(), active)
        self.objects.append(o)
        return o

    def to_json(self):
        # Children follow their parent in the file: walk the tree.
        children = {}
        for o in self.objects:
            children.setdefault(o.parent, []).append(o)
        order = []

        def walk(o):
            order.append(o)
            for c in children.get(o, []):
                walk(c)

        for root in children.get(None, []):
            walk(root)
        # References first: a component gets its id when something names it.
        resolved = {id(c): resolve(c.fields) for o in order for c in o.components if c.fields}
        lines = []
        for o in order:
            entry = {"id": o.id, "name": o.name}
            if o.parent is not None:
                entry["parent"] = o.parent.id
            entry["layer"] = UI_LAYER
            if getattr(o, "transform_fields", None):
                entry["transform"] = o.transform_fields
            if not o.active:
                entry["active"] = False
            comps = []
            for c in o.components:
                ce = {"type": c.type}
                if c.id is not None:
                    ce["id"] = c.id
                if not c.enabled:
                    ce["enabled"] = False
                if c.fields:
                    ce["fields"] = resolved[id(c)]
                comps.append(ce)
            head = json.dumps(entry, separators=(", ", ": "))[:-1]
            body = ",\n".join("     " + json.dumps(c, separators=(", ", ": ")) for c in comps)
            lines.append("  " + head + ', "components": [\n' + body + "]}")
        return '{"objects": [\n' + ",\n".join(lines) + "\n]}\n"


def resolve(value):
    if isinstance(value, Ref):
        return value.target.file_id()
    if isinstance(value, dict):
        return {k: resolve(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [resolve(v) for v in value]
    return value


# ---- rectangles --------------------------------------------------------------------


def vec(x, y):
    return {"x": x, "y": y}


def stretch(left=0, bottom=0, right=0, top=0):
    """Fills the parent, inset by the four margins (reference pixels)."""
    return {"anchorMin": vec(0, 0), "anchorMax": vec(1, 1),
            "anchoredPosition": vec((left - right) / 2, (bottom - top) / 2),
            "sizeDelta": vec(-(left + right), -(bottom + top))}


def at(ax, ay, x=0, y=0, w=100, h=100, px=None, py=None):
    """A box of w x h pinned to the parent's point (ax, ay) (0..1), moved by
    (x, y); its pivot is that point unless given."""
    return {"anchorMin": vec(ax, ay), "anchorMax": vec(ax, ay),
            "pivot": vec(ax if px is None else px, ay if py is None else py),
            "anchoredPosition": vec(x, y), "sizeDelta": vec(w, h)}


def band(y0, y1, left=0, right=0, bottom=0, top=0):
    """A full-width band between the parent's heights y0 and y1 (0..1)."""
    return {"anchorMin": vec(0, y0), "anchorMax": vec(1, y1),
            "anchoredPosition": vec((left - right) / 2, (bottom - top) / 2),
            "sizeDelta": vec(-(left + right), -(bottom + top))}


def top_band(height, inset=0):
    return {"anchorMin": vec(0, 1), "anchorMax": vec(1, 1), "pivot": vec(0.5, 1),
            "anchoredPosition": vec(0, -inset), "sizeDelta": vec(0, height)}


def bottom_band(height, inset=0):
    return {"anchorMin": vec(0, 0), "anchorMax": vec(1, 0), "pivot": vec(0.5, 0),
            "anchoredPosition": vec(0, inset), "sizeDelta": vec(0, height)}


# ---- shared parts ------------------------------------------------------------------


def image(p, parent, name, sprite=None, rect=None, color=None, sliced=None, raycast=False,
          preserve=False):
    o = p.obj(name, parent, rect)
    fields = {}
    if sprite:
        fields["sprite"] = sprite
        if sliced is None:
            sliced = False
        if sliced:
            fields["type"] = "Sliced"
        if preserve:
            fields["preserveAspect"] = True
    fields["color"] = color or WHITE
    fields["raycastTarget"] = raycast
    o.parts["image"] = o.add("Engine.UI.Image", fields)
    return o


def icon(p, parent, name, sprite, rect):
    """A picture kept to its own proportions."""
    return image(p, parent, name, sprite, rect, preserve=True)


def panel(p, parent, name, rect, sprite="UI/Panel", color=None, raycast=True):
    return image(p, parent, name, sprite, rect, color, sliced=True, raycast=raycast)


def text(p, parent, name, value, rect=None, size=40, color=None, align="MiddleCenter",
         bold=True, auto=False, term=None, wrap=True):
    """A text; with a localization `term` it shows the term's translation
    (`value` is the English one, shown until the term is read). A number
    takes `wrap=False`: kept on one line, auto-sizing shrinks it to the
    width rather than break its digits."""
    o = p.obj(name, parent, rect)
    fields = {"text": value, "fontSize": size, "alignment": align, "raycastTarget": False,
              "color": color or WHITE}
    if bold:
        fields["font"] = "DejaVuSans-Bold"
    if not wrap:
        fields["horizontalOverflow"] = "Overflow"
    if auto:
        fields.update({"enableAutoSizing": True, "fontSizeMin": max(12, size // 2),
                       "fontSizeMax": size})
    o.parts["text"] = o.add("Engine.UI.Text", fields)
    if term:
        o.add("Engine.Localize", {"term": term})
    return o


def button(p, parent, name, label, rect, colour="Green", icon_sprite=None, size=44,
           text_color=None, term=None):
    """A raised, nine-sliced button (UI/Button<colour>) with its label and,
    when given, an icon at its left. Handles: image, button, label, icon."""
    o = image(p, parent, name, "UI/Button" + colour, rect, sliced=True, raycast=True)
    o.parts["button"] = o.add("Engine.UI.Button", {"targetGraphic": ref(o.image)})
    # The face sits above the button's darker lip.
    left = 24
    if icon_sprite:
        o.parts["icon"] = icon(p, o, "Icon", icon_sprite,
                               {"anchorMin": vec(0, 0), "anchorMax": vec(0, 1),
                                "pivot": vec(0, 0.5), "anchoredPosition": vec(20, 6),
                                "sizeDelta": vec(rect["sizeDelta"]["y"] * 0.62, -40)})
        left = 20 + rect["sizeDelta"]["y"] * 0.62
    if label is not None:
        o.parts["label"] = text(p, o, "Label", label, stretch(left, 18, 20, 6), size,
                                text_color or WHITE, auto=True, term=term)
    return o


def icon_button(p, parent, name, sprite, rect, back="UI/ButtonRound"):
    """A round button with a glyph on it (back, settings, close...)."""
    o = image(p, parent, name, back, rect, raycast=True, preserve=True) if back else \
        image(p, parent, name, sprite, rect, raycast=True, preserve=True)
    o.parts["button"] = o.add("Engine.UI.Button", {"targetGraphic": ref(o.image)})
    if back:
        o.parts["icon"] = icon(p, o, "Icon", sprite, stretch(22, 30, 22, 18))
    return o


def close_button(p, parent, rect):
    o = image(p, parent, "CloseButton", "UI/CloseButton", rect, raycast=True, preserve=True)
    o.parts["button"] = o.add("Engine.UI.Button", {"targetGraphic": ref(o.image)})
    return o


CURRENCY_ICONS = {"Coins": "Currency/Coin", "Gems": "Currency/Gem",
                  "Tickets": "Currency/Ticket", "Cups": "Currency/Cup"}


def currency_bar(p, parent, counters=("Coins", "Gems"), height=120, inset=24):
    """The balances along the top: per currency a dark slot with its icon,
    its value text and (coins, gems, tickets) a plus button to the store,
    each slot a counter (Brawnex.UI.<Currency>CounterVisual), the bar the
    window part that holds them (add .part to the window's parts).
    Handles per currency name: .counter (the slot), .value, .icon, .store."""
    bar = p.obj("CurrencyBar", parent, top_band(height, inset))
    bar_fields = {}
    n = len(counters)
    slot_w = 300 if n <= 3 else 240
    gap = 40
    total = n * slot_w + (n - 1) * gap
    for i, name in enumerate(counters):
        x = -total / 2 + slot_w / 2 + i * (slot_w + gap)
        slot = panel(p, bar, name + "Counter", at(0.5, 0.5, x, 0, slot_w, height - 20),
                     "UI/Slot", raycast=False)
        slot.parts["counter"] = slot
        slot.parts["icon"] = icon(p, slot, name + "Icon", CURRENCY_ICONS[name],
                                  at(0, 0.5, -8, 0, 110, 110, px=0.2))
        # The value keeps clear of the plus button at the slot's right end.
        slot.parts["value"] = text(p, slot, "Value", "0", stretch(86, 6, 98, 6), 44,
                                   align="MiddleLeft", auto=True, wrap=False)
        fields = {"currencyCounterText": ref(slot.value.text)}
        if name != "Cups":
            slot.parts["store"] = icon_button(p, slot, name + "StoreButton", "UI/Plus",
                                              at(1, 0.5, -8, 0, 80, 80, px=1), back=None)
            fields["goToStoreButton"] = ref(slot.store.button)
        if name in ("Coins", "Gems", "Cups"):
            fields[name.lower() + "IconRectTransform"] = ref(slot.icon)
        if name == "Tickets":
            fields["textTransform"] = ref(slot.value)
        slot.parts["visual"] = slot.add("Brawnex.UI.%sCounterVisual" % name, fields)
        bar_fields[name.lower() + "CounterVisual"] = ref(slot.visual)
        bar.parts[name] = slot
    bar.parts["part"] = bar.add("Brawnex.UI.CurrencyCanvasWindowElement", bar_fields)
    return bar


def bottom_bar(p, parent, height=260):
    """The dark bar along the bottom; the window puts its buttons on it."""
    return panel(p, parent, "BottomBar", bottom_band(height), "UI/BottomBar")


def header(p, parent, title, y=-170, width=620):
    o = image(p, parent, "Header", "UI/Header", at(0.5, 1, 0, y, width, 120, py=1), sliced=True)
    o.parts["title"] = text(p, o, "Title", title, stretch(20, 18, 20, 10), 54, auto=True)
    return o


def popup(p, parent, name, title, width=900, height=1000, active=False, own_blackout=True,
          term=None):
    """A popup over its blackout: the dimming image (a tap on it closes the
    popup; a window whose popups share one overlay leaves it out), the frame,
    the title on its header and the close button.
    Handles: .blackout (with .button), .frame, .content, .title, .close."""
    root = p.obj(name, parent, stretch(), active)
    blackout = None
    if own_blackout:
        blackout = image(p, root, "Blackout", None, stretch(), BLACKOUT, raycast=True)
        blackout.parts["button"] = blackout.add("Engine.UI.Button",
                                                {"targetGraphic": ref(blackout.image),
                                                 "transition": "None"})
    frame = panel(p, root, "Frame", at(0.5, 0.5, 0, -20, width, height), "UI/PopupFrame")
    head = image(p, frame, "Header", "UI/Header", at(0.5, 1, 0, 50, width * 0.7, 130, py=1),
                 sliced=True)
    head.parts["title"] = text(p, head, "Title", title, stretch(36, 18, 36, 10), 54, auto=True,
                               term=term)
    content = p.obj("Content", frame, stretch(40, 40, 40, 110))
    close = close_button(p, frame, at(1, 1, 20, 20, 110, 110, px=0.7, py=0.7))
    root.parts.update({"blackout": blackout, "frame": frame, "content": content,
                       "title": head.title, "close": close})
    return root


def product_tile(p, parent, name, portrait, status="Unlocked", price=None, rect=None):
    """A shop tile: frame by status (UI/TileFrame<Status>), the product's
    picture, a lock when locked, a check when in use, a price tag with the
    gem icon when it is for sale, and the attention dot (hidden).
    Handles: .button, .frame, .product, .lock, .check, .price, .badge."""
    frames = {"Locked": "UI/TileFrameLocked", "Unlocked": "UI/TileFrameUnlocked",
              "Available": "UI/TileFrameAvailable", "Equipped": "UI/TileFrameEquipped"}
    o = image(p, parent, name, frames[status], rect or stretch(), sliced=True, raycast=True)
    o.parts["frame"] = o
    o.parts["button"] = o.add("Engine.UI.Button", {"targetGraphic": ref(o.image)})
    o.parts["product"] = icon(p, o, "Product", portrait, stretch(22, 56, 22, 22))
    o.parts["lock"] = icon(p, o, "Lock", "UI/Lock", at(1, 1, -10, -10, 64, 64),
                           ) if status == "Locked" else None
    o.parts["check"] = icon(p, o, "Check", "UI/Check", at(1, 1, -8, -8, 64, 64)) \
        if status == "Equipped" else None
    if price is not None and status != "Locked":
        tag = image(p, o, "Price", "UI/PriceTag", at(0.5, 0, 0, -6, 170, 64, py=0), sliced=True)
        icon(p, tag, "Gem", "Currency/Gem", at(0, 0.5, 8, 0, 48, 48, px=0))
        text(p, tag, "Cost", str(price), stretch(56, 4, 10, 4), 34, INK, auto=True, wrap=False)
        o.parts["price"] = tag
    o.parts["badge"] = icon(p, o, "AttentionPopup", "UI/Badge", at(0, 1, 4, -4, 56, 56),
                            )
    o.parts["badge"].active = False
    return o


def window(type_name, animated=True, backdrop=True, elements=(), fields=None,
           controller="UI/CanvasWindow"):
    """A window's root: full screen, its own sorting canvas, raycaster,
    canvas group, animator (show, idle and hide states), the window
    component and a Background (a plain backdrop, or a see-through image for
    the windows that lie over others). Returns (prefab, root, component)."""
    p = Prefab()
    root = p.obj(type_name)
    root.add("Engine.Canvas", {"overrideSorting": True})
    root.add("Engine.UI.GraphicRaycaster")
    root.add("Engine.CanvasGroup")
    wfields = {"canvasWindowElements": list(elements)}
    if animated:
        anim = root.add("Engine.Animator", {"controller": controller})
        wfields.update({"animator": ref(anim), "showAnimationName": "Show",
                        "hideAnimationName": "Hide", "idleAnimationName": "Idle"})
    wfields.update(fields or {})
    comp = root.add("Brawnex.UI." + type_name, wfields)
    root.parts["component"] = comp
    image(p, root, "Background", None, stretch(), BACKDROP if backdrop else CLEAR,
          raycast=backdrop)
    return p, root, comp


# ---- the windows -------------------------------------------------------------------------


def read_json(*path):
    with open(os.path.join(DATA, *path), encoding="utf-8") as f:
        return json.load(f)


def skins():
    data = read_json("settings", "WardrobeServiceScriptableInstaller.json")
    return [(g["groupName"], s["skinName"], s.get("gemsCost", 0))
            for g in data.get("skinGroupsData", []) for s in g.get("skins", [])]


def weapons():
    data = read_json("settings", "ItemSettingsInstaller.json")
    return [(e["Key"], e["Value"].get("gemsCost", 0))
            for e in data["ItemSettings"]["itemDatas"]["list"]]


def plain(type_name, animated=True, backdrop=True):
    def build():
        p, _, _ = window(type_name, animated, backdrop)
        return p
    return build


def shop_grid(p, root, products, columns=4):
    """The shop's scrolling grid (Products: a viewport masking its Content,
    laid out by a grid) with one tile per product."""
    area = p.obj("Products", root, stretch(30, 300, 30, 720))
    view = p.obj("Viewport", area, stretch())
    view.add("Engine.UI.RectMask2D")
    content = p.obj("Content", view, {"anchorMin": vec(0, 1), "anchorMax": vec(1, 1),
                                      "pivot": vec(0.5, 1), "anchoredPosition": vec(0, 0),
                                      "sizeDelta": vec(0, 0)})
    content.add("Engine.UI.GridLayoutGroup",
                {"cellSize": vec(232, 262), "spacing": vec(24, 28), "constraint": "FixedColumnCount",
                 "constraintCount": columns, "childAlignment": "UpperCenter",
                 "padding": {"left": 0, "right": 0, "top": 16, "bottom": 16}})
    content.add("Engine.UI.ContentSizeFitter", {"verticalFit": "PreferredSize"})
    area.add("Engine.UI.ScrollRect", {"content": ref(content), "viewport": ref(view),
                                      "horizontal": False, "vertical": True})
    tiles = []
    for i, (name, picture, price) in enumerate(products):
        status = "Equipped" if i == 0 else ("Available" if price == 0 else
                                            ("Unlocked" if i % 5 else "Locked"))
        tiles.append(product_tile(p, content, name, picture, status, price or None,
                                  stretch()))
    area.parts["content"] = content
    area.parts["tiles"] = tiles
    return area


def shop_buttons(p, root):
    """The shop's bottom bar: the gems-for-an-ad, buy, use and back buttons
    and the league-reward line above them."""
    bar = bottom_bar(p, root)
    bar.parts["ad"] = button(p, bar, "GetGemsAdButton", "+50", at(0, 0.5, 40, 0, 230, 150, px=0),
                             "Purple", "UI/Ad")
    bar.parts["buy"] = button(p, bar, "BuyButton", "120", at(0.5, 0.5, -120, 0, 300, 150),
                              "Green", "Currency/Gem")
    bar.parts["use"] = button(p, bar, "UseButton", "Use", at(0.5, 0.5, 200, 0, 260, 150), "Blue")
    bar.parts["back"] = icon_button(p, bar, "ReturnButton", "UI/ArrowLeft",
                                    at(1, 0.5, -40, 0, 150, 150, px=1), "UI/ButtonRoundGreen")
    bar.parts["league"] = text(p, root, "LeagueItemText", "",
                               bottom_band(60, 270), 34, GOLD)
    return bar


def wardrobe():
    p, root, comp = window("WardrobeCanvasWindow")
    bar = currency_bar(p, root, ("Coins", "Gems"))
    comp.fields["canvasWindowElements"].append(ref(bar.part))
    header(p, root, "Wardrobe")
    groups = []
    for g, _, _ in skins():
        if g not in groups:
            groups.append(g)
    tabs = p.obj("SortingButtons", root, top_band(110, 310))
    width = 1000 / max(1, len(groups))
    for i, g in enumerate(groups):
        tab = image(p, tabs, "SortingButton" + g, "UI/TabSelected" if i == 0 else "UI/Tab",
                    at(0.5, 0.5, (i - (len(groups) - 1) / 2) * width, 0, width - 12, 96),
                    sliced=True, raycast=True)
        tab.add("Engine.UI.Button", {"targetGraphic": ref(tab.image)})
        text(p, tab, "Name", g, stretch(10, 10, 10, 10), 32, INK if i == 0 else WHITE, auto=True)
    p.obj("FighterPreview", root, top_band(300, 420))
    shop_grid(p, root, [(s, "Portraits/" + s, c) for _, s, c in skins()])
    shop_buttons(p, root)
    return p


def weapon_stock():
    p, root, comp = window("WeaponStockCanvasWindow")
    bar = currency_bar(p, root, ("Coins", "Gems"))
    comp.fields["canvasWindowElements"].append(ref(bar.part))
    header(p, root, "Weapons")
    p.obj("FighterPreview", root, top_band(380, 320))
    shop_grid(p, root, [(w, "Weapons/" + w, c) for w, c in weapons()])
    shop_buttons(p, root)
    return p


# ---- the store ------------------------------------------------------------------------
# One scrolling window: the roulettes (free, common, rare) above the coin
# packs, each with its popup over the store's own overlay.

STORE_COIN_PACKS = (("HandfulOfCoins", "Currency/CoinPackSmall"),
                    ("MediumPackOfCoins", "Currency/CoinPackMedium"),
                    ("ALotOfCoins", "Currency/CoinPackLarge"), ("CoinOverload", "Rewards/Coins"))
STORE_PAID_ROULETTES = (("Common", "Roulette/CommonTitle", "Roulette"),
                        ("Rare", "Roulette/RareTitle", "Rare roulette"))
ROULETTE_TIMER_KEY = "roulettes_timer"
COIN_TEXT = rgba(196, 120, 16)  # an amount of coins on a light card


def store_prices():
    """(coin packs by key, roulettes by type name) from the store's price table."""
    data = read_json("settings", "StoreButtonsDataInstaller.json")
    packs = {STORE_COIN_PACKS[e["Key"] - 1][0]: e["Value"] for e in data["coinsButtons"]["list"]}
    names = {1: "Free", 2: "Common", 3: "Rare"}
    roulettes = {names[e["Key"]]: e["Value"]["GemsCost"] for e in data["roulettes"]["list"]}
    return packs, roulettes


def info_button(p, parent, rect):
    """A small round button with an "i" on it."""
    o = image(p, parent, "InfoButton", "UI/ButtonRound", rect, raycast=True, preserve=True)
    o.parts["button"] = o.add("Engine.UI.Button", {"targetGraphic": ref(o.image)})
    text(p, o, "Label", "i", stretch(0, 12, 0, 0), 48)
    return o


def gem_price_button(p, parent, name, price, rect, colour="Green"):
    """A button showing a price in gems. Handles: .button, .label (the price)."""
    return button(p, parent, name, str(price), rect, colour, "Currency/Gem", size=48)


def free_roulette_panels(p, parent, area):
    """The free roulette's counts, next-spin panels, no-spins message and
    timer, laid out in `area` (a rectangle of parent). Returns the fields of
    both the store button and the popup, and the two panels."""
    box = p.obj("Spins", parent, area)
    free = p.obj("FreePanel", box, band(0.5, 1))
    icon(p, free, "Icon", "Currency/Star", at(0, 0.5, 0, 0, 70, 70, px=0))
    text(p, free, "Caption", "Free spins", stretch(80, 0, 110, 0), 36, INK, "MiddleLeft",
         auto=True, term="Store/FreeSpins", wrap=False)
    free_count = text(p, free, "Count", "1/1", at(1, 0.5, 0, 0, 100, 60, px=1), 40, INK,
                      "MiddleRight", auto=True, wrap=False)
    ad = p.obj("AdPanel", box, band(0.5, 1), active=False)
    icon(p, ad, "Icon", "UI/Ad", at(0, 0.5, 0, 0, 70, 70, px=0))
    text(p, ad, "Caption", "Ad spins", stretch(80, 0, 110, 0), 36, INK, "MiddleLeft",
         auto=True, term="Store/AdSpins", wrap=False)
    ad_count = text(p, ad, "Count", "4/4", at(1, 0.5, 0, 0, 100, 60, px=1), 40, INK,
                    "MiddleRight", auto=True, wrap=False)
    end = text(p, box, "EndTryMessage", "No spins left", band(0.5, 1), 36, rgba(200, 64, 56),
               auto=True, term="Store/NoSpins")
    end.active = False
    timer = p.obj("TimerPanel", box, band(0, 0.5), active=False)
    text(p, timer, "Caption", "New spins in", stretch(0, 0, 170, 0), 32, rgba(90, 98, 120),
         "MiddleLeft", auto=True, term="Store/NextSpins")
    timer_text = text(p, timer, "Timer", "00:00:00", at(1, 0.5, 0, 0, 170, 56, px=1), 36, INK,
                      "MiddleRight", auto=True, wrap=False)
    fields = {"realtimeTimerKey": ROULETTE_TIMER_KEY, "timerPanel": ref(timer),
              "timerText": ref(timer_text.text), "freeRoulettePanel": ref(free),
              "countFreeRouletteText": ref(free_count.text), "adRoulettePanel": ref(ad),
              "countAdRouletteText": ref(ad_count.text), "endTryPanelMessage": ref(end)}
    return fields, free, ad


def store_roulettes(p, content, prices):
    """The roulettes' section: the free roulette's wide card, then the common
    and rare cards. Returns nothing; the cards wire themselves."""
    text(p, content, "RoulettesTitle", "Roulettes", at(0.5, 1, 0, 0, 1000, 70, py=1), 50,
         term="Store/Roulettes")
    card = panel(p, content, "FreeRoulette", at(0.5, 1, 0, -80, 1000, 340, py=1))
    card.parts["button"] = card.add("Engine.UI.Button", {"targetGraphic": ref(card.image)})
    icon(p, card, "Wheel", "Rewards/RouletteFree", at(0, 0.5, 30, 0, 270, 270, px=0))
    text(p, card, "Title", "Free roulette", at(0, 1, 330, -24, 440, 70, px=0, py=1), 48, INK,
         "MiddleLeft", auto=True, term="Roulette/FreeTitle")
    fields, _, _ = free_roulette_panels(p, card, at(0, 0, 320, 30, 420, 200, px=0, py=0))
    spin = button(p, card, "SpinButton", "Spin", at(1, 0, -30, 40, 200, 120, px=1, py=0), "Green",
                  term="Store/Spin")
    info = info_button(p, card, at(1, 1, -30, -30, 90, 90, px=1, py=1))
    fields.update({"openPopupButton": ref(card.button), "infoPopupButton": ref(info.button),
                   "secondOpenPopupButton": ref(spin.button)})
    card.add("Brawnex.UI.StoreFreeRouletteButtonControl", fields)
    for i, (kind, term, title) in enumerate(STORE_PAID_ROULETTES):
        card = panel(p, content, kind + "Roulette",
                     at(0.5, 1, -255 + 510 * i, -440, 490, 380, py=1))
        icon(p, card, "Wheel", "Rewards/Roulette" + kind, at(0.5, 1, 0, -16, 160, 160, py=1))
        text(p, card, "Title", title, at(0.5, 1, 0, -180, 400, 56, py=1), 42, INK, auto=True,
             term=term)
        buy = gem_price_button(p, card, "OpenButton", prices[kind],
                               at(0.5, 0, 0, 24, 300, 110, py=0))
        info = info_button(p, card, at(1, 1, -20, -20, 80, 80, px=1, py=1))
        card.add("Brawnex.UI.StoreCurrencyRouletteButtonControl", {
            "openPopupButton": ref(buy.button), "infoPopupButton": ref(info.button),
            "storeRouletteType": kind, "costText": ref(buy.label.text),
            "costTextTemplate": "{0}"})


def store_coin_packs(p, content, packs):
    """The coins section: one card per pack, its coins and its gem price.
    Returns the packs' buttons."""
    text(p, content, "CoinsTitle", "Coins", at(0.5, 1, 0, -850, 1000, 70, py=1), 50,
         term="Store/Coins")
    buttons = []
    for i, (key, sprite) in enumerate(STORE_COIN_PACKS):
        data = packs[key]
        card = panel(p, content, key, at(0.5, 1, (i - 1.5) * 250, -930, 235, 330, py=1))
        icon(p, card, "Picture", sprite, at(0.5, 1, 0, -14, 170, 150, py=1))
        coins = text(p, card, "Coins", str(data["CoinsGetting"]), at(0.5, 1, 0, -170, 220, 50, py=1),
                     40, COIN_TEXT, auto=True, wrap=False)
        buy = gem_price_button(p, card, "BuyButton", data["GemsCost"],
                               at(0.5, 0, 0, 16, 210, 100, py=0))
        buttons.append(card.add("Brawnex.UI.StoreButtonCoins", {
            "buyProductButton": ref(buy.button), "priceText": ref(buy.label.text),
            "applyCurrencyType": "Gems", "costCurrencyKey": "{0}",
            "rewardCountText": ref(coins.text), "storeCoinsButtonKey": key}))
    return buttons


def store_popup(p, parent, name, type_name, title, term, height):
    """A store popup over the store's overlay. Handles: .frame, .content,
    .close, .fields (of its component, to complete before adding it)."""
    o = popup(p, parent, name, title, 860, height, own_blackout=False, term=term)
    o.parts["group"] = o.frame.add("Engine.CanvasGroup")
    fields = {"closePopupButton": ref(o.close.button), "delayOpenDuration": 0.1,
              "popupTransform": ref(o.frame), "canvasGroup": ref(o.group)}
    fields.update(POPUP_STEPS)
    o.parts["fields"] = fields
    o.parts["type"] = "Brawnex.UI." + type_name
    return o


def store_free_popup(p, parent):
    o = store_popup(p, parent, "FreeRoulettePopup", "StoreFreeRouletteInfoPopupController",
                    "Free roulette", "Roulette/FreeTitle", 1000)
    icon(p, o.content, "Wheel", "Rewards/RouletteFree", band(0.58, 0.98, 250, 250))
    fields, free, ad = free_roulette_panels(p, o.content, band(0.36, 0.56, 110, 110))
    free_spin = button(p, free, "FreeSpinButton", "Spin free", at(0.5, 0, 0, -360, 460, 140, py=0),
                       "Green", term="Store/SpinFree")
    ad_spin = button(p, ad, "AdSpinButton", "Spin for an ad", at(0.5, 0, 0, -360, 460, 140, py=0),
                     "Purple", "UI/Ad")
    ad_spin.label.add("Brawnex.UI.SpinTextIconVisual", {
        "text": ref(ad_spin.label.text), "adIconTemplate": "Spin for an ad",
        "ticketIconTemplate": "Spin for a ticket"})
    fields.update({"freeRouletteButton": ref(free_spin.button),
                   "adRouletteButton": ref(ad_spin.button)})
    o.fields.update(fields)
    return o.add(o.type, o.fields)


def store_paid_popup(p, parent, kind, term, title, cost):
    o = store_popup(p, parent, kind + "RoulettePopup", "StoreCurrencyRouletteInfoPopupController",
                    title, term, 860)
    icon(p, o.content, "Wheel", "Rewards/Roulette" + kind, band(0.5, 0.98, 230, 230))
    text(p, o.content, "Body", "Skins, coins, gems and tickets to win", band(0.3, 0.48), 40, INK,
         auto=True, term="Store/RouletteBody")
    buy = gem_price_button(p, o.content, "BuyButton", cost, at(0.5, 0, 0, 20, 360, 140, py=0))
    o.fields.update({"buyRoulette": ref(buy.button), "costCurrencyType": "Gems",
                     "rouletteType": kind, "costText": ref(buy.label.text), "costTextKey": "{0}"})
    return o.add(o.type, o.fields)


def store_not_enough_popup(p, parent):
    o = store_popup(p, parent, "NotEnoughGemsPopup", "StoreNotEnoughGemsPopupController",
                    "Not enough gems", "Popups/NotEnoughGems_Title", 640)
    text(p, o.content, "Body", "Win gems in battles and leagues", band(0.62, 0.95), 44, INK,
         auto=True, term="Store/NotEnoughGems_Body")
    icon(p, o.content, "GemPack", "Currency/GemPackSmall", band(0.3, 0.62, 250, 250))
    accept = button(p, o.content, "AcceptButton", "OK", at(0.5, 0, 0, 20, 460, 150, py=0), "Blue",
                    term="Store/NotEnoughGems_Accept")
    o.fields["goToShopButton"] = ref(accept.button)
    return o.add(o.type, o.fields)


def store():
    p, root, comp = window("StoreCanvasWindow")
    bar = currency_bar(p, root, ("Coins", "Gems", "Tickets"))
    header(p, root, "Store")
    packs, roulettes = store_prices()
    # The sections nearly fit the screen, so the list is not masked (a
    # RectMask2D here loses the taps on its buttons).
    area = p.obj("Sections", root, stretch(30, 290, 30, 330))
    view = p.obj("Viewport", area, stretch())
    content = p.obj("Content", view, {"anchorMin": vec(0, 1), "anchorMax": vec(1, 1),
                                      "pivot": vec(0.5, 1), "anchoredPosition": vec(0, 0),
                                      "sizeDelta": vec(0, 1310)})
    scroll_rect = area.add("Engine.UI.ScrollRect", {"content": ref(content), "viewport": ref(view),
                                                    "horizontal": False, "vertical": True})
    # 1 is the top (the roulettes), 0 the bottom (the coins).
    positions = [("None", 1), ("SpecialOffer", 1), ("Roulette", 1), ("Gems", 0), ("Tickets", 0),
                 ("Coins", 0)]
    scroll = area.add("Brawnex.StoreScrollController", {
        "scrollRect": ref(scroll_rect),
        "scrollPositions": {"list": [{"Key": k, "Value": v} for k, v in positions]}})
    store_roulettes(p, content, roulettes)
    coin_buttons = store_coin_packs(p, content, packs)
    store_part = area.add("Brawnex.UI.StoreCanvasWindowElement",
                          {"iapButtons": [ref(b) for b in coin_buttons]})
    nav = bottom_bar(p, root)
    back = icon_button(p, nav, "ReturnButton", "UI/ArrowLeft", at(1, 0.5, -40, 0, 150, 150, px=1),
                       "UI/ButtonRoundGreen")
    buttons_part = nav.add("Brawnex.UI.StoreButtonsWindowElement",
                           {"backButton": ref(back.button), "buttonsActivationDuration": 1.0})
    blackout = blackout_part(p, root)
    popups = p.obj("Popups", root, stretch())
    free = store_free_popup(p, popups)
    paid = [store_paid_popup(p, popups, kind, term, title, roulettes[kind])
            for kind, term, title in STORE_PAID_ROULETTES]
    not_enough = store_not_enough_popup(p, popups)
    popups_part = popups.add("Brawnex.UI.StorePopupsInfoWindowsElement", {
        "freeRoulettePopup": ref(free), "commonRoulettePopup": ref(paid[0]),
        "rareRoulettePopup": ref(paid[1]), "storeNotEnoughPopup": ref(not_enough)})
    comp.fields["canvasWindowElements"] = [ref(bar.part), ref(store_part), ref(buttons_part),
                                           ref(popups_part), ref(blackout.part)]
    comp.fields["storeScrollController"] = ref(scroll)
    return p


def blackout_part(p, parent):
    """A window's shared dimming overlay (Brawnex.UI.BlackoutCanvasWindowElement):
    the dimming image, whose click runs what the open popup asked for, and a
    loading icon. Off until a popup opens."""
    root = p.obj("Blackout", parent, stretch())
    dim = image(p, root, "BlackoutImage", None, stretch(), BLACKOUT, raycast=True)
    dim.parts["button"] = dim.add("Engine.UI.Button", {"targetGraphic": ref(dim.image),
                                                      "transition": "None"})
    spinner = icon(p, root, "LoadingIcon", "UI/Gear", at(0.5, 0.5, 0, 0, 160, 160))
    root.parts["part"] = root.add("Brawnex.UI.BlackoutCanvasWindowElement",
                                  {"blackoutImage": ref(dim.image),
                                   "loadingIcon": ref(spinner.image),
                                   "blackoutButton": ref(dim.button),
                                   "blackoutVisibleDuration": 0.1, "blackoutValue": 0.6})
    return root


POPUP_STEPS = {"startStepData": {"stepScale": 0.6, "stepDuration": 0},
               "middleStepDatas": [{"stepScale": 1.08, "stepDuration": 0.12},
                                   {"stepScale": 0.97, "stepDuration": 0.08},
                                   {"stepScale": 1.0, "stepDuration": 0.06}]}


def menu_popup(p, parent, name, type_name, title, term, body, body_term, accept, accept_term,
               colour="Green", height=760):
    """A main-menu popup over the menu's shared overlay, with a line of text
    and an accept button. Handles: .frame, .content, .close, .accept, .popup."""
    o = popup(p, parent, name, title, 860, height, own_blackout=False, term=term)
    o.parts["group"] = o.frame.add("Engine.CanvasGroup")
    text(p, o.content, "Body", body, band(0.62, 0.95), 44, INK, auto=True, term=body_term)
    o.parts["accept"] = button(p, o.content, "AcceptButton", accept,
                               at(0.5, 0, 0, 20, 460, 150, py=0), colour, term=accept_term)
    fields = {"closePopupButton": ref(o.close.button), "delayOpenDuration": 0.1,
              "popupTransform": ref(o.frame), "canvasGroup": ref(o.group),
              "goToShopButton": ref(o.accept.button)}
    fields.update(POPUP_STEPS)
    o.parts["popup"] = o.add("Brawnex.UI." + type_name, fields)
    return o


PRIVACY_POLICY_URL = "https://brawler.example/privacy"


def settings_toggle(p, parent, name, on_sprite, off_sprite, caption, term, rect, type_name,
                    fields=None):
    """A round settings switch with its glyph (the on and off sprites) and a
    caption under it. Handles: .button, .icon, .caption, .setting."""
    o = icon_button(p, parent, name, on_sprite, rect)
    o.parts["caption"] = text(p, o, "Caption", caption, at(0.5, 0, 0, -10, 260, 60, py=1), 36,
                              INK, auto=True, term=term)
    setting = {"button": ref(o.button), "buttonImage": ref(o.icon.image),
               "enableSprite": on_sprite, "disableSprite": off_sprite}
    setting.update(fields or {})
    o.parts["setting"] = o.add("Brawnex.UI." + type_name, setting)
    return o


def options_popup(p, parent):
    """The main menu's options popup over the menu's shared overlay: music,
    sound and vibration switches, the language button (its caption names the
    current language in that language), the player's name field, the
    privacy-policy link and the version label. Handles: .popup."""
    o = popup(p, parent, "OptionsPopup", "Settings", 860, 1240, own_blackout=False,
              term="Options/Title")
    o.parts["group"] = o.frame.add("Engine.CanvasGroup")
    row = p.obj("Switches", o.content, band(0.72, 0.98))
    music = settings_toggle(p, row, "MusicButton", "UI/MusicOn", "UI/MusicOff", "Music",
                            "Options/Music", at(0.18, 0.62, 0, 0, 170, 170),
                            "AudioSettingsButton", {"audioTypes": [1]})
    sound = settings_toggle(p, row, "SoundButton", "UI/SoundOn", "UI/SoundOff", "Sound",
                            "Options/Sound", at(0.5, 0.62, 0, 0, 170, 170),
                            "AudioSettingsButton", {"audioTypes": [2, 3]})
    vibration = settings_toggle(p, row, "VibrationButton", "UI/VibrationOn", "UI/VibrationOff",
                                "Vibration", "Options/Vibration", at(0.82, 0.62, 0, 0, 170, 170),
                                "VibrationSettingsButton")
    text(p, o.content, "LanguageCaption", "Language", band(0.6, 0.68), 38, INK, term="Options/Language")
    language = button(p, o.content, "LanguageButton", "English", band(0.5, 0.6, 140, 140), "Blue",
                      term="Options/LanguageName")
    language.parts["setting"] = language.add("Brawnex.UI.LanguageSettingsButton",
                                             {"button": ref(language.button)})
    text(p, o.content, "NameCaption", "Name", band(0.4, 0.48), 38, INK, term="Options/Name")
    field = panel(p, o.content, "NameField", band(0.3, 0.4, 140, 140), "UI/Slot")
    value = text(p, field, "Text", "Player", stretch(30, 6, 30, 6), 44, wrap=False)
    field.parts["input"] = field.add("Engine.UI.InputField",
                                     {"targetGraphic": ref(field.image),
                                      "textComponent": ref(value.text), "characterLimit": 16})
    field.add("Brawnex.UI.SetPlayerNamePanel", {"nicknameField": ref(field.input)})
    link = button(p, o.content, "PrivacyButton", "Privacy policy", band(0.13, 0.23, 140, 140),
                  "Purple", size=40, term="Options/Privacy")
    link.parts["setting"] = link.add("Brawnex.UI.OpenUrlSettingsButton",
                                     {"button": ref(link.button), "urlAddress": PRIVACY_POLICY_URL})
    version = text(p, o.content, "Version", "ver.", band(0.0, 0.07), 32, rgba(112, 120, 140),
                   bold=False)
    version.add("Brawnex.UI.GameVersionTextController", {"versionText": ref(version.text)})
    fields = {"closePopupButton": ref(o.close.button), "delayOpenDuration": 0.1,
              "popupTransform": ref(o.frame), "canvasGroup": ref(o.group),
              "soundButton": ref(sound.setting), "musicButton": ref(music.setting),
              "vibrationButton": ref(vibration.setting), "urlButton": ref(link.setting),
              "languageButton": ref(language.setting)}
    fields.update(POPUP_STEPS)
    o.parts["popup"] = o.add("Brawnex.UI.MainMenuOptionsPopupController", fields)
    return o


def rate_us_popup(p, parent):
    """The rate-us popup: five stars (empty until one is tapped), a later
    button alone until then, and later and rate buttons after. Handles: .popup."""
    o = popup(p, parent, "RateUsPopup", "Rate us", 860, 760, own_blackout=False,
              term="Popups/RateUs_Title")
    o.parts["group"] = o.frame.add("Engine.CanvasGroup")
    text(p, o.content, "Body", "Do you enjoy the fights?", band(0.7, 0.95), 44, INK, auto=True,
         term="Popups/RateUs_Body")
    row = p.obj("Stars", o.content, band(0.38, 0.66))
    stars = []
    for i in range(5):
        star = icon_button(p, row, "Star%d" % (i + 1), "UI/StarEmpty",
                           at(0.1 + 0.2 * i, 0.5, 0, 0, 140, 140), back=None)
        stars.append({"Key": i + 1, "Value": ref(star.button)})
    only = p.obj("OnlyDecline", o.content, band(0, 0.3))
    later = button(p, only, "LaterButton", "Later", at(0.5, 0.5, 0, 0, 420, 140), "Red",
                   term="Popups/RateUs_Later")
    both = p.obj("DeclineAndAccept", o.content, band(0, 0.3), active=False)
    later2 = button(p, both, "LaterButton", "Later", at(0.27, 0.5, 0, 0, 320, 140, px=0.5), "Red",
                    term="Popups/RateUs_Later")
    rate = button(p, both, "RateButton", "Rate", at(0.73, 0.5, 0, 0, 320, 140, px=0.5), "Green",
                  term="Popups/RateUs_Rate")
    fields = {"closePopupButton": ref(o.close.button), "delayOpenDuration": 0.1,
              "popupTransform": ref(o.frame), "canvasGroup": ref(o.group),
              "goToShopButton": ref(rate.button),
              "declineButtons": [ref(later.button), ref(later2.button)],
              "onlyDeclineButton": ref(only), "declineAndAcceptButtons": ref(both),
              "stars": {"list": stars}, "defaultStarSprite": "UI/StarEmpty",
              "activeStarSprite": "UI/Star"}
    fields.update(POPUP_STEPS)
    o.parts["popup"] = o.add("Brawnex.UI.MainMenuRateUsPopupController", fields)
    return o


# The upgrade buttons' looks by status: background, action term, tint.
UPGRADE_LOOKS = (("NotEnoughMoney", "UI/ButtonGrey", "Upgrades/Buy", rgba(150, 158, 176)),
                 ("MoneyUpgrade", "UI/ButtonGreen", "Upgrades/Buy", rgba(255, 214, 74)),
                 ("AdUpgrade", "UI/ButtonPurple", "Upgrades/Ad", rgba(255, 120, 200)),
                 ("TicketUpgrade", "UI/ButtonBlue", "Upgrades/Ticket", rgba(255, 214, 74)))


def upgrade_button(p, parent, name, type_name, label, term, skill_icon, rect):
    """A main-menu upgrade button (Brawnex.UI.<type_name>): a skill icon in
    its ring and glow at the left, the parameter's name and level, its value
    now and at the next level, and the action with the price. Its animator
    plays "Bought" after a purchase. Handles: .button, .controller."""
    o = image(p, parent, name, "UI/ButtonGrey", rect, sliced=True, raycast=True)
    o.parts["button"] = o.add("Engine.UI.Button", {"targetGraphic": ref(o.image)})
    anim = o.add("Engine.Animator", {"controller": "UI/UpgradeButton"})
    light = image(p, o, "Light", "Rewards/Light", at(0, 0.5, 105, 4, 230, 230, px=0.5),
                  rgba(255, 255, 255, 0.55), preserve=True)
    straight = image(p, o, "StraightLights", "UI/Shine", at(0, 0.5, 105, 4, 200, 200, px=0.5),
                     rgba(255, 255, 255, 0.35), preserve=True)
    ring = image(p, o, "Ring", None, at(0, 0.5, 105, 4, 170, 170, px=0.5), rgba(255, 255, 255, 0.9))
    ring.image.fields["material"] = "UI/UpgradeRing"
    ring.add("Brawnex.UI.UpgradeButtonRingController", {"ringPatternImage": ref(ring.image)})
    skill = icon(p, o, "SkillIcon", skill_icon, at(0, 0.5, 105, 4, 104, 104, px=0.5))
    name_text = text(p, o, "Name", label, at(0, 1, 200, -24, 170, 56, px=0, py=1), 40,
                     align="MiddleLeft", auto=True, term=term)
    level = text(p, o, "Level", "Lv. 1", at(1, 1, -24, -26, 110, 52, px=1, py=1), 34, GOLD,
                 "MiddleRight", auto=True, wrap=False)
    now = text(p, o, "Value", "0", at(0, 1, 200, -90, 100, 50, px=0, py=1), 38, CREAM,
               "MiddleLeft", auto=True, wrap=False)
    icon(p, o, "ValueArrow", "UI/ArrowRight", at(0, 1, 304, -93, 44, 44, px=0, py=1))
    nxt = text(p, o, "NextValue", "0", at(0, 1, 356, -90, 110, 50, px=0, py=1), 38, GREEN_TEXT,
               "MiddleLeft", auto=True, wrap=False)
    action = text(p, o, "Action", "0", at(0, 0, 200, 36, 260, 64, px=0, py=0), 42,
                  align="MiddleCenter", auto=True, wrap=False)
    looks = [{"Key": status, "Value": {"buttonSprite": sprite, "buttonStatusKey": key,
                                        "upgradeElementsColor": tint}}
             for status, sprite, key, tint in UPGRADE_LOOKS]
    o.parts["controller"] = o.add("Brawnex.UI." + type_name, {
        "buttonStatuses": {"list": looks}, "upgradeButton": ref(o.button),
        "buttonSpriteImage": ref(o.image), "parameterNameText": ref(name_text.text),
        "actionText": ref(action.text), "levelProgressText": ref(level.text),
        "progressParameterText": ref(now.text), "nextLevelProgressParameterText": ref(nxt.text),
        "ringImage": ref(ring.image), "lightImage": ref(light.image),
        "straightLightsImage": ref(straight.image),
        "skillIconDatas": [{"skillIconImage": ref(skill.image), "baseAlpha": 1.0}],
        "upgradeButtonAnimator": ref(anim), "levelArrowLocKey": "Upgrades/Level"})
    return o


def upgrade_buttons(p, parent):
    """The main menu's two upgrade buttons (health, then power) and their
    window part. Handles: .part, .might."""
    row = p.obj("UpgradeButtons", parent, at(0.5, 0, 0, 480, 1000, 250, py=0))
    # The part shows and hides its own canvas, which takes its own raycaster.
    row.add("Engine.Canvas")
    row.add("Engine.UI.GraphicRaycaster")
    health = upgrade_button(p, row, "HealthUpgradeButton", "UpgradeButtonControllerHealth",
                            "Health", "MainMenu/Health", "Upgrades/Heart",
                            at(0, 0.5, 0, 0, 490, 250, px=0))
    might = upgrade_button(p, row, "MightUpgradeButton", "UpgradeButtonControllerPower",
                           "Might", "MainMenu/Might", "Upgrades/Fist",
                           at(1, 0.5, 0, 0, 490, 250, px=1))
    row.parts["might"] = might
    row.parts["part"] = row.add("Brawnex.UI.UpgradeButtonCanvasWindowElement", {
        "upgradeButtonControls": {"list": [
            {"Key": "PlayerHealth", "Value": ref(health.controller)},
            {"Key": "PlayerPower", "Value": ref(might.controller)}]}})
    return row


def ad_banner():
    """The ad banner's window: the SDK draws the banner; its part keeps
    asking for one while the window shows."""
    p, root, comp = window("AdBannerCanvasWindow", animated=False, backdrop=False)
    banner = p.obj("Banner", root, bottom_band(150))
    banner.add("Engine.Canvas")
    part = banner.add("Brawnex.UI.AdBannerCanvasWindowElement")
    comp.fields["canvasWindowElements"] = [ref(part)]
    return p


def free_skin_button(p, root):
    """The free-skin offer's button under the league button: the slot holds
    the controller, the button is what it shows and hides."""
    slot = p.obj("FreeSkinSlot", root, at(0, 1, 110, -430, 170, 170))
    button = icon_button(p, slot, "FreeSkinButton", "UI/Ad", stretch(), back="UI/ButtonRoundGreen")
    portrait = icon(p, button, "Portrait", "Rewards/Skin", stretch(18, 26, 18, 14))
    icon(p, button, "AdIcon", "UI/Ad", at(1, 0, 6, -6, 70, 70, px=1, py=0))
    pulse = button.add("Engine.Animator", {"controller": "UI/TapToStart"})
    return slot.add("Brawnex.UI.AdRewardSkinButtonController", {
        "buttonTransform": ref(button), "openAdRewardsSkinPopupButton": ref(button.button),
        "skinPortraitImage": ref(portrait.image), "buttonAnimator": ref(pulse)})


def free_skin_popup(p, popups):
    """The free-skin popup over the menu's overlay: the offered skin and a
    get button that takes a ticket or an ad (its look from
    Brawnex.Services.Ads.AdButtonVisual)."""
    offer = menu_popup(p, popups, "AdRewardSkinPopup", "MainMenuAdRewardSkinPopupController",
                       "Free skin", "Popups/FreeSkin_Title",
                       "Watch an ad or use a ticket to get it", "Popups/FreeSkin_Body",
                       "Get it", None, "Purple", 900)
    frame = panel(p, offer.content, "SkinFrame", band(0.34, 0.62, 280, 280), "UI/Slot",
                  raycast=False)
    skin = icon(p, frame, "SkinPortrait", "Rewards/Skin", stretch(10, 10, 10, 10))
    name = text(p, offer.content, "SkinName", "", band(0.25, 0.34), 40, INK, auto=True)
    offer.accept.add("Brawnex.Services.Ads.AdButtonVisual", {
        "buttonImage": ref(offer.accept.image), "buttonAd": "UI/ButtonPurple",
        "buttonTicket": "UI/ButtonBlue", "text": ref(offer.accept.label.text),
        "adIconKey": "Popups/FreeSkin_Ad", "ticketIconKey": "Popups/FreeSkin_Ticket"})
    fields = offer.popup.fields
    del fields["goToShopButton"]
    fields.update({"getAdSkinButton": ref(offer.accept.button),
                   "skinPortraitImage": ref(skin.image), "skinNameText": ref(name.text)})
    return offer.popup


def menu_roulette_button(p, root):
    """The main menu's roulette button: the wheel over a rotating and a
    pulsing glow (tinted per the spin that waits), with the ready message or
    the countdown under it. Returns its controller."""
    o = p.obj("RouletteButton", root, at(1, 1, -100, -420, 170, 170))
    anim = o.add("Engine.Animator", {"controller": "UI/RouletteButton"})
    rotation = image(p, o, "RotationGlow", "UI/Shine", stretch(-50, -50, -50, -50), preserve=True)
    scale = image(p, o, "ScaleGlow", "Rewards/Light", stretch(-24, -24, -24, -24), preserve=True)
    wheel = image(p, o, "Wheel", "Rewards/Roulette", stretch(), raycast=True, preserve=True)
    wheel.parts["button"] = wheel.add("Engine.UI.Button", {"targetGraphic": ref(wheel.image)})
    message = text(p, o, "Message", "Free spin!", at(0.5, 0, 0, -4, 260, 54, py=1), 34, GOLD,
                   auto=True)
    timer = text(p, o, "Timer", "00:00:00", at(0.5, 0, 0, -4, 260, 54, py=1), 34, wrap=False)
    timer.active = False
    return o.add("Brawnex.UI.MainMenuRouletteButtonController", {
        "rouletteButton": ref(wheel.button), "realtimeTimerKey": ROULETTE_TIMER_KEY,
        "messageText": ref(message.text), "timerText": ref(timer.text),
        "readyFreeText": "MainMenu/RouletteFree", "readyAdText": "MainMenu/RouletteAd",
        "rouletteEffectRotation": ref(rotation.image), "freeColor": rgba(255, 232, 120, 0.9),
        "adColor": rgba(200, 140, 255, 0.9), "rouletteEffectScale": ref(scale.image),
        "freeScaleColor": rgba(255, 214, 74, 0.8), "adScaleColor": rgba(170, 110, 255, 0.8),
        "rouletteButtonAnimator": ref(anim), "idleAnimationKey": "Idle",
        "readyAnimationKey": "Ready"})


def main_menu():
    p, root, comp = window("MainMenuCanvasWindow")
    bar = currency_bar(p, root, ("Coins", "Gems", "Tickets"))
    league = icon_button(p, root, "LeagueButton", "Leagues/Wooden", at(0, 1, 110, -240, 170, 170),
                         back=None)
    cups = league_progress_panel(p, root).panel
    gear = icon_button(p, root, "OptionsButton", "UI/Gear", at(1, 1, -90, -240, 130, 130))
    roulette = menu_roulette_button(p, root)
    upgrades = upgrade_buttons(p, root)
    might = upgrades.might
    free_skin_slot = free_skin_button(p, root)
    start = button(p, root, "StartGamePanel", "Tap to fight", at(0.5, 0, 0, 300, 640, 150, py=0),
                   "Yellow", size=56, text_color=INK)
    tap_anim = start.label.add("Engine.Animator", {"controller": "UI/TapToStart"})
    tap = start.add("Brawnex.UI.TapToStartMessagePanelControl",
                    {"tapToStartText": ref(start.label.text), "textLocKey": "MainMenu/TapToStart",
                     "tapAnimator": ref(tap_anim)})
    spawn = p.obj("CurrencySpawnPoint", root, at(0.5, 0.5, 0, 0, 10, 10))
    nav = bottom_bar(p, root, 240)
    nav_fields = {}
    for i, (name, sprite, field, badge_field) in enumerate([
            ("StoreButton", "Currency/GemPackSmall", "storeButton", "adShopAttentionPopup"),
            ("WardrobeButton", "Rewards/Skin", "wardrobeButton", "wardrobeAttentionPopup"),
            ("WeaponStockButton", "Rewards/Weapon", "weaponStockButton", "weaponsAttentionPopup"),
            ("LeagueWindowButton", "Leagues/Golden", "leagueCentralProgressBarButton",
             "leagueAttentionPopup")]):
        b = icon_button(p, nav, name, sprite, at(0.125 + 0.25 * i, 0.5, 0, 0, 190, 190))
        badge = p.obj(name.replace("Button", "Badge"), b, at(1, 1, -6, -6, 60, 60))
        visual = icon(p, badge, "Visual", "UI/Badge", stretch())
        visual.active = False
        pulse = badge.add("Brawnex.UI.AttentionPopup", {"visualContent": ref(visual)})
        nav_fields[field] = ref(b.button)
        nav_fields[badge_field] = ref(pulse)
    nav_fields["rouletteButton"] = ref(roulette)
    nav_fields.update({"leagueButton": ref(league.button), "startGameButton": ref(start.button),
                       "leagueProgressPanel": ref(cups), "tapToStartPanel": ref(tap),
                       "leagueButtonTutorialPoint": ref(league)})
    buttons = nav.add("Brawnex.UI.ChangeMenuButtonsWindowElement", nav_fields)
    blackout = blackout_part(p, root)
    popups = p.obj("Popups", root, stretch())
    coins = menu_popup(p, popups, "NotEnoughCoinsPopup", "MainMenuNotEnoughCoinsPopupController",
                       "Not enough coins", "Popups/NotEnoughCoins_Title",
                       "Swap gems for the coins you need", "Popups/NotEnoughCoins_Body",
                       "Exchange", "Popups/NotEnoughCoins_Accept")
    offer = panel(p, coins.content, "Offer", band(0.3, 0.6, 120, 120), "UI/Slot", raycast=False)
    icon(p, offer, "CoinsIcon", "Currency/Coin", at(0, 0.5, 10, 0, 100, 100, px=0))
    coins_text = text(p, offer, "Coins", "0", stretch(120, 6, 240, 6), 48, GOLD, "MiddleLeft",
                      auto=True, wrap=False)
    icon(p, offer, "GemsIcon", "Currency/Gem", at(1, 0.5, -120, 0, 90, 90, px=1))
    cost_text = text(p, offer, "Cost", "0", at(1, 0.5, -10, 0, 110, 90, px=1), 48,
                     align="MiddleLeft", auto=True, wrap=False)
    coins.popup.fields.update({"gemsToCoinsMultiplier": 10, "coinsText": ref(coins_text.text),
                               "costText": ref(cost_text.text), "costTextTemplate": "{0}"})
    gems = menu_popup(p, popups, "NotEnoughGemsPopup", "MainMenuNotEnoughGemsPopupController",
                      "Not enough gems", "Popups/NotEnoughGems_Title",
                      "Get more gems in the store", "Popups/NotEnoughGems_Body",
                      "To the store", "Popups/NotEnoughGems_Accept", "Blue", 640)
    icon(p, gems.content, "GemPack", "Currency/GemPackSmall", band(0.3, 0.62, 250, 250))
    free_skin = free_skin_popup(p, popups)
    buttons.fields["adRewardSkinButton"] = ref(free_skin_slot)
    rate_us = rate_us_popup(p, popups)
    popups_part = popups.add("Brawnex.UI.MainMenuPopupsWindowElement",
                             {"mainMenuNotEnoughGemsPopup": ref(gems.popup),
                              "mainMenuNotEnoughCoinsNotEnoughCoinsPopup": ref(coins.popup),
                              "mainMenuRateUsPopup": ref(rate_us.popup),
                              "adRewardSkinPopup": ref(free_skin)})
    # The options popup lies over the overlay with the others; its part sits
    # on the gear button.
    options = options_popup(p, popups)
    options_part = gear.add("Brawnex.UI.OptionsCanvasWindowElement",
                            {"optionsPopupButton": ref(gear.button),
                             "optionsPopupPanel": ref(options.popup),
                             "isOptionsPopupActive": True})
    comp.fields["canvasWindowElements"] = [ref(bar.part), ref(buttons), ref(popups_part),
                                           ref(options_part), ref(blackout.part),
                                           ref(upgrades.part)]
    comp.fields.update({"currencyElementsSpawnPoint": ref(spawn),
                        "upgradeButtonsParent": ref(upgrades), "leagueButtonTransform": ref(league),
                        "startGamePanelTransform": ref(start),
                        "mightUpgradeButtonTransform": ref(might)})
    return p


FLY_ICONS = (("Coins", "Currency/Coin"), ("Gems", "Currency/Gem"), ("Cups", "Currency/Cup"),
             ("Tickets", "Currency/Ticket"))


def expendable_elements():
    """The currency fly-in: one inactive icon template per currency, which
    the window copies for each flying icon."""
    p, root, comp = window("ExpendableElementsCanvasWindow", animated=False, backdrop=False)
    infos = []
    for name, sprite in FLY_ICONS:
        o = icon(p, root, name + "Icon", sprite, at(0.5, 0.5, 0, 0, 110, 110))
        o.add("Engine.CanvasGroup")
        o.active = False
        infos.append({"elementType": name, "elementPrototype": ref(o)})
    canvas = next(c for c in root.components if c.type == "Engine.Canvas")
    comp.fields.update({"targetCanvas": ref(canvas), "elementInfo": infos,
                        "dispersionFactor": 70, "flyDuration": 0.6, "flyDelay": 0.15})
    return p


# ---- the league window: its map, cups bar, reward panels and tiles ----------------
# (The league screen's own block; its sizes are the map's layout steps.)

LEAGUES = ((0, "Wooden"), (1, "Steel"), (2, "Bronze"), (3, "Silver"), (4, "Golden"),
           (5, "Diamond"), (6, "Master"), (7, "Champion"), (8, "Royal"), (1000, "Hidden"))
LEAGUE_STEP = 220  # one layout step of the bar (distanceBetweenRewards)
LEAGUE_PANEL_W = 780
LEAGUE_BAR_X = -420  # the bar's x from the screen's middle
LEAGUE_PANEL_X = 470  # the panels' x from the bar
LEAGUE_TILE = 170
# Tile looks per state: substrate, frame and light colour.
TILE_STATES = {"available": ("Rewards/SubstrateAvailable", "Rewards/FrameAvailable",
                             rgba(255, 236, 150, 0.9)),
               "unavailable": ("Rewards/SubstrateUnavailable", "Rewards/FrameUnavailable",
                               rgba(255, 255, 255, 0.0)),
               "received": ("Rewards/SubstrateReceived", "Rewards/FrameReceived",
                            rgba(140, 240, 120, 0.45))}
# Tile kinds: (key in rewardVisualPanels, class kind, template icon).
TILE_KINDS = (("Coins", "Currency", "Rewards/Coins"), ("Gems", "Currency", "Rewards/Gems"),
              ("Tickets", "Currency", "Rewards/Tickets"), ("Roulette", "Roulette", "Rewards/Roulette"),
              ("Skin", "Skin", "Rewards/Skin"), ("Weapon", "Weapon", "Rewards/Weapon"),
              ("Location", "Location", "Rewards/Location"))


def league_tile(p, parent, key, kind, sprite, variant, size):
    """One reward tile template: light, substrate, frame, the reward's icon,
    its count and the received check mark (hidden)."""
    o = p.obj(key + variant + "Tile", parent, at(0.5, 0.5, 0, 0, size, size))
    light = image(p, o, "Light", "Rewards/Light", stretch(-30, -30, -30, -30),
                  TILE_STATES["unavailable"][2])
    substrate = image(p, o, "Substrate", TILE_STATES["unavailable"][0], stretch(), sliced=True)
    frame = image(p, o, "Frame", TILE_STATES["unavailable"][1], stretch(), sliced=True)
    picture = icon(p, o, "Icon", sprite, stretch(22, 30, 22, 18))
    count = text(p, o, "Count", "", at(0.5, 0, 0, 4, size - 16, 54, py=0), 40, auto=True,
                 wrap=False)
    check = icon(p, o, "Check", "UI/Check", at(1, 1, 8, 8, 64, 64, px=0.8, py=0.8))
    check.active = False
    fields = {"substrateIcon": ref(substrate.image), "lightImage": ref(light.image),
              "frameImage": ref(frame.image), "checkSprite": ref(check),
              "rewardIcon": ref(picture.image), "rewardCountText": ref(count.text)}
    for state, (sub, frm, colour) in TILE_STATES.items():
        fields[state + "SubstrateSprite"] = sub
        fields[state + "FrameSprite"] = frm
        fields[state + "LightColor"] = colour
    o.add("Brawnex.UI.LeagueRewardSubstrate%s%sPanelControl" % (kind, variant), fields)
    return o


def league_tiles(p, parent, variant, size):
    """The tile templates of one panel kind, keyed by reward kind."""
    tiles = []
    for key, kind, sprite in TILE_KINDS:
        tile = league_tile(p, parent, key, kind, sprite, variant, size)
        tiles.append({"Key": key, "Value": ref(tile.components[-1])})
    return {"IsSingleLineView": False, "list": tiles}


def league_panel_sprites(active, inactive):
    return {"IsSingleLineView": False,
            "list": [{"Key": k, "Value": {"activePanel": active, "deactivePanel": inactive}}
                     for k, _ in LEAGUES]}


def league_tile_row(p, parent, name, rect):
    row = p.obj(name, parent, rect)
    row.add("Engine.UI.HorizontalLayoutGroup", {"spacing": 18, "childAlignment": "MiddleLeft",
                                                "childControlWidth": False,
                                                "childControlHeight": False})
    return row


def league_small_panel(p, parent, tiles):
    """An ordinary stage's panel: its tiles in a row and the claim button."""
    o = p.obj("RewardSmallPanel", parent, at(0.5, 0.5, 0, 0, LEAGUE_PANEL_W, LEAGUE_STEP - 24))
    back = image(p, o, "Substrate", "UI/PanelDark", stretch(), sliced=True)
    visual = o.add("Brawnex.UI.LeagueRewardPanelSubstrateVisual",
                   {"substrateImage": ref(back.image),
                    "spritesInfo": league_panel_sprites("UI/PanelLight", "UI/PanelDark")})
    row = league_tile_row(p, o, "Tiles", stretch(20, 6, 250, 6))
    holder = o.add("Brawnex.UI.LeagueRewardPanelSubstrate",
                   {"rewardSubstratesParent": ref(row), "rewardVisualPanels": tiles})
    take = button(p, o, "TakeButton", "Take", at(1, 0.5, -20, 0, 220, 110, px=1), "Yellow", size=44,
                  text_color=INK, term="League/Take")
    take.active = False
    o.add("Brawnex.UI.LeagueRewardPanelSmallController",
          {"panelSubstrateVisual": ref(visual), "panelSubstrate": ref(holder),
           "offsetStepUp": 1, "offsetStepDown": 0, "getButtonClick": ref(take.button)})
    return o


def league_name_plate(p, parent, rect):
    """The name plate of a big panel: hexagons, the league's name and its cups."""
    o = p.obj("LeagueNamePlate", parent, rect)
    sub = image(p, o, "TextSubstrate", "UI/PanelDark", stretch(110, 20, 110, 20), sliced=True)
    left = icon(p, o, "HexagonLeft", "UI/HexagonDark", at(0, 0.5, -10, 0, 190, 190, px=0))
    right = icon(p, o, "HexagonRight", "UI/HexagonDark", at(1, 0.5, -10, 0, 150, 150, px=1))
    name = text(p, o, "LeagueName", "League", stretch(180, 70, 180, 24), 52, auto=True)
    cups = text(p, o, "NeededCups", "0", stretch(180, 22, 180, 110), 38, GOLD, auto=True,
                wrap=False)
    o.parts["plate"] = o.add("Brawnex.UI.BattlePassInfoPanelLeagueNameSubstrate", {
        "leagueNameText": ref(name.text), "neededCupsCountText": ref(cups.text),
        "textSubstrate": ref(sub.image), "hexagonIcons": [ref(left.image), ref(right.image)],
        "cupsMessageKey": "{0} <sprite=\"icon_gem\" index=3>",
        "openLeagueCollection": {"textSubstrate": "UI/Header", "hexagonIcon": "UI/Hexagon",
                                 "leagueNameColor": None},
        "closeLeagueCollection": {"textSubstrate": "UI/PanelDark",
                                  "hexagonIcon": "UI/HexagonDark", "leagueNameColor": None}})
    return o


def league_big_panel(p, parent, name, tiles):
    """A league-opening stage's panel: the league's badge and name plate at
    the stage's height, the reward rows hanging below it (one step each)."""
    half = LEAGUE_STEP // 2
    o = p.obj(name, parent, at(0.5, 0.5, 0, 0, LEAGUE_PANEL_W + 120, LEAGUE_STEP - 10))
    badge = icon(p, o, "LeagueBadge", "Leagues/Wooden", at(0, 0.5, 10, 0, 150, 150, px=0))
    visual = o.add("Brawnex.UI.LeagueRewardPanelSubstrateVisual",
                   {"substrateImage": ref(badge.image),
                    "spritesInfo": {"IsSingleLineView": False,
                                    "list": [{"Key": k, "Value": {"activePanel": "Leagues/" + n,
                                                                  "deactivePanel": "Leagues/" + n}}
                                             for k, n in LEAGUES]}})
    plate = league_name_plate(p, o, stretch())
    # The badge sits between the plate's hexagons, over its substrate.
    p.objects.remove(badge)
    p.objects.append(badge)
    body = p.obj("Rewards", o, {"anchorMin": vec(0.5, 0), "anchorMax": vec(0.5, 0),
                                "pivot": vec(0.5, 1), "anchoredPosition": vec(0, -5),
                                "sizeDelta": vec(LEAGUE_PANEL_W, 0)})
    body.add("Engine.UI.VerticalLayoutGroup", {"spacing": 0, "childAlignment": "UpperCenter",
                                               "childControlWidth": False,
                                               "childControlHeight": False})
    others = panel(p, body, "RewardSubstrate", at(0.5, 1, 0, 0, LEAGUE_PANEL_W, LEAGUE_STEP - 20),
                   "UI/PanelLight", raycast=False)
    row = league_tile_row(p, others, "Tiles", stretch(24, 10, 24, 10))
    places = panel(p, body, "RewardLocationSubstrate",
                   at(0.5, 1, 0, 0, LEAGUE_PANEL_W, LEAGUE_STEP - 20), "UI/PanelLight",
                   raycast=False)
    place_row = league_tile_row(p, places, "Arenas", stretch(24, 10, 24, 10))
    caption = panel(p, o, "TextSubstrate", at(0.5, 0, 0, -14, 420, 56, py=0.5), "UI/Header",
                    raycast=False)
    desc = text(p, caption, "Description", "League rewards", stretch(16, 6, 16, 6), 32, auto=True,
                term="League/Rewards")
    holder = o.add("Brawnex.UI.LeagueRewardPanelSubstrate",
                   {"rewardSubstratesParent": ref(row),
                    "rewardLocationSubstratesParent": ref(place_row),
                    "isAnotherLocationParent": True, "rewardVisualPanels": tiles})
    o.parts["panel"] = o.add("Brawnex.UI.LeagueRewardPanelBigController", {
        "panelSubstrateVisual": ref(visual), "panelSubstrate": ref(holder),
        "offsetStepUp": 1, "offsetStepDown": 0, "rewardDescriptionText": ref(desc.text),
        "leagueNameSubstrate": ref(plate.plate), "textSubstrate": ref(caption),
        "rewardSubstrate": ref(others), "rewardLocationSubstrate": ref(places),
        "offsetHeightUp": half,
        "offsetHeightsDown": [-half - LEAGUE_STEP * d for d in range(6)]})
    return o


def league_separator(p, parent, name, league_line=False):
    """A cups tick with its number at the bar's left, or a league line
    (an upright strip turned across the screen; SetWidth sets its length)."""
    o = p.obj(name, parent, at(0.5, 0.5, 0, 0, 10, 10))
    if league_line:
        strip = image(p, o, "Line", None, at(0.5, 0.5, 0, 0, 6, 100), rgba(255, 214, 74, 0.55))
        strip.transform_fields = {"euler": {"x": 0, "y": 0, "z": 90}}
        o.add("Brawnex.UI.LeagueSliderSeparator", {"sliderImageTransform": ref(strip)})
    else:
        tick = image(p, o, "Tick", None, at(0.5, 0.5, 0, 0, 84, 8), CREAM)
        cups = text(p, o, "Cups", "0", at(0.5, 0.5, -56, 0, 110, 50, px=1), 34, CREAM,
                    "MiddleRight", auto=True, wrap=False)
        o.add("Brawnex.UI.LeagueSliderSeparator",
              {"sliderImageTransform": ref(tick), "neededCupsText": ref(cups.text)})
    o.active = False
    return o


def league_bar_slider(p, parent, name, fill_sprite):
    """An upright slider filling from the bottom (not draggable)."""
    o = p.obj(name, parent, stretch())
    area = p.obj("FillArea", o, stretch())
    fill = image(p, area, "Fill", fill_sprite, stretch(), sliced=True)
    handle_area = p.obj("HandleArea", o, stretch())
    handle = p.obj("Handle", handle_area, {"anchorMin": vec(0, 0), "anchorMax": vec(1, 0),
                                            "anchoredPosition": vec(0, 0), "sizeDelta": vec(0, 0)})
    o.parts["handle"] = handle
    o.parts["slider"] = o.add("Engine.UI.Slider", {
        "interactable": False, "transition": "None", "fillRect": ref(fill),
        "handleRect": ref(handle), "direction": "BottomToTop", "minValue": 0, "maxValue": 1,
        "value": 0})
    return o


def league_horizontal_slider(p, parent, name, fill_sprite):
    """A slider filling from the left (not draggable)."""
    o = p.obj(name, parent, stretch())
    area = p.obj("FillArea", o, stretch())
    fill = image(p, area, "Fill", fill_sprite, stretch(), sliced=True)
    o.parts["slider"] = o.add("Engine.UI.Slider", {
        "interactable": False, "transition": "None", "fillRect": ref(fill),
        "direction": "LeftToRight", "minValue": 0, "maxValue": 1, "value": 0})
    return o


def league_progress_panel(p, root):
    """The main menu's league widget beside the league button: the league's
    name, the cups bars with a mark per stage inside the league, the reward
    badge and the picture of the last reward waiting. The cups fly into it."""
    o = p.obj("LeagueProgressPanel", root, at(0, 1, 200, -250, 430, 150, px=0))
    name = text(p, o, "LeagueName", "Wooden", at(0, 1, 10, 0, 300, 60, px=0, py=1), 40,
                align="MiddleLeft", auto=True)
    track = image(p, o, "Track", "UI/BarBack", at(0, 0, 10, 24, 320, 44, px=0, py=0), sliced=True)
    best = league_horizontal_slider(p, track, "BestCupsBar", "UI/BarFillBlue")
    current = league_horizontal_slider(p, track, "CupsBar", "UI/BarFillYellow")
    marks = p.obj("Separators", track, stretch())
    marks.add("Engine.UI.HorizontalLayoutGroup", {"spacing": 0, "childAlignment": "MiddleCenter",
                                                  "childForceExpandWidth": True,
                                                  "childControlWidth": False,
                                                  "childControlHeight": False})
    templates = p.obj("PanelTemplates", o, stretch(), active=False)
    mark = image(p, templates, "Separator", None, at(0.5, 0.5, 0, 0, 6, 44), INK)
    reward = p.obj("LastReward", o, at(1, 0.5, 0, 0, 110, 110, px=1))
    pictures = []
    for kind, sprite in (("Skin", "Rewards/Skin"), ("Weapon", "Rewards/Weapon"),
                         ("Roulette", "Rewards/Roulette"), ("Gems", "Rewards/Gems"),
                         ("Coins", "Rewards/Coins"), ("Tickets", "Rewards/Tickets")):
        picture = icon(p, reward, kind, sprite, stretch())
        picture.active = False
        pictures.append({"Key": kind, "Value": ref(picture.image)})
    badge = icon(p, o, "AttentionPopup", "UI/Badge", at(1, 1, 10, 10, 64, 64, px=0.6, py=0.6))
    count = text(p, badge, "Count", "0", stretch(6, 8, 6, 6), 32, auto=True, wrap=False)
    badge.active = False
    o.parts["panel"] = o.add("Brawnex.UI.LeagueProgressPanel", {
        "bounceScale": 1.12, "bounceDuration": 0.2, "leagueNameText": ref(name.text),
        "progressLeagueSlider": ref(current.slider),
        "nextStepProgressLeagueSlider": ref(best.slider), "separatorsParent": ref(marks),
        "separatorTemplate": ref(mark), "dropCupsValueDuration": 1.0,
        "attentionPopupImage": ref(badge.image), "attentionPopupCountText": ref(count.text),
        "rewardImages": {"IsSingleLineView": False, "list": pictures}})
    return o


def league_window():
    p, root, comp = window("LeagueCanvasWindow", controller="UI/LeagueWindow")
    # The map fills the screen (the header and the balances lie over its top),
    # so the reached panel it centres on sits at the screen's middle.
    view = p.obj("LeagueSlider", root, stretch())
    view.add("Engine.UI.RectMask2D")
    content = p.obj("Content", view, {"anchorMin": vec(0.5, 1), "anchorMax": vec(0.5, 1),
                                      "pivot": vec(0.5, 1), "anchoredPosition": vec(0, 0),
                                      "sizeDelta": vec(1080, 1600)})
    bar = p.obj("ProgressBar", content, {"anchorMin": vec(0.5, 0), "anchorMax": vec(0.5, 0),
                                         "pivot": vec(0.5, 0), "anchoredPosition":
                                             vec(LEAGUE_BAR_X, 420), "sizeDelta": vec(0, 0)})
    # League lines run across the screen: their parent sits at the screen's middle.
    lines = p.obj("LeagueLines", bar, at(0.5, 0, -LEAGUE_BAR_X, 0, 0, 0, py=0))
    track = image(p, bar, "CupsTrack", "UI/BarBack", at(0.5, 0, 0, 0, 44, 100, py=0), sliced=True)
    best = league_bar_slider(p, track, "BestCupsBar", "UI/BarFillBlue")
    current = league_bar_slider(p, track, "CupsBar", "UI/BarFillYellow")
    ticks = p.obj("Separators", bar, at(0.5, 0, 0, 0, 0, 0, py=0))
    rewards = p.obj("Rewards", bar, at(0.5, 0, LEAGUE_PANEL_X, 0, 0, 0, py=0))
    marker = panel(p, bar, "Marker", at(0.5, 0, 0, 0, 150, 70), "UI/Slot", raycast=False)
    marker_text = text(p, marker, "Cups", "0", stretch(10, 4, 10, 4), 36, GOLD, auto=True,
                       wrap=False)
    marker.add("Brawnex.UI.LeagueHandlePositionMover",
               {"uiTarget": ref(current.handle), "uiMoverElement": ref(marker)})
    templates = p.obj("Templates", root, stretch(), active=False)
    tick = league_separator(p, templates, "CupsSeparator")
    line = league_separator(p, templates, "LeagueSeparator", league_line=True)
    progress = bar.add("Brawnex.UI.LeagueProgressBar", {
        "progressBar": ref(current.slider), "nextStepProgressBar": ref(best.slider),
        "progressBarTransform": ref(track), "handleTransform": ref(current.handle),
        "markerCupsText": ref(marker_text.text),
        "markerCupsTextKey": "{0} <sprite=\"icon_gem\" index=3>",
        "separatorTemplate": ref(tick.components[-1]), "separatorParent": ref(ticks),
        "separatorLeagueTemplate": ref(line.components[-1]), "separatorLeagueParent": ref(lines)})
    small = league_small_panel(p, templates, league_tiles(p, templates, "Small", 150))
    big_tiles = league_tiles(p, templates, "Big", LEAGUE_TILE)
    big = league_big_panel(p, templates, "RewardBigPanel", big_tiles)
    # The new-league presentation: a big panel over the map, hidden until its state plays.
    news = league_big_panel(p, root, "NewLeaguePanel", big_tiles)
    news.active = False
    header(p, root, "Leagues", -40)
    back = icon_button(p, root, "ReturnToMainMenuButton", "UI/ArrowLeft",
                       at(0, 1, 90, -90, 130, 130), "UI/ButtonRoundGreen")
    bar_part = currency_bar(p, root, ("Coins", "Gems", "Tickets", "Cups"), 120, 180)
    slider_part = view.add("Brawnex.UI.LeagueSliderControlCanvasElement", {
        "returnToMainMenuButton": ref(back.button), "contentTransform": ref(content),
        "progressBar": ref(progress), "rewardsSubstrate": ref(rewards),
        "rewardSmallPanelControlTemplate": ref(small.components[-1]),
        "rewardBigPanelControlTemplate": ref(big.panel), "newLeaguePanel": ref(news.panel),
        "addedContentHeightDown": 500, "addedContentHeightUp": -380,
        "distanceBetweenRewards": LEAGUE_STEP, "scrollEffectDuration": 1})
    comp.fields["canvasWindowElements"] += [ref(bar_part.part), ref(slider_part)]
    comp.fields["returnToMainMenuButtonTransform"] = ref(back)
    return p


# ---- the result windows (victory, defeat, between stages) ---------------------------

RESULT_ROW_H = 104  # reference pixels
RESULT_ROWS_GAP = 10


def result_row(p, parent, variant):
    """The standings row template (inactive): look backgrounds, place with
    the crown, portrait, nickname, and the variant's score column (kills and
    the place's cups at a battle's end; total and this stage's score between
    stages)."""
    row = p.obj("RowTemplate", parent, {"anchorMin": vec(0, 1), "anchorMax": vec(1, 1),
                                        "pivot": vec(0.5, 1), "anchoredPosition": vec(0, 0),
                                        "sizeDelta": vec(0, RESULT_ROW_H)}, active=False)
    group = row.add("Engine.CanvasGroup", {"alpha": 0})
    anim = row.add("Engine.Animator", {"controller": "UI/ResultRow"})
    outer = image(p, row, "RatingOuter", "Results/RowNeutralOuter", stretch(), sliced=True)
    place_bg = image(p, row, "PlaceSubstrate", "Results/RowNeutralDark",
                     at(0, 0.5, 8, 0, 110, RESULT_ROW_H - 16, px=0), sliced=True)
    place = text(p, place_bg, "Place", "-", stretch(6, 6, 6, 6), 52, wrap=False)
    crown = icon(p, place_bg, "Crown", "Results/Crown", at(0.5, 1, 0, 26, 76, 76))
    crown.active = False
    info = image(p, row, "InfoSubstrate", "Results/RowNeutralLight", stretch(128, 8, 330, 8),
                 sliced=True)
    frame = image(p, info, "PortraitSubstrate", "UI/Slot", at(0, 0.5, 8, 0, 80, 80, px=0),
                  sliced=True)
    portrait = icon(p, frame, "Portrait", "Portraits/Rookie", stretch(4, 4, 4, 4))
    nickname = text(p, info, "Nickname", "", stretch(100, 6, 12, 6), 40, align="MiddleLeft",
                    auto=True, wrap=False)
    score_bg = image(p, row, "ScoreSubstrate", "Results/RowNeutralLight",
                     at(1, 0.5, -8, 0, 314, RESULT_ROW_H - 16, px=1), sliced=True)
    fields = {"panelColorDatas": {"list": [
                  {"Key": look, "Value": {"lightSubstrate": "Results/Row%sLight" % look,
                                          "darkSubstrate": "Results/Row%sDark" % look,
                                          "ratingOuterSubstrate": "Results/Row%sOuter" % look}}
                  for look in ("Winner", "Neutral", "Lose")]},
              "playerInfoSubstrate": ref(info.image), "playerScoreSubstrate": ref(score_bg.image),
              "ratingOuterSubstrate": ref(outer.image), "placeSubstrate": ref(place_bg.image),
              "crownIcon": ref(crown.image), "placeText": ref(place.text),
              "portraitSubstrate": ref(frame.image), "portraitImage": ref(portrait.image),
              "playerNickname": ref(nickname.text), "panelSelf": ref(row.components[0]),
              "canvasGroup": ref(group), "animator": ref(anim), "showAnimationName": "Show"}
    if variant == "BattleEnd":
        icon(p, score_bg, "KillsIcon", "Upgrades/Fist", at(0, 0.5, 12, 0, 56, 56, px=0))
        kills = text(p, score_bg, "Kills", "0", at(0, 0.5, 72, 0, 80, 70, px=0), 40,
                     align="MiddleLeft", wrap=False)
        icon(p, score_bg, "CupIcon", "Currency/Cup", at(0, 0.5, 160, 0, 60, 60, px=0))
        score = text(p, score_bg, "Score", "0", at(0, 0.5, 224, 0, 84, 70, px=0), 40,
                     align="MiddleLeft", wrap=False)
        fields.update({"killsCounter": ref(kills.text), "scoreCounter": ref(score.text),
                       "scoreTextPlusMaterial": "UI/DamageNumber",
                       "scoreTextMinMaterial": "UI/PlayerDamageNumber"})
    else:
        icon(p, score_bg, "ScoreIcon", "UI/Star", at(0, 0.5, 12, 0, 56, 56, px=0))
        score = text(p, score_bg, "Score", "0", at(0, 0.5, 76, 0, 110, 70, px=0), 44,
                     align="MiddleLeft", wrap=False)
        received = text(p, score_bg, "ScoreReceived", "+0", at(1, 0.5, -14, 0, 110, 70, px=1),
                        40, GREEN_TEXT, align="MiddleRight", wrap=False)
        fields.update({"scoreCounter": ref(score.text), "scoreReceivedCounter": ref(received.text),
                       "scoreReceivedTemplate": "+{0}",
                       "scoreReceivedColors": [GOLD, rgba(226, 232, 240), rgba(232, 150, 92),
                                               MUTED]})
    row.parts["row"] = row.add("Brawnex.UI.PlayerResultsSubstrate" + variant, fields)
    return row


def standings(p, parent, variant, rect, stage_term=None):
    """The standings panel: the rows in place order under Rows (laid out top
    to bottom by sibling order), the row template beside them, and the
    player's totals line below. Handles: .panel (the component)."""
    box = panel(p, parent, "Standings", rect, "UI/PanelDark", raycast=False)
    rows = p.obj("Rows", box, stretch(20, 110, 20, 20 if not stage_term else 80))
    rows.add("Engine.UI.VerticalLayoutGroup", {"spacing": RESULT_ROWS_GAP,
                                               "childAlignment": "UpperCenter",
                                               "childControlWidth": True,
                                               "childControlHeight": False,
                                               "childForceExpandWidth": True,
                                               "childForceExpandHeight": False})
    template = result_row(p, box, variant)
    totals = p.obj("Totals", box, band(0, 0, 20, 20, 16, 0))
    totals.components[0].fields["sizeDelta"] = vec(-40, 84)
    totals.components[0].fields["anchorMax"] = vec(1, 0)
    totals.components[0].fields["pivot"] = vec(0.5, 0)
    icon(p, totals, "CoinIcon", "Currency/Coin", at(0, 0.5, 10, 0, 70, 70, px=0))
    coins = text(p, totals, "CoinsTotal", "0", at(0, 0.5, 90, 0, 260, 70, px=0), 48,
                 GOLD, align="MiddleLeft", wrap=False)
    detail = text(p, totals, "CoinsDetail", "", at(0.5, 0.5, 40, 0, 300, 60), 30, MUTED,
                  wrap=False)
    place = text(p, totals, "Place", "", at(1, 0.5, -10, 0, 260, 70, px=1), 40,
                 align="MiddleRight", wrap=False)
    kills = text(p, totals, "Kills", "", at(1, 0.5, -280, 0, 160, 70, px=1), 36, MUTED,
                 align="MiddleRight", wrap=False)
    fields = {"fighterInfoPanelTemplate": ref(template.row),
              "infoPanelParent": ref(rows.components[0]),
              "coinsTotalRewardText": ref(coins.text), "coinsTotalRewardTextTemplate": "+{0}",
              "coinsPlaceRewardText": ref(detail.text),
              "coinsPlaceRewardTextTemplate": "place +{0}",
              "placeText": ref(place.text), "placeTextTemplate": "Place {0}",
              "killsText": ref(kills.text), "killsTextTemplate": "Kills {0}",
              "infoPanelsShowDelay": 0.2}
    if stage_term:
        stage = text(p, box, "Stage", "Stage", top_band(70, 10), 44, GOLD, term=stage_term)
        fields.update({"stageText": ref(stage.text), "stageTextLocalizationKey": stage_term})
    box.parts["panel"] = box.add("Brawnex.UI.BattleResultInfoPanel", fields)
    return box


def confetti(p, parent):
    """Two bursts of confetti falling from the top edge, in the window's
    canvas order (above the backdrop, below the buttons)."""
    parts = []
    for i, (x, colours) in enumerate(((-0.25, (GOLD, rgba(255, 104, 92))),
                                      (0.25, (rgba(86, 176, 255), rgba(104, 214, 96))))):
        o = p.obj("Confetti%d" % (i + 1), parent, at(0.5 + x, 1, 0, 40, 10, 10))
        o.transform_fields = {"euler": {"x": 90, "y": 0, "z": 0}}
        parts.append(o.add("Engine.ParticleSystem", {
            "main": {"duration": 2.5, "loop": False,
                     "startLifetime": {"mode": "TwoConstants", "constantMin": 2.2,
                                       "constantMax": 3.2},
                     "startSpeed": {"mode": "TwoConstants", "constantMin": 380,
                                    "constantMax": 720},
                     "startSize": {"mode": "TwoConstants", "constantMin": 14, "constantMax": 26},
                     "startColor": {"mode": "TwoColors", "colorMin": colours[0],
                                    "colorMax": colours[1]},
                     "useUnscaledTime": True, "playOnAwake": False, "maxParticles": 300},
            "emission": {"rateOverTime": {"mode": "Constant", "constantMax": 60},
                         "bursts": [{"time": 0, "count": {"mode": "Constant",
                                                          "constantMax": 50}}]},
            "shape": {"shapeType": "Cone", "angle": 28, "radius": 260}}))
    return parts


def flares(p, parent, centre_y):
    """Four blinking flares around the emblem."""
    o = p.obj("Flares", parent, stretch())
    entries = []
    for i, (x, y, size, lit, period) in enumerate(((-230, 150, 110, True, 0.9),
                                                   (240, 110, 90, False, 1.1),
                                                   (-200, -150, 80, False, 0.8),
                                                   (210, -170, 120, True, 1.3))):
        f = icon(p, o, "Flare%d" % (i + 1), "Results/Flare", at(0.5, centre_y, x, y, size, size))
        entries.append({"isLightOnStart": lit, "flareImage": ref(f.image),
                        "changeLightTimeDuration": period})
    o.add("Brawnex.UI.FlaresController", {"flares": entries})
    return o


def result(type_name, title, element, variant="BattleEnd"):
    """A result window: title, emblem and flares, the coins bar, the
    standings, the multiplied reward (for a ticket, or an ad without one)
    and the x1 reward that appears 4 s into the show; the victory adds
    confetti, the window between stages the next-stage button and the final
    place panel."""
    def build():
        p = Prefab()
        # The parts live on the root, before the window component.
        root = p.obj(type_name)
        root.add("Engine.Canvas", {"overrideSorting": True})
        root.add("Engine.UI.GraphicRaycaster")
        root.add("Engine.CanvasGroup")
        between = variant == "Intermediate"
        anim = root.add("Engine.Animator", {"controller": "UI/IntermediateWindow" if between
                                            else "UI/CanvasWindow"})
        part = root.add("Brawnex.UI." + element, {})
        parts = [part]
        confetti_part = root.add("Brawnex.UI.ConfettiCanvasElement", {}) \
            if title != "Defeat" else None
        fields = {"animator": ref(anim), "showAnimationName": "Show",
                  "hideAnimationName": "Hide", "idleAnimationName": "Idle",
                  "windowOpenTimeDelay": 1.0}
        if between:
            fields["showPlacePanelAnimationName"] = "ShowPlacePanel"
        window_comp = root.add("Brawnex.UI." + type_name, fields)
        image(p, root, "Background", None, stretch(), BACKDROP, raycast=True)
        if confetti_part:
            confetti_part.fields["confettiParticles"] = [ref(c) for c in confetti(p, root)]
            parts.append(confetti_part)
        icon(p, root, "Shine", "UI/Shine", at(0.5, 0.86, 0, 0, 620, 620))
        flares(p, root, 0.86)
        icon(p, root, "Emblem", "Currency/Cup" if title != "Defeat" else "UI/StarEmpty",
             at(0.5, 0.86, 0, -10, 230, 230))
        text(p, root, "Title", title, band(0.74, 0.8, 108, 108), 92, GOLD)
        bar = currency_bar(p, root, ("Coins",), 110, 30)
        parts.append(bar.part)
        board = standings(p, root, variant, band(0.335 if between else 0.27, 0.735, 40, 40),
                          "Results/Stage" if between else None)
        multiplied = button(p, root, "MultipliedRewardButton", "3x", band(0.165, 0.245, 200, 200),
                            "Yellow", icon_sprite="Currency/Ad", size=60)
        visual = multiplied.add("Brawnex.UI.RewardMultipleButtonVisual", {
            "buttonImage": ref(multiplied.image), "adsButtonSprite": "UI/ButtonYellow",
            "ticketButtonSprite": "UI/ButtonPurple", "iconImage": ref(multiplied.icon.image),
            "adsIconSprite": "Currency/Ad", "ticketIconSprite": "Currency/Ticket",
            "texts": [ref(multiplied.label.text)]})
        reward = button(p, root, "GetRewardButton", "Continue", band(0.085, 0.15, 270, 270),
                        "Green", size=52, term="Results/Continue")
        part.fields.update({"getRewardButton": ref(reward.button),
                            "getMultipleRewardButton": ref(multiplied.button),
                            "battleResultInfoPanel": ref(board.panel),
                            "getMultipleRewardText": ref(multiplied.label.text),
                            "rewardMultiplier": 3, "buttonActivationDelay": 4})
        if between:
            nxt = button(p, root, "NextRoundButton", "Next stage", band(0.255, 0.325, 200, 200),
                         "Blue", size=52, term="Results/NextStage")
            place_panel = panel(p, root, "PlacePanel", band(0.34, 0.7, 120, 120), "UI/PopupFrame",
                                raycast=False)
            place_group = place_panel.add("Engine.CanvasGroup", {"alpha": 0})
            text(p, place_panel, "Caption", "Final place", band(0.62, 0.86, 20, 20), 56, INK,
                 term="Results/FinalPlace")
            final = text(p, place_panel, "FinalPlace", "", band(0.16, 0.6, 20, 20), 150, INK,
                         wrap=False)
            board.panel.fields["placeText"] = ref(final.text)
            board.panel.fields["placeTextTemplate"] = "{0}"
            part.fields.update({"intermediateCanvasWindow": ref(window_comp),
                                "nextRoundButton": ref(nxt.button)})
        window_comp.fields["canvasWindowElements"] = [ref(c) for c in parts]
        return p
    return build


def victory_tutorial():
    p, root, comp = window("VictoryTutorialCanvasWindow")
    icon(p, root, "Shine", "UI/Shine", at(0.5, 0.62, 0, 0, 1000, 1000))
    text(p, root, "Title", "Victory", band(0.7, 0.85, 108, 108), 96, GOLD)
    reward = text(p, root, "Reward", "", band(0.5, 0.62, 108, 108), 64)
    icon(p, root, "Gem", "Currency/Gem", at(0.5, 0.44, 0, 0, 200, 200))
    tap = image(p, root, "TapArea", None, stretch(), CLEAR, raycast=True)
    tap.parts["button"] = tap.add("Engine.UI.Button", {"targetGraphic": ref(tap.image)})
    text(p, root, "TapMessage", "Tap to continue", band(0.12, 0.2, 108, 108), 48,
         rgba(255, 255, 255, 0.8))
    comp.fields.update({"rewardText": ref(reward.text), "rewardCups": 300,
                        "rewardMessageForm": "+{0} gems", "tapButton": ref(tap.button)})
    return p


def tutorial():
    p, root, comp = window("TutorialCanvasWindow", animated=False, backdrop=False)
    overlay = image(p, root, "Overlay", None, stretch(), rgba(0, 0, 0, 0.55), raycast=True)
    overlay.parts["button"] = overlay.add("Engine.UI.Button", {"targetGraphic": ref(overlay.image)})
    msg_panel = panel(p, root, "MessagePanel", band(0.72, 0.86, 80, 80), "UI/PanelDark",
                      raycast=False)
    message = text(p, msg_panel, "Message", "", stretch(30, 20, 30, 20), 44, auto=True)
    finger = image(p, root, "Finger", "Controls/Finger", at(0.5, 0.5, 0, 0, 160, 160),
                   raycast=True, preserve=True)
    finger.parts["button"] = finger.add("Engine.UI.Button", {"targetGraphic": ref(finger.image)})
    close = close_button(p, root, band(0.85, 0.95, 918, 54))
    close.active = False
    comp.fields.update({"windowCloseOffset": 1.0, "messageText": ref(message.text),
                        "finger": ref(finger), "fingerButton": ref(finger.button),
                        "overlay": ref(overlay), "backgroundButton": ref(overlay.button),
                        "videoCloseButton": ref(close.button)})
    return p


def countdown():
    p = Prefab()
    root = p.obj("StartBattleTimerCanvasWindow")
    root.add("Engine.Canvas", {"overrideSorting": True})
    root.add("Engine.UI.GraphicRaycaster")
    root.add("Engine.CanvasGroup")
    anim = root.add("Engine.Animator", {"controller": "UI/StartBattleTimer"})
    part = root.add("Brawnex.UI.StartBattleTimerCanvasWindowElement")
    root.add("Brawnex.UI.StartBattleTimerCanvasWindow",
             {"canvasWindowElements": [ref(part)], "animator": ref(anim),
              "showAnimationName": "Show", "hideAnimationName": "Hide", "idleAnimationName": "Idle"})
    image(p, root, "Background", None, stretch(), CLEAR)
    return p


def transition():
    p = Prefab()
    root = p.obj("TransitionCanvasWindow")
    root.add("Engine.Canvas", {"overrideSorting": True, "sortingOrder": 1000})
    root.add("Engine.UI.GraphicRaycaster")
    win = root.add("Brawnex.UI.TransitionCanvasWindow", {})
    overlay = p.obj("Overlay", root)
    canvas = overlay.add("Engine.Canvas")
    canvas.enabled = False  # on while the wipe plays
    overlay.add("Engine.UI.Image", {"color": OVERLAY})
    anim = overlay.add("Engine.Animator", {"controller": "UI/TransitionOverlay"})
    part = overlay.add("Brawnex.UI.TransitionOverlayCanvasWindowElement",
                       {"canvas": ref(canvas), "overlayAnimator": ref(anim),
                        "overlayAnimationName": "Overlay"})
    win.fields["canvasWindowElements"] = [ref(part)]
    return p


ROULETTE_HEADERS = (("Free", "Free roulette", "Roulette/FreeTitle", "Rewards/RouletteFree"),
                    ("Common", "Roulette", "Roulette/CommonTitle", "Rewards/RouletteCommon"),
                    ("Rare", "Rare roulette", "Roulette/RareTitle", "Rewards/RouletteRare"))
RARITIES = ("Common", "Uncommon", "Rare", "Epic", "Legendary")
# The reel's tile per currency and per skin group (a tile of the Roulette sheet).
REEL_CURRENCY_TILES = (("Coins", "TileLegendary"), ("Gems", "TileEpic"), ("Tickets", "TileRare"))
REEL_GROUP_TILES = {"Classic": "TileUncommon", "Sport": "TileRare", "Professions": "TileRare",
                    "Monsters": "TileEpic", "Vip": "TileLegendary"}
REEL_TILE = 200  # reference pixels
REEL_GAP = 24


def reel_icon(p, parent, name, tile, kind, picture, rect, active=False):
    """A reel icon: its tile, the picture, a pin at its centre (what the
    arrow reacts to) and the success pulse; a currency icon also has its
    amount. Handles: .icon (the controller), .picture, .count."""
    o = image(p, parent, name, "Roulette/" + tile, rect)
    o.active = active
    o.parts["picture"] = icon(p, o, "Picture", picture, stretch(34, 50, 34, 26))
    pin = p.obj("Pin", o, at(0.5, 0.5, 0, 0, 10, 10))
    anim = o.add("Engine.Animator", {"controller": "UI/RouletteIcon"})
    fields = {"pinTransform": ref(pin), "animator": ref(anim), "rewardSuccessAnimationName": "Success"}
    if kind == "Currency":
        count = text(p, o, "Count", "0", at(0.5, 0, 0, 8, rect["sizeDelta"]["x"] - 30, 56, py=0),
                     40, INK, auto=True, wrap=False)
        o.parts["count"] = count
        fields.update({"currencyTextTemplate": "{0}", "currencyCountText": ref(count.text)})
    else:
        fields["skinImage"] = ref(o.picture.image)
    o.parts["icon"] = o.add("Brawnex.UI.Roulette%sRewardIconController" % kind, fields)
    return o


def skin_icons(p, parent, name):
    """One inactive skin icon per rarity, each on its rarity's tile."""
    box = p.obj(name, parent, at(0.5, 1, 0, -95, 270, 270, py=1))
    icons = []
    for rarity in RARITIES:
        o = reel_icon(p, box, "Skin" + rarity, "Tile" + rarity, "Skin", "Portraits/Rookie", stretch())
        icons.append({"Key": rarity, "Value": ref(o.icon)})
    return box, {"list": icons}


def roulette():
    p, root, comp = window("RouletteCanvasWindow", controller="UI/RouletteWindow")
    comp.fields["showRewardsAnimationName"] = "ShowRewards"
    bar = currency_bar(p, root, ("Coins", "Gems", "Tickets"))
    # The headers, one per roulette type.
    headers = p.obj("Headers", root, top_band(140, 150))
    visuals = []
    for kind, title, term, wheel in ROULETTE_HEADERS:
        h = image(p, headers, kind + "Header", "UI/Header", at(0.5, 0.5, 0, 0, 720, 130),
                  sliced=True)
        h.active = kind == "Free"
        icon(p, h, "Wheel", wheel, at(0, 0.5, 20, 4, 100, 100, px=0))
        text(p, h, "Title", title, stretch(130, 18, 30, 10), 54, auto=True, term=term)
        visuals.append({"Key": kind, "Value": ref(h)})
    header_part = headers.add("Brawnex.UI.RouletteCanvasWindowHeaderElement",
                              {"headerVisuals": {"list": visuals}})
    icon(p, root, "Shine", "UI/Shine", at(0.5, 0.62, 0, 0, 1300, 1300))
    # The reel: its track, the masked strip of icons and the arrow over it.
    area = panel(p, root, "ReelArea", at(0.5, 0.62, 0, 0, 1040, 320), "Roulette/ReelTrack",
                 raycast=False)
    area.add("Engine.CanvasGroup")
    view = p.obj("Viewport", area, stretch(30, 30, 30, 30))
    view.add("Engine.UI.RectMask2D")
    strip = p.obj("Icons", view, {"anchorMin": vec(0, 0.5), "anchorMax": vec(0, 0.5),
                                  "pivot": vec(0, 0.5), "anchoredPosition": vec(0, 0),
                                  "sizeDelta": vec(980, REEL_TILE)})
    scrolling = strip.add("Brawnex.UI.CircularScrollingList",
                          {"boxDistance": REEL_TILE + REEL_GAP})
    pointer = icon(p, area, "Pointer", "Roulette/Pointer", at(0.5, 1, 0, 70, 96, 128, py=0.8))
    point = p.obj("InteractPoint", pointer, at(0.5, 0, 0, 0, 10, 10))
    arrow = pointer.add("Brawnex.UI.RouletteArrow",
                        {"interactPoint": ref(point), "interactDistance": 150,
                         "idleBackSpeed": 10, "angularLimit": 30,
                         "minRotationForInteractAction": 22, "maxRotationForInteractAction": 30,
                         "arrowSoundType": "TimerStepSound"})
    templates = p.obj("IconTemplates", area, at(0.5, 0.5, 0, 0, 10, 10))
    currency_templates = []
    for name, tile in REEL_CURRENCY_TILES:
        o = reel_icon(p, templates, name + "Icon", tile, "Currency", CURRENCY_ICONS[name],
                      at(0.5, 0.5, 0, 0, REEL_TILE, REEL_TILE))
        currency_templates.append({"Key": name, "Value": ref(o.icon)})
    skin_templates = []
    first_skin = None
    for group in dict.fromkeys(g for g, _, _ in skins()):
        first = next(s for g, s, _ in skins() if g == group)
        o = reel_icon(p, templates, group + "Icon", REEL_GROUP_TILES.get(group, "TileCommon"),
                      "Skin", "Portraits/" + first, at(0.5, 0.5, 0, 0, REEL_TILE, REEL_TILE))
        first_skin = first_skin or o
        skin_templates.append({"Key": group, "Value": ref(o.icon)})
    reel = area.add("Brawnex.UI.RouletteRewardIconContainerControl", {
        "baseSkinIconTemplate": ref(first_skin),
        "skinRewardIconControllers": {"list": skin_templates},
        "currencyRewardIconControllers": {"list": currency_templates},
        "rewardIconsParent": ref(strip), "rouletteArrow": ref(arrow),
        "scrollingList": ref(scrolling), "completeRouletteRollActionDelay": 3,
        "maxElementsCount": 12, "loopsMax": 3, "rotationSpeed": 70, "slowDownRotationSpeed": 24,
        "minRotationSpeed": 12, "stopRotationSpeed": 2,
        "offsetBetweenMapIcons": REEL_GAP, "intrigueEffectGreaterCandidateProbability": 0.6,
        "intrigueEffectPinOffset": vec(40, 0),
        "chargeRouletteSoundType": "OpenPanelSound", "beginRollSoundType": "BaseButtonSound",
        "loopRollSoundType": "TimerStepSound", "endRollSoundType": "TimerCompleteSound"})
    reel_part = area.add("Brawnex.UI.RouletteCanvasWindowElement",
                         {"rewardIconContainerControl": ref(reel)})
    # The reward panels, one of which opens when the spin completes.
    panels = p.obj("RewardPreview", root, stretch())

    def reward_panel(name, title, term):
        o = panel(p, panels, name, at(0.5, 0, 0, 190, 860, 740, py=0), "UI/PopupFrame")
        o.active = False
        head = image(p, o, "Header", "UI/Header", at(0.5, 1, 0, 50, 600, 120, py=1), sliced=True)
        text(p, head, "Title", title, stretch(30, 18, 30, 10), 50, auto=True, term=term)
        o.parts["apply"] = button(p, o, "ApplyButton", "Take", at(0.5, 0, 0, 40, 460, 150, py=0),
                                  "Green", size=56, term="Roulette/Take")
        o.parts["spawn"] = p.obj("SpawnPoint", o, at(0.5, 0.55, 0, 0, 10, 10))
        return o

    currency_panels = []
    for name, _ in REEL_CURRENCY_TILES:
        o = reward_panel(name + "Panel", "You won", "Roulette/YouWon")
        shown = reel_icon(p, o, "RewardIcon", dict(REEL_CURRENCY_TILES)[name], "Currency",
                          CURRENCY_ICONS[name], at(0.5, 1, 0, -95, 270, 270, py=1), active=True)
        count = text(p, o, "RewardCount", "0", at(0.5, 0, 0, 210, 600, 90, py=0), 72, INK,
                     auto=True, wrap=False)
        o.add("Brawnex.UI.RouletteRewardPreviewSubWindowCurrency", {
            "applyButton": ref(o.apply.button), "expendableElementsSpawnTransform": ref(o.spawn),
            "expendableElementsTarget": ref(bar[name].visual), "rewardCountText": ref(count.text),
            "rouletteCurrencyRewardIconController": ref(shown.icon), "rewardSound": "WinSound",
            "currencyRewardSound": name + "Sound"})
        currency_panels.append({"Key": name, "Value": ref(o.components[-1])})
    skin = reward_panel("SkinPanel", "New skin!", "Roulette/NewSkin")
    _, skin_icon_table = skin_icons(p, skin, "SkinIcons")
    select = button(p, skin, "SelectSkinButton", "Wear", at(0.5, 0, 0, 210, 400, 120, py=0),
                    "Blue", term="Roulette/Select")
    selected = button(p, skin, "SelectedSkinButton", "Worn", at(0.5, 0, 0, 210, 400, 120, py=0),
                      "Yellow", text_color=INK, term="Roulette/Selected")
    selected.active = False
    skin_panel = skin.add("Brawnex.UI.RouletteRewardPreviewSubWindowSkin", {
        "applyButton": ref(skin.apply.button), "selectSkinButton": ref(select.button),
        "selectedSkinButton": ref(selected.button),
        "rouletteSkinRewardIconControllers": skin_icon_table, "rewardSound": "WinSound"})
    dup = reward_panel("DuplicatePanel", "You have it: here are coins", "Roulette/Duplicate")
    _, dup_icon_table = skin_icons(p, dup, "SkinIcons")
    payback = p.obj("Payback", dup, at(0.5, 0, 0, 210, 500, 110, py=0))
    icon(p, payback, "Coin", "Currency/Coin", at(0, 0.5, 40, 0, 100, 100, px=0))
    pay_text = text(p, payback, "Count", "+0", stretch(150, 0, 20, 0), 72, INK, "MiddleLeft",
                    auto=True, wrap=False)
    crush = dup.add("Engine.Animator", {"controller": "UI/RouletteCrush"})
    dup_panel = dup.add("Brawnex.UI.RouletteRewardPreviewSubWindowSkinDuplicate", {
        "applyButton": ref(dup.apply.button), "expendableElementsSpawnTransform": ref(dup.spawn),
        "expendableElementsTarget": ref(bar["Coins"].visual), "rewardCountTemplate": "+{0}",
        "rewardCountText": ref(pay_text.text),
        "rouletteSkinRewardIconControllers": dup_icon_table, "crushAnimator": ref(crush),
        "animationStartName": "Crush", "duplicateSound": "GemsSound", "rewardSound": "CoinsSound"})
    preview_part = panels.add("Brawnex.UI.RouletteCanvasWindowRewardPreviewElement", {
        "skinRewardSubWindow": ref(skin_panel), "skinRewardDuplicateSubWindow": ref(dup_panel),
        "currencyRewardSubWindows": {"list": currency_panels}})
    comp.fields["canvasWindowElements"] = [ref(bar.part), ref(header_part), ref(reel_part),
                                           ref(preview_part)]
    return p


# ---- the match search ----------------------------------------------------------------
# The fighter counter (a row of slots lit one by one under "lit/total") and
# the arena reel (one picture per unlocked arena on a circular list, stopping
# at the viewport's centre).
SEARCH_SLOTS = 6
SEARCH_SLOT = 140
ARENA_TILE = 220
ARENA_GAP = 30


def search_slot(p, parent, index):
    """A fighter slot: a dark hexagon, and the lit fighter over it (its
    animator fades the lit one in: states Enable and Disable)."""
    o = p.obj("Player%d" % (index + 1), parent,
              at(0.5, 0.5, (index - (SEARCH_SLOTS - 1) / 2) * 160, 0, SEARCH_SLOT, SEARCH_SLOT))
    dark = icon(p, o, "Dark", "UI/HexagonDark", stretch())
    dark.add("Engine.CanvasGroup")
    lit = p.obj("Lit", o, stretch())
    lit.add("Engine.CanvasGroup", {"alpha": 0})
    icon(p, lit, "Hexagon", "UI/Hexagon", stretch())
    icon(p, lit, "Fighter", "Portraits/Rookie", stretch(18, 18, 18, 18))
    anim = o.add("Engine.Animator", {"controller": "UI/LoadingFighterIcon"})
    return o.add("Brawnex.UI.LoadingFighterIconController",
                 {"iconAnimator": ref(anim), "iconEnableAnimationName": "Enable",
                  "iconDisableAnimationName": "Disable"})


def waiting_for_players():
    p, root, comp = window("WaitingForPlayersCanvasWindow", animated=False)
    head = header(p, root, "Searching for players", -300, 760)
    head.title.add("Engine.Localize", {"term": "MatchSearch/Searching"})
    # The fighter counter.
    counter = p.obj("PlayerCounter", root, at(0.5, 0.62, 0, 0, 1000, 360))
    search = icon(p, counter, "SearchIcon", "UI/Shine", at(0.5, 1, 0, -40, 180, 180))
    count = text(p, counter, "Count", "0/6", at(0.5, 1, 0, -40, 300, 100), 72, auto=True,
                 wrap=False)
    slots = p.obj("PlayerIcons", counter, at(0.5, 0, 0, 100, 960, SEARCH_SLOT))
    icons = [ref(search_slot(p, slots, i)) for i in range(SEARCH_SLOTS)]
    row = slots.add("Brawnex.UI.LoadingFighterIconContainerVisual",
                    {"fighterIcons": icons, "countFightersText": ref(count.text)})
    counter_part = counter.add("Brawnex.UI.PlayerCounterCanvasWindowElement",
                               {"fighterContainerIcons": ref(row), "minimalSearchTime": 50,
                                "maximumSearchTime": 250, "searchIcon": ref(search)})
    # The arena reel.
    text(p, root, "ArenaTitle", "Choosing the arena", at(0.5, 0.34, 0, 300, 700, 80), 44,
         auto=True, term="MatchSearch/Arena")
    area = panel(p, root, "ArenaReel", at(0.5, 0.34, 0, 0, 1000, 300), "Roulette/ReelTrack",
                 raycast=False)
    view = p.obj("Viewport", area, stretch(30, 30, 30, 30))
    view.add("Engine.UI.RectMask2D")
    strip = p.obj("MapIcons", view, at(0.5, 0.5, 0, 0, 3 * (ARENA_TILE + ARENA_GAP), ARENA_TILE))
    scrolling = strip.add("Brawnex.UI.CircularScrollingList",
                          {"boxDistance": ARENA_TILE + ARENA_GAP})
    checker = p.obj("RightChecker", view, at(0.5, 0.5, 330, 0, 10, 10))
    icon(p, area, "Pointer", "Roulette/Pointer", at(0.5, 1, 0, 70, 96, 128, py=0.8))
    templates = p.obj("Templates", area, at(0.5, 0.5, 0, 0, 10, 10))
    tile = image(p, templates, "MapIcon", "Arenas/Factory",
                 at(0.5, 0.5, 0, 0, ARENA_TILE, ARENA_TILE), preserve=True)
    tile.active = False
    map_icon = tile.add("Brawnex.UI.MatchMapIconController", {"mapImage": ref(tile.image)})
    reel = area.add("Brawnex.UI.MatchLocationIconContainerControl", {
        "mapIconTemplate": ref(map_icon), "mapIconsParent": ref(strip),
        "rightChecker": ref(checker), "scrollingList": ref(scrolling), "circleStepsMax": 2,
        "rotationSpeed": 4, "offsetBetweenMapIcons": ARENA_GAP})
    reel_part = area.add("Brawnex.UI.MapSearchingCanvasWindowElement",
                         {"locationsContainer": ref(reel)})
    comp.fields["canvasWindowElements"] = [ref(counter_part), ref(reel_part)]
    return p


# ---- the battle HUD ------------------------------------------------------------------
# The HUD window and the widget templates its controllers make per fighter
# (data/prefabs/UI/Hud/). A widget that follows a head or sits on the screen's
# edge is moved in world space on its own canvas; its plane is the root
# canvas's (HUD_PLANE m in front of the camera), so one unit is one reference
# pixel there too.

HUD_PLANE = 0.3
HEALTH_GREEN = rgba(96, 206, 92)
HEALTH_RED = rgba(236, 84, 72)


def gradient(*keys):
    return {"colorKeys": [{"color": c, "time": t} for t, c in keys],
            "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 1, "time": 1}]}


def widget_root(p, name, w, h):
    root = p.obj(name, None, at(0.5, 0.5, 0, 0, w, h))
    root.parts["canvas"] = root.add("Engine.Canvas", {})
    return root


def info_panel():
    """The head panel: nickname over a bar (back, dropped fill, fill, flash,
    highlight) with the health number, and five weapon points below."""
    p = Prefab()
    root = widget_root(p, "CharacterInfoPanel", 260, 110)
    name = text(p, root, "Nickname", "Player", at(0.5, 1, 0, 0, 300, 44, py=1), 30, auto=True)
    bar = image(p, root, "Bar", "Controls/HealthBarBack", at(0.5, 0.5, 0, -6, 230, 40),
                sliced=True)
    dropped = image(p, bar, "DroppedHealthFill", "Controls/HealthBarFill", stretch(5, 5, 5, 5),
                    rgba(255, 236, 160), sliced=True)
    fill = image(p, bar, "HealthFill", "Controls/HealthBarFill", stretch(5, 5, 5, 5), sliced=True)
    glare = image(p, bar, "Glare", "Controls/HealthBarFill", stretch(5, 5, 5, 5), CLEAR,
                  sliced=True)
    highlight = image(p, bar, "Highlight", None, band(0.62, 0.82, 16, 16),
                      rgba(255, 255, 255, 0.35))
    health = text(p, bar, "HealthText", "100", stretch(0, 0, 0, 0), 28, auto=True)
    glare_text = text(p, bar, "GlareHealthText", "100", stretch(0, 0, 0, 0), 28, CLEAR, auto=True)
    points = p.obj("ItemPoints", root, at(0.5, 0, 0, 0, 150, 22, py=0))
    point_images = []
    for i in range(5):
        pt = image(p, points, "Point%d" % (i + 1), "UI/BadgeDot", at(0.5, 0.5, (i - 2) * 30, 0, 20, 20))
        point_images.append(ref(pt.image))
    root.add("Brawnex.UI.CharacterInfoPanelControl", {
        "uiCharacterCanvas": ref(root.canvas), "nicknameText": ref(name.text),
        "barTransform": ref(bar), "barImage": ref(bar.image), "healthFillImage": ref(fill.image),
        "barHighlight": ref(highlight.image), "healthText": ref(health.text),
        "droppedHealthFillImage": ref(dropped.image), "droppedHealthDuration": 1.0,
        "glareHealthText": ref(glare_text.text), "glareBarImage": ref(glare.image),
        "itemDataContainer": ref(points), "itemLivePoints": point_images,
        "offsetHeightFactor": 0.06, "zOffset": HUD_PLANE, "smoothFactor": 10,
        "healthBarScale": {"x": 1, "y": 1, "z": 1},
        "unconsciousBarScale": {"x": 0.85, "y": 0.85, "z": 1},
        "takeDamageBarScale": {"x": 1.15, "y": 1.3, "z": 1},
        "damageTweenDuration": 0.5,
        "healthGradient": gradient((0, HEALTH_RED), (0.5, GOLD), (1, HEALTH_GREEN)),
        "unconsciousGradient": gradient((0, MUTED), (1, WHITE)),
        "barHealthColor": WHITE, "barUnconsciousColor": rgba(120, 130, 150)})
    return p


def hulk_panel():
    """The giant-power panel: nickname and the power's time bar in eight steps."""
    p = Prefab()
    root = widget_root(p, "HulkInfoPanel", 240, 80)
    panel_obj = p.obj("Panel", root, stretch())
    name = text(p, panel_obj, "Nickname", "Player", at(0.5, 1, 0, 0, 280, 40, py=1), 28,
                GOLD, auto=True)
    back = image(p, panel_obj, "BarBack", "Controls/HealthBarBack", at(0.5, 0, 0, 4, 220, 30, py=0),
                 sliced=True)
    bar = image(p, back, "Bar", None, stretch(4, 4, 4, 4), GOLD)
    bar.image.fields.update({"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})
    root.add("Brawnex.UI.HulkInfoPanelControl", {
        "infoPanelObject": ref(panel_obj), "uiCharacterCanvas": ref(root.canvas),
        "barImage": ref(bar.image), "nicknameText": ref(name.text),
        "offsetHeightFactor": 0.1, "zOffset": HUD_PLANE, "smoothFactor": 10, "stepsCount": 8})
    return p


def enemy_marker():
    p = Prefab()
    root = widget_root(p, "EnemyMarker", 96, 96)
    root.parts["canvas"].enabled = False
    # The marker's right axis is turned toward the screen's centre: the
    # arrow's tip (the sprite's bottom) points the other way, at the enemy.
    arrow = icon(p, root, "Arrow", "Controls/EnemyMarker", stretch())
    arrow.transform_fields = {"euler": {"x": 0, "y": 0, "z": 270}}
    root.add("Brawnex.UI.CharacterEnemyMarker", {"uiCharacterCanvas": ref(root.canvas),
                                                  "offsetPercents": 0.9})
    return p


def weapon_marker():
    p = Prefab()
    root = widget_root(p, "WeaponMarker", 96, 96)
    root.parts["canvas"].enabled = False
    visual = p.obj("Visual", root, stretch())
    bubble = icon(p, visual, "Bubble", "Controls/WeaponMarker", stretch())
    root.add("Brawnex.UI.WeaponMarker", {"uiCharacterCanvas": ref(root.canvas),
                                          "offsetPercents": 0.9, "visualRoot": ref(visual),
                                          "rotatableBubbleRectTransform": ref(bubble)})
    return p


def enemies_alive_indicator():
    p = Prefab()
    root = p.obj("EnemiesAliveIndicator", None, at(0.5, 0.5, 0, 0, 96, 96))
    anim = root.add("Engine.Animator", {"controller": "UI/EnemiesAliveIndicator"})
    frame = image(p, root, "Frame", "UI/Hexagon", stretch(), preserve=True)
    alive = p.obj("Alive", frame, stretch(8, 8, 8, 8))
    alive.add("Engine.CanvasGroup")
    alive_img = icon(p, alive, "Avatar", "Portraits/Rookie", stretch())
    dead = p.obj("Dead", frame, stretch(8, 8, 8, 8))
    dead.add("Engine.CanvasGroup", {"alpha": 0})
    dead_img = icon(p, dead, "Avatar", "Portraits/Rookie", stretch())
    dead_img.image.fields["color"] = rgba(120, 120, 130)
    icon(p, dead, "Cross", "UI/Cross", stretch(14, 14, 14, 14))
    root.add("Brawnex.UI.EnemiesAliveIndicator", {
        "animator": ref(anim), "selfRectTransform": ref(root.components[0]),
        "statusObjects": {"list": [{"Key": "Alive", "Value": "Alive"},
                                   {"Key": "Dead", "Value": "Dead"},
                                   {"Key": "DeadImmediately", "Value": "DeadImmediately"}]},
        "aliveAvatarImage": ref(alive_img.image), "deadAvatarImage": ref(dead_img.image)})
    return p


def damage_number():
    p = Prefab()
    root = p.obj("TextMessageIndicator", None, at(0.5, 0.5, 0, 0, 200, 80))
    number = text(p, root, "Message", "10", at(0.5, 0.5, 0, 0, 200, 80), 56, CLEAR)
    root.add("Brawnex.UI.TextMessageIndicatorController",
             {"messageTransform": ref(number.components[0]), "messageText": ref(number.text)})
    return p


def game_window():
    """The battle view: the floating stick and its picture, the
    markers, head panels, giant-power panels, damage numbers, the enemies'
    avatar row and the drop button."""
    p, root, comp = window("GameCanvasWindow", animated=False, backdrop=False)
    # The floating stick that walks the fighter: a drag anywhere on screen.
    area = image(p, root, "StickArea", None, stretch(), CLEAR, raycast=True)
    area.add("Brawnex.OnScreenArea", {"controlPath": "<Gamepad>/leftStick", "movementRange": 150})
    parts = []
    markers = p.obj("EnemyMarkers", root, stretch())
    parts.append(markers.add("Brawnex.UI.GameplayMarkersCanvasElement",
                             {"markersParent": ref(markers.components[0])}))
    weapons_obj = p.obj("WeaponMarkers", root, stretch())
    parts.append(weapons_obj.add("Brawnex.UI.WeaponMarkersCanvasElement",
                                 {"markersParent": ref(weapons_obj.components[0])}))
    panels = p.obj("InfoPanels", root, stretch())
    parts.append(panels.add("Brawnex.UI.FighterInfoPanelCanvasElement",
                            {"infoPanelsSubstrate": ref(panels.components[0])}))
    hulks = p.obj("HulkPanels", root, stretch())
    parts.append(hulks.add("Brawnex.UI.HulkInfoPanelCanvasElement",
                           {"infoPanelsSubstrate": ref(hulks.components[0])}))
    numbers = p.obj("DamageNumbers", root, stretch())
    numbers_canvas = numbers.add("Engine.Canvas", {})
    parts.append(numbers.add("Brawnex.UI.TextMessageIndicatorsCanvasElement",
                             {"canvas": ref(numbers_canvas)}))
    row = p.obj("EnemiesAlive", root, at(0.5, 1, 0, -150, 12, 110, py=1))
    row.add("Engine.UI.HorizontalLayoutGroup", {"spacing": 12, "childAlignment": "MiddleCenter",
                                                "childControlWidth": False,
                                                "childControlHeight": False})
    center = p.obj("AvatarFlyCenter", root, at(0.5, 0.5, 0, 200, 10, 10))
    parts.append(row.add("Brawnex.UI.FighterIndicatorsCanvasElement",
                         {"iconsSubstrate": ref(row.components[0]),
                          "iconFlyCenter": ref(center.components[0]),
                          "spacingBetweenIndicators": 12}))
    # The stick's picture, placed from the screen's centre.
    space = p.obj("StickSpace", root, at(0.5, 0.5, 0, 0, 0, 0))
    # Where the stick rests, left of the drop button at its height.
    rest = p.obj("StickDefaultPoint", root, at(0, 0, 300, 410, 10, 10, px=0.5, py=0.5))
    stick = image(p, space, "Stick", "Controls/StickBase", at(0.5, 0.5, 0, -560, 300, 300),
                  preserve=True)
    glow = image(p, stick, "StickLight", "UI/Shine", at(0.5, 0.5, 0, 0, 320, 320), CLEAR,
                 preserve=True)
    knob = image(p, stick, "StickKnob", "Controls/StickKnob", at(0.5, 0.5, 0, 0, 130, 130),
                 preserve=True)
    stick.active = False
    space.add("Brawnex.UI.StickVisualController", {
        "stickTransform": ref(stick.components[0]), "stickDefaultPoint": ref(rest.components[0]),
        "stickPointTransform": ref(knob.components[0]),
        "stickPointDistanceFromCenterToEdge": 0.8,
        "stickLightTransform": ref(glow.components[0]), "stickLightImage": ref(glow.image),
        "stickLightRotationOffset": 180, "stickLightMagnitudeVisibleValue": 0.9,
        "isVisibleAlways": True})
    drop = image(p, root, "DropButton", "Controls/DropButtonBlocked",
                 at(1, 0, -60, 300, 220, 220, px=1, py=0), raycast=True, preserve=True)
    parts.append(drop.add("Brawnex.UI.GameControlButtonsCanvasElement", {
        "dropItemButtonTransform": ref(drop), "dropItemButtonImage": ref(drop.image),
        "pointerDownScale": 0.9, "pointerUpScale": 1,
        "activeButtonImage": "Controls/DropButtonActive",
        "deactiveButtonImage": "Controls/DropButtonInactive",
        "blockButtonImage": "Controls/DropButtonBlocked"}))
    comp.fields["canvasWindowElements"] = [ref(c) for c in parts]
    return p


# Widget template -> how it is built (data/prefabs/UI/Hud/<Name>.json).
HUD_WIDGETS = [
    ("CharacterInfoPanel", info_panel),
    ("HulkInfoPanel", hulk_panel),
    ("EnemyMarker", enemy_marker),
    ("WeaponMarker", weapon_marker),
    ("EnemiesAliveIndicator", enemies_alive_indicator),
    ("TextMessageIndicator", damage_number),
]


# Window type -> how its template is built. The canvas service makes one of
# each, in this order.
WINDOWS = [
    ("MainMenuCanvasWindow", main_menu),
    ("WaitingForPlayersCanvasWindow", waiting_for_players),
    ("StartBattleTimerCanvasWindow", countdown),
    ("GameCanvasWindow", game_window),
    ("ReviveMenuCanvasWindow", plain("ReviveMenuCanvasWindow", backdrop=False)),
    ("VictoryCanvasWindow", result("VictoryCanvasWindow", "Victory",
                                   "VictoryCompleteBattleCanvasElement")),
    ("DefeatCanvasWindow", result("DefeatCanvasWindow", "Defeat",
                                  "DefeatCompleteBattleCanvasElement")),
    ("IntermediateCanvasWindow", result("IntermediateCanvasWindow", "Stage over",
                                        "IntermediateCompleteBattleCanvasElement",
                                        "Intermediate")),
    ("GamePlaceResultCanvasWindow", plain("GamePlaceResultCanvasWindow")),
    ("VictoryTutorialCanvasWindow", victory_tutorial),
    ("TutorialCanvasWindow", tutorial),
    ("WardrobeCanvasWindow", wardrobe),
    ("WeaponStockCanvasWindow", weapon_stock),
    ("LeagueCanvasWindow", league_window),
    ("StoreCanvasWindow", store),
    ("RouletteCanvasWindow", roulette),
    ("ExpendableElementsCanvasWindow", expendable_elements),
    ("AdBannerCanvasWindow", ad_banner),
    ("FighterPreviewCanvasWindow", plain("FighterPreviewCanvasWindow", animated=False,
                                         backdrop=False)),
]
# Made apart from the list: the overlay transition's window.
TRANSITION = ("TransitionCanvasWindow", transition)

SETTINGS = os.path.join(DATA, "settings", "CanvasServiceScriptableInstaller.json")


def outputs():
    files = {}
    for name, build in WINDOWS + [TRANSITION]:
        files[os.path.join(DATA, "prefabs", "UI", name + ".json")] = \
            build().to_json().encode("utf-8")
    with open(SETTINGS, encoding="utf-8") as f:
        settings = json.load(f)
    settings["canvasWindowsSettings"]["canvasWindows"] = [{"prefab": "UI/" + n}
                                                          for n, _ in WINDOWS]
    settings["canvasWindowsSettings"]["transitionWindow"] = {"prefab": "UI/" + TRANSITION[0]}
    numbers = settings["textMessageIndicatorParameters"]
    numbers["textMessageIndicatorTemplate"] = {"prefab": "UI/Hud/TextMessageIndicator"}
    numbers["standartMessageMaterial"] = "UI/DamageNumber"
    numbers["getPlayerDamageMaterial"] = "UI/PlayerDamageNumber"
    numbers["zOffset"] = HUD_PLANE
    numbers["offsetHeightFactor"] = 0.08
    for name, build in HUD_WIDGETS:
        files[os.path.join(DATA, "prefabs", "UI", "Hud", name + ".json")] = \
            build().to_json().encode("utf-8")
    files[SETTINGS] = (json.dumps(settings, indent=2, ensure_ascii=False) + "\n").encode("utf-8")
    return files


LOCALIZATION = os.path.join(DATA, "localization")


def missing_terms(files):
    """The localization terms the templates name (a text's Localize term, the
    tap-to-start panel's textLocKey) that a language of
    data/localization/languages.json does not translate, as "code: term"."""
    def terms(node):
        if isinstance(node, dict):
            for key, value in node.items():
                if key in ("term", "textLocKey") and isinstance(value, str) and value:
                    yield value
                else:
                    yield from terms(value)
        elif isinstance(node, list):
            for value in node:
                yield from terms(value)

    used = set()
    for path, data in files.items():
        if os.sep + "prefabs" + os.sep in path:
            used.update(terms(json.loads(data)))
    with open(os.path.join(LOCALIZATION, "languages.json"), encoding="utf-8") as f:
        codes = [language["code"] for language in json.load(f)["languages"]]
    missing = []
    for code in codes:
        with open(os.path.join(LOCALIZATION, code + ".json"), encoding="utf-8") as f:
            table = json.load(f)
        missing += ["%s: %s" % (code, term) for term in sorted(used) if term not in table]
    return missing


def main():
    files = outputs()
    missing = missing_terms(files)
    for line in missing:
        print("make_windows.py: no translation for " + line, file=sys.stderr)
    status = write_or_check(files, ROOT, "scripts/make_windows.py", "--check" in sys.argv[1:])
    return status or (1 if missing else 0)


if __name__ == "__main__":
    sys.exit(main())
