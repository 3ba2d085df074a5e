#!/usr/bin/env python3
"""Writes the league podiums: one prefab per league (data/prefabs/Podiums/),
its material (data/materials/Podium/), the podium references of the league
table (data/settings/LeagueProgressInstaller.json), and the main menu's podium
stage (data/prefabs/MenuPodium.json) with its background and preview fighter. Edit the table below and run
`python3 scripts/make_podiums.py` rather than editing the JSON by hand.

A podium is a stack of cylinders (a higher league stands on more steps) with
the fighter's point on top and, below it, the place the podium sinks to while
the wardrobe is open. Its one material tweens between the league colour (menu)
and a darker tone (wardrobe)."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# league: (colour, steps)
LEAGUES = [
    ("Wooden", (0.55, 0.36, 0.20), 1),
    ("Steel", (0.55, 0.60, 0.65), 1),
    ("Bronze", (0.80, 0.50, 0.25), 2),
    ("Silver", (0.78, 0.80, 0.84), 2),
    ("Golden", (1.00, 0.80, 0.20), 2),
    ("Diamond", (0.45, 0.85, 0.95), 3),
    ("Master", (0.60, 0.35, 0.85), 3),
    ("Champion", (0.85, 0.20, 0.25), 3),
    ("Royal", (0.20, 0.30, 0.80), 3),
]
BASE_RADIUS = 1.0      # metres
STEP_HEIGHT = 0.2      # metres per step
STEP_SHRINK = 0.2      # each step's radius is this much smaller than the one below
WARDROBE_DROP = 1.5    # metres the podium sinks while the wardrobe is open
WARDROBE_SHADE = 0.45  # wardrobe colour = league colour times this
FLY_DURATION = 0.3     # seconds


def colour(rgb, shade=1.0):
    r, g, b = (round(c * shade, 3) for c in rgb)
    return {"r": r, "g": g, "b": b, "a": 1}


def podium(name, rgb, steps):
    material = "Podium/" + name
    objects = [{
        "id": 1, "name": name + "Podium",
        "components": [{"type": "Brawnex.League.LeaguePodiumControl", "fields": {
            "fighterPosition": 2, "leagueType": name, "flyWardrobeTransform": 3,
            "podiumMaterials": [material], "flyDuration": FLY_DURATION,
            "podiumMenuColor": colour(rgb), "podiumWardrobeColor": colour(rgb, WARDROBE_SHADE)}}]}]
    top = steps * STEP_HEIGHT
    objects.append({"id": 2, "name": "FighterPosition", "parent": 1,
                    "transform": {"position": {"x": 0, "y": top, "z": 0}}})
    objects.append({"id": 3, "name": "WardrobePlace", "parent": 1,
                    "transform": {"position": {"x": 0, "y": -WARDROBE_DROP, "z": 0}}})
    for i in range(steps):
        diameter = 2 * (BASE_RADIUS - i * STEP_SHRINK)
        # The cylinder primitive is 2 high with radius 0.5.
        objects.append({
            "id": 10 + i, "name": "Step%d" % (i + 1), "parent": 1,
            "transform": {"position": {"x": 0, "y": round((i + 0.5) * STEP_HEIGHT, 3), "z": 0},
                          "scale": {"x": diameter, "y": STEP_HEIGHT / 2, "z": diameter}},
            "components": [{"type": "Engine.MeshFilter", "fields": {"mesh": "Cylinder"}},
                           {"type": "Engine.MeshRenderer", "fields": {"materials": [material]}}]})
    return {"objects": objects}


def menu_podium():
    """The menu's stage: podiums are made under MeshContainer; the preview
    fighter carries the loader and stands on the podium; the background is a
    wall behind it."""
    return {"objects": [
        {"id": 1, "name": "MenuPodium"},
        {"id": 2, "name": "MeshContainer", "parent": 1},
        {"id": 3, "name": "Background", "parent": 1,
         "transform": {"position": {"x": 0, "y": 2.5, "z": 3}, "euler": {"x": -90, "y": 0, "z": 0}},
         "components": [{"type": "Engine.MeshFilter", "fields": {"mesh": "Plane"}},
                        {"type": "Engine.MeshRenderer", "fields": {"materials": ["MenuBackground"]}}]},
        {"id": 4, "name": "PreviewFighter", "parent": 1,
         "components": [{"type": "Brawnex.League.LeagueMenuPodiumLoader", "fields": {
             "meshContainer": 2, "fighter": 4, "background": 3,
             "previewModelSkinnedMeshRenderer": 6, "starterSkinRotationY": 180}}]},
        {"id": 5, "name": "Model", "parent": 4,
         "transform": {"position": {"x": 0, "y": 0.9, "z": 0}, "scale": {"x": 0.6, "y": 0.9, "z": 0.6}},
         "components": [{"type": "Engine.SkinnedMeshRenderer", "id": 6,
                         "fields": {"mesh": "Capsule", "materials": ["FighterSkin"]}}]},
    ]}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    for name, rgb, steps in LEAGUES:
        write(os.path.join(ROOT, "prefabs", "Podiums", name + "Podium.json"), podium(name, rgb, steps))
        write(os.path.join(ROOT, "materials", "Podium", name + ".json"),
              {"shader": "Standard", "colors": {"_Color": [*rgb, 1]},
               "floats": {"_Glossiness": 0.3}})
    write(os.path.join(ROOT, "prefabs", "MenuPodium.json"), menu_podium())
    write(os.path.join(ROOT, "materials", "MenuBackground.json"),
          {"shader": "Standard", "colors": {"_Color": [0.18, 0.22, 0.34, 1]},
           "floats": {"_Glossiness": 0.0}})
    table_path = os.path.join(ROOT, "settings", "LeagueProgressInstaller.json")
    with open(table_path, encoding="utf-8") as f:
        table = json.load(f)
    names = {i: name for i, (name, _, _) in enumerate(LEAGUES)}
    for entry in table["leagueProgress"]["leagueDatas"]:
        name = names.get(entry["key"])
        entry["value"]["leaguePodium"] = {"prefab": "Podiums/%sPodium" % name} if name else None
    write(table_path, table)


if __name__ == "__main__":
    main()
