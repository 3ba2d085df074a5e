#!/usr/bin/env python3
"""Writes the weapons from the tables below: one template per weapon kind in
data/prefabs/Weapons/<Kind>.json, their materials in data/materials/Weapons/,
and the item settings data/settings/ItemSettingsInstaller.json (the weapon
table with each kind's template, shop price and hit tuning, the weapons laid
out in each arena, and the respawn time). Run it after changing a table; the
game reads only the JSON.

Conventions: a weapon's origin is its grip, the point the hand's joint pulls
onto the hand point, and the weapon extends along +y. `rotationOffset`
(90, 0, 0) turns +y onto the hand point's forward (+z), so a held weapon
points ahead of the fist. The root carries the rigid body (MainPart), the
WeaponController and the take-up box by which fighters sense the weapon; each
part is a child with a primitive mesh and its collider. The first part listed
is the weapon's look: its mesh shapes the waiting glow and its renderer takes
the waiting material.
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
PICKABLE_ITEM_LAYER = 7
# The weapon's damage dealer (on the root, so it hears the contacts of every
# part): it hits for its holder whatever the holder's punch does, from a
# relative speed of 2 m/s, pushing the struck part away from the holder.
DAMAGE_DEALER = {"needCheckAnimatedPunchReleased": False,
                 "checkReleativeVelocityForDamage": True, "minReleativeVelocityForDamage": 2}

# ---- materials ----------------------------------------------------------------------
# name -> (r, g, b, glossiness, metallic)
MATERIALS = {
    "Wood": (0.55, 0.36, 0.20, 0.2, 0.0),
    "Grip": (0.12, 0.12, 0.14, 0.1, 0.0),
    "Steel": (0.72, 0.74, 0.78, 0.7, 0.9),
    "Bat": (0.80, 0.62, 0.38, 0.3, 0.0),
    "Axe": (0.62, 0.64, 0.68, 0.6, 0.8),
    "Broom": (0.90, 0.78, 0.35, 0.1, 0.0),
    "Guitar": (0.78, 0.15, 0.12, 0.7, 0.0),
    "Hammer": (0.45, 0.47, 0.52, 0.5, 0.8),
    "IceCream": (0.98, 0.70, 0.80, 0.4, 0.0),
    "Cone": (0.85, 0.62, 0.30, 0.2, 0.0),
    "Katana": (0.85, 0.87, 0.92, 0.9, 1.0),
    "LightSaber": (0.25, 0.65, 1.00, 1.0, 0.0),
    "Lollipop": (0.95, 0.25, 0.55, 0.8, 0.0),
    "Mace": (0.35, 0.35, 0.38, 0.6, 0.9),
    "Umbrella": (0.15, 0.35, 0.80, 0.3, 0.0),
    "Wrench": (0.60, 0.10, 0.10, 0.6, 0.7),
    "Banana": (1.00, 0.88, 0.20, 0.4, 0.0),
    "ElectricAxe": (0.30, 0.95, 1.00, 0.8, 0.5),
    "RocketGlove": (0.90, 0.30, 0.10, 0.5, 0.3),
    "GoldHammer": (1.00, 0.78, 0.20, 0.9, 1.0),
    "Unicorn": (0.95, 0.92, 1.00, 0.5, 0.0),
    "Horn": (1.00, 0.80, 0.30, 0.8, 0.6),
    "Mailbox": (0.20, 0.30, 0.70, 0.4, 0.6),
    "RainbowSword": (0.70, 0.40, 1.00, 0.9, 0.3),
    "WoodenSword": (0.70, 0.52, 0.30, 0.2, 0.0),
    "ApocalypseAxe": (0.25, 0.08, 0.08, 0.6, 0.9),
    "DiamondAxe": (0.55, 0.95, 1.00, 1.0, 0.2),
    "SilverSword": (0.90, 0.92, 0.96, 0.95, 1.0),
    "BuilderHummer": (0.95, 0.55, 0.10, 0.5, 0.6),
}
WAITING_MATERIAL = "Weapons/Waiting"

# ---- the weapons ----------------------------------------------------------------------
# Parts: (name, primitive, centre, scale, material, collider). The primitives are
# unit-sized (Cube 1, Sphere diameter 1, Cylinder and Capsule 2 high and 1 wide);
# the collider follows the part's scale: "box" (the cube, or a cylinder's
# bounding box), "sphere", "capsule".
def stick(length, radius=0.025, material="Wood", start=-0.08):
    """A handle from `start` (below the grip) up `length` metres."""
    return ("Handle", "Cylinder", (0, start + length / 2, 0), (2 * radius, length / 2, 2 * radius),
            material, "box")


WEAPONS = [
    # kind, mass (kg), parts (look first)
    ("Bat", 1.0, [
        ("Barrel", "Capsule", (0, 0.52, 0), (0.09, 0.28, 0.09), "Bat", "capsule"),
        stick(0.36, 0.022, "Grip")]),
    ("Axe", 1.4, [
        ("Head", "Cube", (0.08, 0.60, 0), (0.20, 0.14, 0.03), "Axe", "box"),
        stick(0.74)]),
    ("Broom", 1.0, [
        ("Bristles", "Cube", (0, 1.05, 0), (0.30, 0.18, 0.07), "Broom", "box"),
        stick(1.05, 0.018)]),
    ("Guitar", 1.6, [
        ("GuitarBody", "Cube", (0, 0.72, 0), (0.34, 0.40, 0.08), "Guitar", "box"),
        ("Neck", "Cube", (0, 0.24, 0), (0.06, 0.60, 0.03), "Wood", "box")]),
    ("Hammer", 1.5, [
        ("Head", "Cube", (0, 0.42, 0), (0.22, 0.09, 0.09), "Hammer", "box"),
        stick(0.52)]),
    ("IceCream", 0.7, [
        ("Scoop", "Sphere", (0, 0.34, 0), (0.18, 0.18, 0.18), "IceCream", "sphere"),
        ("Cone", "Cylinder", (0, 0.12, 0), (0.10, 0.16, 0.10), "Cone", "box")]),
    ("Katana", 1.1, [
        ("Blade", "Cube", (0, 0.52, 0), (0.035, 0.78, 0.008), "Katana", "box"),
        ("Guard", "Cylinder", (0, 0.12, 0), (0.08, 0.006, 0.08), "Steel", "box"),
        stick(0.20, 0.018, "Grip")]),
    ("LightSaber", 0.9, [
        ("Blade", "Capsule", (0, 0.58, 0), (0.045, 0.45, 0.045), "LightSaber", "capsule"),
        stick(0.22, 0.022, "Steel")]),
    ("Lollipop", 0.6, [
        ("Candy", "Cylinder", (0, 0.52, 0), (0.30, 0.015, 0.30), "Lollipop", "box"),
        stick(0.48, 0.012, "Grip")]),
    ("Mace", 1.6, [
        ("Head", "Sphere", (0, 0.48, 0), (0.18, 0.18, 0.18), "Mace", "sphere"),
        stick(0.50, 0.022, "Steel")]),
    ("Umbrella", 1.0, [
        ("Canopy", "Capsule", (0, 0.60, 0), (0.12, 0.32, 0.12), "Umbrella", "capsule"),
        stick(0.92, 0.014, "Grip")]),
    ("Wrench", 1.3, [
        ("Head", "Cube", (0, 0.42, 0), (0.14, 0.08, 0.03), "Wrench", "box"),
        ("Shaft", "Cube", (0, 0.16, 0), (0.05, 0.48, 0.02), "Steel", "box")]),
    ("Banana", 0.5, [
        ("Fruit", "Capsule", (0, 0.18, 0), (0.08, 0.24, 0.08), "Banana", "capsule")]),
    ("ElectricAxe", 1.6, [
        ("Head", "Cube", (0.09, 0.64, 0), (0.24, 0.18, 0.035), "ElectricAxe", "box"),
        stick(0.80, 0.025, "Steel")]),
    ("RocketGlove", 1.2, [
        ("Fist", "Cube", (0, 0.16, 0), (0.16, 0.16, 0.16), "RocketGlove", "box"),
        ("Rocket", "Cylinder", (0, 0.02, 0), (0.08, 0.06, 0.08), "Steel", "box")]),
    ("GoldHammer", 1.8, [
        ("Head", "Cube", (0, 0.46, 0), (0.26, 0.11, 0.11), "GoldHammer", "box"),
        stick(0.56, 0.025, "GoldHammer")]),
    ("Unicorn", 1.1, [
        ("UnicornHead", "Cube", (0, 0.72, 0.04), (0.12, 0.16, 0.20), "Unicorn", "box"),
        ("Horn", "Capsule", (0, 0.84, 0.10), (0.03, 0.07, 0.03), "Horn", "capsule"),
        stick(0.70, 0.018)]),
    ("Mailbox", 2.2, [
        ("Box", "Cube", (0, 0.82, 0), (0.20, 0.18, 0.36), "Mailbox", "box"),
        stick(0.80, 0.025)]),
    ("RainbowSword", 1.2, [
        ("Blade", "Cube", (0, 0.56, 0), (0.06, 0.80, 0.012), "RainbowSword", "box"),
        ("Guard", "Cube", (0, 0.14, 0), (0.18, 0.03, 0.03), "Steel", "box"),
        stick(0.22, 0.018, "Grip")]),
    ("WoodenSword", 0.8, [
        ("Blade", "Cube", (0, 0.50, 0), (0.06, 0.72, 0.02), "WoodenSword", "box"),
        ("Guard", "Cube", (0, 0.13, 0), (0.16, 0.03, 0.03), "Wood", "box"),
        stick(0.20, 0.018)]),
    ("ApocalypseAxe", 2.0, [
        ("Head", "Cube", (0, 0.66, 0), (0.40, 0.22, 0.04), "ApocalypseAxe", "box"),
        stick(0.84, 0.028, "Steel")]),
    ("DiamondAxe", 1.7, [
        ("Head", "Cube", (0.09, 0.64, 0), (0.24, 0.20, 0.035), "DiamondAxe", "box"),
        stick(0.78)]),
    ("SilverSword", 1.3, [
        ("Blade", "Cube", (0, 0.58, 0), (0.05, 0.86, 0.01), "SilverSword", "box"),
        ("Guard", "Cube", (0, 0.14, 0), (0.20, 0.03, 0.03), "Steel", "box"),
        stick(0.22, 0.018, "Grip")]),
    ("BuilderHummer", 2.4, [
        ("Head", "Cube", (0, 0.70, 0), (0.30, 0.14, 0.14), "BuilderHummer", "box"),
        stick(0.82, 0.028)]),
]

# ---- the weapon table -------------------------------------------------------------------
# kind -> (gems, charges given, countable, damage multiplier, hits to break,
#          push impulse multiplier)
TABLE = {
    "Bat": (0, 0, False, 3.0, 12, 1.2),
    "Axe": (120, 3, True, 3.6, 8, 1.4),
    "Broom": (60, 5, True, 2.6, 12, 1.6),
    "Guitar": (150, 3, True, 3.4, 6, 1.6),
    "Hammer": (150, 3, True, 3.8, 8, 1.6),
    "IceCream": (60, 5, True, 2.4, 10, 1.2),
    "Katana": (250, 3, True, 4.0, 8, 1.2),
    "LightSaber": (400, 2, True, 4.4, 10, 1.3),
    "Lollipop": (60, 5, True, 2.6, 10, 1.4),
    "Mace": (200, 3, True, 3.8, 8, 1.8),
    "Umbrella": (80, 5, True, 2.8, 12, 1.4),
    "Wrench": (100, 5, True, 3.2, 10, 1.4),
    "Banana": (40, 5, True, 2.2, 8, 1.0),
    "ElectricAxe": (450, 2, True, 4.4, 8, 1.6),
    "RocketGlove": (400, 2, True, 4.2, 8, 2.2),
    "GoldHammer": (500, 2, True, 4.6, 8, 1.9),
    "Unicorn": (250, 3, True, 3.6, 10, 1.5),
    "Mailbox": (200, 3, True, 3.4, 6, 2.0),
    "RainbowSword": (450, 2, True, 4.4, 10, 1.3),
    "WoodenSword": (60, 5, True, 2.8, 8, 1.2),
    "ApocalypseAxe": (900, 1, True, 5.0, 10, 2.0),
    "DiamondAxe": (800, 1, True, 4.8, 10, 1.7),
    "SilverSword": (450, 2, True, 4.2, 10, 1.3),
    "BuilderHummer": (300, 3, True, 3.8, 8, 2.1),
}
THROW_BANDS = [
    {"damageMultiplier": 1.5, "minimalNeededPercent": 0, "maximumNeededPercent": 0.5},
    {"damageMultiplier": 2.5, "minimalNeededPercent": 0.5, "maximumNeededPercent": 1},
]
# The weapons lying in each arena at battle start (one per entry).
ITEMS_ON_LOCATION = {
    "Factory": ["Wrench", "Hammer", "Bat", "Axe"],
    "Laboratory": ["LightSaber", "Wrench", "Broom", "Bat"],
    "Rooftop": ["Umbrella", "Bat", "Broom", "Mailbox"],
    "Trucks": ["Wrench", "BuilderHummer", "Mailbox", "Bat"],
    "Metropolitan": ["Mailbox", "Umbrella", "Guitar", "Bat"],
    "HockeyCourt": ["Bat", "Broom", "Hammer", "Mace"],
    "Desk": ["Lollipop", "IceCream", "Banana", "WoodenSword"],
    "Corrida": ["Katana", "Mace", "Umbrella", "Axe"],
    "Swamp": ["Axe", "Broom", "Banana", "Mace"],
    "GladiatorArena": ["SilverSword", "Mace", "Axe", "WoodenSword"],
    "SpaceStation": ["LightSaber", "ElectricAxe", "RocketGlove", "Wrench"],
    "Island": ["Banana", "Umbrella", "Katana", "IceCream"],
    "Classroom": ["Lollipop", "WoodenSword", "Broom", "Guitar"],
    "TutorialRoom": ["Bat", "Bat"],
}
SPAWN_TIME = 8.0
TAKE_UP_MARGIN = 0.06  # the take-up box reaches this far beyond the parts


def vec(v):
    return {"x": v[0], "y": v[1], "z": v[2]}


def collider(kind):
    if kind == "box":
        return {"type": "Engine.BoxCollider", "fields": {"size": vec((1, 1, 1))}}
    if kind == "sphere":
        return {"type": "Engine.SphereCollider", "fields": {"radius": 0.5}}
    return {"type": "Engine.CapsuleCollider",
            "fields": {"radius": 0.5, "height": 2.0, "direction": 1}}


def half_extent(primitive, scale):
    """Half size of a part along each axis (its bounding box)."""
    if primitive in ("Cylinder", "Capsule"):
        return (scale[0] / 2, scale[1], scale[2] / 2)
    return (scale[0] / 2, scale[1] / 2, scale[2] / 2)


def take_up_box(parts):
    lo = [1e9] * 3
    hi = [-1e9] * 3
    for _, primitive, centre, scale, _, _ in parts:
        h = half_extent(primitive, scale)
        for i in range(3):
            lo[i] = min(lo[i], centre[i] - h[i] - TAKE_UP_MARGIN)
            hi[i] = max(hi[i], centre[i] + h[i] + TAKE_UP_MARGIN)
    centre = [round((a + b) / 2, 4) for a, b in zip(lo, hi)]
    size = [round(b - a, 4) for a, b in zip(lo, hi)]
    return centre, size


def weapon_prefab(kind, mass, parts):
    centre, size = take_up_box(parts)
    objects = [{
        "id": 1, "name": kind, "layer": PICKABLE_ITEM_LAYER,
        "components": [
            {"type": "Engine.Rigidbody", "id": 2,
             "fields": {"mass": mass, "drag": 0.05, "angularDrag": 0.3,
                        "collisionDetectionMode": "ContinuousDynamic"}},
            {"type": "Brawnex.Items.WeaponController", "id": 3,
             "fields": {
                 "itemPickableRigidbodies": {"list": [{"Key": "MainPart", "Value": 2}]},
                 "takeUpCollider": 4,
                 "damageDealerCollision": 5,
                 "rotationOffset": vec((90, 0, 0)),
                 "meshFilter": 11,
                 "meshRenderer": 12,
                 "defaultMaterial": "Weapons/" + parts[0][4],
                 "waitingMaterial": WAITING_MATERIAL}},
            {"type": "Engine.BoxCollider", "id": 4,
             "fields": {"isTrigger": True, "center": vec(centre), "size": vec(size)}},
            {"type": "Brawnex.Characters.DamageDealerCollision", "id": 5, "enabled": False,
             "fields": DAMAGE_DEALER},
        ]}]
    for index, (name, primitive, part_centre, scale, material, kind_of_collider) in enumerate(parts):
        base = 10 * (index + 1)
        objects.append({
            "id": base, "name": name, "parent": 1, "layer": PICKABLE_ITEM_LAYER,
            "transform": {"position": vec(part_centre), "scale": vec(scale)},
            "components": [
                {"type": "Engine.MeshFilter", "id": base + 1, "fields": {"mesh": primitive}},
                {"type": "Engine.MeshRenderer", "id": base + 2,
                 "fields": {"materials": ["Weapons/" + material]}},
                dict(collider(kind_of_collider), id=base + 3),
            ]})
    return {"objects": objects}


def material(name, values):
    r, g, b, gloss, metal = values
    return {"shader": "Standard", "colors": {"_Color": [r, g, b, 1]},
            "floats": {"_Glossiness": gloss, "_Metallic": metal}}


def item_data(kind):
    gems, charges, countable, damage, hits, impulse = TABLE[kind]
    return {
        "itemTemplate": {"prefab": "Weapons/" + kind},
        "availableIconSprite": "",
        "unavailableIconSprite": "",
        "gemsCost": gems,
        "chargesCost": gems // 10,
        "chargesCountableType": "Countable" if countable else "Uncountable",
        "baseChargeCount": charges,
        "itemGameplayParametersData": {
            "damageMultiplier": damage,
            "defaultThrowDamageMultiplier": 2,
            "throwDamageMultipliers": THROW_BANDS,
            "velocityImpulseMultiplier": impulse,
            "canWeaponBreak": True,
            "attackCounterToBreak": hits,
        },
    }


def write(path, value):
    path = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=2)
        f.write("\n")


def main():
    kinds = [w[0] for w in WEAPONS]
    assert kinds == list(TABLE), "WEAPONS and TABLE list the same kinds in the same order"
    for name, values in MATERIALS.items():
        write("materials/Weapons/%s.json" % name, material(name, values))
    write("materials/Weapons/Waiting.json",
          {"shader": "Standard", "keywords": ["_EMISSION"],
           "colors": {"_Color": [1.0, 0.95, 0.55, 1], "_EmissionColor": [1.0, 0.85, 0.3, 1]}})
    for kind, mass, parts in WEAPONS:
        write("prefabs/Weapons/%s.json" % kind, weapon_prefab(kind, mass, parts))
    write("settings/ItemSettingsInstaller.json", {
        "$type": "Brawnex.Items.ItemSettingsInstaller, Brawnex",
        "ItemSettings": {
        "spawnTime": SPAWN_TIME,
        "itemDatas": {"list": [{"Key": k, "Value": item_data(k)} for k in kinds]},
        "itemsOnLocation": {"list": [{"Key": k, "Value": v}
                                     for k, v in ITEMS_ON_LOCATION.items()]},
        }})


if __name__ == "__main__":
    main()
