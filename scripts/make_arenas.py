#!/usr/bin/env python3
"""Writes the arena scenes data/scenes/<Arena>.json from the tables below.

Every arena is built from boxes: floor slabs (their tops at y = 0, on the
"Ground" layer, with the arena's physic material and grip), walls and props (static,
so the navigation mesh goes around them), the fighter spawn points, the
item spawner with its weapon spawn points, and the kill zones: trigger boxes
tagged "KillZone" on the "Trap" layer where a thrown fighter lands (pits,
the drop beyond an open edge, and one catch-all volume under the arena).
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
}

# Render materials (materials/<name>.json) of the boxes.
RENDER_MATERIALS = {
    "ArenaFloor": [0.55, 0.57, 0.6, 1],
    "ArenaWall": [0.78, 0.76, 0.72, 1],
    "ArenaProp": [0.85, 0.52, 0.18, 1],
    "ArenaHazard": [0.75, 0.12, 0.1, 1],
}


def box(name, center, size, material="ArenaWall", physic="Physics/ArenaWall",
        layer=LAYER_DEFAULT, grip=1.0):
    """A static solid box: centre and size in metres; `grip` is what the
    fighters' feet feel on it (1 normal, lower slippery)."""
    return {"kind": "solid", "name": name, "center": center, "size": size,
            "material": material, "physic": physic, "layer": layer, "grip": grip}


def floor_with_hole(prefix, x_range, z_range, hole, physic, thickness=0.5):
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

    slab("South", x0, x1, z0, hz0)
    slab("North", x0, x1, hz1, z1)
    slab("West", x0, hx0, hz0, hz1)
    slab("East", hx1, x1, hz0, hz1)
    return slabs


def pit(name, hole, depth, physic):
    """A pit under `hole`: four walls, a bottom and the kill zone filling it."""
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
    parts.append(kill_zone("KillZone_" + name, (cx, -0.5 - (depth - 0.5) / 2, cz),
                           (sx, depth - 0.5, sz)))
    return parts


def kill_zone(name, center, size):
    return {"kind": "kill", "name": name, "center": center, "size": size}


def edge_drop(name, side, x_range, z_range, depth=12.0, reach=8.0):
    """The drop beyond an open edge: from 0.5 m outside the floor, 0.5 m
    below its top, down `depth` metres and `reach` metres out."""
    (x0, x1), (z0, z1) = x_range, z_range
    y = -0.5 - depth / 2
    margin = 2.0
    if side == "East":
        return kill_zone(name, (x1 + 0.5 + reach / 2, y, (z0 + z1) / 2),
                         (reach, depth, z1 - z0 + 2 * margin))
    if side == "West":
        return kill_zone(name, (x0 - 0.5 - reach / 2, y, (z0 + z1) / 2),
                         (reach, depth, z1 - z0 + 2 * margin))
    if side == "North":
        return kill_zone(name, ((x0 + x1) / 2, y, z1 + 0.5 + reach / 2),
                         (x1 - x0 + 2 * margin, depth, reach))
    return kill_zone(name, ((x0 + x1) / 2, y, z0 - 0.5 - reach / 2),
                     (x1 - x0 + 2 * margin, depth, reach))


def catch_all():
    """Anything that leaves the arena some other way ends here."""
    return kill_zone("KillZone_Fall", (0, -18, 0), (90, 6, 90))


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
    "solids": floor_with_hole("Floor", (-6, 6), (-6, 6), _tut_hole, "Physics/TutorialFloor")
    + [
        box("WallWest", (-6.25, 1.5, 0), (0.5, 3, 13)),
        box("WallEast", (6.25, 1.5, 0), (0.5, 3, 13)),
        box("WallSouth", (0, 1.5, -6.25), (13, 3, 0.5)),
        box("WallNorth", (0, 1.5, 6.25), (13, 3, 0.5)),
    ],
    "pits": [("Pit", _tut_hole, 3.5, "Physics/TutorialFloor")],
    "kills": [],
    "spawns": [(0, -4.5), (-3.5, -1.5), (3.5, -1.5), (0, -0.5)],
    "face": (0, 1),
    "weapons": [],
}

# A workshop floor with walls north and south, open ends east and west over
# the furnace, and the grinder pit in the middle.
_fac_x, _fac_z = (-10, 10), (-8, 8)
_fac_hole = ((-1.5, 1.5), (-1.5, 1.5))
ARENAS["Factory"] = {
    "solids": floor_with_hole("Floor", _fac_x, _fac_z, _fac_hole, "Physics/FactoryFloor")
    + [
        box("WallNorth", (0, 1.5, 8.25), (21, 3, 0.5)),
        box("WallSouth", (0, 1.5, -8.25), (21, 3, 0.5)),
        box("CrateStack", (-6.5, 0.6, 5.5), (1.2, 1.2, 1.2), "ArenaProp"),
        box("Crate", (6.5, 0.6, -5.5), (1.2, 1.2, 1.2), "ArenaProp"),
        box("Press", (-6.5, 0.75, -5.5), (2, 1.5, 1.5), "ArenaProp"),
    ],
    "pits": [("Grinder", _fac_hole, 3.0, "Physics/FactoryFloor")],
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
    "solids": floor_with_hole("Floor", _lab_x, _lab_z, _lab_hole, "Physics/LaboratoryFloor")
    + [
        box("WallNorth", (-0.25, 1.5, 9.25), (18.5, 3, 0.5)),
        box("WallWest", (-9.25, 1.5, 0), (0.5, 3, 19)),
        box("BenchWest", (-4.5, 0.5, -5), (3, 1, 1), "ArenaProp"),
        box("BenchEast", (4.5, 0.5, -1.5), (1, 1, 3), "ArenaProp"),
    ],
    "pits": [("AcidChannel", _lab_hole, 2.5, "Physics/LaboratoryFloor")],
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
        box("Roof", (0, -0.25, 0), (16, 0.5, 16), "ArenaFloor", "Physics/RooftopFloor",
            LAYER_GROUND),
        box("ParapetNorth", (-0.25, 0.3, 8.25), (16.5, 0.6, 0.5)),
        box("ParapetWest", (-8.25, 0.3, 0), (0.5, 0.6, 17)),
        box("AirConditioner", (3.5, 0.6, 4.0), (2, 1.2, 1.5), "ArenaProp"),
        box("Chimney", (-4.5, 1.25, -4.0), (1, 2.5, 1), "ArenaProp"),
    ],
    "pits": [],
    "kills": [edge_drop("KillZone_StreetSouth", "South", _roof_x, _roof_z),
              edge_drop("KillZone_StreetEast", "East", _roof_x, _roof_z),
              edge_drop("KillZone_StreetNorth", "North", _roof_x, _roof_z),
              edge_drop("KillZone_StreetWest", "West", _roof_x, _roof_z), catch_all()],
    "spawns": ring(6, 4.5, start=90),
    "face": (0, 0),
    "weapons": [(-5.5, 3.5), (5.0, -3.5), (0.0, -6.0), (1.0, 6.0)],
}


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
    for pit_name, hole, depth, physic in arena["pits"]:
        for part in pit(pit_name, hole, depth, physic):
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
    for i, (x, z) in enumerate(arena["spawns"], 1):
        oid = s.new_id()
        yaw = yaw_towards((x, z), arena["face"])
        s.add({"id": oid, "name": "SpawnPoint%d" % i, "parent": spawns_id,
               "transform": {"position": vec((x, 0, z)), "euler": vec((0, yaw, 0))},
               "components": [{"type": "Brawnex.Characters.CharacterSpawnPoint",
                               "fields": {"spawnPoint": oid, "spawnRotationY": yaw}}]})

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
        s.add({"id": installer_id, "name": "Installers",
               "components": [{"type": "Brawnex.Items.SceneWeaponInstaller",
                               "id": installer_component,
                               "fields": {"itemSpawner": spawner_component}}]})
        context["components"][0]["fields"] = {"monoInstallers": [installer_component]}

    zones_id = s.new_id()
    s.add({"id": zones_id, "name": "KillZones"})
    for k in kills:
        s.add({"id": s.new_id(), "name": k["name"], "parent": zones_id, "tag": "KillZone",
               "layer": LAYER_TRAP,
               "transform": {"position": vec(k["center"]), "scale": vec(k["size"])},
               "components": [{"type": "Engine.BoxCollider", "fields": {"isTrigger": True}}]})
    return s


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
