#!/usr/bin/env python3
"""Writes data/scenes/Demo.json, the scene the window shows until the main menu
has its screens: a camera, a sun with soft shadows, the ambient light, a floor,
a title on an overlay canvas, and a copy of the fighter template
(data/prefabs/Fighter.json, as it is; its ids stay, the scene's own objects
take ids from 1001). Run it after the template changes."""

import json
import os
import sys

FIRST_ID = 1001

SCENE = [
    {"name": "Main Camera", "tag": "MainCamera",
     # In front of the fighter, who faces +z.
     "transform": {"position": {"x": 0, "y": 1.6, "z": 4.2}, "euler": {"x": 10, "y": 180, "z": 0}},
     "components": [{"type": "Engine.Camera", "fields": {
         "fieldOfView": 50, "nearClipPlane": 0.1, "farClipPlane": 200, "clearFlags": "SolidColor",
         "backgroundColor": {"r": 0.53, "g": 0.7, "b": 0.86, "a": 1}}},
         {"type": "Engine.AudioListener"}]},
    {"name": "Sun", "transform": {"euler": {"x": 50, "y": 150, "z": 0}},
     "components": [{"type": "Engine.Light", "fields": {
         "type": "Directional", "intensity": 1.0, "color": {"r": 1, "g": 0.96, "b": 0.88, "a": 1},
         "shadows": "Soft", "shadowStrength": 0.8}}]},
    {"name": "Lighting", "components": [{"type": "Engine.RenderSettings", "fields": {
        "ambientLight": {"r": 0.36, "g": 0.4, "b": 0.48, "a": 1}}}]},
    {"name": "Floor", "transform": {"scale": {"x": 4, "y": 1, "z": 4}},
     "components": [
         {"type": "Engine.MeshFilter", "fields": {"mesh": "Plane"}},
         {"type": "Engine.MeshRenderer",
          "fields": {"materials": ["DemoFloor"], "shadowCastingMode": "Off"}},
         {"type": "Engine.BoxCollider", "fields": {
             "center": {"x": 0, "y": -0.05, "z": 0}, "size": {"x": 10, "y": 0.1, "z": 10}}}]},
    {"name": "Canvas", "key": "canvas",
     "components": [
         {"type": "Engine.Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
         {"type": "Engine.UI.CanvasScaler", "fields": {
             "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": {"x": 1280, "y": 720},
             "matchWidthOrHeight": 0.5}}]},
    {"name": "TitlePanel", "key": "panel", "parent": "canvas",
     "components": [
         {"type": "Engine.RectTransform", "fields": {
             "anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 0, "y": 1}, "pivot": {"x": 0, "y": 1},
             "anchoredPosition": {"x": 24, "y": -24}, "sizeDelta": {"x": 520, "y": 84}}},
         {"type": "Engine.UI.Image", "fields": {"color": {"r": 0.08, "g": 0.1, "b": 0.16, "a": 0.72}}}]},
    {"name": "Title", "parent": "panel",
     "components": [
         {"type": "Engine.RectTransform", "fields": {
             "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "pivot": {"x": 0.5, "y": 0.5},
             "anchoredPosition": {"x": 0, "y": 0}, "sizeDelta": {"x": -32, "y": -16}}},
         {"type": "Engine.UI.Text", "fields": {
             "text": "<b>Brawler</b>  <color=#FFC940>demo arena</color>\nThe fighter template on the mat",
             "fontSize": 22, "alignment": "MiddleLeft", "color": {"r": 1, "g": 1, "b": 1, "a": 1}}}]},
]


def build(fighter):
    ids = [o["id"] for o in fighter["objects"]]
    assert max(ids) < FIRST_ID, "the template's ids reach the scene's own"
    objects, keys = [], {}
    for i, entry in enumerate(SCENE):
        entry = dict(entry)
        oid = FIRST_ID + i
        if "key" in entry:
            keys[entry.pop("key")] = oid
        if "parent" in entry:
            entry["parent"] = keys[entry["parent"]]
        objects.append(dict({"id": oid}, **entry))
    return {"objects": objects + fighter["objects"]}


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(root, "data", "prefabs", "Fighter.json")) as f:
        fighter = json.load(f)
    target = os.path.join(root, "data", "scenes", "Demo.json")
    with open(target, "w") as f:
        f.write('{"objects": [\n')
        doc = build(fighter)
        f.write(",\n".join("  " + json.dumps(o, separators=(", ", ": ")) for o in doc["objects"]))
        f.write("\n]}\n")
    print("wrote", os.path.relpath(target, root), file=sys.stderr)
