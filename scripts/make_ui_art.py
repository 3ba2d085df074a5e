#!/usr/bin/python3
"""Draws the UI art: the sprite sheets of data/ui/ and their contact sheet.

Every sprite is drawn from flat shapes with a dark outline and a soft
vertical gradient, in the one palette below, at four times its size and
scaled down (smooth edges). The sprites of one sheet are packed into one
texture, `data/ui/<Sheet>.png`, and listed by name in
`data/ui/sprites/<Sheet>.json`, the sheet index the game reads (a sprite is
named "Sheet/Name" in settings and scenes; nine-sliced sprites carry their
border). `data/ui/contact-sheet.png` shows every sprite with its name, for
review.

Run it with Debian's Python and Pillow (python3-pil, which scripts/setup.sh
installs): `/usr/bin/python3 scripts/make_ui_art.py`. The output is the same
byte for byte on every run; `--check` writes nothing and exits 1, naming
the files, when the committed art differs from what the script draws (the
test suite runs it so). The sheets and the names:

  UI         panels, popup frame, header and bottom bar (nine-sliced),
             buttons by colour (nine-sliced), round and close buttons, tabs,
             progress bar, badge, shop tile frames by product status, price
             tag, and the glyph icons (lock, star, arrows, check, plus,
             cross, gear, sound, music, vibration, play, ad, shine, hexagon)
  Currency   Coin, Gem, Ticket, Cup and the store's coin and gem packs
  icon_gem   the inline text sprites (<sprite="icon_gem" index=N>), by index:
             0 Coin, 1 Gem, 2 Ticket, 3 Cup, 4 Star, 5 Lock, 6 Gem, 7 Ad;
             Default (the texts' default sheet) lists the same
  Leagues    one emblem per league, by league name (Wooden .. Royal, Hidden)
  Rewards    one icon per reward kind (Gems, Weapon, Skin, Location, Tickets,
             Roulette, Coins), the roulettes by type (RouletteFree, Common,
             Rare) and the league reward panel's substrates, frames and light
  Roulette   the reel's track (ReelTrack, nine-sliced), its tiles by reward
             rarity (TileCommon, TileUncommon, TileRare, TileEpic,
             TileLegendary) and the arrow (Pointer)
  Portraits  per skin of the wardrobe: <Skin>, <Skin>Locked (not bought),
             <Skin>Dead (the fallen fighter's avatar)
  Weapons    per weapon of the item settings: <Weapon>, <Weapon>Locked
  Arenas     per arena of the rotation, by arena name (Factory .. Classroom):
             its picture on the match search's reel
  Controls   the battle's stick (StickBase, StickKnob), the action button
             (ActionButton, DropButtonActive, DropButtonInactive,
             DropButtonBlocked), the enemy and weapon markers, the head panel's
             health bar and the tutorial finger

The skins and weapons are read from the wardrobe and item settings, so a new
skin or weapon gets its portrait on the next run (add its look to SKIN_LOOKS
or WEAPON_LOOKS below, or it is drawn in the default look).
"""

import io
import json
import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from generated_files import write_or_check

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "data")
UI_DIR = os.path.join(DATA, "ui")
SHEET_DIR = os.path.join(UI_DIR, "sprites")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

SS = 4  # supersampling factor
PAD = 2  # pixels between packed sprites
ATLAS_WIDTH = 1024

# ---- the palette -------------------------------------------------------------

INK = (29, 35, 51)  # every outline
WHITE = (255, 255, 255)
CREAM = (250, 244, 232)
CREAM_DARK = (226, 214, 192)
NAVY = (52, 64, 98)
NAVY_DARK = (34, 42, 66)
GREEN = (104, 214, 96)
GREEN_DARK = (44, 152, 62)
BLUE = (86, 176, 255)
BLUE_DARK = (38, 106, 214)
YELLOW = (255, 214, 74)
YELLOW_DARK = (238, 150, 30)
RED = (255, 104, 92)
RED_DARK = (206, 52, 58)
PURPLE = (186, 128, 255)
PURPLE_DARK = (118, 70, 214)
GREY = (196, 202, 214)
GREY_DARK = (122, 130, 150)
ORANGE = (255, 152, 64)
ORANGE_DARK = (222, 88, 36)
PINK = (255, 120, 200)
PINK_DARK = (206, 58, 150)
CYAN = (110, 232, 255)
CYAN_DARK = (36, 150, 220)
BROWN = (196, 132, 78)
BROWN_DARK = (124, 74, 40)
GOLD = (255, 204, 51)
GOLD_DARK = (214, 132, 20)
SKIN_TONE = (255, 206, 160)

BUTTON_COLOURS = {
    "Green": (GREEN, GREEN_DARK), "Blue": (BLUE, BLUE_DARK), "Yellow": (YELLOW, YELLOW_DARK),
    "Red": (RED, RED_DARK), "Purple": (PURPLE, PURPLE_DARK), "Grey": (GREY, GREY_DARK),
}


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.3):
    return mix(c, (0, 0, 0), t)


# ---- drawing helpers (everything at SS times the final size) ----------------


class Art:
    """One sprite being drawn: an RGBA image at SS x its size."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        # Transparent ink, so that edges soften towards the outline colour.
        self.img = Image.new("RGBA", (w * SS, h * SS), INK + (0,))

    def mask(self):
        return Image.new("L", self.img.size, 0)

    def paint(self, mask, colour, alpha=255):
        """Colour (or a (top, bottom) gradient) through `mask`."""
        if isinstance(colour[0], tuple):
            layer = gradient(self.img.size, colour[0], colour[1], box_of(mask))
        else:
            layer = Image.new("RGBA", self.img.size, tuple(colour) + (255,))
        a = mask if alpha == 255 else mask.point(lambda v: v * alpha // 255)
        layer.putalpha(ImageChops.multiply(layer.getchannel("A"), a))
        self.img.alpha_composite(layer)

    def shape(self, mask, fill, outline=3.0, shine=True):
        """A filled shape with an ink outline `outline` px wide (final size)
        and a soft light band on its upper part."""
        if outline > 0:
            self.paint(dilate(mask, outline), INK)
        self.paint(mask, fill)
        if shine:
            self.paint(highlight(mask), WHITE, 70)

    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def s(v):
    """Final pixels to drawing pixels."""
    return v * SS


def box_of(mask):
    b = mask.getbbox()
    return b if b else (0, 0, mask.width, mask.height)


def gradient(size, top, bottom, box):
    """A vertical gradient from `top` to `bottom` over the rows of `box`."""
    w, h = size
    y0, y1 = box[1], max(box[3], box[1] + 1)
    column = Image.new("RGBA", (1, h))
    px = column.load()
    for y in range(h):
        t = min(max((y - y0) / (y1 - y0), 0.0), 1.0)
        # A soft curve: most of the change in the lower half.
        t = t * t * (3 - 2 * t)
        px[0, y] = mix(top, bottom, t) + (255,)
    return column.resize((w, h), Image.NEAREST)


def _grow(crop, r):
    """`crop` grown by a disk of radius r (drawing pixels): the union of its
    copies moved to points on two rings, of radius r and r / 2, at most 4.5
    pixels apart (a rank filter of this size is far slower). The crop needs
    r pixels of empty margin."""
    out = crop
    w, h = crop.size
    for radius in (float(r), r / 2.0):
        if radius < 1.0:
            break
        n = max(8, int(math.ceil(2 * math.pi * radius / 4.5)))
        for i in range(n):
            a = 2 * math.pi * i / n
            dx, dy = int(round(radius * math.cos(a))), int(round(radius * math.sin(a)))
            out = ImageChops.lighter(out, crop.crop((-dx, -dy, w - dx, h - dy)))
    return out


def _morph(mask, px, grow):
    r = int(round(s(px)))
    if r <= 0:
        return mask
    box = mask.getbbox() if grow else (0, 0, mask.width, mask.height)
    if not box:
        return mask
    m = r + 2
    x0, y0 = box[0] - m, box[1] - m
    crop = mask.crop((x0, y0, box[2] + m, box[3] + m))
    if grow:
        crop = _grow(crop, r)
    else:
        crop = ImageChops.invert(_grow(ImageChops.invert(crop), r))
    out = Image.new("L", mask.size, 0)
    out.paste(crop, (x0, y0))
    return out


def dilate(mask, px):
    """The mask grown by `px` final pixels (the outline's outer edge)."""
    return _morph(mask, px, True)


def erode(mask, px):
    return _morph(mask, px, False)


def highlight(mask):
    """The upper part of a shape, inset: its light band."""
    x0, y0, x1, y1 = box_of(mask)
    band = Image.new("L", mask.size, 0)
    d = ImageDraw.Draw(band)
    h = y1 - y0
    d.rectangle((x0, y0, x1, y0 + h * 0.42), fill=255)
    return ImageChops.multiply(erode(mask, 2.0), band)


def rounded(art, box, radius):
    m = art.mask()
    ImageDraw.Draw(m).rounded_rectangle([s(v) for v in box], radius=s(radius), fill=255)
    return m


def ellipse(art, box):
    m = art.mask()
    ImageDraw.Draw(m).ellipse([s(v) for v in box], fill=255)
    return m


def polygon(art, points):
    m = art.mask()
    ImageDraw.Draw(m).polygon([(s(x), s(y)) for x, y in points], fill=255)
    return m


def line_mask(art, points, width):
    m = art.mask()
    d = ImageDraw.Draw(m)
    pts = [(s(x), s(y)) for x, y in points]
    d.line(pts, fill=255, width=int(s(width)), joint="curve")
    r = s(width) / 2
    for x, y in (pts[0], pts[-1]):
        d.ellipse((x - r, y - r, x + r, y + r), fill=255)
    return m


def union(*masks):
    out = masks[0]
    for m in masks[1:]:
        out = ImageChops.lighter(out, m)
    return out


def minus(a, b):
    return ImageChops.subtract(a, b)


def star_points(cx, cy, outer, inner, n=5, rotation=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rotate_points(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, si = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * si, cy + (x - cx) * si + (y - cy) * c)
            for x, y in points]


def rect_points(cx, cy, w, h, degrees=0):
    pts = [(cx - w / 2, cy - h / 2), (cx + w / 2, cy - h / 2),
           (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2)]
    return rotate_points(pts, cx, cy, degrees)


# ---- the sprite list -----------------------------------------------------------


class Sprite:
    def __init__(self, name, image, border=None):
        self.name = name
        self.image = image
        self.border = border  # left, bottom, right, top


SHEETS = {}  # sheet name -> list of Sprite, in listing order


def add(sheet, name, image, border=None):
    SHEETS.setdefault(sheet, []).append(Sprite(name, image, border))


# ---- panels and buttons --------------------------------------------------------


def panel(fill, w=96, h=96, radius=22, outline=3.0, shine=False):
    a = Art(w, h)
    m = rounded(a, (4, 4, w - 4, h - 4), radius)
    a.shape(m, fill, outline, shine)
    return a.result()


def popup_frame():
    a = Art(128, 128)
    outer = rounded(a, (4, 4, 124, 124), 28)
    a.shape(outer, (CREAM, CREAM_DARK), 4.0, shine=False)
    inner = minus(rounded(a, (12, 12, 116, 116), 20), rounded(a, (15, 15, 113, 113), 17))
    a.paint(inner, CREAM_DARK)
    return a.result()


def header_ribbon():
    a = Art(128, 72)
    m = rounded(a, (4, 6, 124, 66), 16)
    a.shape(m, (BLUE, BLUE_DARK), 3.0)
    return a.result()


def bottom_bar():
    a = Art(96, 96)
    m = rounded(a, (0, 6, 96, 110), 24)
    a.shape(m, (NAVY, NAVY_DARK), 3.0, shine=False)
    a.paint(minus(rounded(a, (8, 12, 88, 110), 18), rounded(a, (8, 16, 88, 110), 18)),
            lighter(NAVY, 0.25))
    return a.result()


def slot_pill():
    """The dark rounded slot of a counter in the currency bar."""
    a = Art(96, 64)
    m = rounded(a, (4, 6, 92, 58), 26)
    a.shape(m, (NAVY_DARK, darker(NAVY_DARK, 0.2)), 3.0, shine=False)
    return a.result()


def button(top, bottom, w=128, h=96):
    """A raised button: its face over a darker lip."""
    a = Art(w, h)
    lip = rounded(a, (4, 10, w - 4, h - 4), 24)
    face = rounded(a, (4, 4, w - 4, h - 14), 24)
    a.paint(dilate(union(lip, face), 3.0), INK)
    a.paint(lip, darker(bottom, 0.25))
    a.paint(face, (lighter(top, 0.15), bottom))
    a.paint(highlight(face), WHITE, 80)
    return a.result()


def round_button(top, bottom, size=112):
    a = Art(size, size)
    lip = ellipse(a, (6, 12, size - 6, size - 4))
    face = ellipse(a, (6, 4, size - 6, size - 12))
    a.paint(dilate(union(lip, face), 3.0), INK)
    a.paint(lip, darker(bottom, 0.25))
    a.paint(face, (lighter(top, 0.15), bottom))
    a.paint(highlight(face), WHITE, 80)
    return a.result()


def close_button():
    a = Art(96, 96)
    face = ellipse(a, (6, 6, 90, 90))
    a.shape(face, (RED, RED_DARK), 3.5)
    cross = union(line_mask(a, [(32, 32), (64, 64)], 11), line_mask(a, [(64, 32), (32, 64)], 11))
    a.paint(dilate(cross, 2.0), INK)
    a.paint(cross, WHITE)
    return a.result()


def tab(selected):
    a = Art(128, 80)
    m = rounded(a, (4, 4, 124, 96), 20)
    fill = (YELLOW, YELLOW_DARK) if selected else (NAVY, NAVY_DARK)
    a.shape(m, fill, 3.0, shine=selected)
    return a.result()


def bar_back():
    a = Art(64, 40)
    a.shape(rounded(a, (3, 3, 61, 37), 16), (NAVY_DARK, darker(NAVY_DARK, 0.3)), 3.0, shine=False)
    return a.result()


def bar_fill(top, bottom):
    a = Art(64, 40)
    a.shape(rounded(a, (3, 3, 61, 37), 16), (top, bottom), 0, shine=True)
    return a.result()


def badge(size=64, glyph="!"):
    a = Art(size, size)
    a.shape(ellipse(a, (4, 4, size - 4, size - 4)), (RED, RED_DARK), 3.0)
    if glyph == "!":
        c = size / 2
        bar = rounded(a, (c - 5, size * 0.2, c + 5, size * 0.6), 4)
        dot = ellipse(a, (c - 5.5, size * 0.66, c + 5.5, size * 0.82))
        a.paint(union(bar, dot), WHITE)
    return a.result()


def tile_frame(border_top, border_bottom, fill_top, fill_bottom, glow=False):
    a = Art(128, 128)
    outer = rounded(a, (4, 4, 124, 124), 22)
    a.paint(dilate(outer, 3.0), INK)
    a.paint(outer, (border_top, border_bottom))
    inner = rounded(a, (12, 12, 116, 116), 15)
    a.paint(inner, (fill_top, fill_bottom))
    if glow:
        a.paint(highlight(inner), WHITE, 60)
    return a.result()


def price_tag():
    a = Art(96, 56)
    a.shape(rounded(a, (4, 4, 92, 52), 22), (CREAM, CREAM_DARK), 3.0, shine=False)
    return a.result()


# ---- glyph icons -----------------------------------------------------------------


def lock_icon(size=96, body=(YELLOW, YELLOW_DARK)):
    a = Art(size, size)
    k = size / 96
    shackle = minus(ellipse(a, (26 * k, 10 * k, 70 * k, 58 * k)),
                    ellipse(a, (36 * k, 20 * k, 60 * k, 48 * k)))
    shackle = minus(shackle, rounded(a, (0, 34 * k, size, size), 0))
    legs = union(rounded(a, (26 * k, 32 * k, 36 * k, 48 * k), 0),
                 rounded(a, (60 * k, 32 * k, 70 * k, 48 * k), 0))
    a.shape(union(shackle, legs), (GREY, GREY_DARK), 3.0, shine=False)
    b = rounded(a, (16 * k, 42 * k, 80 * k, 88 * k), 10 * k)
    a.shape(b, body, 3.0)
    hole = union(ellipse(a, (41 * k, 54 * k, 55 * k, 68 * k)),
                 polygon(a, [(44 * k, 62 * k), (52 * k, 62 * k), (54 * k, 78 * k),
                             (42 * k, 78 * k)]))
    a.paint(hole, INK)
    return a.result()


def star_icon(filled=True, size=96):
    a = Art(size, size)
    m = polygon(a, star_points(size / 2, size / 2 + 3, size * 0.44, size * 0.2))
    if filled:
        a.shape(m, (YELLOW, YELLOW_DARK), 3.0)
    else:
        a.shape(m, (NAVY, NAVY_DARK), 3.0, shine=False)
    return a.result()


def arrow_icon(direction, size=96):
    a = Art(size, size)
    pts = [(20, 40), (52, 40), (52, 18), (82, 48), (52, 78), (52, 56), (20, 56)]
    pts = [(x * size / 96, y * size / 96) for x, y in pts]
    angle = {"Right": 0, "Down": 90, "Left": 180, "Up": 270}[direction]
    m = polygon(a, rotate_points(pts, size / 2, size / 2, angle))
    a.shape(m, (WHITE, CREAM_DARK), 3.5)
    return a.result()


def check_icon(size=96):
    a = Art(size, size)
    m = line_mask(a, [(22, 50), (40, 68), (74, 28)], 14)
    a.shape(m, (GREEN, GREEN_DARK), 3.0)
    return a.result()


def plus_icon(size=96):
    a = Art(size, size)
    m = union(rounded(a, (40, 16, 56, 80), 5), rounded(a, (16, 40, 80, 56), 5))
    a.shape(m, (GREEN, GREEN_DARK), 3.0)
    return a.result()


def cross_icon(size=96):
    a = Art(size, size)
    m = union(line_mask(a, [(26, 26), (70, 70)], 15), line_mask(a, [(70, 26), (26, 70)], 15))
    a.shape(m, (RED, RED_DARK), 3.0)
    return a.result()


def gear_icon(size=96):
    a = Art(size, size)
    c = size / 2
    teeth = [rect_points(c, c, 16, 84, i * 45) for i in range(4)]
    m = union(ellipse(a, (18, 18, 78, 78)), *[polygon(a, t) for t in teeth])
    m = minus(m, ellipse(a, (36, 36, 60, 60)))
    a.shape(m, (GREY, GREY_DARK), 3.0)
    return a.result()


def speaker_mask(a):
    return polygon(a, [(14, 38), (32, 38), (52, 20), (52, 76), (32, 58), (14, 58)])


def sound_icon(on, size=96):
    a = Art(size, size)
    m = speaker_mask(a)
    if on:
        for r in (14, 26):
            arc = minus(ellipse(a, (52 - r, 48 - r, 52 + r + 0.0, 48 + r)),
                        ellipse(a, (52 - r + 6, 48 - r + 6, 52 + r - 6, 48 + r - 6)))
            arc = minus(arc, rounded(a, (0, 0, 58, 96), 0))
            m = union(m, arc)
    a.shape(m, (WHITE, CREAM_DARK), 3.0, shine=False)
    if not on:
        slash = line_mask(a, [(60, 34), (84, 62)], 9)
        slash2 = line_mask(a, [(84, 34), (60, 62)], 9)
        a.shape(union(slash, slash2), (RED, RED_DARK), 2.5, shine=False)
    return a.result()


def music_icon(on, size=96):
    a = Art(size, size)
    m = union(ellipse(a, (18, 58, 42, 78)), ellipse(a, (54, 50, 78, 70)),
              rounded(a, (34, 20, 42, 68), 2), rounded(a, (70, 14, 78, 60), 2),
              polygon(a, [(34, 20), (78, 12), (78, 26), (34, 34)]))
    a.shape(m, (WHITE, CREAM_DARK), 3.0, shine=False)
    if not on:
        a.shape(line_mask(a, [(16, 16), (80, 80)], 9), (RED, RED_DARK), 2.5, shine=False)
    return a.result()


def vibration_icon(on, size=96):
    a = Art(size, size)
    phone = rounded(a, (32, 14, 64, 82), 8)
    a.shape(phone, (WHITE, CREAM_DARK), 3.0, shine=False)
    a.paint(rounded(a, (37, 22, 59, 68), 3), NAVY)
    if on:
        waves = union(line_mask(a, [(22, 30), (16, 40), (22, 50), (16, 60)], 5),
                      line_mask(a, [(74, 30), (80, 40), (74, 50), (80, 60)], 5))
        a.shape(waves, (WHITE, CREAM_DARK), 2.0, shine=False)
    else:
        a.shape(line_mask(a, [(16, 16), (80, 80)], 9), (RED, RED_DARK), 2.5, shine=False)
    return a.result()


def play_icon(size=96):
    a = Art(size, size)
    a.shape(polygon(a, [(30, 18), (78, 48), (30, 78)]), (WHITE, CREAM_DARK), 3.5)
    return a.result()


def ad_icon(size=96):
    """A film camera: the rewarded-ad mark."""
    a = Art(size, size)
    body = rounded(a, (10, 28, 64, 72), 10)
    lens = polygon(a, [(62, 42), (86, 30), (86, 70), (62, 58)])
    a.shape(union(body, lens), (PURPLE, PURPLE_DARK), 3.0)
    a.paint(polygon(a, [(30, 38), (48, 50), (30, 62)]), WHITE)
    return a.result()


def shine_icon(size=128):
    """A soft round light (the glow behind rewards); tinted by its image."""
    img = Image.new("RGBA", (size, size), WHITE + (0,))
    alpha = Image.new("L", (size, size), 0)
    px = alpha.load()
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2)
            v = max(0.0, 1.0 - d)
            px[x, y] = int(round(255 * v * v))
    img.putalpha(alpha)
    return img


def hexagon_icon(fill, size=96):
    a = Art(size, size)
    c = size / 2
    pts = [(c + 40 * math.cos(math.radians(60 * i - 90)),
            c + 40 * math.sin(math.radians(60 * i - 90))) for i in range(6)]
    a.shape(polygon(a, pts), fill, 3.0)
    return a.result()


def finger_icon(size=128):
    """The tutorial's pointing hand."""
    a = Art(size, size)
    finger = rounded(a, (50, 10, 72, 70), 11)
    palm = rounded(a, (34, 52, 94, 112), 20)
    knuckles = union(rounded(a, (70, 50, 86, 80), 8), rounded(a, (84, 56, 100, 86), 8))
    thumb = polygon(a, [(38, 62), (22, 74), (28, 84), (44, 78)])
    a.shape(union(finger, palm, knuckles, thumb), (WHITE, CREAM_DARK), 4.0, shine=False)
    return a.result()


# ---- currencies -------------------------------------------------------------------


def coin_mask(a, box):
    return ellipse(a, box)


def coin(size=128, art=None, box=None, shade=0.0):
    a = art or Art(size, size)
    x0, y0, x1, y1 = box or (10, 10, size - 10, size - 10)
    m = ellipse(a, (x0, y0, x1, y1))
    a.shape(m, (mix(GOLD, WHITE, 0.2 - shade), darker(GOLD_DARK, shade)), 3.5)
    w = x1 - x0
    ring = minus(ellipse(a, (x0 + w * 0.14, y0 + w * 0.14, x1 - w * 0.14, y1 - w * 0.14)),
                 ellipse(a, (x0 + w * 0.2, y0 + w * 0.2, x1 - w * 0.2, y1 - w * 0.2)))
    a.paint(ring, GOLD_DARK)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    a.paint(polygon(a, star_points(cx, cy + w * 0.02, w * 0.24, w * 0.11)), lighter(GOLD, 0.45))
    return a if art else a.result()


def gem(size=128, art=None, box=None):
    a = art or Art(size, size)
    x0, y0, x1, y1 = box or (10, 16, size - 10, size - 12)
    w, h = x1 - x0, y1 - y0
    top = y0 + h * 0.32
    outline = [(x0 + w * 0.22, y0), (x1 - w * 0.22, y0), (x1, top), ((x0 + x1) / 2, y1), (x0, top)]
    a.shape(polygon(a, outline), (PINK, PURPLE_DARK), 3.5, shine=False)
    # Facets: a light crown and a light left face.
    a.paint(polygon(a, [(x0 + w * 0.22, y0), (x1 - w * 0.22, y0), (x1 - w * 0.3, top),
                        (x0 + w * 0.3, top)]), lighter(PINK, 0.45))
    a.paint(polygon(a, [(x0, top), (x0 + w * 0.3, top), ((x0 + x1) / 2, y1)]), lighter(PINK, 0.2))
    a.paint(polygon(a, [(x1, top), (x1 - w * 0.3, top), ((x0 + x1) / 2, y1)]), PURPLE_DARK, 140)
    return a if art else a.result()


def ticket(size=128):
    a = Art(size, size)
    body = rounded(a, (10, 30, 118, 98), 10)
    for y in (64,):
        body = minus(body, ellipse(a, (0, y - 12, 20, y + 12)))
        body = minus(body, ellipse(a, (108, y - 12, 128, y + 12)))
    a.shape(body, (ORANGE, ORANGE_DARK), 3.5)
    dashes = union(*[rounded(a, (84, y, 88, y + 7), 1) for y in range(38, 92, 12)])
    a.paint(dashes, ORANGE_DARK)
    a.paint(polygon(a, star_points(48, 66, 18, 8)), lighter(ORANGE, 0.6))
    return a.result()


def cup(size=128, fill=(YELLOW, YELLOW_DARK)):
    a = Art(size, size)
    bowl = union(polygon(a, [(30, 14), (98, 14), (94, 50), (34, 50)]), ellipse(a, (30, 20, 98, 76)))
    handles = union(minus(ellipse(a, (12, 22, 44, 56)), ellipse(a, (20, 30, 36, 48))),
                    minus(ellipse(a, (84, 22, 116, 56)), ellipse(a, (92, 30, 108, 48))))
    stem = polygon(a, [(56, 72), (72, 72), (76, 94), (52, 94)])
    base = rounded(a, (36, 92, 92, 112), 6)
    a.shape(union(bowl, handles, stem, base), fill, 3.5)
    a.paint(polygon(a, star_points(64, 42, 16, 7)), lighter(fill[0], 0.55))
    return a.result()


def coin_pack(count):
    a = Art(160, 128)
    spots = [(46, 62), (84, 56), (64, 38), (102, 70), (28, 80), (70, 78), (118, 50), (50, 96),
             (92, 96)][:count]
    for x, y in sorted(spots, key=lambda p: p[1]):
        coin(art=a, box=(x - 26, y - 26, x + 26, y + 26))
    return a.result()


def gem_pack(count):
    a = Art(160, 128)
    spots = [(52, 62), (96, 60), (74, 40), (30, 80), (118, 82), (74, 86)][:count]
    for x, y in sorted(spots, key=lambda p: p[1]):
        gem(art=a, box=(x - 26, y - 22, x + 26, y + 26))
    return a.result()


# ---- leagues ----------------------------------------------------------------------

LEAGUES = [
    ("Wooden", (BROWN, BROWN_DARK), 1), ("Steel", ((170, 188, 206), (92, 110, 134)), 1),
    ("Bronze", ((232, 150, 92), (158, 82, 40)), 2), ("Silver", ((226, 232, 240), (146, 156, 176)), 2),
    ("Golden", (GOLD, GOLD_DARK), 3), ("Diamond", (CYAN, CYAN_DARK), 3),
    ("Master", (PURPLE, PURPLE_DARK), 4), ("Champion", (RED, RED_DARK), 4),
    ("Royal", ((120, 140, 255), (60, 62, 190)), 5), ("Hidden", ((80, 86, 104), (30, 32, 44)), 0),
]


def league_emblem(fill, stars, hidden=False, size=128):
    a = Art(size, size)
    shield = polygon(a, [(18, 22), (64, 8), (110, 22), (106, 70), (64, 120), (22, 70)])
    a.shape(shield, fill, 4.0)
    inner = polygon(a, [(32, 32), (64, 22), (96, 32), (93, 66), (64, 102), (35, 66)])
    a.paint(inner, darker(fill[1], 0.15), 120)
    if hidden:
        q = union(minus(ellipse(a, (46, 30, 82, 64)), ellipse(a, (56, 40, 72, 54))),
                  rounded(a, (58, 54, 70, 74), 3), ellipse(a, (57, 80, 71, 94)))
        q = minus(q, rounded(a, (40, 44, 58, 60), 0))
        a.paint(dilate(q, 2.0), INK)
        a.paint(q, WHITE)
    else:
        cup_pts = star_points(64, 62, 24, 11)
        a.paint(dilate(polygon(a, cup_pts), 2.5), INK)
        a.paint(polygon(a, cup_pts), (lighter(fill[0], 0.5), fill[0]))
        for i in range(stars):
            x = 64 + (i - (stars - 1) / 2) * 16
            sp = polygon(a, star_points(x, 108, 8, 3.6))
            a.paint(dilate(sp, 1.5), INK)
            a.paint(sp, YELLOW)
    return a.result()


# ---- rewards ----------------------------------------------------------------------


def wheel(colours, size=128):
    a = Art(size, size)
    c = size / 2
    a.paint(dilate(ellipse(a, (10, 10, 118, 118)), 3.5), INK)
    for i in range(8):
        pts = [(c, c)] + [(c + 54 * math.cos(math.radians(i * 45 + t - 90)),
                           c + 54 * math.sin(math.radians(i * 45 + t - 90)))
                          for t in range(0, 46, 5)]
        a.paint(polygon(a, pts), colours[i % len(colours)])
    rim = minus(ellipse(a, (10, 10, 118, 118)), ellipse(a, (18, 18, 110, 110)))
    a.paint(rim, (GOLD, GOLD_DARK))
    a.shape(ellipse(a, (52, 52, 76, 76)), (WHITE, GREY), 2.5)
    a.shape(polygon(a, [(54, 2), (74, 2), (64, 24)]), (RED, RED_DARK), 2.5, shine=False)
    return a.result()


def shirt(fill=(BLUE, BLUE_DARK), size=128):
    a = Art(size, size)
    m = polygon(a, [(44, 18), (58, 24), (70, 24), (84, 18), (114, 38), (102, 60), (90, 54),
                    (90, 108), (38, 108), (38, 54), (26, 60), (14, 38)])
    m = minus(m, ellipse(a, (52, 10, 76, 32)))
    a.shape(m, fill, 3.5)
    return a.result()


def sword(size=128, blade=(WHITE, GREY), hilt=(BROWN, BROWN_DARK), guard=(GOLD, GOLD_DARK)):
    a = Art(size, size)
    c = size / 2
    blade_pts = rotate_points([(c - 8, 16), (c + 8, 16), (c + 8, 80), (c - 8, 80)], c, c, 45)
    tip = rotate_points([(c - 8, 16), (c, 4), (c + 8, 16)], c, c, 45)
    a.shape(union(polygon(a, blade_pts), polygon(a, tip)), blade, 3.0)
    a.shape(polygon(a, rect_points(c + 14.1, c + 14.1, 44, 10, 135)), guard, 3.0)
    a.shape(polygon(a, rect_points(c + 26, c + 26, 10, 28, 135)), hilt, 3.0, shine=False)
    return a.result()


def map_pin(size=128):
    a = Art(size, size)
    m = union(ellipse(a, (30, 10, 98, 78)), polygon(a, [(36, 60), (92, 60), (64, 116)]))
    m = minus(m, ellipse(a, (50, 30, 78, 58)))
    a.shape(m, (RED, RED_DARK), 3.5)
    return a.result()


def substrate(fill):
    a = Art(128, 128)
    a.shape(rounded(a, (6, 6, 122, 122), 26), fill, 3.0, shine=False)
    return a.result()


def reward_frame(fill):
    a = Art(128, 128)
    ring = minus(rounded(a, (4, 4, 124, 124), 26), rounded(a, (14, 14, 114, 114), 18))
    a.shape(ring, fill, 3.0)
    return a.result()


# ---- the match search's arena pictures ------------------------------------------------

# Per arena of the rotation: the sky (top, bottom), the ground and the emblem.
ARENA_LOOKS = (
    ("Factory", (GREY, GREY_DARK), (BROWN, BROWN_DARK), "gear"),
    ("Laboratory", (CYAN, CYAN_DARK), (WHITE, GREY), "flask"),
    ("Rooftop", (ORANGE, PINK_DARK), (NAVY, NAVY_DARK), "towers"),
    ("Trucks", (YELLOW, ORANGE_DARK), (GREY_DARK, NAVY_DARK), "truck"),
    ("Metropolitan", (PURPLE, NAVY), (GREY, GREY_DARK), "towers"),
    ("HockeyCourt", (WHITE, CYAN), (CYAN, CYAN_DARK), "puck"),
    ("Desk", (CREAM, BROWN), (BROWN, BROWN_DARK), "star"),
    ("Corrida", (YELLOW, ORANGE), (RED, RED_DARK), "horns"),
    ("Swamp", (GREEN, GREEN_DARK), (BROWN_DARK, INK), "waves"),
    ("GladiatorArena", (GOLD, ORANGE_DARK), (BROWN, BROWN_DARK), "sword"),
    ("SpaceStation", (NAVY, INK), (PURPLE_DARK, NAVY_DARK), "star"),
    ("Island", (CYAN, BLUE), (BLUE, BLUE_DARK), "island"),
    ("Classroom", (GREEN_DARK, NAVY_DARK), (BROWN, BROWN_DARK), "plus"),
)


def arena_emblem(a, kind):
    """The emblem's mask (drawing pixels) on a 200 x 200 picture."""
    if kind == "flask":
        return union(ellipse(a, (60, 80, 140, 160)), rounded(a, (88, 40, 112, 96), 6))
    if kind == "towers":
        return union(rounded(a, (46, 70, 86, 160), 4), rounded(a, (92, 44, 124, 160), 4),
                     rounded(a, (130, 90, 160, 160), 4))
    if kind == "truck":
        body = union(rounded(a, (36, 70, 130, 140), 8), rounded(a, (130, 92, 168, 140), 8))
        return union(body, ellipse(a, (50, 128, 82, 160)), ellipse(a, (124, 128, 156, 160)))
    if kind == "puck":
        return ellipse(a, (56, 96, 144, 140))
    if kind == "horns":
        return union(polygon(a, [(100, 150), (56, 70), (40, 40), (84, 96)]),
                     polygon(a, [(100, 150), (144, 70), (160, 40), (116, 96)]),
                     ellipse(a, (72, 90, 128, 160)))
    if kind == "waves":
        return union(*[line_mask(a, [(40 + 30 * i, 110 + (i % 2) * 16) for i in range(5)], 12),
                       line_mask(a, [(40 + 30 * i, 140 + (i % 2) * 16) for i in range(5)], 12)])
    if kind == "island":
        return union(ellipse(a, (40, 120, 160, 160)), rounded(a, (94, 60, 106, 130), 4),
                     polygon(a, [(100, 60), (54, 78), (100, 70), (146, 78)]))
    if kind == "sword":
        return union(polygon(a, [(92, 150), (92, 56), (100, 36), (108, 56), (108, 150)]),
                     rounded(a, (70, 126, 130, 138), 4), rounded(a, (94, 138, 106, 168), 4))
    if kind == "star":
        return polygon(a, star_points(100, 100, 56, 24))
    if kind == "plus":
        return union(rounded(a, (88, 52, 112, 148), 6), rounded(a, (52, 88, 148, 112), 6))
    # gear
    teeth = [polygon(a, rect_points(100, 100, 24, 120, i * 45)) for i in range(4)]
    return minus(union(ellipse(a, (54, 54, 146, 146)), *teeth), ellipse(a, (82, 82, 118, 118)))


def arena_picture(sky, ground, kind):
    """An arena's picture on the match search's reel: sky, ground band and
    emblem in a rounded card."""
    a = Art(200, 200)
    card = rounded(a, (4, 4, 196, 196), 28)
    a.shape(card, sky, 3.5, shine=False)
    a.paint(ImageChops.multiply(card, rounded(a, (4, 136, 196, 260), 0)), ground)
    a.shape(arena_emblem(a, kind), (WHITE, CREAM_DARK), 3.5)
    return a.result()


# ---- the roulette reel --------------------------------------------------------------

# Rarity colours of the reel's tiles, Common to Legendary.
RARITIES = (("Common", (GREY, GREY_DARK)), ("Uncommon", (GREEN, GREEN_DARK)),
            ("Rare", (BLUE, BLUE_DARK)), ("Epic", (PURPLE, PURPLE_DARK)),
            ("Legendary", (GOLD, GOLD_DARK)))


def reel_track():
    """The dark track the reel's tiles run along, with a gold rim (nine-sliced)."""
    a = Art(128, 128)
    a.shape(rounded(a, (4, 4, 124, 124), 30), (GOLD, GOLD_DARK), 3.5, shine=False)
    a.shape(rounded(a, (14, 14, 114, 114), 22), (NAVY, NAVY_DARK), 2.5, shine=False)
    return a.result()


def reel_tile(fill):
    """A reel tile: a light card in a thick ring of its rarity's colour."""
    a = Art(128, 128)
    a.shape(rounded(a, (4, 4, 124, 124), 24), fill, 3.0)
    a.shape(rounded(a, (16, 16, 112, 112), 16), (CREAM, CREAM_DARK), 2.0, shine=False)
    return a.result()


def reel_pointer():
    """The arrow over the reel: a red wedge pointing down from a gold hub."""
    a = Art(96, 128)
    wedge = polygon(a, [(20, 40), (76, 40), (48, 122)])
    a.shape(wedge, (RED, RED_DARK), 3.5)
    a.shape(ellipse(a, (24, 6, 72, 54)), (GOLD, GOLD_DARK), 3.5)
    a.shape(ellipse(a, (40, 22, 56, 38)), (WHITE, GREY), 2.0, shine=False)
    return a.result()


# ---- portraits ---------------------------------------------------------------------

# Per skin: skin tone, shirt, background, headwear (see HATS) and its colour.
SKIN_LOOKS = {
    "Rookie": (SKIN_TONE, (GREY, GREY_DARK), BLUE, "hair", BROWN_DARK),
    "Red": (SKIN_TONE, (RED, RED_DARK), RED, "cap", RED_DARK),
    "Blue": (SKIN_TONE, (BLUE, BLUE_DARK), BLUE, "cap", BLUE_DARK),
    "Green": (SKIN_TONE, (GREEN, GREEN_DARK), GREEN, "cap", GREEN_DARK),
    "Yellow": (SKIN_TONE, (YELLOW, YELLOW_DARK), YELLOW, "cap", YELLOW_DARK),
    "Orange": (SKIN_TONE, (ORANGE, ORANGE_DARK), ORANGE, "cap", ORANGE_DARK),
    "Purple": (SKIN_TONE, (PURPLE, PURPLE_DARK), PURPLE, "cap", PURPLE_DARK),
    "Pink": (SKIN_TONE, (PINK, PINK_DARK), PINK, "cap", PINK_DARK),
    "Boxer": (SKIN_TONE, (RED, RED_DARK), ORANGE, "headguard", RED),
    "Footballer": (SKIN_TONE, (WHITE, GREY), GREEN, "hair", (40, 30, 24)),
    "HockeyPlayer": (SKIN_TONE, (BLUE, BLUE_DARK), CYAN, "helmet", BLUE_DARK),
    "Wrestler": (SKIN_TONE, (PURPLE, PURPLE_DARK), YELLOW, "mask", YELLOW),
    "Runner": (SKIN_TONE, (ORANGE, ORANGE_DARK), CYAN, "band", RED),
    "Skater": (SKIN_TONE, (GREEN, GREEN_DARK), PINK, "helmet", PINK_DARK),
    "Builder": (SKIN_TONE, (ORANGE, ORANGE_DARK), YELLOW, "hardhat", YELLOW),
    "Chef": (SKIN_TONE, (WHITE, GREY), RED, "chef", WHITE),
    "Doctor": (SKIN_TONE, (WHITE, GREY), CYAN, "mirror", GREY),
    "Firefighter": (SKIN_TONE, (RED, RED_DARK), ORANGE, "hardhat", RED),
    "Police": (SKIN_TONE, (BLUE_DARK, NAVY_DARK), BLUE, "police", NAVY_DARK),
    "Farmer": (SKIN_TONE, (BLUE, BLUE_DARK), GREEN, "straw", (236, 198, 110)),
    "Mechanic": (SKIN_TONE, (GREY_DARK, NAVY), ORANGE, "cap", GREY_DARK),
    "Astronaut": (SKIN_TONE, (WHITE, GREY), NAVY, "visor", WHITE),
    "Zombie": ((150, 206, 120), (GREY_DARK, NAVY), GREEN, "hair", (60, 70, 50)),
    "Vampire": ((236, 232, 240), (NAVY_DARK, INK), RED, "widow", (30, 30, 40)),
    "Werewolf": ((150, 110, 80), (BROWN, BROWN_DARK), PURPLE, "ears", (110, 80, 60)),
    "Mummy": ((236, 226, 200), (CREAM, CREAM_DARK), YELLOW, "bandage", (200, 186, 150)),
    "Skeleton": ((245, 245, 240), (NAVY, NAVY_DARK), GREY, "skull", WHITE),
    "Alien": ((130, 230, 140), (PURPLE, PURPLE_DARK), GREEN, "antenna", (130, 230, 140)),
    "FrostKing": ((210, 240, 255), (CYAN, CYAN_DARK), CYAN, "crown", CYAN),
    "GoldenKnight": (SKIN_TONE, (GOLD, GOLD_DARK), YELLOW, "knight", GOLD),
    "Ninja": (SKIN_TONE, (NAVY_DARK, INK), RED, "ninja", (40, 44, 60)),
    "Robot": ((190, 200, 214), (GREY, GREY_DARK), BLUE, "robot", GREY),
}
DEFAULT_LOOK = (SKIN_TONE, (GREY, GREY_DARK), GREY, "hair", BROWN_DARK)


def face(a, cx, cy, r, mood):
    """Eyes and mouth on a head centred at (cx, cy)."""
    ex = r * 0.38
    if mood == "dead":
        for x in (cx - ex, cx + ex):
            a.paint(union(line_mask(a, [(x - 6, cy - 8), (x + 6, cy + 4)], 4),
                          line_mask(a, [(x + 6, cy - 8), (x - 6, cy + 4)], 4)), INK)
        a.paint(line_mask(a, [(cx - 10, cy + r * 0.5), (cx + 10, cy + r * 0.46)], 4), INK)
        return
    for x in (cx - ex, cx + ex):
        a.paint(ellipse(a, (x - 5.5, cy - 9, x + 5.5, cy + 5)), INK)
        a.paint(ellipse(a, (x - 2.5, cy - 7, x + 1.5, cy - 3)), WHITE)
    smile = minus(ellipse(a, (cx - 12, cy + r * 0.22, cx + 12, cy + r * 0.62)),
                  ellipse(a, (cx - 14, cy + r * 0.12, cx + 14, cy + r * 0.46)))
    a.paint(smile, INK)


def headwear(a, kind, colour, cx, cy, r):
    """Shapes drawn over the head; returns nothing."""
    col = (lighter(colour, 0.15), darker(colour, 0.2))
    top = cy - r
    if kind == "hair":
        m = minus(ellipse(a, (cx - r, top - 2, cx + r, cy + r * 0.4)),
                  rounded(a, (cx - r, cy - r * 0.45, cx + r, cy + r * 2), 0))
        a.shape(m, col, 3.0, shine=False)
    elif kind in ("cap", "police"):
        crown = minus(ellipse(a, (cx - r, top - 6, cx + r, cy + r * 0.5)),
                      rounded(a, (cx - r - 2, cy - r * 0.35, cx + r + 2, cy + r * 2), 0))
        brim = rounded(a, (cx - r * 0.2, cy - r * 0.5, cx + r * 1.25, cy - r * 0.28), 5)
        a.shape(union(crown, brim), col, 3.0)
        if kind == "police":
            a.paint(polygon(a, star_points(cx - r * 0.25, cy - r * 0.72, 7, 3)), GOLD)
    elif kind in ("helmet", "headguard"):
        m = minus(ellipse(a, (cx - r - 4, top - 6, cx + r + 4, cy + r * 0.9)),
                  ellipse(a, (cx - r * 0.78, cy - r * 0.8, cx + r * 0.78, cy + r * 1.3)))
        a.shape(m, col, 3.0)
    elif kind == "hardhat":
        dome = minus(ellipse(a, (cx - r, top - 8, cx + r, cy + r * 0.3)),
                     rounded(a, (cx - r - 2, cy - r * 0.4, cx + r + 2, cy + r * 2), 0))
        brim = rounded(a, (cx - r - 8, cy - r * 0.5, cx + r + 8, cy - r * 0.3), 4)
        a.shape(union(dome, brim), col, 3.0)
    elif kind == "chef":
        puff = union(ellipse(a, (cx - r * 0.9, top - r * 0.9, cx - r * 0.1, top + r * 0.2)),
                     ellipse(a, (cx - r * 0.45, top - r * 1.1, cx + r * 0.45, top + r * 0.1)),
                     ellipse(a, (cx + r * 0.1, top - r * 0.9, cx + r * 0.9, top + r * 0.2)),
                     rounded(a, (cx - r * 0.7, top - r * 0.3, cx + r * 0.7, top + r * 0.35), 4))
        a.shape(puff, (WHITE, GREY), 3.0, shine=False)
    elif kind == "mirror":
        band = rounded(a, (cx - r, top + r * 0.2, cx + r, top + r * 0.38), 3)
        disc = ellipse(a, (cx - 11, top - 2, cx + 11, top + r * 0.5))
        a.shape(union(band, disc), (WHITE, GREY), 2.5)
    elif kind == "band":
        a.shape(rounded(a, (cx - r - 1, top + r * 0.35, cx + r + 1, top + r * 0.6), 4), col, 2.5)
    elif kind == "mask":
        m = minus(ellipse(a, (cx - r, top, cx + r, cy + r)),
                  union(ellipse(a, (cx - r * 0.62, cy - r * 0.42, cx - r * 0.1, cy + r * 0.12)),
                        ellipse(a, (cx + r * 0.1, cy - r * 0.42, cx + r * 0.62, cy + r * 0.12)),
                        ellipse(a, (cx - r * 0.3, cy + r * 0.2, cx + r * 0.3, cy + r * 0.7))))
        a.paint(m, col)
    elif kind == "straw":
        dome = minus(ellipse(a, (cx - r * 0.8, top - 10, cx + r * 0.8, cy)),
                     rounded(a, (cx - r, cy - r * 0.45, cx + r, cy + r), 0))
        brim = ellipse(a, (cx - r * 1.45, cy - r * 0.62, cx + r * 1.45, cy - r * 0.3))
        a.shape(union(dome, brim), col, 3.0)
    elif kind == "visor":
        ring = minus(ellipse(a, (cx - r - 8, top - 8, cx + r + 8, cy + r + 8)),
                     ellipse(a, (cx - r + 2, top + 2, cx + r - 2, cy + r - 2)))
        a.shape(ring, (WHITE, GREY), 3.0)
        a.paint(ellipse(a, (cx - r + 2, top + 2, cx + r - 2, cy + r - 2)), CYAN, 70)
    elif kind == "widow":
        m = minus(ellipse(a, (cx - r, top - 2, cx + r, cy + r * 0.4)),
                  polygon(a, [(cx - r, cy - r * 0.3), (cx, cy - r * 0.62), (cx + r, cy - r * 0.3),
                              (cx + r, cy + r), (cx - r, cy + r)]))
        a.shape(m, col, 3.0, shine=False)
    elif kind == "ears":
        for side in (-1, 1):
            ear = polygon(a, [(cx + side * r * 0.3, top + 6), (cx + side * r * 0.95, top - r * 0.5),
                              (cx + side * r * 0.95, top + r * 0.5)])
            a.shape(ear, col, 3.0, shine=False)
    elif kind == "bandage":
        for y in (top + r * 0.35, cy + r * 0.05, cy + r * 0.55):
            a.paint(rounded(a, (cx - r, y, cx + r, y + 5), 2), colour)
    elif kind == "skull":
        for x in (cx - r * 0.38, cx + r * 0.38):
            a.paint(ellipse(a, (x - 10, cy - 12, x + 10, cy + 6)), INK)
    elif kind == "antenna":
        for side in (-1, 1):
            stalk = line_mask(a, [(cx + side * r * 0.35, top + 4), (cx + side * r * 0.7, top - 16)], 4)
            bob = ellipse(a, (cx + side * r * 0.7 - 6, top - 22, cx + side * r * 0.7 + 6, top - 10))
            a.shape(union(stalk, bob), col, 2.5, shine=False)
    elif kind == "crown":
        pts = [(cx - r * 0.8, top + 4), (cx - r * 0.8, top - 16), (cx - r * 0.4, top - 4),
               (cx, top - 22), (cx + r * 0.4, top - 4), (cx + r * 0.8, top - 16),
               (cx + r * 0.8, top + 4)]
        a.shape(polygon(a, pts), col, 3.0)
    elif kind == "knight":
        m = minus(ellipse(a, (cx - r - 4, top - 4, cx + r + 4, cy + r + 4)),
                  rounded(a, (cx - r * 0.7, cy - r * 0.3, cx + r * 0.7, cy + r * 0.05), 3))
        a.shape(m, col, 3.0)
        a.paint(rounded(a, (cx - 3, cy + r * 0.05, cx + 3, cy + r), 1), darker(colour, 0.3))
    elif kind == "ninja":
        hood = minus(ellipse(a, (cx - r - 3, top - 3, cx + r + 3, cy + r + 3)),
                     rounded(a, (cx - r * 0.75, cy - r * 0.42, cx + r * 0.75, cy + r * 0.08), 6))
        a.shape(hood, col, 3.0, shine=False)
    elif kind == "robot":
        a.shape(rounded(a, (cx - r * 0.55, cy - r * 0.45, cx + r * 0.55, cy + r * 0.1), 5),
                (CYAN, CYAN_DARK), 2.5)
        a.shape(line_mask(a, [(cx, top), (cx, top - 14)], 4), col, 2.0, shine=False)
        a.shape(ellipse(a, (cx - 6, top - 22, cx + 6, top - 10)), (RED, RED_DARK), 2.0)


def portrait(look, variant):
    """variant: "" (owned), "Locked" (a dark silhouette) or "Dead"."""
    tone, shirt_fill, bg, hat, hat_colour = look
    a = Art(128, 128)
    a.shape(rounded(a, (4, 4, 124, 124), 24), (lighter(bg, 0.3), darker(bg, 0.15)), 3.0,
            shine=False)
    clip = rounded(a, (7, 7, 121, 121), 21)
    body = polygon(a, [(24, 128), (30, 100), (46, 90), (82, 90), (98, 100), (104, 128)])
    head = ellipse(a, (36, 28, 92, 84))
    figure = Art(128, 128)
    figure.shape(ImageChops.multiply(body, clip), shirt_fill, 3.0, shine=False)
    figure.shape(head, (lighter(tone, 0.1), darker(tone, 0.12)), 3.0, shine=False)
    if hat != "mask" and hat != "skull":
        face(figure, 64, 58, 28, "dead" if variant == "Dead" else "")
    headwear(figure, hat, hat_colour, 64, 56, 28)
    if hat in ("mask", "skull"):
        face(figure, 64, 58, 28, "dead" if variant == "Dead" else "")
    fig = figure.img
    if variant == "Locked":
        # A dark silhouette of the figure.
        alpha = fig.getchannel("A")
        fig = Image.new("RGBA", fig.size, darker(NAVY_DARK, 0.2) + (255,))
        fig.putalpha(alpha)
    elif variant == "Dead":
        grey = fig.convert("LA").convert("RGBA")
        fig = Image.blend(fig, grey, 0.7)
    a.img.alpha_composite(fig)
    if variant == "Dead":
        a.paint(clip, INK, 60)
    return a.result()


# ---- weapons -----------------------------------------------------------------------

# Per weapon: the shape kind (see weapon_art) and its colours.
WEAPON_LOOKS = {
    "Bat": ("bat", (BROWN, BROWN_DARK)),
    "Axe": ("axe", (GREY, GREY_DARK)),
    "Broom": ("broom", ((236, 198, 110), BROWN)),
    "Guitar": ("guitar", (RED, RED_DARK)),
    "Hammer": ("hammer", (GREY, GREY_DARK)),
    "IceCream": ("icecream", (PINK, PINK_DARK)),
    "Katana": ("katana", (WHITE, GREY)),
    "LightSaber": ("saber", (CYAN, CYAN_DARK)),
    "Lollipop": ("lollipop", (PINK, PURPLE)),
    "Mace": ("mace", (GREY, GREY_DARK)),
    "Umbrella": ("umbrella", (BLUE, BLUE_DARK)),
    "Wrench": ("wrench", (GREY, GREY_DARK)),
    "Banana": ("banana", (YELLOW, YELLOW_DARK)),
    "ElectricAxe": ("axe", (CYAN, BLUE_DARK)),
    "RocketGlove": ("glove", (RED, RED_DARK)),
    "GoldHammer": ("hammer", (GOLD, GOLD_DARK)),
    "Unicorn": ("unicorn", (PINK, PURPLE)),
    "Mailbox": ("mailbox", (BLUE, BLUE_DARK)),
    "RainbowSword": ("rainbow", (PINK, PURPLE)),
    "WoodenSword": ("sword", (BROWN, BROWN_DARK)),
    "ApocalypseAxe": ("axe", (RED, darker(RED_DARK, 0.3))),
    "DiamondAxe": ("axe", (CYAN, CYAN_DARK)),
    "SilverSword": ("sword", (WHITE, GREY)),
    "BuilderHummer": ("hammer", (YELLOW, YELLOW_DARK)),
}
DEFAULT_WEAPON = ("sword", (GREY, GREY_DARK))
HANDLE = (BROWN, BROWN_DARK)


def handle(a, length=70, width=10, colour=HANDLE):
    """A handle from the lower left corner up the diagonal; the head goes at
    the upper right end."""
    return polygon(a, rect_points(64 + 10, 64 - 10 + 20, width, length, 45)), colour


def weapon_art(kind, fill):
    a = Art(128, 128)
    c = 64

    def diag(x, y, w, h, extra=0):
        return polygon(a, rect_points(x, y, w, h, 45 + extra))

    if kind in ("bat",):
        m = union(line_mask(a, [(30, 98), (90, 38)], 12), line_mask(a, [(58, 70), (92, 36)], 24))
        a.shape(m, fill, 3.0)
    elif kind in ("axe", "hammer", "wrench", "mace"):
        a.shape(line_mask(a, [(28, 100), (86, 42)], 10), HANDLE, 3.0, shine=False)
        if kind == "axe":
            head = polygon(a, rotate_points([(70, 20), (104, 34), (110, 66), (80, 56)], 88, 40, 0))
            a.shape(head, fill, 3.0)
        elif kind == "hammer":
            a.shape(diag(88, 40, 56, 26), fill, 3.0)
        elif kind == "wrench":
            jaw = minus(ellipse(a, (70, 16, 112, 58)), polygon(a, [(98, 10), (120, 30), (92, 46),
                                                                    (80, 36)]))
            a.shape(union(jaw, line_mask(a, [(30, 98), (84, 44)], 12)), fill, 3.0)
        else:
            ball = ellipse(a, (70, 20, 110, 60))
            spikes = union(*[polygon(a, [(90 + 26 * math.cos(math.radians(t)),
                                          40 + 26 * math.sin(math.radians(t))),
                                         (90 + 14 * math.cos(math.radians(t - 20)),
                                          40 + 14 * math.sin(math.radians(t - 20))),
                                         (90 + 14 * math.cos(math.radians(t + 20)),
                                          40 + 14 * math.sin(math.radians(t + 20)))])
                             for t in range(0, 360, 45)])
            a.shape(union(ball, spikes), fill, 3.0)
    elif kind == "broom":
        a.shape(line_mask(a, [(92, 36), (40, 88)], 8), HANDLE, 3.0, shine=False)
        brush = polygon(a, rotate_points([(22, 80), (50, 80), (58, 118), (14, 118)], 36, 96, 45))
        a.shape(brush, fill, 3.0)
    elif kind == "guitar":
        neck = line_mask(a, [(58, 70), (100, 28)], 9)
        body = union(ellipse(a, (18, 66, 62, 110)), ellipse(a, (36, 54, 70, 88)))
        a.shape(union(neck, body), fill, 3.0)
        a.paint(ellipse(a, (34, 74, 48, 88)), INK)
    elif kind == "icecream":
        cone = polygon(a, rotate_points([(50, 60), (78, 60), (64, 112)], 64, 80, 30))
        a.shape(cone, ((236, 198, 110), BROWN), 3.0)
        a.shape(union(ellipse(a, (50, 20, 90, 58)), ellipse(a, (40, 36, 74, 68))), fill, 3.0)
    elif kind in ("katana", "sword", "saber", "rainbow"):
        blade_fill = fill
        a.shape(line_mask(a, [(28, 100), (44, 84)], 10), INK if kind == "katana" else HANDLE,
                2.5, shine=False)
        a.shape(diag(48, 80, 34, 9, 90), (GOLD, GOLD_DARK) if kind != "saber" else (GREY, GREY_DARK),
                2.5)
        if kind == "saber":
            glow = line_mask(a, [(52, 76), (102, 26)], 14)
            a.paint(dilate(glow, 4), fill[0], 90)
            a.shape(glow, (WHITE, fill[0]), 2.5, shine=False)
        elif kind == "rainbow":
            a.paint(dilate(line_mask(a, [(52, 76), (102, 26)], 16), 3.0), INK)
            for i, col in enumerate([RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]):
                off = (i - 2.5) * 2.4
                a.paint(line_mask(a, [(52 + off, 76 + off), (102 + off, 26 + off)], 3.4), col)
        else:
            a.shape(polygon(a, [(48, 76), (98, 22), (106, 22), (106, 30), (54, 82)]), blade_fill,
                    3.0)
    elif kind == "lollipop":
        a.shape(line_mask(a, [(30, 100), (72, 58)], 7), (WHITE, GREY), 2.5, shine=False)
        a.shape(ellipse(a, (58, 16, 110, 68)), fill, 3.0)
        swirl = minus(ellipse(a, (68, 26, 100, 58)), ellipse(a, (76, 34, 92, 50)))
        a.paint(swirl, WHITE, 180)
    elif kind == "umbrella":
        a.shape(line_mask(a, [(40, 92), (80, 52)], 6), HANDLE, 2.5, shine=False)
        canopy = minus(ellipse(a, (56, 10, 120, 74)),
                       polygon(a, [(50, 90), (120, 20), (128, 128), (0, 128)]))
        a.shape(canopy, fill, 3.0)
    elif kind == "banana":
        m = minus(ellipse(a, (16, 20, 112, 116)), ellipse(a, (10, 4, 100, 96)))
        a.shape(m, fill, 3.0)
    elif kind == "glove":
        cuff = rounded(a, (20, 78, 56, 104), 6)
        fist = rounded(a, (38, 34, 96, 86), 22)
        flame = polygon(a, [(22, 90), (4, 100), (18, 108), (6, 120), (34, 106)])
        a.shape(flame, (ORANGE, RED), 2.5, shine=False)
        a.shape(union(cuff, fist), fill, 3.0)
    elif kind == "unicorn":
        a.shape(line_mask(a, [(26, 104), (64, 66)], 8), HANDLE, 2.5, shine=False)
        head = union(ellipse(a, (54, 34, 100, 78)), rounded(a, (84, 50, 116, 72), 10))
        a.shape(head, (WHITE, GREY), 3.0)
        a.shape(polygon(a, [(66, 38), (78, 36), (62, 6)]), (GOLD, GOLD_DARK), 2.5)
        a.shape(polygon(a, [(54, 46), (60, 80), (44, 70)]), fill, 2.5, shine=False)
        a.paint(ellipse(a, (78, 46, 86, 54)), INK)
    elif kind == "mailbox":
        a.shape(line_mask(a, [(34, 100), (62, 72)], 10), GREY_DARK, 2.5, shine=False)
        box = union(rounded(a, (50, 26, 110, 72), 8), ellipse(a, (50, 14, 110, 50)))
        a.shape(box, fill, 3.0)
        a.shape(rounded(a, (100, 28, 108, 50), 2), (RED, RED_DARK), 2.0, shine=False)
    return a.result()


def silhouette(image, colour=NAVY_DARK):
    out = Image.new("RGBA", image.size, colour + (255,))
    out.putalpha(image.getchannel("A"))
    return out


# ---- controls ------------------------------------------------------------------------


def stick_base():
    a = Art(256, 256)
    ring = minus(ellipse(a, (8, 8, 248, 248)), ellipse(a, (26, 26, 230, 230)))
    a.paint(ellipse(a, (8, 8, 248, 248)), NAVY_DARK, 90)
    a.paint(dilate(ring, 2.0), INK, 160)
    a.paint(ring, WHITE, 170)
    for angle in (0, 90, 180, 270):
        tri = polygon(a, rotate_points([(128, 34), (114, 50), (142, 50)], 128, 128, angle))
        a.paint(tri, WHITE, 200)
    return a.result()


def stick_knob():
    a = Art(128, 128)
    a.shape(ellipse(a, (10, 10, 118, 118)), (WHITE, GREY), 4.0)
    return a.result()


def heart_icon(size=128):
    a = Art(size, size)
    k = size / 128
    lobes = union(ellipse(a, (14 * k, 18 * k, 68 * k, 72 * k)), ellipse(a, (60 * k, 18 * k, 114 * k, 72 * k)))
    tip = polygon(a, [(17 * k, 56 * k), (111 * k, 56 * k), (64 * k, 112 * k)])
    a.shape(union(lobes, tip), (WHITE, CREAM_DARK), 4.0)
    return a.result()


def fist_icon(size=128):
    a = Art(size, size)
    k = size / 128
    knuckles = union(*[rounded(a, ((22 + 22 * i) * k, 20 * k, (44 + 22 * i) * k, 58 * k), 10 * k)
                       for i in range(4)])
    palm = rounded(a, (22 * k, 44 * k, 110 * k, 96 * k), 16 * k)
    thumb = rounded(a, (12 * k, 56 * k, 62 * k, 80 * k), 11 * k)
    cuff = rounded(a, (36 * k, 92 * k, 96 * k, 116 * k), 6 * k)
    a.shape(union(knuckles, palm, thumb, cuff), (WHITE, CREAM_DARK), 4.0)
    return a.result()


def action_button(fill, glyph=True):
    a = Art(128, 128)
    a.shape(ellipse(a, (8, 8, 120, 120)), fill, 4.0)
    if glyph:
        fist = union(rounded(a, (36, 40, 92, 84), 16), rounded(a, (44, 78, 80, 96), 6))
        a.paint(dilate(fist, 2.0), INK)
        a.paint(fist, WHITE)
    return a.result()


def drop_button(fill, blocked=False):
    a = Art(128, 128)
    a.shape(ellipse(a, (8, 8, 120, 120)), fill, 4.0)
    arrow = polygon(a, [(54, 28), (74, 28), (74, 64), (90, 64), (64, 96), (38, 64), (54, 64)])
    a.paint(dilate(arrow, 2.0), INK)
    a.paint(arrow, WHITE)
    if blocked:
        a.shape(line_mask(a, [(28, 28), (100, 100)], 10), (RED, RED_DARK), 2.5, shine=False)
    return a.result()


def marker(fill, size=96):
    a = Art(size, size)
    m = polygon(a, [(48, 88), (18, 40), (18, 26), (30, 12), (66, 12), (78, 26), (78, 40)])
    a.shape(m, fill, 3.5)
    return a.result()


def weapon_marker():
    a = Art(96, 96)
    a.shape(ellipse(a, (8, 8, 88, 88)), (YELLOW, YELLOW_DARK), 3.5)
    blade = polygon(a, rect_points(48, 42, 10, 46, 45))
    a.paint(dilate(blade, 1.5), INK)
    a.paint(blade, WHITE)
    a.paint(polygon(a, rect_points(36, 58, 26, 8, 135)), INK)
    return a.result()


# ---- the sheets --------------------------------------------------------------------------


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def skin_names():
    data = read_json(os.path.join(DATA, "settings", "WardrobeServiceScriptableInstaller.json"))
    return [s["skinName"] for g in data.get("skinGroupsData", []) for s in g.get("skins", [])]


def weapon_names():
    data = read_json(os.path.join(DATA, "settings", "ItemSettingsInstaller.json"))
    return [e["Key"] for e in data["ItemSettings"]["itemDatas"]["list"]]


def build():
    # UI: panels and buttons (nine-sliced), icons.
    add("UI", "Panel", panel((CREAM, CREAM_DARK)), [28, 28, 28, 28])
    add("UI", "PanelDark", panel((NAVY, NAVY_DARK)), [28, 28, 28, 28])
    add("UI", "PanelLight", panel((WHITE, CREAM)), [28, 28, 28, 28])
    add("UI", "PopupFrame", popup_frame(), [36, 36, 36, 36])
    add("UI", "Header", header_ribbon(), [24, 24, 24, 24])
    add("UI", "BottomBar", bottom_bar(), [30, 8, 30, 30])
    add("UI", "Slot", slot_pill(), [30, 20, 30, 20])
    for name, (top, bottom) in BUTTON_COLOURS.items():
        add("UI", "Button" + name, button(top, bottom), [30, 34, 30, 30])
    add("UI", "ButtonRound", round_button(BLUE, BLUE_DARK))
    add("UI", "ButtonRoundGreen", round_button(GREEN, GREEN_DARK))
    add("UI", "CloseButton", close_button())
    add("UI", "Tab", tab(False), [26, 16, 26, 26])
    add("UI", "TabSelected", tab(True), [26, 16, 26, 26])
    add("UI", "BarBack", bar_back(), [18, 18, 18, 18])
    add("UI", "BarFill", bar_fill(GREEN, GREEN_DARK), [16, 16, 16, 16])
    add("UI", "BarFillBlue", bar_fill(BLUE, BLUE_DARK), [16, 16, 16, 16])
    add("UI", "BarFillYellow", bar_fill(YELLOW, YELLOW_DARK), [16, 16, 16, 16])
    add("UI", "Badge", badge())
    add("UI", "BadgeDot", badge(36, glyph=""))
    # Shop tiles by product status: Locked, Unlocked, Available, Equipped.
    add("UI", "TileFrame", tile_frame(CREAM, CREAM_DARK, WHITE, CREAM), [30, 30, 30, 30])
    add("UI", "TileFrameLocked", tile_frame(GREY, GREY_DARK, (150, 158, 176), (112, 120, 140)),
        [30, 30, 30, 30])
    add("UI", "TileFrameUnlocked", tile_frame(BLUE, BLUE_DARK, WHITE, CREAM), [30, 30, 30, 30])
    add("UI", "TileFrameAvailable", tile_frame(GREEN, GREEN_DARK, WHITE, CREAM), [30, 30, 30, 30])
    add("UI", "TileFrameEquipped", tile_frame(YELLOW, YELLOW_DARK, (255, 246, 210), CREAM, True),
        [30, 30, 30, 30])
    add("UI", "TileFrameSelected", tile_frame(PURPLE, PURPLE_DARK, WHITE, CREAM, True),
        [30, 30, 30, 30])
    add("UI", "PriceTag", price_tag(), [24, 20, 24, 20])
    add("UI", "Lock", lock_icon())
    add("UI", "Star", star_icon(True))
    add("UI", "StarEmpty", star_icon(False))
    for d in ("Left", "Right", "Up", "Down"):
        add("UI", "Arrow" + d, arrow_icon(d))
    add("UI", "Check", check_icon())
    add("UI", "Plus", plus_icon())
    add("UI", "Cross", cross_icon())
    add("UI", "Gear", gear_icon())
    add("UI", "SoundOn", sound_icon(True))
    add("UI", "SoundOff", sound_icon(False))
    add("UI", "MusicOn", music_icon(True))
    add("UI", "MusicOff", music_icon(False))
    add("UI", "VibrationOn", vibration_icon(True))
    add("UI", "VibrationOff", vibration_icon(False))
    add("UI", "Play", play_icon())
    add("UI", "Ad", ad_icon())
    add("UI", "Shine", shine_icon())
    add("UI", "Hexagon", hexagon_icon((BLUE, BLUE_DARK)))
    add("UI", "HexagonDark", hexagon_icon((NAVY, NAVY_DARK)))

    # Currencies.
    add("Currency", "Coin", coin())
    add("Currency", "Gem", gem())
    add("Currency", "Ticket", ticket())
    add("Currency", "Cup", cup())
    add("Currency", "CoinPackSmall", coin_pack(3))
    add("Currency", "CoinPackMedium", coin_pack(6))
    add("Currency", "CoinPackLarge", coin_pack(9))
    add("Currency", "GemPackSmall", gem_pack(2))
    add("Currency", "GemPackMedium", gem_pack(4))
    add("Currency", "GemPackLarge", gem_pack(6))
    # For the inline text sprites (ALIAS_SHEETS), which read this texture only.
    add("Currency", "Star", star_icon(True))
    add("Currency", "Lock", lock_icon())
    add("Currency", "Ad", ad_icon())

    # Leagues.
    for name, fill, stars in LEAGUES:
        add("Leagues", name, league_emblem(fill, stars, hidden=name == "Hidden"))

    # Rewards, by reward kind, roulette type and panel state.
    add("Rewards", "Gems", gem_pack(3))
    add("Rewards", "Weapon", sword())
    add("Rewards", "Skin", shirt())
    add("Rewards", "Location", map_pin())
    add("Rewards", "Tickets", ticket())
    add("Rewards", "Roulette", wheel([RED, YELLOW, BLUE, GREEN]))
    add("Rewards", "Coins", coin_pack(5))
    add("Rewards", "RouletteFree", wheel([GREEN, WHITE]))
    add("Rewards", "RouletteCommon", wheel([BLUE, CYAN]))
    add("Rewards", "RouletteRare", wheel([PURPLE, PINK]))
    add("Rewards", "SubstrateAvailable", substrate((lighter(GREEN, 0.3), GREEN_DARK)),
        [32, 32, 32, 32])
    add("Rewards", "SubstrateUnavailable", substrate((GREY, GREY_DARK)), [32, 32, 32, 32])
    add("Rewards", "SubstrateReceived", substrate((lighter(YELLOW, 0.3), YELLOW_DARK)),
        [32, 32, 32, 32])
    add("Rewards", "FrameAvailable", reward_frame((GREEN, GREEN_DARK)), [32, 32, 32, 32])
    add("Rewards", "FrameUnavailable", reward_frame((GREY, GREY_DARK)), [32, 32, 32, 32])
    add("Rewards", "FrameReceived", reward_frame((YELLOW, YELLOW_DARK)), [32, 32, 32, 32])
    add("Rewards", "Light", shine_icon())

    # The roulette reel: its track, a tile per rarity and the arrow.
    add("Roulette", "ReelTrack", reel_track(), [40, 40, 40, 40])
    for name, fill in RARITIES:
        add("Roulette", "Tile" + name, reel_tile(fill))
    add("Roulette", "Pointer", reel_pointer())

    # The match search's arena pictures, one per arena of the rotation.
    for name, sky, ground, kind in ARENA_LOOKS:
        add("Arenas", name, arena_picture(sky, ground, kind))

    # Portraits and weapons, from the settings.
    for skin in skin_names():
        look = SKIN_LOOKS.get(skin, DEFAULT_LOOK)
        for variant in ("", "Locked", "Dead"):
            add("Portraits", skin + variant, portrait(look, variant))
    for weapon in weapon_names():
        kind, fill = WEAPON_LOOKS.get(weapon, DEFAULT_WEAPON)
        image = weapon_art(kind, fill)
        add("Weapons", weapon, image)
        add("Weapons", weapon + "Locked", silhouette(image))

    # The battle's controls.
    add("Controls", "StickBase", stick_base())
    add("Controls", "StickKnob", stick_knob())
    add("Controls", "ActionButton", action_button((RED, RED_DARK)))
    add("Controls", "DropButtonActive", drop_button((GREEN, GREEN_DARK)))
    add("Controls", "DropButtonInactive", drop_button((GREY, GREY_DARK)))
    add("Controls", "DropButtonBlocked", drop_button((GREY, GREY_DARK), blocked=True))
    add("Controls", "EnemyMarker", marker((RED, RED_DARK)))
    add("Controls", "WeaponMarker", weapon_marker())
    add("Controls", "HealthBarBack", bar_back(), [18, 18, 18, 18])
    add("Controls", "HealthBarFill", bar_fill(GREEN, GREEN_DARK), [16, 16, 16, 16])
    add("Controls", "HealthBarFillEnemy", bar_fill(RED, RED_DARK), [16, 16, 16, 16])
    add("Controls", "Finger", finger_icon())

    # The upgrade buttons' skill icons, white: the buttons tint them.
    add("Upgrades", "Heart", heart_icon())
    add("Upgrades", "Fist", fist_icon())

    add_result_art()


# ---- the result screens ------------------------------------------------------------

# The standings rows' looks: (name, light, dark, outer) fills.
RESULT_ROW_LOOKS = (("Winner", (lighter(GOLD, 0.25), GOLD_DARK), (GOLD_DARK, darker(GOLD_DARK)),
                     (YELLOW, GOLD_DARK)),
                    ("Lose", (lighter(RED, 0.2), RED_DARK), (RED_DARK, darker(RED_DARK)),
                     (RED, RED_DARK)),
                    ("Neutral", (lighter(NAVY, 0.25), NAVY), (NAVY, NAVY_DARK),
                     (lighter(NAVY, 0.4), NAVY_DARK)))


def crown_icon(size=96):
    a = Art(size, size)
    w = size
    points = [(w * 0.12, w * 0.78), (w * 0.12, w * 0.32), (w * 0.32, w * 0.52), (w * 0.5, w * 0.18),
              (w * 0.68, w * 0.52), (w * 0.88, w * 0.32), (w * 0.88, w * 0.78)]
    a.shape(polygon(a, points), (YELLOW, GOLD_DARK), 3.0)
    r = w * 0.07
    for cx, cy in ((0.12, 0.32), (0.5, 0.18), (0.88, 0.32)):
        a.shape(ellipse(a, (w * cx - r, w * cy - r, w * cx + r, w * cy + r)), (WHITE, YELLOW), 2.0,
                shine=False)
    return a.result()


def flare_icon(size=96):
    a = Art(size, size)
    c = size / 2
    a.paint(polygon(a, star_points(c, c, size * 0.48, size * 0.08, 4)), WHITE, 230)
    return a.result()


def confetti_piece(fill, w=24, h=14):
    a = Art(w, h)
    a.paint(rounded(a, (0, 0, w, h), 3), fill)
    return a.result()


def add_result_art():
    for name, light, dark, outer in RESULT_ROW_LOOKS:
        add("Results", "Row" + name + "Light", substrate(light), [32, 32, 32, 32])
        add("Results", "Row" + name + "Dark", substrate(dark), [32, 32, 32, 32])
        add("Results", "Row" + name + "Outer", substrate(outer), [32, 32, 32, 32])
    add("Results", "Crown", crown_icon())
    add("Results", "Flare", flare_icon())
    add("Results", "Confetti", confetti_piece(WHITE))


# Inline text sprites: sheets that list sprites of another sheet's texture; the
# texts pick them by index.
ALIAS_SHEETS = {
    "icon_gem": ("Currency", ["Coin", "Gem", "Ticket", "Cup", "Star", "Lock", "Gem", "Ad"]),
}
ALIAS_SHEETS["Default"] = ALIAS_SHEETS["icon_gem"]

# ---- packing and writing ---------------------------------------------------------------


def pack(sprites):
    """Shelf packing, tallest first (name order among equals): the places of
    the sprites and the texture size."""
    order = sorted(sprites, key=lambda sp: (-sp.image.height, -sp.image.width, sp.name))
    places = {}
    x = y = shelf = 0
    for sp in order:
        w, h = sp.image.size
        if x + w + PAD > ATLAS_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        places[sp.name] = (x + PAD, y + PAD)
        x += w + PAD
        shelf = max(shelf, h + PAD)
    height = y + shelf + PAD
    height = (height + 3) // 4 * 4
    return places, (ATLAS_WIDTH, height)


def png_bytes(image):
    out = io.BytesIO()
    image.save(out, format="PNG", optimize=False, compress_level=9)
    return out.getvalue()


def sheet_files():
    """Every output file: path -> bytes."""
    files = {}
    rects = {}  # sheet -> name -> (x, y, w, h) with y from the bottom
    textures = {}
    for sheet, sprites in SHEETS.items():
        places, (tw, th) = pack(sprites)
        atlas = Image.new("RGBA", (tw, th), (0, 0, 0, 0))
        entries = []
        rects[sheet] = {}
        for sp in sprites:
            px, py = places[sp.name]
            atlas.alpha_composite(sp.image, (px, py))
            w, h = sp.image.size
            rect = [px, th - py - h, w, h]
            rects[sheet][sp.name] = (rect, sp.border)
            entry = {"name": sp.name, "rect": rect, "pivot": [0.5, 0.5]}
            if sp.border:
                entry["border"] = sp.border
            entries.append(entry)
        texture = "ui/%s.png" % sheet
        textures[sheet] = texture
        files[os.path.join(UI_DIR, sheet + ".png")] = png_bytes(atlas)
        files[os.path.join(SHEET_DIR, sheet + ".json")] = sheet_json(texture, tw, th, entries)
    for alias, (base, names) in ALIAS_SHEETS.items():
        # Every entry must come from the one texture the alias names.
        entries = []
        for i, name in enumerate(names):
            rect, _ = rects[base][name]
            entries.append({"name": "%s_%d" % (name, i), "rect": rect, "pivot": [0.5, 0.5]})
        w, h = Image.open(io.BytesIO(files[os.path.join(UI_DIR, base + ".png")])).size
        files[os.path.join(SHEET_DIR, alias + ".json")] = sheet_json(textures[base], w, h, entries)
    files[os.path.join(UI_DIR, "contact-sheet.png")] = png_bytes(contact_sheet())
    return files


def sheet_json(texture, w, h, entries):
    lines = ['{', '  "texture": "%s",' % texture, '  "width": %d,' % w, '  "height": %d,' % h,
             '  "pixelsPerUnit": 100,', '  "sprites": [']
    lines.append(",\n".join("    " + json.dumps(e, separators=(", ", ": ")) for e in entries))
    lines += ['  ]', '}']
    return ("\n".join(lines) + "\n").encode("utf-8")


def checker(w, h, cell=8):
    img = Image.new("RGBA", (w, h), (214, 218, 226, 255))
    d = ImageDraw.Draw(img)
    for y in range(0, h, cell):
        for x in range(0, w, cell):
            if (x // cell + y // cell) % 2:
                d.rectangle((x, y, x + cell - 1, y + cell - 1), fill=(240, 242, 246, 255))
    return img


def contact_sheet():
    cell_w, cell_h, per_row = 136, 150, 12
    font = ImageFont.truetype(FONT, 11)
    title = ImageFont.truetype(FONT, 20)
    blocks = []
    for sheet, sprites in SHEETS.items():
        rows = (len(sprites) + per_row - 1) // per_row
        blocks.append((sheet, sprites, rows))
    height = sum(40 + rows * cell_h for _, _, rows in blocks) + 10
    width = per_row * cell_w + 20
    img = Image.new("RGBA", (width, height), NAVY_DARK + (255,))
    d = ImageDraw.Draw(img)
    y = 10
    for sheet, sprites, rows in blocks:
        d.text((12, y + 6), "%s  (ui/%s.png, %d sprites)" % (sheet, sheet, len(sprites)),
               font=title, fill=WHITE)
        y += 40
        for i, sp in enumerate(sprites):
            cx = 10 + (i % per_row) * cell_w
            cy = y + (i // per_row) * cell_h
            box = checker(cell_w - 8, cell_h - 28)
            thumb = sp.image.copy()
            thumb.thumbnail((cell_w - 16, cell_h - 36), Image.LANCZOS)
            box.alpha_composite(thumb, ((box.width - thumb.width) // 2,
                                        (box.height - thumb.height) // 2))
            img.alpha_composite(box, (cx, cy))
            label = sp.name + (" [9]" if sp.border else "")
            while d.textlength(label, font=font) > cell_w - 8 and len(label) > 4:
                label = label[:-2] + "…"
            d.text((cx, cy + cell_h - 26), label, font=font, fill=CREAM)
        y += rows * cell_h
    return img


def main():
    build()
    return write_or_check(sheet_files(), ROOT, "scripts/make_ui_art.py", "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
