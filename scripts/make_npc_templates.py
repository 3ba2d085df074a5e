#!/usr/bin/env python3
"""Writes the NPC templates data/prefabs/<Npc>.json and their materials.

The shark: a body box 1.8 m long on the "Actor" layer (no gravity, rotation
frozen: its motion sets its velocity and rotation), a hull, a dorsal fin and
a tail drawn on it, the jaws at its nose (a rigid body held by a locked
joint) and the point the ground ray starts from under its belly.

    python3 scripts/make_npc_templates.py [--check]
"""

import json
import os
import sys

from generated_files import write_or_check

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "data")
LAYER_ACTOR = 6

MATERIALS = {
    "SharkSkin": [0.38, 0.46, 0.55, 1],
    "SharkBelly": [0.86, 0.88, 0.9, 1],
}

# Body size (x wide, y tall, z long), metres; mass kg.
SHARK_BODY = (0.7, 0.6, 1.8)
SHARK_MASS = 60.0


def vec(v):
    return {"x": v[0], "y": v[1], "z": v[2]}


def visual(oid, name, parent, at, scale, material):
    return {"id": oid, "name": name, "parent": parent, "layer": LAYER_ACTOR,
            "transform": {"position": vec(at), "scale": vec(scale)},
            "components": [{"type": "Engine.MeshFilter", "fields": {"mesh": "Cube"}},
                           {"type": "Engine.MeshRenderer", "fields": {"materials": [material]}}]}


def shark():
    sx, sy, sz = SHARK_BODY
    joints = {"weaponOptions": "Joints/NpcJawsJointOptions",
              "characterOptions": "Joints/NpcJawsJointOptions",
              "npcTypeOptions": {"list": [{"Key": "Shark", "Value": "Joints/NpcJawsJointOptions"}]}}
    objects = [
        {"id": 1, "name": "Shark", "components": [
            {"type": "Brawnex.AI.SharkControl", "id": 2, "fields": {
                "physicalData": {"physicsModel": 3, "characterRigidbody": 5,
                                 "groundRaycastPoint": 20},
                "animationData": {"JumpTriggerName": "Jump", "AttackTriggerName": "Attack"},
                "pickupData": {"ConfigurableJointInstaller": joints, "JawsRigidbody": 31,
                               "JawsJoint": 32}}}]},
        {"id": 3, "name": "Body", "parent": 1, "layer": LAYER_ACTOR,
         "transform": {"position": vec((0, 0, 0))},
         "components": [
             {"type": "Engine.BoxCollider", "id": 4, "fields": {"size": vec(SHARK_BODY)}},
             {"type": "Engine.Rigidbody", "id": 5, "fields": {
                 "mass": SHARK_MASS, "useGravity": False, "angularDrag": 0.05,
                 "constraints": 112}}]},
        visual(10, "Hull", 3, (0, 0.05, 0), (sx, sy - 0.1, sz), "SharkSkin"),
        visual(11, "Belly", 3, (0, -0.22, 0.05), (sx - 0.1, 0.12, sz - 0.3), "SharkBelly"),
        visual(12, "DorsalFin", 3, (0, sy / 2 + 0.22, -0.1), (0.08, 0.45, 0.5), "SharkSkin"),
        visual(13, "Tail", 3, (0, 0.1, -sz / 2 - 0.2), (0.08, 0.6, 0.4), "SharkSkin"),
        visual(14, "Snout", 3, (0, 0.0, sz / 2 + 0.1), (sx - 0.2, sy - 0.25, 0.2), "SharkSkin"),
        {"id": 20, "name": "GroundRaycastPoint", "parent": 3, "layer": LAYER_ACTOR,
         "transform": {"position": vec((0, -sy / 2 + 0.05, 0))}},
        {"id": 30, "name": "Jaws", "parent": 3, "layer": LAYER_ACTOR,
         "transform": {"position": vec((0, -0.05, sz / 2 + 0.15))},
         "components": [
             {"type": "Engine.Rigidbody", "id": 31, "fields": {"mass": 1.0, "useGravity": False}},
             {"type": "Engine.ConfigurableJoint", "id": 32, "fields": {
                 "connectedBody": 5, "xMotion": "Locked", "yMotion": "Locked",
                 "zMotion": "Locked", "angularXMotion": "Locked", "angularYMotion": "Locked",
                 "angularZMotion": "Locked"}}]},
    ]
    lines = ",\n  ".join(json.dumps(o, separators=(", ", ": ")) for o in objects)
    return '{"objects": [\n  ' + lines + "\n]}\n"


def main():
    check = "--check" in sys.argv[1:]
    files = {os.path.join(DATA, "prefabs", "Shark.json"): shark().encode()}
    for name, color in MATERIALS.items():
        files[os.path.join(DATA, "materials", name + ".json")] = (
            json.dumps({"shader": "Standard", "colors": {"_Color": color}}) + "\n").encode()
    return write_or_check(files, ROOT, "make_npc_templates.py", check)


if __name__ == "__main__":
    sys.exit(main())
