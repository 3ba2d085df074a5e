#!/usr/bin/env python3
"""Writes the arena scenes data/scenes/<Arena>.json from the tables below.

Every arena is built from boxes: floor slabs (their tops at y = 0, on the
"Ground" layer, with the arena's physic material and grip), walls and props (static,
so the navigation mesh goes around them), the fighter spawn points, the
item spawner with its weapon spawn points, and the kill zones: kill traps on
trigger boxes tagged "KillZone" on the "Trap" layer where a thrown fighter
lands (pits, the drop beyond an open edge, and one catch-all volume under the
arena), each with the points on its rim the computer fighters aim their
throws at, all listed by the arena's traps manager.
The fighter is about 1.8 m tall and walks 3 m/s.

Edit a table and run `python3 scripts/make_arenas.py`, then bake the
navigation meshes again: `build/dev/app/brawler --bake-navmesh <Arena>` for
each arena (the scene file and its .navmesh sit side by side).
"""

import json
import math
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

LAYER_DEFAULT = 0
LAYER_GROUND = 9
LAYER_TRAP = 11

# Every layer but the trap layer.
NAV_LAYER_MASK = ~(1 << LAYER_TRAP)
NAV_SETTINGS = {"agentRadius": 0.4, "agentHeight": 1.8, "agentClimb": 0.4,
                "agentSlope": 45, "voxelSize": 0.15, "minRegionArea": 2}

# Physic materials (settings/Physics/<name>.json): friction and bounce of
# floors, walls and props.
PHYSIC_MATERIALS = {
    "Physics/TutorialFloor": {"dynamicFriction": 0.7, "staticFriction": 0.8},
    "Physics/FactoryFloor": {"dynamicFriction": 0.7, "staticFriction": 0.8},
    "Physics/LaboratoryFloor": {"dynamicFriction": 0.5, "staticFriction": 0.6},
    "Physics/RooftopFloor": {"dynamicFriction": 0.8, "staticFriction": 0.9},
    "Physics/ArenaWall": {"dynamicFriction": 0.3, "staticFriction": 0.3, "bounciness": 0.1},
    # A liquid pit's sides: nothing grips them.
    "Physics/PitSide": {"dynamicFriction": 0.0, "staticFriction": 0.0,
                        "frictionCombine": "Minimum"},
    "Physics/IslandSand": {"dynamicFriction": 0.75, "staticFriction": 0.85},
}

# Render materials (materials/<name>.json) of the boxes.
# Every arena's light: a sun from behind the battle camera, which looks along
# +z, with soft shadows, and the ambient light.
SUN = {"euler": (50, 30, 0),
       "fields": {"type": "Directional", "intensity": 1.0,
                  "color": {"r": 1, "g": 0.96, "b": 0.88, "a": 1},
                  "shadows": "Soft", "shadowStrength": 0.8}}
AMBIENT = {"r": 0.36, "g": 0.4, "b": 0.48, "a": 1}

RENDER_MATERIALS = {
    "ArenaFloor": [0.55, 0.57, 0.6, 1],
    "ArenaWall": [0.78, 0.76, 0.72, 1],
    "ArenaProp": [0.85, 0.52, 0.18, 1],
    "ArenaHazard": [0.75, 0.12, 0.1, 1],
    "ArenaSand": [0.86, 0.78, 0.55, 1],
    "ArenaWater": [0.14, 0.42, 0.68, 1],
}


def box(name, center, size, material="ArenaWall", physic="Physics/ArenaWall",
        layer=LAYER_DEFAULT, grip=1.0):
    """A static solid box: centre and size in metres; `grip` is what the
    fighters' feet feel on it (1 normal, lower slippery)."""
    return {"kind": "solid", "name": name, "center": center, "size": size,
            "material": material, "physic": physic, "layer": layer, "grip": grip}


# Floor slabs are FLOOR_THICKNESS thick and reach on under the walls; walls
# reach as deep and are WALL_THICKNESS thick. A carried fighter's limbs have
# no colliders and hang into the floor; switched back on inside a slab, a limb
# is pushed out through the nearer face, so a thin slab (or a wall standing on
# the floor's edge, with nothing under it, or a seam between two boxes) sent
# legs and hands out underneath, where the joints held them: the fighter
# stood in the floor for good. Within half this depth of one solid the way
# out is back up.
FLOOR_THICKNESS = 3.0
WALL_THICKNESS = 2.0


def wall(name, center, size, thick=True):
    """A wall standing on the floor at `center` ((x, y, z), y its middle above
    the floor) with `size`, reaching down through the floor's thickness. A
    thick one grows away from the arena's middle to WALL_THICKNESS, its inner
    face kept, so a limb switched on inside it comes out on the arena's side;
    a low parapet stays thin, for a fighter thrown over it to fall."""
    (x, y, z), (sx, sy, sz) = center, size
    top = y + sy / 2
    if thick:
        if sx < sz:
            inner = x - sx / 2 if x > 0 else x + sx / 2
            x, sx = inner + (WALL_THICKNESS / 2 if x > 0 else -WALL_THICKNESS / 2), WALL_THICKNESS
        else:
            inner = z - sz / 2 if z > 0 else z + sz / 2
            z, sz = inner + (WALL_THICKNESS / 2 if z > 0 else -WALL_THICKNESS / 2), WALL_THICKNESS
    return box(name, (x, (top - FLOOR_THICKNESS) / 2, z), (sx, top + FLOOR_THICKNESS, sz))


def floor_with_hole(prefix, x_range, z_range, hole, physic, thickness=FLOOR_THICKNESS):
    """Floor slabs covering the rectangle x_range x z_range except `hole`
    ((x0, x1), (z0, z1)), their tops at y = 0."""
    (x0, x1), (z0, z1) = x_range, z_range
    (hx0, hx1), (hz0, hz1) = hole
    slabs = []

    def slab(name, ax0, ax1, az0, az1):
        if ax1 - ax0 > 1e-6 and az1 - az0 > 1e-6:
            slabs.append(box(prefix + name, ((ax0 + ax1) / 2, -thickness / 2, (az0 + az1) / 2),
                             (ax1 - ax0, thickness, az1 - az0), "ArenaFloor", physic,
                             LAYER_GROUND))

    # Overlapping, so no seam between two slabs runs through the floor.
    slab("South", x0, x1, z0, hz0)
    slab("North", x0, x1, hz1, z1)
    slab("West", x0, hx0, z0, z1)
    slab("East", hx1, x1, z0, z1)
    return slabs


def pit(name, hole, depth, physic, hazard, rims=("South", "North", "West", "East")):
    """A pit under `hole`: four walls, a bottom and the kill zone filling it,
    its trap `hazard`, aimed at over the `rims` a fighter can stand on."""
    (x0, x1), (z0, z1) = hole
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    sx, sz = x1 - x0, z1 - z0
    t = 0.5
    wall_h = depth - 0.5
    wall_y = -0.5 - wall_h / 2
    parts = [
        box(name + "WallWest", (x0 - t / 2, wall_y, cz), (t, wall_h, sz + 2 * t)),
        box(name + "WallEast", (x1 + t / 2, wall_y, cz), (t, wall_h, sz + 2 * t)),
        box(name + "WallSouth", (cx, wall_y, z0 - t / 2), (sx, wall_h, t)),
        box(name + "WallNorth", (cx, wall_y, z1 + t / 2), (sx, wall_h, t)),
        # On the trap layer, which the navigation mesh leaves out: nobody
        # walks out of a pit.
        box(name + "Bottom", (cx, -depth - t / 2, cz), (sx, t, sz), "ArenaHazard", physic,
            LAYER_TRAP),
    ]
    # A killing pit's zone reaches the floor: a weapon that sticks in the hole
    # below the floor vanishes there rather than waiting out of every
    # fighter's reach. A liquid's zone stops at its surface.
    top = -0.5 if hazard["trap"] == ACID["trap"] else 0.0
    if top < 0.0:
        # A fighter can live in a liquid: one walking into a side would be
        # pressed against the floor's face, its friction holding the fighter
        # up with its hips over the liquid and its arms over the rim, out of
        # every reach. The sides are lined with a skin that nothing grips,
        # from the bottom to just under the floor's top.
        s, lip = PIT_SIDE_SKIN, PIT_SIDE_SKIN / 2
        side_h = depth - PIT_SIDE_TOP
        side_y = -depth + side_h / 2
        for side, center, size in (
                ("West", (x0 + lip - s / 2, side_y, cz), (s, side_h, sz)),
                ("East", (x1 - lip + s / 2, side_y, cz), (s, side_h, sz)),
                ("South", (cx, side_y, z0 + lip - s / 2), (sx, side_h, s)),
                ("North", (cx, side_y, z1 - lip + s / 2), (sx, side_h, s))):
            parts.append(box(name + "Side" + side, center, size, "ArenaHazard", "Physics/PitSide",
                             LAYER_TRAP))
    zone = kill_zone("KillZone_" + name, (cx, (top - depth) / 2, cz), (sx, depth + top, sz),
                     hazard)
    if top < 0.0:
        # The liquid's box reaches EDGE_ZONE_TOP: a fighter hanging in it
        # at the rim is in the trap.
        raise_box(zone, (0.0, 0.0, 0.0), EDGE_ZONE_TOP - top)
    zone["initiation"] = (cx, cz)
    zone["rims"] = [pit_rim(hole, side) for side in rims]
    zone["aim_reach"] = PIT_AIM_REACH
    parts.append(zone)
    return parts


# A liquid pit's side skin: this thick, half of it standing into the hole,
# its top this far under the floor's top.
PIT_SIDE_SKIN = 0.06
PIT_SIDE_TOP = 0.01


def pit_rim(hole, side):
    """A side of a pit's hole as a rim: its two ends and the direction into
    the hole, with the hole's width that way."""
    (x0, x1), (z0, z1) = hole
    if side == "South":
        return ((x0, z0), (x1, z0), (0, 1), z1 - z0)
    if side == "North":
        return ((x0, z1), (x1, z1), (0, -1), z1 - z0)
    if side == "West":
        return ((x0, z0), (x0, z1), (1, 0), x1 - x0)
    return ((x1, z0), (x1, z1), (-1, 0), x1 - x0)


# What kills in each kill zone: the trap kind, its death look and sound
# (fighters/contracts/components/DeathType.h, services/audio/DeathSounds.h).
SPIKES = {"trap": "Brawnex.Traps.KillTrap", "deathType": "BloodExplosion", "killSound": "Crush"}
BLADES = {"trap": "Brawnex.Traps.KillTrap", "deathType": "BloodExplosion", "killSound": "Blades"}
DROP = {"trap": "Brawnex.Traps.KillTrap", "deathType": "None", "killSound": "FighterCry"}
# The factory's fire pit: burns whoever is in it while its doors are open.
FIRE = {"trap": "Brawnex.Traps.KillTrap", "deathType": "None", "killSound": "FighterCry"}
# Acid to wade in: an awake fighter slows as it sinks and drowns with its
# hips 0.9 m under; a knocked-out one thrown in dies at once. Even at the
# surface it wades at half pace: faster, one that has slipped in by a rim and
# walks back at it keeps itself pressed to the side with its arms over the
# floor, hanging there out of every reach.
ACID = {"trap": "Brawnex.Traps.WaterTrap", "deathType": "GreenWater", "killSound": "FallInWater",
        "maxWaterDepth": 0.9,
        "slowdownSpeedCurve": {"keys": [
            {"time": 0, "value": 0.5, "inTangent": -0.2, "outTangent": -0.2},
            {"time": 1, "value": 0.3, "inTangent": -0.2, "outTangent": -0.2}]}}

# Where a throw is aimed, by the part of the trap (TrapPointType): from the
# middle of a rim, metres along the direction into the drop (negative: on the
# floor before it). A carrier walks to the trap's initiation point and lets go
# within its reach of one, so they sit around that point.
AIM_OFFSETS = {"NearestPoint": -0.8, "MiddlePoint": 0.5, "FarPoint": 1.5}

# A pit's initiation point is over the hole, so a carrier walks on towards it
# until it is within its release distance of its aiming point: points past a
# pit's rim sit at most this far out, within the nearest release distance
# (1.5 m, from hips 0.9 m up) of a carrier standing 0.3 m back from the rim,
# which would otherwise walk into the pit with its victim.
PIT_AIM_REACH = 0.8

# An open edge's initiation point stands this far back from the rim's middle:
# a carrier that waits there for its release, then swings its victim around
# itself, stays on the floor.
EDGE_STANDOFF = 1.5


def kill_zone(name, center, size, hazard=None):
    return {"kind": "kill", "name": name, "center": center, "size": size,
            "box_center": (0.0, 0.0, 0.0), "hazard": hazard or DROP, "initiation": None,
            "rims": []}


# A drop's box rises to this height under the floor's top, so a fighter
# hanging off an edge, hips 0.35 m down, is in the zone.
EDGE_ZONE_TOP = -0.3


def raise_box(zone, inward, rise):
    """Grows a zone's box, leaving its position (and the points under it)
    where they are: `rise` metres up and `inward` metres towards the floor
    along each axis (signed)."""
    size = list(zone["size"])
    center = list(zone["box_center"])
    for axis in (0, 2):
        size[axis] += abs(inward[axis])
        center[axis] += inward[axis] / 2
    size[1] += rise
    center[1] += rise / 2
    zone["size"], zone["box_center"] = tuple(size), tuple(center)


def edge_drop(name, side, x_range, z_range, depth=12.0, reach=8.0, parapet=None):
    """The drop beyond an open edge, `depth` metres deep and `reach` metres
    out; its points are placed from 0.5 m outside the floor, 0.5 m below its
    top, and its box then grown to the floor's edge and EDGE_ZONE_TOP. Behind
    a parapet `parapet` metres high the box rises to the parapet's top, so a
    fighter hanging on its far side (over it or through it) is in the drop."""
    (x0, x1), (z0, z1) = x_range, z_range
    y = -0.5 - depth / 2
    margin = 2.0
    if side == "East":
        zone = kill_zone(name, (x1 + 0.5 + reach / 2, y, (z0 + z1) / 2),
                         (reach, depth, z1 - z0 + 2 * margin))
        rim = ((x1, z0), (x1, z1), (1, 0), reach)
    elif side == "West":
        zone = kill_zone(name, (x0 - 0.5 - reach / 2, y, (z0 + z1) / 2),
                         (reach, depth, z1 - z0 + 2 * margin))
        rim = ((x0, z0), (x0, z1), (-1, 0), reach)
    elif side == "North":
        zone = kill_zone(name, ((x0 + x1) / 2, y, z1 + 0.5 + reach / 2),
                         (x1 - x0 + 2 * margin, depth, reach))
        rim = ((x0, z1), (x1, z1), (0, 1), reach)
    else:
        zone = kill_zone(name, ((x0 + x1) / 2, y, z0 - 0.5 - reach / 2),
                         (x1 - x0 + 2 * margin, depth, reach))
        rim = ((x0, z0), (x1, z0), (0, -1), reach)
    (ax, az), (bx, bz), (dx, dz), _ = rim
    # The box reaches the floor's edge, where its 0.5 m gap would hold a
    # fighter hanging on a ledge above the zone.
    raise_box(zone, (-0.5 * dx, 0.0, -0.5 * dz),
              (parapet if parapet is not None else EDGE_ZONE_TOP) + 0.5)
    zone["initiation"] = ((ax + bx) / 2 - EDGE_STANDOFF * dx, (az + bz) / 2 - EDGE_STANDOFF * dz)
    zone["rims"] = [rim]
    return zone


def catch_all():
    """Anything that leaves the arena some other way ends here; nobody aims
    at it."""
    zone = kill_zone("KillZone_Fall", (0, -18, 0), (90, 6, 90))
    zone["hidden"] = True
    return zone


def aim_points(zone):
    """The aiming points per TrapPointType: off each rim's middle, at the
    offsets above, at floor height; a point over a pit goes at most to its
    middle (and at most PIT_AIM_REACH past its rim), and points that meet
    are one. Points further along a long rim would lie out of reach of a
    carrier waiting at the initiation point."""
    points = {kind: [] for kind in AIM_OFFSETS}
    for (ax, az), (bx, bz), (nx, nz), width in zone["rims"]:
        for kind, offset in AIM_OFFSETS.items():
            offset = min(offset, width / 2, zone.get("aim_reach", offset))
            p = (round((ax + bx) / 2 + nx * offset, 3), round((az + bz) / 2 + nz * offset, 3))
            if p not in points[kind]:
                points[kind].append(p)
    return points


def ring(count, radius, center=(0, 0), start=90.0):
    """`count` points on a circle around `center`, the first at `start` degrees."""
    cx, cz = center
    points = []
    for i in range(count):
        a = math.radians(start + 360.0 * i / count)
        points.append((round(cx + radius * math.cos(a), 2), round(cz + radius * math.sin(a), 2)))
    return points


# ---- The arenas --------------------------------------------------------------
#
# Each arena: its floor material, the solid boxes, the kill zones, the fighter
# spawn points ((x, z) on the floor, each facing `face`, the middle of the
# fight), and the weapon spawn points ((x, z); the weapon waits 0.8 m above
# the floor).

ARENAS = {}

# A closed room: four fighters, a pit at the far wall to learn the throw.
_tut_hole = ((-1.5, 1.5), (3.0, 6.0))
ARENAS["TutorialRoom"] = {
    "solids": floor_with_hole("Floor", (-6.5, 6.5), (-6.5, 6.5), _tut_hole,
                              "Physics/TutorialFloor")
    + [
        wall("WallWest", (-6.25, 1.5, 0), (0.5, 3, 13)),
        wall("WallEast", (6.25, 1.5, 0), (0.5, 3, 13)),
        wall("WallSouth", (0, 1.5, -6.25), (13, 3, 0.5)),
        wall("WallNorth", (0, 1.5, 6.25), (13, 3, 0.5)),
    ],
    "pits": [("Pit", _tut_hole, 3.5, "Physics/TutorialFloor", SPIKES,
              ("South", "West", "East"))],
    "kills": [],
    "spawns": [(0, -4.5), (-3.5, -1.5), (3.5, -1.5), (0, -0.5)],
    "face": (0, 1),
    "weapons": [],
}

# A workshop floor with walls north and south, open ends east and west over
# the furnace, and the fire pit in the middle under its sliding doors (see
# FACTORY_FIRE_PIT).
_fac_x, _fac_z = (-10, 10), (-8, 8)
_fac_hole = ((-1.5, 1.5), (-1.5, 1.5))
ARENAS["Factory"] = {
    "solids": floor_with_hole("Floor", _fac_x, (-8.5, 8.5), _fac_hole, "Physics/FactoryFloor")
    + [
        wall("WallNorth", (0, 1.5, 8.25), (21, 3, 0.5)),
        wall("WallSouth", (0, 1.5, -8.25), (21, 3, 0.5)),
        box("CrateStack", (-6.5, 0.6, 5.5), (1.2, 1.2, 1.2), "ArenaProp"),
        box("Crate", (6.5, 0.6, -5.5), (1.2, 1.2, 1.2), "ArenaProp"),
        box("Press", (-6.5, 0.75, -5.5), (2, 1.5, 1.5), "ArenaProp"),
    ],
    "pits": [("FirePit", _fac_hole, 3.0, "Physics/FactoryFloor", FIRE)],
    "kills": [edge_drop("KillZone_FurnaceEast", "East", _fac_x, _fac_z),
              edge_drop("KillZone_FurnaceWest", "West", _fac_x, _fac_z), catch_all()],
    "spawns": ring(6, 5.5, start=30),
    "face": (0, 0),
    "weapons": [(7.0, 4.0), (-7.0, -2.5), (0.5, -6.0), (-2.5, 6.0)],
}

# A lab with walls north and west, the acid channel along the north wall,
# and open edges south and east.
_lab_x, _lab_z = (-9, 9), (-9, 9)
_lab_hole = ((-5, 5), (4.0, 6.5))
ARENAS["Laboratory"] = {
    "solids": floor_with_hole("Floor", (-9.5, 9), (-9, 9.5), _lab_hole, "Physics/LaboratoryFloor")
    + [
        wall("WallNorth", (-0.25, 1.5, 9.25), (18.5, 3, 0.5)),
        wall("WallWest", (-9.25, 1.5, 0), (0.5, 3, 19)),
        box("BenchWest", (-4.5, 0.5, -5), (3, 1, 1), "ArenaProp"),
        box("BenchEast", (4.5, 0.5, -1.5), (1, 1, 3), "ArenaProp"),
    ],
    # Aimed at over its long sides: a carrier waits where the channel is
    # nearest, by one of them.
    "pits": [("AcidChannel", _lab_hole, 2.5, "Physics/LaboratoryFloor", ACID, ("South", "North"))],
    "kills": [edge_drop("KillZone_EdgeSouth", "South", _lab_x, _lab_z),
              edge_drop("KillZone_EdgeEast", "East", _lab_x, _lab_z), catch_all()],
    "spawns": ring(6, 5.0, center=(0, -1.5), start=90),
    "face": (0, -1.5),
    "weapons": [(-6.5, -1.0), (6.5, 2.5), (0.0, -7.0), (-1.0, 2.5)],
}

# A roof with low parapets north and west (a fighter can be thrown over
# them) and open edges south and east, over the street.
_roof_x, _roof_z = (-8, 8), (-8, 8)
ARENAS["Rooftop"] = {
    "solids": [
        box("Roof", (-0.25, -FLOOR_THICKNESS / 2, 0.25), (16.5, FLOOR_THICKNESS, 16.5),
            "ArenaFloor", "Physics/RooftopFloor", LAYER_GROUND),
        wall("ParapetNorth", (-0.25, 0.3, 8.25), (16.5, 0.6, 0.5), thick=False),
        wall("ParapetWest", (-8.25, 0.3, 0), (0.5, 0.6, 17), thick=False),
        box("AirConditioner", (3.5, 0.6, 4.0), (2, 1.2, 1.5), "ArenaProp"),
        box("Chimney", (-4.5, 1.25, -4.0), (1, 2.5, 1), "ArenaProp"),
    ],
    "pits": [],
    "kills": [edge_drop("KillZone_StreetSouth", "South", _roof_x, _roof_z),
              edge_drop("KillZone_StreetEast", "East", _roof_x, _roof_z),
              edge_drop("KillZone_StreetNorth", "North", _roof_x, _roof_z, parapet=0.6),
              edge_drop("KillZone_StreetWest", "West", _roof_x, _roof_z, parapet=0.6),
              catch_all()],
    "spawns": ring(6, 4.5, start=90),
    "face": (0, 0),
    "weapons": [(-5.5, 3.5), (5.0, -3.5), (0.0, -6.0), (1.0, 6.0)],
}


# ---- GladiatorArena ------------------------------------------------------------
#
# A walled sand ring with a spike pit in the middle, a gas chamber behind a
# portcullis in the north wall (see GLADIATOR_GAS_CHAMBER), push plates that
# shove whoever steps on them into the pit, toss pads in the south that launch
# a fighter over the pit, and sand that slows (GLADIATOR_FORCE_TRAPS).
RENDER_MATERIALS["ArenaDeepSand"] = [0.72, 0.58, 0.36, 1]
_glad_x, _glad_z = (-10, 10), (-10, 8)
_glad_hole = ((-1.5, 1.5), (-1.5, 1.5))
# The chamber's room behind the north wall (x, z ranges) and its doorway's half width.
_glad_room = ((-2.0, 2.0), (8.0, 11.0))
_glad_door = 1.2
ARENAS["GladiatorArena"] = {
    "solids": [dict(b, material="ArenaSand")
               for b in floor_with_hole("Floor", (-10.5, 10.5), (-10.5, 8.0), _glad_hole,
                                        "Physics/FactoryFloor")]
    + [
        wall("WallWest", (-10.25, 1.5, -1), (0.5, 3, 19)),
        wall("WallEast", (10.25, 1.5, -1), (0.5, 3, 19)),
        wall("WallSouth", (0, 1.5, -10.25), (21, 3, 0.5)),
        wall("WallNorthWest", (-6.25, 1.5, 8.25), (8.5, 3, 0.5)),
        wall("WallNorthEast", (6.25, 1.5, 8.25), (8.5, 3, 0.5)),
        box("PillarWest", (-6.5, 1.25, 4.5), (1, 2.5, 1), "ArenaWall"),
        box("PillarEast", (6.5, 1.25, 4.5), (1, 2.5, 1), "ArenaWall"),
    ],
    "pits": [("SpikePit", _glad_hole, 3.0, "Physics/FactoryFloor", SPIKES)],
    "kills": [catch_all()],
    "spawns": ring(6, 5.5, center=(0, -0.5), start=90),
    "face": (0, 0),
    "weapons": [(-7.5, -7.5), (7.5, -7.5), (-4.0, 5.5), (4.0, 5.5)],
}


# ---- Corrida ---------------------------------------------------------------------
#
# A bullring: sand between the north and south barriers, open east and west
# over the alley (a drop), with conveyor strips along both open edges that
# drag whoever lies or stands on them over the edge, a trapdoor in the middle
# that sinks into a spike pit under whoever is on it, and teleport pads by
# the barriers (see CORRIDA_TRAPS).
_cor_x, _cor_z = (-9, 9), (-8, 8)
_cor_hole = ((-1.25, 1.25), (-1.25, 1.25))
ARENAS["Corrida"] = {
    "solids": [dict(b, material="ArenaSand")
               for b in floor_with_hole("Floor", _cor_x, (-8.5, 8.5), _cor_hole,
                                        "Physics/FactoryFloor")]
    + [
        wall("BarrierNorth", (0, 0.75, 8.25), (19, 1.5, 0.5)),
        wall("BarrierSouth", (0, 0.75, -8.25), (19, 1.5, 0.5)),
        box("Burladero", (0.0, 0.75, 5.8), (2.0, 1.5, 0.3), "ArenaProp"),
    ],
    "pits": [("Trapdoor", _cor_hole, 3.0, "Physics/FactoryFloor", SPIKES)],
    "kills": [edge_drop("KillZone_AlleyEast", "East", _cor_x, _cor_z),
              edge_drop("KillZone_AlleyWest", "West", _cor_x, _cor_z), catch_all()],
    "spawns": ring(6, 5.0, start=90),
    "face": (0, 0),
    "weapons": [(-5.5, 5.0), (5.5, -5.0), (0.0, -5.5), (3.0, 6.5)],
}


# ---- Island: the shark's water arena ------------------------------------------
#
# A sandy island in the sea, open on every side: a fighter thrown off any
# edge falls into the water and drowns, and two sharks patrol a loop of move
# points around it (SharkLocationDataHolder, NpcSpawner below). From time to
# time one swims at the throw point nearest the fighters, comes ashore and
# hops after them. The throw points lie 3 m inland, so a shark strictly within
# the shark settings' DistanceToThrowOnCoast (2.5 m) of one is already over
# the sand; every move point lies within that distance of the coast's walkable
# edge, so a shark hopping back reaches the sea there.
WATER = {"trap": "Brawnex.Traps.KillTrap", "deathType": "Water", "killSound": "FallInWater"}
_isl_x, _isl_z = (-8, 8), (-8, 8)


def sea_drop(name, side):
    """The island's drop into the sea on `side`: the water kills."""
    zone = edge_drop(name, side, _isl_x, _isl_z)
    zone["hazard"] = WATER
    return zone


ARENAS["Island"] = {
    "solids": [
        box("Sand", (0, -FLOOR_THICKNESS / 2, 0), (16, FLOOR_THICKNESS, 16), "ArenaSand",
            "Physics/IslandSand", LAYER_GROUND),
        box("PalmWest", (-4.5, 1.5, 3.5), (0.5, 3, 0.5), "ArenaProp"),
        box("PalmEast", (5.0, 1.5, -3.0), (0.5, 3, 0.5), "ArenaProp"),
        box("Rock", (2.5, 0.4, 4.5), (1.6, 0.8, 1.2), "ArenaWall"),
    ],
    "pits": [],
    "kills": [sea_drop("KillZone_SeaNorth", "North"),
              sea_drop("KillZone_SeaSouth", "South"),
              sea_drop("KillZone_SeaEast", "East"),
              sea_drop("KillZone_SeaWest", "West"),
              catch_all()],
    "spawns": ring(6, 4.5, start=90),
    "face": (0, 0),
    "weapons": [(-5.5, -4.0), (5.5, 4.0), (0.0, -6.0), (-1.5, 5.5)],
}

# The sea around the island: its surface (drawn only), the sharks' patrol
# loop 1.6 m off the coast at swimming height, the throw points inland, and
# where the two sharks start.
ISLAND_SEA = {
    "surface": (-0.35, 70.0),            # top height (m) and side (m)
    "swim_height": 0.35,                 # the shark body's centre at sea (m)
    "loop": 9.6,                         # half side of the patrol square (m)
    "throw_points": [(0, 5.0), (5.0, 0), (0, -5.0), (-5.0, 0)],
    "sharks": [(9.6, 9.6), (-9.6, -9.6)],
}


def island_sea(s, trap_ids):
    sea = ISLAND_SEA
    top, side = sea["surface"]
    obj(s, "SeaSurface", (0, top - 0.05, 0),
        [{"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}},
         {"type": "Engine.MeshRenderer", "fields": {"materials": ["ArenaWater"],
                                                    "shadowCastingMode": "Off"}}],
        scale=(side, 0.1, side))
    root = obj(s, "SharkPoints", (0, 0, 0))
    y, r = sea["swim_height"], sea["loop"]
    loop = [(r, r), (0, r), (-r, r), (-r, 0), (-r, -r), (0, -r), (r, -r), (r, 0)]
    moves = [obj(s, "MovePoint%d" % i, (x, y, z), parent=root) for i, (x, z) in enumerate(loop, 1)]
    throws = [obj(s, "ThrowPoint%d" % i, (x, y, z), parent=root)
              for i, (x, z) in enumerate(sea["throw_points"], 1)]
    spawner = obj(s, "NpcSpawner", (0, 0, 0))
    points = []
    for i, (x, z) in enumerate(sea["sharks"], 1):
        point = obj(s, "SharkSpawnPoint%d" % i, (x, y, z), parent=spawner)
        points.append({"spawnPoint": point, "npcType": "Shark"})
    s.objects[-len(points) - 1]["components"].append(
        comp(s, "Brawnex.AI.NpcSpawner", {"spawnPointDatas": points}))
    return comp(s, "Brawnex.AI.SharkLocationDataHolder",
                {"data": {"movePoints": moves, "throwPoints": throws}, "sphereRadius": 0.5})



# ---- Mechanisms --------------------------------------------------------------
#
# Each arena's mechanisms and its computer fighters' activity, written after
# its traps: a function per mechanism, listed per arena in ARENA_MECHANISMS,
# that adds its objects and returns the scene installer it needs (or None).
# Moving parts carry a kinematic Rigidbody, so the navigation mesh leaves
# them out; trigger volumes lie on the trap layer, as the kill zones do.

# Where a standing fighter's main body (the hips) is: the activity state's
# points are compared with it in 3D.
HIP_HEIGHT = 0.95


def obj(s, name, at, components=(), parent=None, scale=None, euler=None, layer=LAYER_DEFAULT,
        active=True):
    """An object at world position `at` (its parent is a root at the origin);
    returns its id."""
    oid = s.new_id()
    o = {"id": oid, "name": name, "transform": {"position": vec(at)}, "components": list(components)}
    if parent is not None:
        o["parent"] = parent
    if layer != LAYER_DEFAULT:
        o["layer"] = layer
    if scale is not None:
        o["transform"]["scale"] = vec(scale)
    if euler is not None:
        o["transform"]["euler"] = vec(euler)
    if not active:
        o["active"] = False
    s.add(o)
    return oid


def comp(s, type_name, fields=None, **extra):
    """A component with an id of its own."""
    c = {"type": type_name, "id": s.new_id()}
    if fields is not None:
        c["fields"] = fields
    c.update(extra)
    return c


def solid(s, name, center, size, material, parent=None, moving=False, layer=LAYER_DEFAULT,
          physic="Physics/ArenaWall"):
    """A box as the environment's (a unit cube scaled); a moving one is a
    kinematic body. Returns its id."""
    components = [{"type": "Engine.BoxCollider", "fields": {"sharedMaterial": physic}},
                  {"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}},
                  {"type": "Engine.MeshRenderer", "fields": {"materials": [material]}},
                  {"type": "Brawnex.CustomPhysicalMaterial", "fields": {"Friction": 1.0}}]
    if moving:
        components.append({"type": "Engine.Rigidbody",
                           "fields": {"isKinematic": True, "useGravity": False}})
    return obj(s, name, center, components, parent=parent, scale=size, layer=layer)


def trigger(s, name, center, size, component, parent=None):
    """A trigger volume on the trap layer carrying `component`."""
    box = {"type": "Engine.BoxCollider", "fields": {"isTrigger": True, "size": vec(size)}}
    return obj(s, name, center, [box, component], parent=parent, layer=LAYER_TRAP)


def call(target, type_name, method, **argument):
    """A persistent scene event call."""
    c = {"target": target, "type": type_name, "method": method}
    c.update(argument)
    return c


def ignore_zones(s, zones):
    """IgnoreZone volumes ((name, centre, size)); returns their component ids."""
    ids = []
    parent = obj(s, "IgnoreZones", (0, 0, 0))
    for name, center, size in zones:
        zone = comp(s, "Brawnex.Characters.IgnoreZone")
        trigger(s, name, center, size, zone, parent)
        ids.append(zone["id"])
    return ids


def activity_installer(s, arena, settings):
    return comp(s, "Brawnex.Characters.AiCharacter%sActivityStateInstaller" % arena,
                {"activityStateSettings": settings})


# The factory's fire pit: two doors over the hole slide apart, down into the
# floor, in a second (processSpeed 1); open, the pit's kill trap is on and its
# fire burns. It starts shut. A switch on the north wall and one on the south
# wall, each a plate a fighter walks onto from the start of its arm, toggle
# it; a computer fighter within 4 m of an arm's start uses it to open the pit
# when an enemy is within 3 m of its middle (at its rim: the navigation mesh
# keeps the fighters off the doors). The arms lie within the pit's span along
# x, so no computer fighter walks one to close the pit: one that did would
# stand in the switch for as long as its target stayed across the pit, unable
# to press it again. The pit closes when a fighter walks into a switch.
FACTORY_FIRE_PIT = {
    "hole": _fac_hole,
    "trap": "KillZone_FirePit",
    "door_thickness": 0.25,
    "door_sink": 0.35,          # how far under the floor's top an open door lies (m)
    "process_speed": 1.0,
    "switches": [
        # (name, arm start (x, z), arm end (x, z), the wall plate's centre (x, z))
        ("PitSwitchNorth", (1.0, 5.6), (1.0, 7.0), (1.0, 7.95)),
        ("PitSwitchSouth", (-1.0, -5.6), (-1.0, -7.0), (-1.0, -7.95)),
    ],
    "pit_reach": 3.0,
    "arm_reach": 4.0,
}


def factory_fire_pit(s, trap_ids):
    p = FACTORY_FIRE_PIT
    (x0, x1), (z0, z1) = p["hole"]
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    half, depth = (x1 - x0) / 2, (z1 - z0)
    t = p["door_thickness"]
    root = obj(s, "FirePit", (0, 0, 0))

    doors = []
    for side, sign in (("West", -1), ("East", 1)):
        closed = (cx + sign * half / 2, -t / 2, cz)
        opened = (cx + sign * half * 1.5, -t / 2 - p["door_sink"], cz)
        closed_id = obj(s, "Door%sClosed" % side, closed, parent=root)
        opened_id = obj(s, "Door%sOpened" % side, opened, parent=root)
        door_id = solid(s, "Door" + side, closed, (half, t, depth), "ArenaProp", parent=root,
                        moving=True, layer=LAYER_GROUND, physic="Physics/FactoryFloor")
        door = comp(s, "Brawnex.World.AutomaticSlidingDoorControl",
                    {"doorTransform": door_id, "openedDoorPosition": opened_id,
                     "closedDoorPosition": closed_id, "isDoorOpenedOnStart": False,
                     "processSpeed": p["process_speed"]})
        s.objects[-1]["components"].append(door)
        doors.append(door["id"])

    fires = []
    for i, x in enumerate((cx - half / 2, cx + half / 2), 1):
        fire = comp(s, "Engine.ParticleSystem", {
            "main": {"duration": 1.0, "loop": True,
                     "startLifetime": {"mode": "Constant", "constantMax": 0.9},
                     "startSpeed": {"mode": "Constant", "constantMax": 2.5},
                     "startSize": {"mode": "Constant", "constantMax": 0.35},
                     "startColor": {"mode": "Color",
                                    "colorMax": {"r": 1.0, "g": 0.45, "b": 0.08, "a": 1}},
                     "playOnAwake": False, "maxParticles": 120},
            "emission": {"rateOverTime": {"mode": "Constant", "constantMax": 40}, "bursts": []},
            "shape": {"shapeType": "Cone", "angle": 20, "radius": 0.6}})
        # The cone emits along its forward axis, turned up.
        obj(s, "Fire%d" % i, (x, -2.8, cz), [fire], parent=root, euler=(-90, 0, 0))
        fires.append(fire["id"])

    sound = comp(s, "Engine.AudioSource", {"playOnAwake": False, "loop": True, "spatialBlend": 1})
    pit = comp(s, "Brawnex.World.DoorPitControl",
               {"deathTrap": trap_ids[p["trap"]], "doors": doors, "fireEffects": fires,
                "isDoorsActive": False, "doorMoveAudioSource": sound["id"]})
    obj(s, "DoorPitControl", (cx, -0.5, cz), [sound, pit], parent=root)

    arms = []
    for name, start, end, plate in p["switches"]:
        solid(s, name + "Plate", (plate[0], 1.2, plate[1]), (0.7, 0.7, 0.1), "ArenaHazard",
              parent=root)
        switch = comp(s, "Brawnex.World.PlayerTriggerControl",
                      {"OnPlayerTriggered": [call(pit["id"], "Brawnex.World.DoorPitControl",
                                                  "OnInteractWithDoor")],
                       "isDisableAfterTriggered": False, "isCheckOnlyPlayer": False})
        # Round the arm's end: a fighter's hips reach it there.
        trigger(s, name, (end[0], 1.0, end[1]), (1.0, 1.6, 0.8), switch, root)
        start_id = obj(s, name + "ArmStart", (start[0], HIP_HEIGHT, start[1]), parent=root)
        end_id = obj(s, name + "ArmEnd", (end[0], HIP_HEIGHT, end[1]), parent=root)
        arms.append({"key": start_id, "value": end_id})

    settings = {
        "IgnoreZones": [],
        "DoorPitControl": pit["id"],
        "BottomAreaPointTransform": obj(s, "PitBottomArea", (x0, HIP_HEIGHT, cz), parent=root),
        "TopAreaPointTransform": obj(s, "PitTopArea", (x1, HIP_HEIGHT, cz), parent=root),
        "PitAreaPointTransform": obj(s, "PitArea", (cx, HIP_HEIGHT, cz), parent=root),
        "ArmPointsPairs": arms,
        "PitAreaInteractDistance": p["pit_reach"],
        "ArmInteractDistance": p["arm_reach"],
    }
    return activity_installer(s, "Factory", settings)


# The laboratory's computer fighters do not chase what is in the acid
# channel (a wading fighter drowns or climbs out by itself; a weapon that
# falls in is gone). Under the giant power they hunt; the hunt's odds are
# its installer's.
LABORATORY_ACTIVITY = {
    "zones": [("AcidChannelZone", ((_lab_hole[0][0] + _lab_hole[0][1]) / 2, -0.6,
                                   (_lab_hole[1][0] + _lab_hole[1][1]) / 2),
               (_lab_hole[0][1] - _lab_hole[0][0], 2.6, _lab_hole[1][1] - _lab_hole[1][0]))],
    "DelayBeforeAttackEnemy": 0.5,
    "RuntimeStateOverrideTryTimeCooldown": 2.0,
    "SelectionStateOverrideProbability": 0.6,
    "FightStateOverrideProbability": 0.0,
    "WeaponPickupStateOverrideProbability": 0.5,
}


def laboratory_activity(s, trap_ids):
    a = LABORATORY_ACTIVITY
    settings = {"IgnoreZones": ignore_zones(s, a["zones"])}
    for key in ("DelayBeforeAttackEnemy", "RuntimeStateOverrideTryTimeCooldown",
                "SelectionStateOverrideProbability", "FightStateOverrideProbability",
                "WeaponPickupStateOverrideProbability"):
        settings[key] = a[key]
    return activity_installer(s, "Laboratory", settings)


# The laboratory's north door: a panel in the wall that rises while anyone
# stands before it.
LABORATORY_TURNSTILE = {"at": (-5.5, 9.0), "size": (1.6, 2.4, 0.2), "rise": 2.2,
                        "duration": 0.6, "volume": (2.0, 2.0, 1.6)}


def laboratory_turnstile(s, trap_ids):
    t = LABORATORY_TURNSTILE
    (x, z), (sx, sy, sz) = t["at"], t["size"]
    root = obj(s, "NorthDoor", (0, 0, 0))
    closed = obj(s, "NorthDoorClosed", (x, sy / 2, z), parent=root)
    opened = obj(s, "NorthDoorOpened", (x, sy / 2 + t["rise"], z), parent=root)
    leaf = solid(s, "NorthDoorLeaf", (x, sy / 2, z), (sx, sy, sz), "ArenaProp", parent=root,
                 moving=True)
    door = comp(s, "Brawnex.World.TurnstileDoorControl",
                {"doorPosition": leaf, "openPosition": opened, "closePosition": closed,
                 "duration": t["duration"]})
    trigger(s, "NorthDoorVolume", (x, 1.0, z - sz / 2 - t["volume"][2] / 2), t["volume"], door,
            root)
    return None


# The laboratory's gas flask south-east of the middle: an awake fighter that touches
# it drops its weapon, turns giant and blows the awake fighters within
# `reach` towards the open south-east corner; it rests `cooldown` seconds after.
RENDER_MATERIALS["ArenaGas"] = [0.45, 0.8, 0.3, 1]
LABORATORY_GAS_FLASK = {"at": (1.5, -4.0), "size": (0.45, 0.8, 0.45), "volume": (1.2, 1.6, 1.2),
                        "push_towards": (6.0, -9.0), "reach": 3.5, "push": 90.0,
                        "cooldown": 12.0}


def laboratory_gas_flask(s, trap_ids):
    f = LABORATORY_GAS_FLASK
    (x, z), (sx, sy, sz) = f["at"], f["size"]
    root = obj(s, "GasFlask", (0, 0, 0))
    solid(s, "Flask", (x, sy / 2, z), (sx, sy, sz), "ArenaGas", parent=root)
    towards = obj(s, "GasFlaskPushBackPoint", (f["push_towards"][0], 1.0, f["push_towards"][1]),
                  parent=root)
    trap = comp(s, "Brawnex.Traps.GasFlaskTrap",
                {"cooldown": f["cooldown"], "pushBackPointTransform": towards,
                 "pushBackDistance": f["reach"], "pushBackForceMultiplier": f["push"]})
    trigger(s, "GasFlaskVolume", (x, 1.0, z), f["volume"], trap, root)
    return None


# The rooftop's computer fighters leave alone whoever stands on the air
# conditioner or the chimney (out of their reach) and the weapons up there.
ROOFTOP_ZONES = [("AirConditionerTop", (3.5, 1.2 + 0.9, 4.0), (2.0, 1.8, 1.5)),
                 ("ChimneyTop", (-4.5, 2.5 + 0.9, -4.0), (1.0, 1.8, 1.0))]


def rooftop_activity(s, trap_ids):
    return activity_installer(s, "Rooftop", {"IgnoreZones": ignore_zones(s, ROOFTOP_ZONES)})


# The rooftop's stairwell: a hut against the north parapet whose two doors
# turn inwards, open, when the last duel begins (one enemy left); shut, a
# blocker fills the doorway. Nobody can enter: the doors open onto a wall.
ROOFTOP_STAIRWELL = {"center": (5.5, 7.0), "size": (2.4, 2.6, 2.0), "doorway": 1.6,
                     "duration": 0.8}


def rooftop_stairwell(s, trap_ids):
    st = ROOFTOP_STAIRWELL
    (cx, cz), (sx, sy, sz) = st["center"], st["size"]
    root = obj(s, "Stairwell", (0, 0, 0))
    solid(s, "StairwellHut", (cx, sy / 2, cz), (sx, sy, sz), "ArenaWall", parent=root)
    face = cz - sz / 2  # the doorway, on the hut's south face
    leaves = []
    for side, sign in (("West", -1), ("East", 1)):
        w = st["doorway"] / 2
        hinge = obj(s, "StairwellDoor%sHinge" % side, (cx + sign * st["doorway"] / 2, 0, face - 0.06),
                    parent=root)
        # The leaf hangs off its hinge toward the doorway's middle.
        leaf_id = s.new_id()
        s.add({"id": leaf_id, "name": "StairwellDoor" + side, "parent": hinge,
               "transform": {"position": vec((-sign * w / 2, 1.1, 0)),
                             "scale": vec((w, 2.2, 0.08))},
               "components": [{"type": "Engine.BoxCollider",
                               "fields": {"sharedMaterial": "Physics/ArenaWall"}},
                              {"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}},
                              {"type": "Engine.MeshRenderer", "fields": {"materials": ["ArenaProp"]}},
                              {"type": "Engine.Rigidbody",
                               "fields": {"isKinematic": True, "useGravity": False}}]})
        gate = comp(s, "Brawnex.World.RotationGateControl",
                    {"gateTransform": hinge, "openRotationPosition": vec((0, sign * 100, 0)),
                     "closeRotationPosition": vec((0, 0, 0)), "duration": st["duration"],
                     "status": False})
        s.objects[-2]["components"].append(gate)
        leaves.append(gate["id"])
    blocker_box = comp(s, "Engine.BoxCollider", {"size": vec((st["doorway"], 2.2, 0.1))})
    obj(s, "StairwellBlocker", (cx, 1.1, face - 0.06), [blocker_box], parent=root)
    mechanism = comp(s, "Brawnex.World.TriggerGateMechanismControl",
                     {"gateCollider": blocker_box["id"], "gateControls": leaves,
                      "isGateStatusOnStart": False})
    obj(s, "StairwellGate", (cx, 0, face), [mechanism], parent=root)
    last_duel = comp(s, "Brawnex.World.OneEnemyTriggerControl",
                     {"OnPlayerTriggered": [call(mechanism["id"],
                                                 "Brawnex.World.TriggerGateMechanismControl",
                                                 "SetGateStatusOpen")]})
    obj(s, "LastDuel", (0, 0, 0), [last_duel], parent=root)
    return None


# ---- GladiatorArena mechanisms ---------------------------------------------------
#
# The gas chamber: a room behind the north wall, its floor on the trap layer
# (so nobody walks in by the navigation mesh; a carrier throws from the
# doorway). A fighter in it is gassed: knocked out and held, and its entry
# drops the portcullis and floods the room; a second later everyone held
# inside dies. The portcullis rises again after door_shut seconds. The room
# is a kill trap to the AI, aimed at through the doorway.
GLADIATOR_GAS_CHAMBER = {
    "room": _glad_room,
    "doorway": _glad_door,
    "height": 2.6,
    "death_delay": 3.0,       # s held in the gas before dying without the chamber's kill
    "door_shut": 3.0,         # s the portcullis stays down
    "process_speed": 2.5,     # share of the portcullis's way per second
    # Aiming points per TrapPointType, (x, z): before, in and deep in the doorway.
    "aim": {"NearestPoint": [(0.0, 7.4)], "MiddlePoint": [(0.0, 8.6)],
            "FarPoint": [(-0.6, 9.6), (0.6, 9.6)]},
}


def _traps_manager_add(s, trap_id):
    for o in s.objects:
        for c in o.get("components", []):
            if c.get("type") == "Brawnex.Traps.TrapsManager":
                c["fields"]["allTraps"].append(trap_id)
                return
    raise ValueError("no traps manager in the scene")


def _decal(s, name, center, size, material, parent):
    """A flat mark on the floor that nothing collides with."""
    return obj(s, name, center, [{"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}},
                                 {"type": "Engine.MeshRenderer",
                                  "fields": {"materials": [material], "shadowCastingMode": "Off"}}],
               parent=parent, scale=size)


def gladiator_gas_chamber(s, trap_ids):
    g = GLADIATOR_GAS_CHAMBER
    (x0, x1), (z0, z1) = g["room"]
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    h, d = g["height"], g["doorway"]
    root = obj(s, "GasChamber", (0, 0, 0))
    solid(s, "ChamberFloor", (cx, -FLOOR_THICKNESS / 2, cz + 0.25),
          (x1 - x0, FLOOR_THICKNESS, z1 - z0 + 0.5), "ArenaDeepSand", parent=root,
          layer=LAYER_TRAP, physic="Physics/FactoryFloor")
    for name, center, size in (
            ("ChamberWallWest", (x0 - 0.25, (h + 0.5 - FLOOR_THICKNESS) / 2, cz),
             (0.5, h + 0.5 + FLOOR_THICKNESS, z1 - z0 + 1.0)),
            ("ChamberWallEast", (x1 + 0.25, (h + 0.5 - FLOOR_THICKNESS) / 2, cz),
             (0.5, h + 0.5 + FLOOR_THICKNESS, z1 - z0 + 1.0)),
            ("ChamberWallBack", (cx, (h + 0.5 - FLOOR_THICKNESS) / 2, z1 + 0.25),
             (x1 - x0 + 1.0, h + 0.5 + FLOOR_THICKNESS, 0.5)),
            ("ChamberRoof", (cx, h + 0.75, cz + 0.25), (x1 - x0 + 1.0, 0.5, z1 - z0 + 1.0)),
            ("DoorPostWest", ((x0 - d) / 2 + cx / 2, h / 2, z0 + 0.25),
             (x0 + d if x0 + d > 0 else -(x0 + d), h, 0.5)),
            ("DoorPostEast", ((x1 + d) / 2 + cx / 2, h / 2, z0 + 0.25),
             (x1 - d, h, 0.5))):
        solid(s, name, center, size, "ArenaWall", parent=root)

    # The portcullis: down, it fills the doorway; up, it hangs over it.
    closed = obj(s, "PortcullisClosed", (cx, h / 2, z0 + 0.25), parent=root)
    opened = obj(s, "PortcullisOpened", (cx, h / 2 + h + 0.2, z0 + 0.25), parent=root)
    gate_id = solid(s, "Portcullis", (cx, h / 2 + h + 0.2, z0 + 0.25), (2 * d, h, 0.2),
                    "ArenaProp", parent=root, moving=True)
    door = comp(s, "Brawnex.World.AutomaticSlidingDoorControl",
                {"doorTransform": gate_id, "openedDoorPosition": opened,
                 "closedDoorPosition": closed, "isDoorOpenedOnStart": True,
                 "processSpeed": g["process_speed"]})
    s.objects[-1]["components"].append(door)

    gas = comp(s, "Engine.ParticleSystem", {
        "main": {"duration": 1.0, "loop": True,
                 "startLifetime": {"mode": "Constant", "constantMax": 1.6},
                 "startSpeed": {"mode": "Constant", "constantMax": 0.8},
                 "startSize": {"mode": "Constant", "constantMax": 0.7},
                 "startColor": {"mode": "Color",
                                "colorMax": {"r": 0.5, "g": 0.9, "b": 0.3, "a": 0.8}},
                 "playOnAwake": False, "maxParticles": 160},
        "emission": {"rateOverTime": {"mode": "Constant", "constantMax": 60}, "bursts": []},
        "shape": {"shapeType": "Box", "scale": vec((x1 - x0, 0.2, z1 - z0 - 0.5))}})
    obj(s, "Gas", (cx, 0.2, cz + 0.25), [gas], parent=root)

    control = comp(s, "Brawnex.Traps.GasCameraTrapControl",
                   {"gasParticle": gas["id"], "doorControl": door["id"],
                    "doorInCloseStatusTime": g["door_shut"]})
    trap = comp(s, "Brawnex.Traps.GasCameraKillTrap",
                {"deathTimeDelay": g["death_delay"], "deathType": "GasDeath",
                 "deathSound": "FighterCry", "gasCameraTrapControl": control["id"]})
    control["fields"]["conclusionTrap"] = trap["id"]
    control["fields"]["doorConclusionTrap"] = trap["id"]
    obj(s, "GasChamberControl", (cx, 1.0, cz), [control], parent=root)
    # Inside the posts: the doorway itself is not in the gas.
    zone_id = trigger(s, "KillZone_GasChamber", (cx, h / 2, cz + 0.5),
                      (x1 - x0, h, z1 - z0 - 0.5), trap, root)
    s.objects[-1]["tag"] = "KillZone"
    entries = []
    for kind, points in g["aim"].items():
        ids = [obj(s, "%s%d" % (kind, i), (x, 0, z), parent=zone_id)
               for i, (x, z) in enumerate(points, 1)]
        entries.append({"Key": kind, "Value": ids})
    trap["fields"]["initiationPointsTransform"] = {"list": entries}
    _traps_manager_add(s, trap["id"])
    return None


# Force traps, where the fighting is, round the pit: push plates before its
# west and east rims that knock a fighter out and shove it into the pit; toss
# pads off its south corners that throw a fighter over it towards the far
# corner (it lands in it or beyond); sand north and south of it that slows
# the walk.
GLADIATOR_FORCE_TRAPS = {
    # (name, centre (x, z), size (x, z), push direction (x, y, z))
    "push": [("PushPlateWest", (-3.2, 0.0), (1.0, 1.6), (1.0, 0.35, 0.0)),
             ("PushPlateEast", (3.2, 0.0), (1.0, 1.6), (-1.0, 0.35, 0.0))],
    "push_might": 7.0,        # m/s given to the main body
    # (name, centre (x, z), landing point (x, z))
    "toss": [("TossPadWest", (-2.9, -2.9), (1.0, 1.0)),
             ("TossPadEast", (2.9, -2.9), (-1.0, 1.0))],
    "toss_size": (1.4, 1.4),
    "toss_force": (0.0, 1.1, 0.0),   # m/s per kg of the main body, up; the flight steers
    "toss_delay": 0.4,
    "unsleep_delay": 2.5,
    # (name, centre (x, z), size (x, z))
    "sand": [("DeepSandNorth", (0.0, 5.6), (5.0, 2.2)),
             ("DeepSandSouth", (0.0, -5.6), (5.0, 2.2))],
    "sand_speed": 0.6,
}


def gladiator_force_traps(s, trap_ids):
    f = GLADIATOR_FORCE_TRAPS
    root = obj(s, "ForceTraps", (0, 0, 0))
    for name, (x, z), (sx, sz), (dx, dy, dz) in f["push"]:
        length = math.sqrt(dx * dx + dy * dy + dz * dz)
        trap = comp(s, "Brawnex.Traps.PushTrap",
                    {"pushMight": f["push_might"],
                     "pushDirection": vec((dx / length, dy / length, dz / length))})
        trigger(s, name, (x, 0.8, z), (sx, 1.6, sz), trap, root)
        _decal(s, name + "Mark", (x, 0.01, z), (sx, 0.02, sz), "ArenaHazard", root)
    sx, sz = f["toss_size"]
    for name, (x, z), (lx, lz) in f["toss"]:
        landing = obj(s, name + "Landing", (lx, 0, lz), parent=root)
        trap = comp(s, "Brawnex.Traps.TossTrap",
                    {"tossForce": vec(f["toss_force"]), "delayBeforeToss": f["toss_delay"],
                     "unsleepDelay": f["unsleep_delay"], "targetPointsTransforms": [landing]})
        trigger(s, name, (x, 0.8, z), (sx, 1.6, sz), trap, root)
        _decal(s, name + "Mark", (x, 0.01, z), (sx, 0.02, sz), "ArenaProp", root)
    for name, (x, z), (sx, sz) in f["sand"]:
        trap = comp(s, "Brawnex.Traps.SlowdownTrap",
                    {"slowdownSpeedMultiplier": f["sand_speed"]})
        trigger(s, name, (x, 0.8, z), (sx, 1.6, sz), trap, root)
        _decal(s, name + "Mark", (x, 0.01, z), (sx, 0.02, sz), "ArenaDeepSand", root)
    return None


# The computer fighters do not go after whoever lies in the gas chamber.
GLADIATOR_ZONES = [("GasChamberZone", (0.0, 1.3, 9.75), (4.0, 2.6, 2.5))]


def gladiator_activity(s, trap_ids):
    return activity_installer(s, "GladiatorArena",
                              {"IgnoreZones": ignore_zones(s, GLADIATOR_ZONES)})


# ---- Corrida mechanisms --------------------------------------------------------------
#
# The trapdoor: a plate over the pit, its top at the floor's, that sinks at
# `sink` m/s while a fighter or an item is on it (its volume rides with it)
# and rises back when empty; the pit's kill zone reaches up to the floor, so
# whoever lies on the plate dies as it sinks.
# The conveyors: strips along the open edges whose drag (`drag`, m/s² per kg
# of the main body, x 0.5) runs over the edge. The teleport pads by the
# barriers send whoever steps on them beside the other one.
CORRIDA_TRAPS = {
    "hole": _cor_hole,
    "plate": 0.2,                   # trapdoor thickness (m)
    "sink": 0.8,                    # m/s
    "belts": [("ConveyorEast", (8.0, 0.0), (2.0, 14.0), (1.0, 0.0, 0.0)),
              ("ConveyorWest", (-8.0, 0.0), (2.0, 14.0), (-1.0, 0.0, 0.0))],
    "drag": 0.9,
    # (name, pad centre (x, z), destination (x, z))
    "teleports": [("TeleportNorth", (-3.5, 7.0), (3.5, -5.6)),
                  ("TeleportSouth", (3.5, -7.0), (-3.5, 5.6))],
    "pad": (1.2, 1.2),
}


def corrida_traps(s, trap_ids):
    t = CORRIDA_TRAPS
    root = obj(s, "CorridaTraps", (0, 0, 0))
    # The trapdoor.
    (x0, x1), (z0, z1) = t["hole"]
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    th = t["plate"]
    rest = obj(s, "TrapdoorRest", (cx, 0, cz), parent=root)
    door = obj(s, "Trapdoor", (cx, 0, cz), [{"type": "Engine.Rigidbody",
                                               "fields": {"isKinematic": True,
                                                          "useGravity": False}}], parent=root)
    s.add({"id": s.new_id(), "name": "TrapdoorPlate", "parent": door, "layer": LAYER_GROUND,
           "transform": {"position": vec((0, -th / 2, 0)), "scale": vec((x1 - x0 - 0.05, th,
                                                                          z1 - z0 - 0.05))},
           "components": [{"type": "Engine.BoxCollider",
                           "fields": {"sharedMaterial": "Physics/FactoryFloor"}},
                          {"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}},
                          {"type": "Engine.MeshRenderer", "fields": {"materials": ["ArenaProp"]}},
                          {"type": "Brawnex.CustomPhysicalMaterial", "fields": {"Friction": 1.0}}]})
    sink = comp(s, "Brawnex.Traps.MoveDownTrap",
                {"movingElement": door, "basePosition": rest, "moveSpeed": t["sink"]})
    s.add({"id": s.new_id(), "name": "TrapdoorVolume", "parent": door, "layer": LAYER_TRAP,
           "transform": {"position": vec((0, 0.8, 0))},
           "components": [{"type": "Engine.BoxCollider",
                           "fields": {"isTrigger": True,
                                      "size": vec((x1 - x0 - 0.1, 1.6, z1 - z0 - 0.1))}}, sink]})
    for name, (x, z), (sx, sz), (dx, dy, dz) in t["belts"]:
        belt = comp(s, "Brawnex.Traps.MovementTrap",
                    {"directionMight": vec((dx * t["drag"], dy * t["drag"], dz * t["drag"]))})
        trigger(s, name, (x, 0.8, z), (sx, 1.6, sz), belt, root)
        _decal(s, name + "Mark", (x, 0.01, z), (sx, 0.02, sz), "ArenaHazard", root)
    px, pz = t["pad"]
    for name, (x, z), (tx, tz) in t["teleports"]:
        to = obj(s, name + "Exit", (tx, 1.0, tz), parent=root)
        pad = comp(s, "Brawnex.Traps.TeleportTrap", {"teleportPoint": to})
        trigger(s, name, (x, 0.8, z), (px, 1.6, pz), pad, root)
        _decal(s, name + "Mark", (x, 0.01, z), (px, 0.02, pz), "ArenaGas", root)
    return None


ARENA_MECHANISMS = {
    "Factory": [factory_fire_pit],
    "Laboratory": [laboratory_activity, laboratory_turnstile, laboratory_gas_flask],
    "Rooftop": [rooftop_activity, rooftop_stairwell],
    "GladiatorArena": [gladiator_gas_chamber, gladiator_force_traps, gladiator_activity],
    "Island": [island_sea],
    "Corrida": [corrida_traps],
}


# ---- SpaceStation ------------------------------------------------------------
#
# A station deck: walls all round, the open airlock (a 6 m gap in the south
# wall) over space, and in the north wall the big vent fan (a SwitchableFanControllerWithLamps).
# After a second the fan sucks for 4 s (ramping up and down a second each):
# its magnetic volume before the vent draws whoever is near toward the vent,
# where its kill trap (the blades) is on; then it rests, and blows for 4 s,
# pushing them back toward the airlock. Two lamps beside the vent show its
# state (red off, yellow ready, green sucking); a laser beam crosses the vent
# mouth above head height. The computer fighters throw their knocked-out
# enemies into the vent while it sucks (the traps manager offers only enabled
# kill traps) and over the airlock's edge.

_ss_x, _ss_z = (-10, 10), (-9, 9)
_ss_vent = ((-2.5, 2.5), (9.0, 11.0))
_ss_airlock = (-3.0, 3.0)  # the gap in the south wall (x)  # the vent's recess in the north wall (x, z)
SPACE_STATION_FAN = {
    "vent": _ss_vent,
    "trap": "KillZone_Vent",
    # The pull: over the whole deck toward the vent's middle, fading over
    # magneticSize metres from full at the vent to a fifth at the radius.
    "pull_volume": ((-10.0, 10.0), (-9.0, 9.0)),
    "might": 1.5,
    "size": 20.0,
    "axes": (1.0, 0.1, 1.0),
    "blade_speed": 1.5,           # turns of 360 degrees a second at full speed
    "delay": 1.0, "active": 4.0, "rest": 1.5, "ramp_up": 1.0, "ramp_down": 1.0,
    "ready_after": 0.6,           # s after a ramp down starts, the lamps show ready
}

RENDER_MATERIALS.update({
    "StationFloor": [0.32, 0.35, 0.42, 1],
    "StationWall": [0.62, 0.66, 0.74, 1],
    "FanBlade": [0.2, 0.22, 0.26, 1],
    "FanLampOff": [0.7, 0.08, 0.06, 1],
    "FanLampReady": [0.95, 0.75, 0.1, 1],
    "FanLampOn": [0.15, 0.85, 0.25, 1],
    "LaserBeam": [1.0, 0.15, 0.2, 1],
})
PHYSIC_MATERIALS["Physics/StationFloor"] = {"dynamicFriction": 0.6, "staticFriction": 0.7}


def _ss_solids():
    (vx0, vx1), (vz0, vz1) = _ss_vent
    floor = [box("Deck", (0, -FLOOR_THICKNESS / 2, 1.25), (21, FLOOR_THICKNESS, 20.5),
                 "StationFloor", "Physics/StationFloor", LAYER_GROUND)]
    # Under the south walls on both sides of the airlock, overlapping the deck.
    (ax0, ax1) = _ss_airlock
    for side, (x0, x1) in (("West", (-10.5, ax0)), ("East", (ax1, 10.5))):
        floor.append(box("DeckSouth" + side, ((x0 + x1) / 2, -FLOOR_THICKNESS / 2, -10.0),
                         (x1 - x0, FLOOR_THICKNESS, 3.0), "StationFloor", "Physics/StationFloor",
                         LAYER_GROUND))
    walls = [wall("WallWest", (-10.25, 1.5, 0.5), (0.5, 3, 19)),
             wall("WallEast", (10.25, 1.5, 0.5), (0.5, 3, 19)),
             wall("WallNorthWest", ((-10.5 + vx0) / 2, 1.5, 9.25), (vx0 + 10.5, 3, 0.5)),
             wall("WallNorthEast", ((vx1 + 10.5) / 2, 1.5, 9.25), (10.5 - vx1, 3, 0.5)),
             wall("VentBack", (0, 1.5, vz1 + 0.25), (vx1 - vx0, 3, 0.5)),
             wall("WallSouthWest", ((-10.5 + _ss_airlock[0]) / 2, 1.5, -9.25),
                  (_ss_airlock[0] + 10.5, 3, 0.5)),
             wall("WallSouthEast", ((_ss_airlock[1] + 10.5) / 2, 1.5, -9.25),
                  (10.5 - _ss_airlock[1], 3, 0.5))]
    for w in walls:
        w["material"] = "StationWall"
    props = [box("CargoCrate", (-6.0, 0.6, -3.5), (1.2, 1.2, 1.2), "ArenaProp"),
             box("Console", (6.5, 0.5, 2.5), (1.0, 1.0, 2.4), "StationWall")]
    return floor + walls + props


def _ss_vent_zone():
    (x0, x1), (z0, z1) = _ss_vent
    # It starts 0.8 m out of the wall: a fighter drawn against the mouth is in.
    z0 -= 0.8
    zone = kill_zone(SPACE_STATION_FAN["trap"], ((x0 + x1) / 2, 1.5, (z0 + z1) / 2),
                     (x1 - x0, 3.0, z1 - z0), BLADES)
    # Its box reaches half a metre into the floor: a limb hanging there is in.
    zone["size"] = (x1 - x0, 3.5, z1 - z0)
    zone["box_center"] = (0.0, -0.25, 0.0)
    # The zone reaches from the floor; its aiming points are at floor height.
    zone["initiation"] = ((x0 + x1) / 2, z0 - EDGE_STANDOFF)
    zone["rims"] = [((x0, z0), (x1, z0), (0, 1), z1 - z0)]
    return zone


ARENAS["SpaceStation"] = {
    "solids": _ss_solids(),
    "pits": [],
    "kills": [_ss_vent_zone(),
              edge_drop("KillZone_AirlockSouth", "South", _ss_airlock, _ss_z), catch_all()],
    "spawns": ring(6, 4.5, center=(0, 1.0), start=90),
    "face": (0, 1.0),
    "weapons": [(-6.5, 5.5), (6.5, -5.0), (0.0, -6.5), (-3.0, 2.0)],
}


def _ss_particles(spread, speed, color, rate):
    return {"main": {"duration": 1.0, "loop": True,
                     "startLifetime": {"mode": "Constant", "constantMax": 0.8},
                     "startSpeed": {"mode": "Constant", "constantMax": speed},
                     "startSize": {"mode": "Constant", "constantMax": 0.12},
                     "startColor": {"mode": "Color", "colorMax": color},
                     "playOnAwake": False, "maxParticles": 150},
            "emission": {"rateOverTime": {"mode": "Constant", "constantMax": rate}, "bursts": []},
            "shape": {"shapeType": "Cone", "angle": spread, "radius": 1.5}}


def space_station_fan(s, trap_ids):
    f = SPACE_STATION_FAN
    (vx0, vx1), (vz0, vz1) = f["vent"]
    cx = (vx0 + vx1) / 2
    root = obj(s, "VentFan", (0, 0, 0))

    center = obj(s, "VentCentre", (cx, HIP_HEIGHT, (vz0 + vz1) / 2), parent=root)
    (px0, px1), (pz0, pz1) = f["pull_volume"]
    magnet = comp(s, "Brawnex.Traps.MagneticsTrap", {
        "magneticCenter": center, "magneticsMight": f["might"], "magneticSize": f["size"],
        "magneticsCurve": {"keys": [{"time": 0, "value": 0.2, "inTangent": 0.8, "outTangent": 0.8},
                                    {"time": 1, "value": 1.0, "inTangent": 0.8, "outTangent": 0.8}]},
        "axes": vec(f["axes"])})
    trigger(s, "VentSuction", ((px0 + px1) / 2, 1.5, (pz0 + pz1) / 2),
            (px1 - px0, 3.0, pz1 - pz0), magnet, root)

    # The blades: two crossed bars at the vent's mouth, turning about their
    # own (north) axis; no colliders, so nothing stops a fighter going in.
    blades = []
    for i, euler in enumerate(((0, 0, 0), (0, 0, 90)), 1):
        blade = obj(s, "VentBlade%d" % i, (cx, 1.5, vz0 + 0.6),
                    [{"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}},
                     {"type": "Engine.MeshRenderer", "fields": {"materials": ["FanBlade"]}}],
                    parent=root, scale=(2.8, 0.28, 0.08), euler=euler)
        blades.append(blade)

    # The air: drawn in toward the vent, blown out of it.
    inside = comp(s, "Engine.ParticleSystem",
                  _ss_particles(25, 3.0, {"r": 0.75, "g": 0.85, "b": 1.0, "a": 0.8}, 60))
    obj(s, "VentAirIn", (cx, 1.5, vz0 - 4.0), [inside], parent=root)
    outside = comp(s, "Engine.ParticleSystem",
                   _ss_particles(25, 4.0, {"r": 0.9, "g": 0.95, "b": 1.0, "a": 0.8}, 60))
    obj(s, "VentAirOut", (cx, 1.5, vz0 + 0.2), [outside], parent=root, euler=(0, 180, 0))

    lamps, lights = [], []
    for side, x in (("West", vx0 - 0.6), ("East", vx1 + 0.6)):
        lamp = comp(s, "Engine.MeshRenderer", {"materials": ["FanLampOff"]})
        obj(s, "VentLamp" + side, (x, 2.3, vz0 - 0.1),
            [{"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}}, lamp],
            parent=root, scale=(0.5, 0.5, 0.2))
        lamps.append(lamp["id"])

    fan = comp(s, "Brawnex.Traps.SwitchableFanControllerWithLamps", {
        "killTrap": trap_ids[f["trap"]], "magneticsTrap": magnet["id"],
        "fanBladesTransforms": blades, "bladesRotationAxes": vec((0, 0, 360)),
        "fanBladesRotationSpeed": f["blade_speed"],
        "effectInsideFan": inside["id"], "effectOutsideFan": outside["id"],
        "fanBladesAnimationCurve": {"keys": [
            {"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
            {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]},
        "delayBeforeStart": f["delay"], "activeTime": f["active"], "unActiveTime": f["rest"],
        "activationDuration": f["ramp_up"], "disActivationDuration": f["ramp_down"],
        "lampsMeshRenderers": lamps, "materialIndex": 0,
        "disableMaterial": "FanLampOff", "readyMaterial": "FanLampReady",
        "enableMaterial": "FanLampOn", "lampLights": lights,
        "getReadyLampActivationDuration": f["ready_after"]})
    obj(s, "VentFanControl", (cx, 1.5, vz0), [fan], parent=root)

    # The laser across the vent's mouth, above head height.
    end = obj(s, "VentLaserEnd", (vx1 + 0.3, 2.75, vz0 - 0.05), parent=root)
    line = comp(s, "Engine.LineRenderer", {
        "materials": ["LaserBeam"], "widthMultiplier": 0.12,
        "positions": [vec((vx0 - 0.3, 2.75, vz0 - 0.05)), vec((vx1 + 0.3, 2.75, vz0 - 0.05))]})
    beam = comp(s, "Brawnex.Traps.LaserBeamControl",
                {"laserBeam": line["id"], "endPosition": end, "isActive": True})
    obj(s, "VentLaser", (vx0 - 0.3, 2.75, vz0 - 0.05), [line, beam], parent=root)
    return None


def space_station_activity(s, trap_ids):
    return activity_installer(s, "SpaceStation", {"IgnoreZones": []})


ARENA_MECHANISMS["SpaceStation"] = [space_station_fan, space_station_activity]

# ---- HockeyCourt ---------------------------------------------------------------
#
# An ice rink closed by boards, a goal in each end board (a recess whose kill
# zone, a HockeyCourtGoalTrapControl, reaches 0.8 m out of its mouth; a horn
# and the lamp over the goal go off for every fighter that ends up in it),
# and over the ice a laser station hung under the scoreboard on the north
# boards: its beam's end wanders slowly between four points round the centre
# and kills whoever it touches (HOCKEY_LASER). The scoreboard shows the
# battle's time; a lever by the north boards flashes both goal lamps when a
# fighter knocks it over; springs in the four corners bounce when a body lands
# in them. The computer fighters throw their victims into the goals.

_hoc_x, _hoc_z = (-11, 11), (-7.5, 7.5)
_hoc_goal = (-2.0, 2.0)         # the goal mouths (z)
_hoc_goal_depth = 2.0           # how far a goal's recess reaches behind its board (m)
HOCKEY_LASER = {
    "mount": (0.0, 2.3, 7.9),   # where the beam leaves the scoreboard
    "points": [(-5.0, -3.0), (5.0, 3.0), (5.0, -3.0), (-5.0, 3.0)],
    "speed": 1.2,               # m/s of the beam's end over the ice
    "column": (0.5, 2.0, 0.5),  # the killing volume round the beam's end (m)
}
HOCKEY_SCOREBOARD = {
    "center": (0.0, 3.6, 8.1),  # the board's middle, over the north boards
    "size": (3.6, 1.6, 0.3),
    "digit": (0.5, 0.9),        # a digit's width and height (m)
    "segment": 0.09,            # a segment's thickness (m)
    "digits_x": [-1.25, -0.65, 0.65, 1.25],   # minutes tens, units, seconds tens, units
}
HOCKEY_LEVER = {"at": (-6.0, 6.6), "height": 1.4, "angle": 70.0}
HOCKEY_SPRINGS = [(-10.2, -6.7), (10.2, -6.7), (-10.2, 6.7), (10.2, 6.7)]

RENDER_MATERIALS.update({
    "Ice": [0.86, 0.93, 0.98, 1],
    "RinkBoard": [0.95, 0.95, 0.97, 1],
    "RinkLine": [0.8, 0.15, 0.18, 1],
    "GoalNet": [0.85, 0.2, 0.2, 1],
    "ScoreboardBody": [0.12, 0.13, 0.16, 1],
    "ScoreLampOn": [1.0, 0.78, 0.2, 1],
    "ScoreLampOff": [0.22, 0.2, 0.18, 1],
    "GoalLampOn": [1.0, 0.25, 0.15, 1],
    "GoalLampOff": [0.35, 0.12, 0.1, 1],
    "SpringCoil": [0.55, 0.6, 0.68, 1],
})
# Slippery for a body sliding over it; a fighter's feet still grip.
PHYSIC_MATERIALS["Physics/IceFloor"] = {"dynamicFriction": 0.35, "staticFriction": 0.4}


def _hoc_solids():
    (x0, x1), (z0, z1) = _hoc_x, _hoc_z
    (g0, g1) = _hoc_goal
    d = _hoc_goal_depth
    floor = [box("Ice", (0, -FLOOR_THICKNESS / 2, 0), (x1 - x0 + 1.5 + 2 * d, FLOOR_THICKNESS,
                                                      z1 - z0 + 1.5),
                 "Ice", "Physics/IceFloor", LAYER_GROUND)]
    walls = [wall("BoardNorth", (0, 0.6, z1 + 0.25), (x1 - x0 + 1, 1.2, 0.5)),
             wall("BoardSouth", (0, 0.6, z0 - 0.25), (x1 - x0 + 1, 1.2, 0.5))]
    for side, sign in (("West", -1), ("East", 1)):
        x = sign * (x1 + 0.25)
        walls.append(wall("Board%sSouth" % side, (x, 0.6, (z0 + g0) / 2), (0.5, 1.2, g0 - z0)))
        walls.append(wall("Board%sNorth" % side, (x, 0.6, (g1 + z1) / 2), (0.5, 1.2, z1 - g1)))
        # The goal's net: its back and two sides behind the mouth.
        back = sign * (x1 + d + 0.25)
        walls.append(dict(wall("Goal%sBack" % side, (back, 0.75, 0), (0.5, 1.5, g1 - g0 + 1)),
                          material="GoalNet"))
        for end, z in (("South", g0 - 0.25), ("North", g1 + 0.25)):
            walls.append(dict(wall("Goal%s%s" % (side, end), (sign * (x1 + d / 2), 0.75, z),
                                   (d, 1.5, 0.5)), material="GoalNet"))
    for w in walls:
        if w["material"] == "ArenaWall":
            w["material"] = "RinkBoard"
    return floor + walls


def _hoc_goal_zone(side):
    (x0, x1), (g0, g1) = _hoc_x, _hoc_goal
    sign = -1 if side == "West" else 1
    mouth = sign * (x1 - 0.8)          # the zone starts 0.8 m out of the mouth
    far = sign * (x1 + _hoc_goal_depth)
    lo, hi = min(mouth, far), max(mouth, far)
    zone = kill_zone("KillZone_Goal" + side, ((lo + hi) / 2, 1.5, 0), (hi - lo, 3.0, g1 - g0),
                     {"trap": "Brawnex.Traps.HockeyCourtGoalTrapControl",
                      "deathType": "BloodExplosion", "killSound": "Crush"})
    # Half a metre into the ice: a limb hanging there is in.
    zone["size"] = (hi - lo, 3.5, g1 - g0)
    zone["box_center"] = (0.0, -0.25, 0.0)
    zone["initiation"] = (mouth - sign * EDGE_STANDOFF, 0.0)
    zone["rims"] = [((mouth, g0), (mouth, g1), (sign, 0), hi - lo)]
    return zone


ARENAS["HockeyCourt"] = {
    "solids": _hoc_solids(),
    "pits": [],
    "kills": [_hoc_goal_zone("West"), _hoc_goal_zone("East"), catch_all()],
    "spawns": ring(6, 4.5, start=90),
    "face": (0, 0),
    "weapons": [(-7.0, 4.5), (7.0, -4.5), (0.0, -5.5), (-2.5, 5.0)],
}


def _mesh(material, shadows=True):
    fields = {"materials": [material]}
    if not shadows:
        fields["shadowCastingMode"] = "Off"
    return [{"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}},
            {"type": "Engine.MeshRenderer", "fields": fields}]


def hockey_goals(s, trap_ids):
    """Each goal's lamp over its mouth, and the horn that sounds with it."""
    x1 = _hoc_x[1]
    root = obj(s, "Goals", (0, 0, 0))
    lamps = []
    for side, sign in (("West", -1), ("East", 1)):
        lamp_mesh = comp(s, "Engine.MeshRenderer", {"materials": ["GoalLampOff"]})
        obj(s, "GoalLamp%sBulb" % side, (sign * (x1 + _hoc_goal_depth / 2), 1.75, 0),
            [{"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}}, lamp_mesh],
            parent=root, scale=(0.5, 0.35, 0.5))
        lamp = comp(s, "Brawnex.Traps.GoalSignalController",
                    {"lightOnMaterial": "GoalLampOn", "lightOffMaterial": "GoalLampOff",
                     "lampElements": [lamp_mesh["id"]]})
        obj(s, "GoalLamp" + side, (sign * (x1 + _hoc_goal_depth / 2), 1.75, 0), [lamp],
            parent=root)
        lamps.append(lamp["id"])
        # The goal kill trap flashes its lamp; the horn, a trap of its own
        # over the same volume that nobody aims at, sounds for every goal.
        zone = next(o for o in s.objects
                    if any(c.get("id") == trap_ids["KillZone_Goal" + side]
                           for c in o.get("components", [])))
        zone["components"][1]["fields"]["goalSignalController"] = lamp["id"]
        box_fields_ = dict(zone["components"][0]["fields"])
        horn = comp(s, "Brawnex.Traps.HockeyGoalFakeKillTrap", {"goalSignal": lamp["id"]})
        obj(s, "GoalHorn" + side, tuple(zone["transform"]["position"][k] for k in "xyz"),
            [{"type": "Engine.BoxCollider", "fields": box_fields_}, horn], parent=root,
            layer=LAYER_TRAP)
    return lamps


def hockey_laser(s, trap_ids):
    """The laser station under the scoreboard: its beam, the killing column
    carried on the beam's end (a kinematic body, so it moves with it) and
    the move points on the ice."""
    f = HOCKEY_LASER
    root = obj(s, "LaserStation", (0, 0, 0))
    points = [obj(s, "LaserPoint%d" % i, (x, 0.05, z), parent=root)
              for i, (x, z) in enumerate(f["points"], 1)]
    start = f["points"][-1]
    end = obj(s, "LaserEnd", (start[0], 0.05, start[1]), parent=root)
    sparks = comp(s, "Engine.ParticleSystem",
                  _ss_particles(35, 1.5, {"r": 1.0, "g": 0.35, "b": 0.3, "a": 0.9}, 40))
    obj(s, "LaserEndSparks", (start[0], 0.05, start[1]), [sparks], parent=root,
        euler=(-90, 0, 0))
    sx, sy, sz = f["column"]
    column = comp(s, "Engine.BoxCollider", {"isTrigger": True, "center": vec((0, sy / 2, 0)),
                                            "size": vec((sx, sy, sz))})
    trap = comp(s, "Brawnex.Traps.LaserStationKillTrap",
                {"deathType": "LaserBeamDeath", "killSound": "FighterCry",
                 "boxCollider": column["id"]})
    obj(s, "LaserKillZone", (0, 0, 0),
        [column, {"type": "Engine.Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
         trap], parent=end, layer=LAYER_TRAP)
    line = comp(s, "Engine.LineRenderer", {
        "materials": ["LaserBeam"], "widthMultiplier": 0.08,
        "positions": [vec(f["mount"]), vec((start[0], 0.05, start[1]))]})
    beam = comp(s, "Brawnex.Traps.LaserBeamControl",
                {"laserBeam": line["id"], "laserBeamEnd": sparks["id"], "endPosition": end,
                 "isActive": True})
    hum = comp(s, "Engine.AudioSource", {"spatialBlend": 1.0, "playOnAwake": False})
    station = comp(s, "Brawnex.Traps.LaserStationTrapControl", {
        "laserStationKillTrap": trap["id"], "activeLaser": beam["id"], "laserMovePoints": points,
        "audioSource": hum["id"], "laserMoveSpeed": f["speed"], "isTrapActive": True})
    obj(s, "LaserBeam", f["mount"], [line, beam, hum, station], parent=root)
    return None


# The segments of a digit (a top, b top right, c bottom right, d bottom,
# e bottom left, f top left, g middle) and the ones each number lights.
_SEGMENT_RULES = [[0, 1, 2, 3, 4, 5], [1, 2], [0, 1, 3, 4, 6], [0, 1, 2, 3, 6], [1, 2, 5, 6],
                  [0, 2, 3, 5, 6], [0, 2, 3, 4, 5, 6], [0, 1, 2], [0, 1, 2, 3, 4, 5, 6],
                  [0, 1, 2, 3, 5, 6]]


def _digit(s, name, center, board):
    w, h = board["digit"]
    t = board["segment"]
    cx, cy, cz = center
    # (centre offset, size) per segment, on the board's face.
    layout = [((0, h / 2), (w, t)), ((w / 2, h / 4), (t, h / 2)), ((w / 2, -h / 4), (t, h / 2)),
              ((0, -h / 2), (w, t)), ((-w / 2, -h / 4), (t, h / 2)),
              ((-w / 2, h / 4), (t, h / 2)), ((0, 0), (w, t))]
    segments = []
    for i, ((dx, dy), (sx, sy)) in enumerate(layout):
        mesh = comp(s, "Engine.MeshRenderer", {"materials": ["ScoreLampOff"],
                                               "shadowCastingMode": "Off"})
        obj(s, "%sSegment%d" % (name, i), (cx + dx, cy + dy, cz),
            [{"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}}, mesh],
            scale=(sx, sy, 0.05))
        segments.append(mesh["id"])
    digit = comp(s, "Brawnex.World.ScoreboardMatchNumberVisualController", {
        "lightOnMaterial": "ScoreLampOn", "lightOffMaterial": "ScoreLampOff",
        "numberElements": segments,
        "numberRules": {"list": [{"Key": n, "Value": r} for n, r in enumerate(_SEGMENT_RULES)]}})
    obj(s, name, center, [digit])
    return digit["id"]


def hockey_scoreboard(s, trap_ids):
    b = HOCKEY_SCOREBOARD
    cx, cy, cz = b["center"]
    obj(s, "Scoreboard", b["center"], _mesh("ScoreboardBody"), scale=b["size"])
    face = cz - b["size"][2] / 2 - 0.03
    ids = [_digit(s, "ScoreDigit%d" % i, (cx + x, cy, face), b)
           for i, x in enumerate(b["digits_x"])]
    for i, y in enumerate((cy + 0.2, cy - 0.2)):
        obj(s, "ScoreColon%d" % i, (cx, y, face), _mesh("ScoreLampOn", shadows=False),
            scale=(0.09, 0.09, 0.05))
    timer = comp(s, "Brawnex.World.ScoreboardMatchTimerController",
                 {"digitMinutes": [ids[1], ids[0]], "digitSeconds": [ids[3], ids[2]]})
    obj(s, "ScoreboardTimer", b["center"], [timer])
    return None


def hockey_lever(s, trap_ids, lamps):
    """A lever on a hinge at the ice (about x), sprung upright; knocked over
    70 degrees either way it flashes both goal lamps."""
    lv = HOCKEY_LEVER
    x, z = lv["at"]
    h = lv["height"]
    obj(s, "LeverBase", (x, 0.1, z), _mesh("RinkLine"), scale=(0.6, 0.2, 0.6))
    joint = {"type": "Engine.ConfigurableJoint", "fields": {
        "connectedBody": None, "axis": vec((1, 0, 0)), "secondaryAxis": vec((0, 1, 0)),
        "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked",
        "angularXMotion": "Limited", "angularYMotion": "Locked", "angularZMotion": "Locked",
        "lowAngularXLimit": {"limit": -85}, "highAngularXLimit": {"limit": 85},
        "rotationDriveMode": "XandYZ",
        "angularXDrive": {"positionSpring": 60, "positionDamper": 8, "maximumForce": 1000.0}}}
    arm = obj(s, "LeverArm", (x, 0.2, z),
              [{"type": "Engine.BoxCollider", "fields": {"center": vec((0, h / 2, 0)),
                                                         "size": vec((0.18, h, 0.18))}},
               {"type": "Engine.Rigidbody", "fields": {"mass": 4.0, "angularDrag": 0.5}},
               joint])
    obj(s, "LeverArmLook", (0, h / 2, 0), _mesh("RinkLine"), parent=arm,
        scale=(0.18, h, 0.18))
    calls = [call(lamp, "Brawnex.Traps.GoalSignalController", "EnableLamp") for lamp in lamps]
    lever = comp(s, "Brawnex.World.LevelArmControl",
                 {"leverArmTransform": arm, "isPermanentActivation": False,
                  "leverArmActivateAngle": lv["angle"], "axes": 1, "OnArmSetDown": calls})
    obj(s, "Lever", (x, 0.1, z), [lever])
    return None


def hockey_springs(s, trap_ids):
    root = obj(s, "Springs", (0, 0, 0))
    for i, (x, z) in enumerate(HOCKEY_SPRINGS, 1):
        coil = obj(s, "SpringCoil%d" % i, (x, 0.5, z), _mesh("SpringCoil"), parent=root,
                   scale=(0.5, 1.0, 0.5))
        scaler = comp(s, "Brawnex.World.SprintScalerController",
                      {"springObject": coil, "scaleStrenght": vec((0.25, 0.45, 0.25)),
                       "duration": 0.6, "vibrato": 10, "randomness": 90, "fadeOut": True})
        trigger(s, "SpringPad%d" % i, (x, 1.0, z), (1.6, 2.0, 1.6), scaler, root)
    return None


def hockey_court(s, trap_ids):
    lamps = hockey_goals(s, trap_ids)
    hockey_laser(s, trap_ids)
    hockey_scoreboard(s, trap_ids)
    hockey_lever(s, trap_ids, lamps)
    hockey_springs(s, trap_ids)
    return activity_installer(s, "HockeyCourt", {"IgnoreZones": []})


ARENA_MECHANISMS["HockeyCourt"] = [hockey_court]


# ---- Classroom ---------------------------------------------------------------
#
# A closed classroom on an upper floor: the robot teacher's post is at the
# blackboard (west wall) behind its desk, four pupils' desks stand in the
# room, and the east wall has two windows (their sills 0.2 m high) over the
# drop outside, where the robot throws the knocked-out fighters it sees and
# where the computer fighters throw theirs too. Each window is a kill zone of
# its own: the drop beyond its opening.
_cls_x, _cls_z = (-8.0, 8.5), (-6.5, 6.5)
CLASSROOM = {
    "wall_x": 8.0,                    # the east wall's inner face (its outer face is the floor's edge)
    "windows": [-3.0, 3.0],           # the windows' middles along z
    "window_half": 1.3,               # half the opening's width (m)
    "sill": 0.2, "lintel": 2.4,       # the opening's bottom and top (m)
    "post": (-6.6, 0.0),              # the robot's post (its spawn point)
    "board_x": -7.9,                  # the blackboard it faces while cleaning
    # Where it looks while searching, in turn.
    "look_points": [(0.0, -5.0), (3.5, -3.0), (5.0, 0.0), (3.5, 3.0), (0.0, 5.0), (-2.0, 0.0)],
    "body_height": 0.65,              # the robot body's middle above the floor (m)
    "throw_standoff": 1.6,            # its body's middle from the wall when it throws (m)
    # Drop points seen from the origin: the robot faces their coordinates as
    # a direction, so a success point lies far out beyond its window (the
    # throw goes straight out) and a failed one off to the side (the throw
    # hits the wall beside the window and falls short).
    "success_x": 20.0,
    "failed": (4.0, 8.0),
}
PHYSIC_MATERIALS["Physics/ClassroomFloor"] = {"dynamicFriction": 0.65, "staticFriction": 0.75}
RENDER_MATERIALS.update({
    "ClassroomFloor": [0.62, 0.5, 0.36, 1],
    "ClassroomWall": [0.86, 0.84, 0.74, 1],
    "ClassroomDesk": [0.55, 0.38, 0.22, 1],
    "Blackboard": [0.12, 0.26, 0.18, 1],
})


def _cls_solids():
    c = CLASSROOM
    (x0, x1), (z0, z1) = _cls_x, _cls_z
    wx, h = c["wall_x"], c["window_half"]
    floor = [box("Floor", ((x0 + x1) / 2, -FLOOR_THICKNESS / 2, 0), (x1 - x0, FLOOR_THICKNESS, z1 - z0),
                 "ClassroomFloor", "Physics/ClassroomFloor", LAYER_GROUND)]
    walls = [wall("WallWest", (x0 - 0.25, 1.5, 0), (0.5, 3, z1 - z0)),
             wall("WallNorth", ((x0 + x1) / 2, 1.5, z1 + 0.25), (x1 - x0 + 4, 3, 0.5)),
             wall("WallSouth", ((x0 + x1) / 2, 1.5, z0 - 0.25), (x1 - x0 + 4, 3, 0.5))]
    # The east wall is thin (the windows go through it) and stands on the
    # floor, whose edge is its outer face: pieces between and beside the
    # windows, and under and over each opening.
    t = x1 - wx
    edges = [z0] + [e for w in c["windows"] for e in (w - h, w + h)] + [z1]
    for i in range(0, len(edges), 2):
        a, b = edges[i], edges[i + 1]
        walls.append(wall("WallEast%d" % (i // 2 + 1), (wx + t / 2, 1.5, (a + b) / 2),
                          (t, 3, b - a), thick=False))
    for i, zc in enumerate(c["windows"], 1):
        walls.append(wall("WindowSill%d" % i, (wx + t / 2, c["sill"] / 2, zc), (t, c["sill"], 2 * h),
                          thick=False))
        top = 3.0 - c["lintel"]
        walls.append(box("WindowLintel%d" % i, (wx + t / 2, c["lintel"] + top / 2, zc),
                         (t, top, 2 * h), "ClassroomWall"))
    for w in walls:
        w["material"] = "ClassroomWall"
    props = [box("TeacherDesk", (-5.4, 0.4, 0.0), (0.9, 0.8, 2.2), "ClassroomDesk"),
             box("Blackboard", (c["board_x"] + 0.05, 1.6, 0.0), (0.1, 1.2, 4.0), "Blackboard")]
    for i, (x, z) in enumerate([(-1.5, -3.2), (-1.5, 3.2), (2.5, -1.2), (2.5, 4.6)], 1):
        props.append(box("PupilDesk%d" % i, (x, 0.38, z), (1.1, 0.76, 0.6), "ClassroomDesk"))
    return floor + walls + props


def _cls_window_drop(i, zc):
    """The drop beyond window `i`: its box covers the outside from the wall's
    outer face, and the fighters aim through the opening."""
    c = CLASSROOM
    h = c["window_half"]
    zone = edge_drop("KillZone_Window%d" % i, "East", _cls_x, (zc - h, zc + h))
    return zone


ARENAS["Classroom"] = {
    "solids": _cls_solids(),
    "pits": [],
    "kills": [_cls_window_drop(i, z) for i, z in enumerate(CLASSROOM["windows"], 1)] + [catch_all()],
    "spawns": ring(6, 4.0, center=(1.5, 0.0), start=90),
    "face": (1.5, 0.0),
    "weapons": [(-3.5, -5.0), (5.5, 5.0), (0.5, 0.0), (5.5, -5.0)],
}


def classroom_robot_teacher(s, trap_ids):
    """The robot teacher: its spawner at the post and its data holder with
    the blackboard point, the look points and the two windows' points."""
    c = CLASSROOM
    root = obj(s, "RobotTeacherPoints", (0, 0, 0))
    board = obj(s, "DeskPoint", (c["board_x"], 0, 0), parent=root)
    looks = [obj(s, "LookPoint%d" % i, (x, 0, z), parent=root)
             for i, (x, z) in enumerate(c["look_points"], 1)]
    windows = []
    for i, zc in enumerate(c["windows"], 1):
        side = 1 if zc > 0 else -1
        holder = comp(s, "Brawnex.World.WindowPointsDataHolder")
        window = obj(s, "Window%d" % i, (c["wall_x"], 0, zc), [holder], parent=root)
        # Beside the window, not under it: the points are where they are written.
        stand = obj(s, "ThrowPoint%d" % i,
                    (c["wall_x"] - c["throw_standoff"], c["body_height"], zc), parent=root)
        success = obj(s, "SuccessDropPoint%d" % i, (c["success_x"], 0, zc), parent=root)
        fx, fz = c["failed"]
        failed = obj(s, "FailedDropPoint%d" % i, (fx, 0, fz * side), parent=root)
        holder["fields"] = {"initializePoints": [stand], "successDropPoints": [success],
                            "failedDropPoints": [failed]}
        windows.append(holder["id"])
    spawner = obj(s, "NpcSpawner", (0, 0, 0))
    px, pz = c["post"]
    point = obj(s, "RobotTeacherSpawnPoint", (px, 0, pz), parent=spawner)
    s.objects[-2]["components"].append(
        comp(s, "Brawnex.AI.NpcSpawner",
             {"spawnPointDatas": [{"spawnPoint": point, "npcType": "RobotTeacher"}]}))
    return comp(s, "Brawnex.AI.RobotTeacherLocationDataHolder",
                {"data": {"deskTransform": board, "movePoints": looks,
                          "windowDataHolders": windows}})


def classroom_activity(s, trap_ids):
    return activity_installer(s, "Classroom", {"IgnoreZones": []})


ARENA_MECHANISMS["Classroom"] = [classroom_robot_teacher, classroom_activity]


# ---- Trucks: a fight on two trucks driving down a road --------------------------------
#
# The trucks stay in place and the world slides past (TrucksMapMovingSystemController):
# the road is a strip of overlapping tiles and the roadside scenery pools of
# buildings, trees and poles on both sides, all sliding south at one speed
# and reused at the north end. The red truck (west) and the yellow one (east)
# drive side by side, their beds' tops at y = 0, a bridge plank across the
# gap between them; each glides 0.3 m inward to its lane at the start, its
# bed's movement trap dragging the fighters on it. A fighter thrown off a
# bed's open side or tail, or into the gap (which nobody aims at), lands on
# the road and is run over. The beds are static colliders the truck's kinematic mover carries
# (TruckController), so the navigation mesh, baked where the trucks stand
# in the scene, holds them; the glide stays within the mesh's 0.4 m margin.
TRUCKS = {
    "lanes": [-2.75, 2.75, 8.25],     # lane points (x): red on 0, yellow on 1; the
                                      # unscheduled lane change needs the third
    "start_offset": 0.3,              # m each truck starts outward of its lane
    "bed": (4.5, 12.0),               # bed width (x), length (z) (m)
    "bed_depth": FLOOR_THICKNESS,     # the bed's box reaches this far down (m)
    "cab": (2.5, 1.9),                # cab length (z) and height above the bed (m)
    "bridge": (2.4, 2.5, 0.3),        # plank length (x), width (z), thickness (m)
    "glide": 1.5,                     # s a lane move takes
    "drag": 2.0,                      # the bed's drag per metre of glide left (1/s)
    "wheel_speed": 540.0,             # degrees a second
    "road_y": -1.5,                   # the road's top (m)
    "run": (95.0, -55.0, 7.5),        # the road's start and end (z) and seconds between
    "tile": (22.0, 24.0),             # road tile width (x), length (z); spacing 20 m
    "tiles": 12,
    "scenery_x": 15.0,                # the scenery's rows, each side (m)
    "scenery_times": (0.5, 1.3),      # s between two pieces of scenery
}
RENDER_MATERIALS.update({
    "TruckRed": [0.78, 0.16, 0.12, 1],
    "TruckYellow": [0.95, 0.75, 0.12, 1],
    "TruckCab": [0.82, 0.84, 0.88, 1],
    "TruckWindow": [0.25, 0.35, 0.45, 1],
    "Tyre": [0.12, 0.12, 0.13, 1],
    "Asphalt": [0.26, 0.27, 0.29, 1],
    "RoadMarking": [0.92, 0.92, 0.88, 1],
    "Verge": [0.36, 0.55, 0.26, 1],
    "Foliage": [0.2, 0.45, 0.18, 1],
    "TreeTrunk": [0.42, 0.3, 0.18, 1],
    "BuildingA": [0.7, 0.62, 0.52, 1],
    "BuildingB": [0.55, 0.6, 0.68, 1],
})
PHYSIC_MATERIALS["Physics/TruckBed"] = {"dynamicFriction": 0.75, "staticFriction": 0.85}


def _visual(s, name, at, size, material, parent, euler=None, mesh="Cube"):
    """A drawn part with no collider."""
    return obj(s, name, at, [{"type": "Engine.MeshFilter", "fields": {"mesh": mesh}},
                             {"type": "Engine.MeshRenderer", "fields": {"materials": [material]}}],
               parent=parent, scale=size, euler=euler)


def _static_part(s, name, at, size, material, parent, layer=LAYER_DEFAULT,
                 physic="Physics/ArenaWall"):
    """A static solid box (no rigidbody above it) at a local position."""
    return obj(s, name, at, [{"type": "Engine.BoxCollider", "fields": {"sharedMaterial": physic}},
                             {"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}},
                             {"type": "Engine.MeshRenderer", "fields": {"materials": [material]}},
                             {"type": "Brawnex.CustomPhysicalMaterial", "fields": {"Friction": 1.0}}],
               parent=parent, scale=size, layer=layer)


def _trucks_x(lane, sign):
    """A truck's start x: its lane, `start_offset` outward."""
    return lane + sign * TRUCKS["start_offset"]


def _truck(s, name, lane, sign, material, with_bridge):
    t = TRUCKS
    x = _trucks_x(lane, sign)
    bw, bl = t["bed"]
    mover = obj(s, name + "Mover", (x, 0, 0), [{"type": "Engine.Rigidbody",
                                                  "fields": {"isKinematic": True,
                                                             "useGravity": False}}])
    sound = comp(s, "Engine.AudioSource", {"playOnAwake": False, "loop": True, "spatialBlend": 1})
    root = obj(s, name, (x, 0, 0), [sound])
    d = t["bed_depth"]
    _static_part(s, name + "Bed", (0, -d / 2, 0), (bw, d, bl), material, root, LAYER_GROUND,
                 "Physics/TruckBed")
    cl, ch = t["cab"]
    _static_part(s, name + "Cab", (0, (ch - d) / 2, bl / 2 + cl / 2), (bw, ch + d, cl), "TruckCab",
                 root)
    _visual(s, name + "Windscreen", (0, ch - 0.6, bl / 2 + cl + 0.01), (bw - 0.6, 0.7, 0.04),
            "TruckWindow", root)
    if with_bridge:
        px, pz, pt = t["bridge"]
        # Across the gap, centred on the road's middle once the truck is on
        # its lane, its top flush with the beds.
        _static_part(s, "BridgePlank", (-lane, -pt / 2, 0),
                     (px, pt, pz), "ArenaProp", root, LAYER_GROUND, "Physics/TruckBed")
    axles = []
    ry = t["road_y"]
    for i, z in enumerate((bl / 2 + cl * 0.6, -bl / 2 + 1.4, -bl / 2 + 3.0)):
        axle = obj(s, name + "Axle%d" % i, (0, ry + 0.5, z), parent=root)
        for side in (-1, 1):
            wheel = _visual(s, name + "Wheel%d%s" % (i, "LR"[side > 0]),
                            (side * (bw / 2 + 0.12), 0, 0), (1.0, 0.25, 1.0), "Tyre", axle,
                            euler=(0, 0, 90), mesh="Cylinder")
            _visual(s, name + "Hub%d%s" % (i, "LR"[side > 0]), (0, 1.02, 0), (0.8, 0.04, 0.15),
                    "RoadMarking", wheel)
        axles.append(axle)
    bed_trap = comp(s, "Brawnex.Traps.MovementTrap", {"directionMight": vec((0, 0, 0))})
    trigger(s, name + "BedDrag", (0, 0.8, 0), (bw, 1.6, bl), bed_trap, root)
    truck = comp(s, "Brawnex.World.TruckController", {
        "truck": root, "truckRigidbody": mover, "changeLineSpeedDuration": t["glide"],
        "movementTrap": bed_trap["id"], "frontWheels": axles[0], "backWheels": axles[1:],
        "wheelRotationDirection": vec((1, 0, 0)), "wheelRotationSpeed": 0.0,
        "changeBridgePositionDuration": t["drag"], "audioSource": sound["id"]})
    s.objects[[o["id"] for o in s.objects].index(root)]["components"].append(truck)
    return truck["id"]


def _trucks_scenery_piece(s, name, kind, parent):
    """A piece of roadside scenery at the origin of its pool, switched off."""
    root = obj(s, name, (0, 0, 0), parent=parent, active=False)
    ry = TRUCKS["road_y"]
    if kind == "tree":
        _visual(s, name + "Trunk", (0, ry + 1.5, 0), (0.5, 3.0, 0.5), "TreeTrunk", root)
        _visual(s, name + "Crown", (0, ry + 4.0, 0), (2.8, 2.6, 2.8), "Foliage", root)
    elif kind == "pole":
        _visual(s, name + "Mast", (0, ry + 3.0, 0), (0.25, 6.0, 0.25), "TruckCab", root)
        _visual(s, name + "Lamp", (0, ry + 6.0, 0), (1.6, 0.2, 0.4), "TruckCab", root)
    else:
        material = "BuildingA" if kind == "houseA" else "BuildingB"
        h = 6.0 if kind == "houseA" else 9.0
        _visual(s, name + "Block", (0, ry + h / 2, 0), (6.0, h, 7.0), material, root)
        _visual(s, name + "Roof", (0, ry + h + 0.3, 0), (6.4, 0.6, 7.4), "TruckCab", root)
    return root


def trucks_road(s, trap_ids):
    t = TRUCKS
    (z_start, z_end, run) = t["run"]
    ry = t["road_y"]
    root = obj(s, "Road", (0, 0, 0))
    red = _truck(s, "TruckRed", t["lanes"][0], -1, "TruckRed", True)
    yellow = _truck(s, "TruckYellow", t["lanes"][1], 1, "TruckYellow", False)
    lanes = [obj(s, "Lane%d" % i, (x, 0, 0), parent=root) for i, x in enumerate(t["lanes"])]

    def points(prefix, x, y):
        return (obj(s, prefix + "Start", (x, y, z_start), parent=root),
                obj(s, prefix + "End", (x, y, z_end), parent=root))

    # The ground: tiles 20 m apart along the whole road at start (the last
    # of the array nearest the start point), the rest waiting.
    tw, tl = t["tile"]
    g_start, g_end = points("Ground", 0, ry - 0.1)
    tiles_root = obj(s, "GroundTiles", (0, 0, 0), parent=root)
    placed = [z for z in range(int(z_end) + 5, int(z_start) - 4, 20)]
    tiles = []
    for i in range(t["tiles"]):
        active = i < len(placed) - 1 or i == t["tiles"] - 1
        z = placed[i] if i < len(placed) - 1 else placed[-1]
        tile = obj(s, "Tile%d" % i, (0, ry - 0.1, z if active else z_end), parent=tiles_root,
                   active=active)
        _visual(s, "Tile%dAsphalt" % i, (0, 0, 0), (tw, 0.2, tl), "Asphalt", tile)
        for side in (-1, 1):
            _visual(s, "Tile%dVerge%s" % (i, "WE"[side > 0]), (side * (tw / 2 + 20.0), -0.02, 0),
                    (40.0, 0.2, tl), "Verge", tile)
        for k, dz in enumerate((-8.0, 0.0, 8.0)):
            _visual(s, "Tile%dDash%d" % (i, k), (0, 0.105, dz), (0.25, 0.01, 3.0), "RoadMarking",
                    tile)
        tiles.append(tile)

    pools = {}
    for side, sign in (("left", -1), ("right", 1)):
        x = sign * t["scenery_x"]
        start, end = points(side.capitalize() + "Scenery", x, 0)
        pool_root = obj(s, side.capitalize() + "Scenery", (0, 0, 0), parent=root)
        kinds = ["houseA", "tree", "pole", "houseB", "tree", "tree", "pole", "houseA"]
        if sign > 0:
            kinds = kinds[3:] + kinds[:3]
        pool = [_trucks_scenery_piece(s, "%sScenery%d" % (side.capitalize(), i), kind, pool_root)
                for i, kind in enumerate(kinds)]
        # A few already along the road, so it is not bare at the start.
        for k, z in enumerate((-30.0, 5.0, 40.0, 70.0)):
            o = s.objects[[q["id"] for q in s.objects].index(pool[2 * k])]
            o["transform"]["position"] = vec((x, 0, z + (6.0 if sign > 0 else 0.0)))
            o.pop("active", None)
        pools[side] = (start, end, pool)

    engine_sound = comp(s, "Engine.AudioSource", {"playOnAwake": False, "loop": False,
                                                  "spatialBlend": 0})
    lmin, lmax = t["scenery_times"]
    control = comp(s, "Brawnex.World.TrucksMapMovingSystemController", {
        "truckRed": red, "truckYellow": yellow, "trucksMovePoints": lanes,
        "wheelsRotationSpeed": t["wheel_speed"],
        "minTrucksChangePositionTime": 0.0, "maxTrucksChangePositionTime": 0.0,
        "chanceOneTimePositionChange": 30.0,
        "rightEnvironmentsStartPosition": pools["right"][0],
        "rightEnvironmentsEndPosition": pools["right"][1],
        "rightEnvironments": pools["right"][2],
        "leftEnvironmentsStartPosition": pools["left"][0],
        "leftEnvironmentsEndPosition": pools["left"][1],
        "leftEnvironments": pools["left"][2],
        "environmentsMinSpawnTime": lmin, "environmentsMaxSpawnTime": lmax,
        "groundStartPosition": g_start, "groundEndPosition": g_end, "ground": tiles,
        "audioSource": engine_sound["id"], "elementsMoveDuration": run})
    obj(s, "TrucksMapMovingSystem", (0, 0, 0), [engine_sound, control], parent=root)
    return None


def trucks_activity(s, trap_ids):
    return activity_installer(s, "Trucks", {"IgnoreZones": []})


def trucks_gap(s, trap_ids):
    """The gap between the beds (where the trucks end up), from the road up
    to 0.3 m under the beds' tops, either side of the bridge: it kills
    whoever falls in, but nobody aims at it (a carrier walking to a throw
    into a gap 1 m wide fell in with its victim), so it stays out of the
    traps manager."""
    (l0, l1) = TRUCKS["lanes"][:2]
    bw, bl = TRUCKS["bed"]
    x0, x1 = l0 + bw / 2, l1 - bw / 2
    ry = TRUCKS["road_y"]
    plank = TRUCKS["bridge"][1] / 2
    root = obj(s, "Gap", (0, 0, 0))
    for name, (z0, z1) in (("GapNorth", (plank, bl / 2)), ("GapSouth", (-bl / 2, -plank))):
        trap = comp(s, DROP["trap"], {"deathType": DROP["deathType"],
                                      "killSound": DROP["killSound"],
                                      "shouldSearchIgnoreThisTrap": True})
        trigger(s, name, ((x0 + x1) / 2, (ry + EDGE_ZONE_TOP) / 2, (z0 + z1) / 2),
                (x1 - x0, EDGE_ZONE_TOP - ry, z1 - z0), trap, root)
    return None


def _trucks_tail_zone(xr, zr):
    """The road behind both tails, aimed at over the red tail (the gap lies
    between the tails, and one initiation point serves a zone)."""
    l0 = TRUCKS["lanes"][0]
    bw = TRUCKS["bed"][0]
    zone = edge_drop("KillZone_RoadSouth", "South", xr, zr, depth=2.0, reach=6.0)
    (_, _), (_, _), d, reach = zone["rims"][0]
    z0 = zr[0]
    zone["rims"] = [((xr[0], z0), (l0 + bw / 2, z0), d, reach)]
    zone["initiation"] = (l0, z0 + EDGE_STANDOFF)
    return zone


def _trucks_kills():
    (l0, l1) = TRUCKS["lanes"][:2]
    bw, bl = TRUCKS["bed"]
    xr, zr = (l0 - bw / 2, l1 + bw / 2), (-bl / 2, bl / 2)
    return [edge_drop("KillZone_RoadWest", "West", xr, zr, depth=2.0, reach=6.0),
            edge_drop("KillZone_RoadEast", "East", xr, zr, depth=2.0, reach=6.0),
            _trucks_tail_zone(xr, zr),
            catch_all()]


ARENAS["Trucks"] = {
    "solids": [],
    "pits": [],
    "kills": _trucks_kills(),
    "spawns": [(_trucks_x(TRUCKS["lanes"][0], -1), z) for z in (-3.5, 0.5, 4.0)]
    + [(_trucks_x(TRUCKS["lanes"][1], 1), z) for z in (-3.5, 0.5, 4.0)],
    "face": (0, 0.5),
    "weapons": [(-3.05, -1.5), (3.05, 2.3), (-3.05, 2.3), (3.05, -1.5)],
}
ARENA_MECHANISMS["Trucks"] = [trucks_road, trucks_gap, trucks_activity]


# ---- Metropolitan: a metro station platform ------------------------------------------------
#
# A platform between a west wall, an east wall and a low south parapet over
# the stairs; its north edge drops onto the tracks, where the live rail kills
# and the train (TrainController) sweeps through from west to east every
# ten seconds or so, killing whoever it finds there. In the west wall an
# elevator's doors (ElevatorDoors) open while anything stands on the floor
# button before them: a carrier waiting there to throw opens the shaft. Spikes
# (SpikeTrapMechanismControl) come out of a floor patch in the south-east
# for a while every few seconds, a saw (LineSawMechanismControl) runs along
# the east wall's rail, and two teleport pads (TeleportMechanismController)
# swap places, each resting after a use.
_metro_x, _metro_z = (-10, 10), (-8, 5)
METRO = {
    "track": ((-14.0, 14.0), (5.0, 9.5)),  # the trench (x, z)
    "track_floor": -1.3,                  # its floor's top (m)
    "train": {"length": 22.0, "width": 2.8, "height": 3.2, "z": 7.25,
              "from": -40.0, "to": 40.0, "run": 2.5, "between": 9.0, "delay": 3.0,
              "signal": 0.3},
    "elevator": {"doorway": (-1.5, 1.5), "height": 2.6, "shaft": 2.5, "inside": -10.35,
                 "outside": -10.08, "open_inside": 0.6, "open_outside": 0.6,
                 "outside_delay": 0.15, "button": (-8.5, 0.0), "button_size": 1.2},
    "spikes": {"patch": ((2.5, 5.5), (-7.0, -4.8)), "rest": -0.55, "out_time": 1.5,
               "rest_time": 3.0, "rise": 0.15, "sink": 0.4},
    "saw": {"x": 9.45, "from": -6.0, "to": 3.0, "strip": (8.6, 10.0), "run": 2.2,
            "wait": 0.6, "radius": 0.7},
    "teleports": [("TeleportWest", (-6.5, -6.0), (5.0, 0.5)),
                  ("TeleportEast", (6.5, 0.5), (-5.0, -6.0))],
    "teleport_rest": 4.0,
    "parapet": 1.0,
}
RENDER_MATERIALS.update({
    "PlatformTile": [0.66, 0.64, 0.6, 1],
    "StationTile": [0.84, 0.82, 0.74, 1],
    "TrackBed": [0.3, 0.27, 0.25, 1],
    "Rail": [0.55, 0.56, 0.6, 1],
    "TrainBody": [0.2, 0.42, 0.7, 1],
    "TrainStripe": [0.95, 0.95, 0.95, 1],
    "ElevatorDoor": [0.72, 0.74, 0.78, 1],
    "SawBlade": [0.8, 0.8, 0.84, 1],
})
PHYSIC_MATERIALS["Physics/PlatformFloor"] = {"dynamicFriction": 0.65, "staticFriction": 0.75}
# Struck by the train or the live rail.
TRAIN_HIT = {"trap": "Brawnex.Traps.KillTrap", "deathType": "BloodExplosion", "killSound": "Crush"}


def _metro_solids():
    m, e = METRO, METRO["elevator"]
    (tx0, tx1), (tz0, tz1) = m["track"]
    d0, d1 = e["doorway"]
    h = e["height"]
    # Under the walls and the parapet too, but not in the elevator's doorway.
    floor = [box("Platform", (0.25, -FLOOR_THICKNESS / 2, -1.75), (20.5, FLOOR_THICKNESS, 13.5),
                 "PlatformTile", "Physics/PlatformFloor", LAYER_GROUND)]
    for name, (z0, z1) in (("PlatformUnderWallSouth", (-8.5, d0)),
                           ("PlatformUnderWallNorth", (d1, 5.0))):
        # Overlapping the platform, so no seam runs through the floor.
        floor.append(box(name, (-10.0, -FLOOR_THICKNESS / 2, (z0 + z1) / 2),
                         (1.0, FLOOR_THICKNESS, z1 - z0), "PlatformTile", "Physics/PlatformFloor",
                         LAYER_GROUND))
    # The trench's floor lies on the trap layer: nobody walks out of it.
    floor.append(box("TrackBed", (0, m["track_floor"] - 0.5, (tz0 + tz1) / 2),
                     (tx1 - tx0, 1.0, tz1 - tz0), "TrackBed", "Physics/PlatformFloor", LAYER_TRAP))
    walls = [
        wall("WallWestSouth", (-10.25, 1.5, (-8.5 + d0) / 2), (0.5, 3, d0 + 8.5)),
        wall("WallWestNorth", (-10.25, 1.5, (d1 + 5.0) / 2), (0.5, 3, 5.0 - d1)),
        box("ElevatorLintel", (-11.0, h + 0.2, 0), (2.0, 0.4 + 0.0, d1 - d0), "StationTile"),
        wall("WallEast", (10.25, 1.5, -1.5), (0.5, 3, 13)),
        wall("ParapetSouth", (0, m["parapet"] / 2, -8.25), (20.5, m["parapet"], 0.5), thick=False),
        box("TunnelWall", (0, 1.0, tz1 + 0.5), (tx1 - tx0, 4.6, 1.0), "StationTile"),
        box("PillarWest", (-5.5, 1.5, 2.5), (0.8, 3.0, 0.8), "StationTile"),
        box("PillarEast", (5.5, 1.5, 2.5), (0.8, 3.0, 0.8), "StationTile"),
        box("Bench", (-3.0, 0.25, -6.8), (2.4, 0.5, 0.7), "ArenaProp"),
    ]
    for w in walls:
        if w["material"] == "ArenaWall":
            w["material"] = "StationTile"
    # The shaft behind the doorway: its back and sides, with nothing under it.
    sx = -10.0 - m["elevator"]["shaft"]
    shaft = [box("ShaftBack", (sx - 0.25, -3.0, 0), (0.5, 12.0, d1 - d0 + 4.0), "StationTile")]
    return floor + walls + shaft


def _metro_into_floor(zone):
    """A zone on the floor reaches half a metre into it: a limb hanging there is in."""
    sx, sy, sz = zone["size"]
    zone["size"] = (sx, sy + 0.5, sz)
    zone["box_center"] = (0.0, -0.25, 0.0)


def _metro_spike_zone():
    (x0, x1), (z0, z1) = METRO["spikes"]["patch"]
    zone = kill_zone("KillZone_Spikes", ((x0 + x1) / 2, 0.8, (z0 + z1) / 2),
                     (x1 - x0, 1.6, z1 - z0), SPIKES)
    _metro_into_floor(zone)
    zone["initiation"] = ((x0 + x1) / 2, (z0 + z1) / 2)
    zone["rims"] = [pit_rim(((x0, x1), (z0, z1)), side) for side in ("North", "West", "East")]
    zone["aim_reach"] = PIT_AIM_REACH
    return zone


def _metro_saw_zone():
    sw = METRO["saw"]
    x0, x1 = sw["strip"]
    z0, z1 = sw["from"] - sw["radius"], sw["to"] + sw["radius"]
    zone = kill_zone("KillZone_Saw", ((x0 + x1) / 2, 0.8, (z0 + z1) / 2),
                     (x1 - x0, 1.6, z1 - z0), BLADES)
    _metro_into_floor(zone)
    zone["initiation"] = (x0 - EDGE_STANDOFF, (z0 + z1) / 2)
    zone["rims"] = [((x0, z0), (x0, z1), (1, 0), x1 - x0)]
    return zone


def _metro_kills():
    m = METRO
    e = m["elevator"]
    tracks = edge_drop("KillZone_Tracks", "North", _metro_x, _metro_z, depth=0.8,
                       reach=m["track"][1][1] - _metro_z[1] - 0.5)
    tracks["hazard"] = TRAIN_HIT
    shaft = edge_drop("KillZone_ElevatorShaft", "West", _metro_x, e["doorway"], depth=12.0,
                      reach=e["shaft"] - 0.5)
    stairs = edge_drop("KillZone_StairsSouth", "South", _metro_x, _metro_z, depth=6.0,
                       reach=4.0, parapet=m["parapet"])
    return [tracks, shaft, stairs, _metro_spike_zone(), _metro_saw_zone(), catch_all()]


ARENAS["Metropolitan"] = {
    "solids": _metro_solids(),
    "pits": [],
    "kills": _metro_kills(),
    "spawns": ring(6, 4.2, center=(0, -1.5), start=90),
    "face": (0, -1.5),
    "weapons": [(-7.0, -3.0), (6.0, -2.0), (0.0, -6.5), (-1.5, 3.0)],
}


def metro_train(s, trap_ids):
    m, tr = METRO, METRO["train"]
    root = obj(s, "Train", (0, 0, 0))
    (tx0, tx1), _ = m["track"]
    for i, x in enumerate((-9.0, 0.0, 9.0)):
        _visual(s, "Rail%d" % i, (x, m["track_floor"] + 0.08, tr["z"] - 0.75), (9.2, 0.16, 0.12),
                "Rail", root)
        _visual(s, "RailB%d" % i, (x, m["track_floor"] + 0.08, tr["z"] + 0.75), (9.2, 0.16, 0.12),
                "Rail", root)
    y = m["track_floor"] + 0.2 + tr["height"] / 2
    start = obj(s, "TrainStart", (tr["from"], y, tr["z"]), parent=root)
    end = obj(s, "TrainEnd", (tr["to"], y, tr["z"]), parent=root)
    hit = comp(s, "Brawnex.Traps.KillTrap", {"deathType": TRAIN_HIT["deathType"],
                                              "killSound": TRAIN_HIT["killSound"],
                                              "shouldSearchIgnoreThisTrap": True})
    body = comp(s, "Engine.Rigidbody", {"isKinematic": True, "useGravity": False})
    train_id = obj(s, "TrainCars", (tr["from"], y, tr["z"]),
                   [{"type": "Engine.BoxCollider",
                     "fields": {"size": vec((tr["length"], tr["height"], tr["width"]))}}, body],
                   parent=root)
    for i, dx in enumerate((-7.4, 0.0, 7.4)):
        car = _visual(s, "Car%d" % i, (dx, 0, 0), (7.2, tr["height"], tr["width"]), "TrainBody",
                      train_id)
        _visual(s, "Car%dStripe" % i, (0, 0.1, -0.51), (1.0, 0.12, 0.02), "TrainStripe", car)
        _visual(s, "Car%dWindows" % i, (0, 0.25, -0.505), (0.8, 0.2, 0.02), "TruckWindow", car)
    s.add({"id": s.new_id(), "name": "TrainHit", "parent": train_id, "layer": LAYER_TRAP,
           "transform": {"position": vec((0, 0, 0))},
           "components": [{"type": "Engine.BoxCollider",
                           "fields": {"isTrigger": True,
                                      "size": vec((tr["length"] + 0.4, tr["height"],
                                                   tr["width"] + 0.6))}}, hit]})
    move = comp(s, "Engine.AudioSource", {"playOnAwake": False, "loop": True, "spatialBlend": 0})
    signal = comp(s, "Engine.AudioSource", {"playOnAwake": False, "loop": False,
                                            "spatialBlend": 0})
    speed = (tr["to"] - tr["from"]) / tr["run"]
    train = comp(s, "Brawnex.World.TrainController", {
        "train": train_id, "trainRigidbody": body["id"],
        "startPosition": start, "endPosition": end,
        "movementVector": vec((speed / tr["run"], 0, 0)), "moveDuration": tr["run"],
        "timeBetweenTrains": tr["between"], "startDelayTime": tr["delay"],
        "trainSignalDelay": tr["signal"], "moveSoundSource": move["id"],
        "signalSoundSource": signal["id"]})
    obj(s, "TrainControl", (0, 0, m["track"][1][1]), [move, signal, train], parent=root)
    return None


def metro_elevator(s, trap_ids):
    e = METRO["elevator"]
    d0, d1 = e["doorway"]
    h = e["height"]
    root = obj(s, "Elevator", (0, 0, 0))
    half = (d1 - d0) / 2
    leaves = {}
    for pair, x, thick in (("Inside", e["inside"], 0.12), ("Outside", e["outside"], 0.1)):
        for side, sign in (("Left", -1), ("Right", 1)):
            z = (d0 + d1) / 2 + sign * half / 2
            leaves[side + pair] = solid(s, "Door%s%s" % (side, pair), (x, h / 2, z),
                                        (thick, h, half), "ElevatorDoor", parent=root, moving=True)
    (bx, bz), size = e["button"], e["button_size"]
    plate = comp(s, "Engine.BoxCollider", {"isTrigger": True, "size": vec((size, 0.6, size)),
                                           "center": vec((0, 0.3, 0))})
    button = comp(s, "Brawnex.World.FloorButton", {
        "pressedOffset": vec((0, -0.04, 0)), "pressedAnimationDuration": 0.15})
    button_id = obj(s, "FloorButton", (bx, 0.0, bz), [plate, button], parent=root,
                    layer=LAYER_TRAP)
    _visual(s, "FloorButtonPlate", (0, 0.02, 0), (size - 0.1, 0.05, size - 0.1), "ArenaHazard",
            button_id)
    doors = comp(s, "Brawnex.World.ElevatorDoors", {
        "leftDoorOutside": leaves["LeftOutside"], "rightDoorOutside": leaves["RightOutside"],
        "leftDoorInside": leaves["LeftInside"], "rightDoorInside": leaves["RightInside"],
        "floorButton": button["id"],
        "doorsOpenOffsetOutside": vec((0, 0, half)), "doorsOpenOffsetInside": vec((0, 0, half)),
        "doorsOutsideOpenDuration": e["open_outside"], "doorsOutsideOpenDelay": e["outside_delay"],
        "doorsInsideOpenDuration": e["open_inside"]})
    obj(s, "ElevatorDoors", (-10.2, 0, 0), [doors], parent=root)
    return None


def metro_spikes(s, trap_ids):
    sp = METRO["spikes"]
    (x0, x1), (z0, z1) = sp["patch"]
    root = obj(s, "Spikes", (0, 0, 0))
    _visual(s, "SpikePatch", ((x0 + x1) / 2, 0.005, (z0 + z1) / 2), (x1 - x0, 0.01, z1 - z0),
            "TrackBed", root)
    out = obj(s, "SpikesOut", (0, 0, 0), parent=root)
    rest = obj(s, "SpikesRest", (0, sp["rest"], 0), parent=root)
    blades = obj(s, "SpikeBlades", (0, 0, 0), parent=root)
    n = 0
    x = x0 + 0.3
    while x < x1:
        z = z0 + 0.3
        while z < z1:
            _visual(s, "Spike%d" % n, (x, 0.25, z), (0.12, 0.5, 0.12), "SawBlade", blades)
            n += 1
            z += 0.6
        x += 0.6
    control = comp(s, "Brawnex.World.SpikeTrapMechanismControl", {
        "killTrap": trap_ids["KillZone_Spikes"], "trapTransform": blades,
        "positionATransform": out, "positionBTransform": rest, "isStartOnPositionA": True,
        "positionAIdleTime": sp["out_time"], "positionBIdleTime": sp["rest_time"],
        "moveToPositionADuration": sp["rise"], "moveToPositionBDuration": sp["sink"]})
    obj(s, "SpikeControl", ((x0 + x1) / 2, 0, (z0 + z1) / 2), [control], parent=root)
    return None


def _metro_sparks(color):
    return {"main": {"duration": 1.0, "loop": True,
                     "startLifetime": {"mode": "Constant", "constantMax": 0.35},
                     "startSpeed": {"mode": "Constant", "constantMax": 4.0},
                     "startSize": {"mode": "Constant", "constantMax": 0.06},
                     "startColor": {"mode": "Color", "colorMax": color},
                     "playOnAwake": False, "maxParticles": 80},
            "emission": {"rateOverTime": {"mode": "Constant", "constantMax": 60}, "bursts": []},
            "shape": {"shapeType": "Cone", "angle": 30, "radius": 0.1}}


def metro_saw(s, trap_ids):
    sw = METRO["saw"]
    root = obj(s, "Saw", (0, 0, 0))
    _visual(s, "SawRail", (sw["x"], 0.02, (sw["from"] + sw["to"]) / 2),
            (0.25, 0.04, sw["to"] - sw["from"] + 2 * sw["radius"]), "Rail", root)
    a = obj(s, "SawEndA", (sw["x"], sw["radius"] - 0.2, sw["from"]), parent=root)
    b = obj(s, "SawEndB", (sw["x"], sw["radius"] - 0.2, sw["to"]), parent=root)
    blade = obj(s, "SawBlade", (sw["x"], sw["radius"] - 0.2, sw["from"]), parent=root)
    _visual(s, "SawDisc", (0, 0, 0), (2 * sw["radius"], 0.04, 2 * sw["radius"]), "SawBlade",
            blade, euler=(0, 0, 90), mesh="Cylinder")
    to_a = comp(s, "Engine.ParticleSystem", _metro_sparks({"r": 1.0, "g": 0.8, "b": 0.3, "a": 1}))
    obj(s, "SparksToA", (0, -sw["radius"] + 0.25, 0.4), [to_a], parent=blade)
    to_b = comp(s, "Engine.ParticleSystem", _metro_sparks({"r": 1.0, "g": 0.7, "b": 0.2, "a": 1}))
    obj(s, "SparksToB", (0, -sw["radius"] + 0.25, -0.4), [to_b], parent=blade, euler=(0, 180, 0))
    control = comp(s, "Brawnex.World.LineSawMechanismControl", {
        "killTrap": trap_ids["KillZone_Saw"], "trapTransform": blade,
        "positionATransform": a, "positionBTransform": b, "isStartOnPositionA": True,
        "positionAIdleTime": sw["wait"], "positionBIdleTime": sw["wait"],
        "moveToPositionADuration": sw["run"], "moveToPositionBDuration": sw["run"],
        "sparksToA": to_a["id"], "sparksToB": to_b["id"]})
    obj(s, "SawControl", (sw["x"], 0, 0), [control], parent=root)
    return None


def metro_teleports(s, trap_ids):
    root = obj(s, "Teleports", (0, 0, 0))
    for name, (x, z), (tx, tz) in METRO["teleports"]:
        to = obj(s, name + "Exit", (tx, 1.0, tz), parent=root)
        pad = comp(s, "Brawnex.Traps.TeleportTrap", {"teleportPoint": to})
        trigger(s, name, (x, 0.8, z), (1.2, 1.6, 1.2), pad, root)
        _decal(s, name + "Mark", (x, 0.01, z), (1.2, 0.02, 1.2), "ArenaGas", root)
        vortex = comp(s, "Engine.ParticleSystem",
                      _metro_sparks({"r": 0.5, "g": 0.9, "b": 1.0, "a": 0.8}))
        obj(s, name + "Vortex", (x, 0.1, z), [vortex], parent=root, euler=(-90, 0, 0))
        control = comp(s, "Brawnex.World.TeleportMechanismController", {
            "teleportTrap": pad["id"], "vortexParticleEffect": vortex["id"],
            "teleportDisableTime": METRO["teleport_rest"]})
        obj(s, name + "Control", (x, 0, z), [control], parent=root)
    return None


def metro_activity(s, trap_ids):
    return activity_installer(s, "Metro", {"IgnoreZones": []})


ARENA_MECHANISMS["Metropolitan"] = [metro_train, metro_elevator, metro_spikes, metro_saw,
                                    metro_teleports, metro_activity]


# ---- Writing -----------------------------------------------------------------


class Scene:
    def __init__(self):
        self.objects = []
        self.next_id = 1

    def new_id(self):
        i = self.next_id
        self.next_id += 1
        return i

    def add(self, obj):
        self.objects.append(obj)
        return obj

    def text(self):
        lines = ",\n  ".join(json.dumps(o, separators=(", ", ": ")) for o in self.objects)
        return '{"objects": [\n  ' + lines + "\n]}\n"


def box_fields(zone):
    fields = {"isTrigger": True}
    if any(zone["box_center"]):
        fields["center"] = vec(zone["box_center"])
    fields["size"] = vec(zone["size"])
    return fields


def vec(v):
    return {"x": round(v[0], 3), "y": round(v[1], 3), "z": round(v[2], 3)}


def yaw_towards(point, target):
    dx, dz = target[0] - point[0], target[1] - point[1]
    return round(math.degrees(math.atan2(dx, dz)) % 360.0, 1)


def renderer(b):
    fields = {"materials": [b["material"]]}
    # Nothing lies below a floor slab: it needs no shadow of its own.
    if b["layer"] == LAYER_GROUND:
        fields["shadowCastingMode"] = "Off"
    return fields


def build(name, arena):
    s = Scene()
    context_id = s.new_id()
    context = s.add({"id": context_id, "name": "SceneContext",
                     "components": [{"type": "Engine.SceneContext"}]})
    nav_id = s.new_id()
    s.add({"id": nav_id, "name": "Navigation",
           "components": [{"type": "Engine.NavMeshSurface",
                           "fields": {"buildSettings": NAV_SETTINGS,
                                      "layerMask": {"value": NAV_LAYER_MASK}}}]})

    env_id = s.new_id()
    s.add({"id": env_id, "name": "Environment"})
    solids = list(arena["solids"])
    kills = list(arena["kills"])
    for pit_args in arena["pits"]:
        for part in pit(*pit_args):
            (kills if part["kind"] == "kill" else solids).append(part)
    for b in solids:
        s.add({"id": s.new_id(), "name": b["name"], "parent": env_id, "layer": b["layer"],
               "transform": {"position": vec(b["center"]), "scale": vec(b["size"])},
               "components": [
                   {"type": "Engine.BoxCollider", "fields": {"sharedMaterial": b["physic"]}},
                   {"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}},
                   {"type": "Engine.MeshRenderer", "fields": renderer(b)},
                   {"type": "Brawnex.CustomPhysicalMaterial", "fields": {"Friction": b["grip"]}}]})

    spawns_id = s.new_id()
    s.add({"id": spawns_id, "name": "CharacterSpawnPoints"})
    spawn_points = []
    for i, (x, z) in enumerate(arena["spawns"], 1):
        oid, point_component = s.new_id(), s.new_id()
        yaw = yaw_towards((x, z), arena["face"])
        s.add({"id": oid, "name": "SpawnPoint%d" % i, "parent": spawns_id,
               # The point itself is not turned: the fighter's hip joint is made
               # where it spawns and steers by yaws against that frame, so the
               # spawn yaw is the component's, which the spawn turns the joint to.
               "transform": {"position": vec((x, 0, z))},
               "components": [{"type": "Brawnex.Characters.CharacterSpawnPoint",
                               "id": point_component,
                               "fields": {"spawnPoint": oid, "spawnRotationY": yaw}}]})
        spawn_points.append(point_component)

    installers = None
    if arena["weapons"]:
        # The item spawner with its points as children, and its installer,
        # which the context runs.
        spawner_id, spawner_component = s.new_id(), s.new_id()
        spawner = s.add({"id": spawner_id, "name": "ItemSpawner",
                         "components": [{"type": "Brawnex.Items.ItemSpawner",
                                         "id": spawner_component,
                                         "fields": {"itemSpawnPoints": [],
                                                    "weaponSpawnPoints": []}}]})
        for i, (x, z) in enumerate(arena["weapons"], 1):
            point_id = s.new_id()
            s.add({"id": point_id, "name": "WeaponPoint%d" % i, "parent": spawner_id,
                   "transform": {"position": vec((x, 0.8, z))}})
            spawner["components"][0]["fields"]["weaponSpawnPoints"].append(point_id)
        installer_id, installer_component = s.new_id(), s.new_id()
        installers = s.add({"id": installer_id, "name": "Installers",
                            "components": [{"type": "Brawnex.Items.SceneWeaponInstaller",
                                            "id": installer_component,
                                            "fields": {"itemSpawner": spawner_component}}]})
        context["components"][0]["fields"] = {"monoInstallers": [installer_component]}

    zones_id = s.new_id()
    s.add({"id": zones_id, "name": "KillZones"})
    traps = [kill_trap(s, zones_id, k) for k in kills]
    trap_ids = {k["name"]: t for k, t in zip(kills, traps)}

    manager_id, manager_component = s.new_id(), s.new_id()
    s.add({"id": manager_id, "name": "TrapsManager",
           "components": [{"type": "Brawnex.Traps.TrapsManager", "id": manager_component,
                           "fields": {"allTraps": traps}}]})
    if installers is None:
        installers = s.add({"id": s.new_id(), "name": "Installers", "components": []})
    traps_installer = s.new_id()
    installers["components"].append({"type": "Brawnex.Traps.TrapsManagerInstaller",
                                     "id": traps_installer,
                                     "fields": {"trapsManager": manager_component}})
    context["components"][0].setdefault("fields", {}).setdefault(
        "monoInstallers", []).append(traps_installer)

    for add in ARENA_MECHANISMS.get(name, []):
        installer = add(s, trap_ids)
        if installer is not None:
            installers["components"].append(installer)
            context["components"][0]["fields"]["monoInstallers"].append(installer["id"])

    s.add({"id": s.new_id(), "name": "Sun", "transform": {"euler": vec(SUN["euler"])},
           "components": [{"type": "Engine.Light", "fields": SUN["fields"]}]})
    s.add({"id": s.new_id(), "name": "Lighting",
           "components": [{"type": "Engine.RenderSettings",
                           "fields": {"ambientLight": AMBIENT}}]})

    # Last, so the rest of the arena is injected before it builds the fighters.
    s.add({"id": s.new_id(), "name": "CharacterSpawner",
           "components": [{"type": "Brawnex.Characters.CharacterSpawner",
                           "fields": {"spawnPoints": spawn_points}}]})
    return s


def kill_trap(s, parent, k):
    """The kill zone's object: its trigger box (unscaled, so its points sit
    where they are written), its trap and the trap's aiming points. Returns
    the trap component's id."""
    cx, cy, cz = k["center"]
    zone_id, box_id, trap_id = s.new_id(), s.new_id(), s.new_id()
    hazard = dict(k["hazard"])
    trap_type = hazard.pop("trap")
    fields = dict(hazard)
    if trap_type == "Brawnex.Traps.WaterTrap":
        fields["trapCollider"] = box_id
    if k.get("hidden"):
        fields["shouldSearchIgnoreThisTrap"] = True
    s.add({"id": zone_id, "name": k["name"], "parent": parent, "tag": "KillZone",
           "layer": LAYER_TRAP, "transform": {"position": vec(k["center"])},
           "components": [
               {"type": "Engine.BoxCollider", "id": box_id,
                "fields": box_fields(k)},
               {"type": trap_type, "id": trap_id, "fields": fields}]})

    def point(name, x, z):
        pid = s.new_id()
        s.add({"id": pid, "name": name, "parent": zone_id,
               "transform": {"position": vec((x - cx, -cy, z - cz))}})
        return pid

    if k["initiation"] is not None:
        fields["initiationPointTransform"] = point("InitiationPoint", *k["initiation"])
    entries = []
    for kind, points in aim_points(k).items():
        if points:
            ids = [point("%s%d" % (kind, i), x, z) for i, (x, z) in enumerate(points, 1)]
            entries.append({"Key": kind, "Value": ids})
    if entries:
        fields["initiationPointsTransform"] = {"list": entries}
    return trap_id


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    for name, fields in PHYSIC_MATERIALS.items():
        write(os.path.join(DATA, "settings", name + ".json"), json.dumps(fields, indent=2) + "\n")
    for name, color in RENDER_MATERIALS.items():
        write(os.path.join(DATA, "materials", name + ".json"),
              json.dumps({"shader": "Standard", "colors": {"_Color": color}}) + "\n")
    for name, arena in ARENAS.items():
        write(os.path.join(DATA, "scenes", name + ".json"), build(name, arena).text())
        print("wrote scenes/%s.json" % name)


if __name__ == "__main__":
    main()
