#!/usr/bin/env python3
"""Writes the NPC templates data/prefabs/<Npc>.json and their materials.

The shark: a body box 1.8 m long on the "Actor" layer (no gravity, rotation
frozen: its motion sets its velocity and rotation), a hull, a dorsal fin and
a tail drawn on it, the jaws at its nose (a rigid body held by a locked
joint) and the point the ground ray starts from under its belly.

The robot teacher: a heavy body box on two drawn wheels (gravity on, rotation
frozen: its motion sets its velocity and turns it), with a head, a screen
face and two arms ending in hands held out in front. Each hand is a rigid
body held by a locked joint and carries the fist that hurts while the hand
is live; a knocked-out fighter is carried between them. The vision cone is
a floor mesh beside the body (its own shader draws the sector), hidden
until a search.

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
    "RobotShell": [0.72, 0.76, 0.82, 1],
    "RobotDark": [0.16, 0.18, 0.22, 1],
    "RobotScreen": [0.2, 0.75, 0.95, 1],
    "RobotHand": [0.95, 0.55, 0.15, 1],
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


# ---- The robot teacher -------------------------------------------------------

# Body box (x wide, y tall, z deep), metres, its bottom on the floor; mass kg.
ROBOT_BODY = (0.8, 1.3, 0.7)
ROBOT_MASS = 220.0
# The hands: 0.3 m to each side, at a standing fighter's belly (1.15 m above
# the floor), 0.8 m in front of the body's middle: a fighter whose hips are
# within 1 m of the middle is touched.
ROBOT_HAND = {"side": 0.3, "height": 1.15, "reach": 0.8, "radius": 0.16}
ROBOT_FIST = {"useVelocityLikeImpulse": True, "needCheckAnimatedPunchReleased": True,
              "maxReleativeVelocity": 12, "cooldown": 0.3}
ROBOT_JOINTS = {"weaponOptions": "Joints/WeaponJointOptions",
                "characterOptions": "Joints/CharacterJointOptions"}
# The cone's look: lime while it looks, red as the observation fills; drawn
# 2 cm above the floor ("_Center" is 0.2 m above the body's middle).
VISION_CONE = {"shader": "Unlit/VisionConeTransparent",
               "colors": {"_Color": [0.75, 1.0, 0.2, 0.45], "_ProgressColor": [1.0, 0.12, 0.08, 0.6]},
               "floats": {"_BlendProgress": 0.0, "_Angle": 45.0,
                          "_HeightOffset": -(ROBOT_BODY[1] / 2 + 0.2) + 0.02}}
# The body slides on its wheels: nothing grips it.
ROBOT_PHYSIC = {"dynamicFriction": 0.0, "staticFriction": 0.0, "frictionCombine": "Minimum"}


def robot_teacher():
    bx, by, bz = ROBOT_BODY
    half = by / 2
    h = ROBOT_HAND
    hand_y = h["height"] - half

    def hand(oid, side):
        x = h["side"] * (1 if side == "Right" else -1)
        return [
            visual(oid + 5, side + "Arm", 3, (x, hand_y, (bz / 2 + h["reach"]) / 2),
                   (0.12, 0.12, h["reach"] - bz / 2 + 0.1), "RobotDark"),
            {"id": oid, "name": side + "Hand", "parent": 3, "layer": LAYER_ACTOR,
             "transform": {"position": vec((x, hand_y, h["reach"]))},
             "components": [
                 {"type": "Engine.SphereCollider", "id": oid + 1, "fields": {"radius": h["radius"]}},
                 {"type": "Engine.Rigidbody", "id": oid + 2, "fields": {"mass": 2.0,
                                                                      "useGravity": False}},
                 {"type": "Engine.ConfigurableJoint", "id": oid + 3, "fields": {
                     "connectedBody": 5, "xMotion": "Locked", "yMotion": "Locked",
                     "zMotion": "Locked", "angularXMotion": "Locked",
                     "angularYMotion": "Locked", "angularZMotion": "Locked"}},
                 {"type": "Brawnex.Characters.DamageDealerCollision", "id": oid + 4,
                  "enabled": False, "fields": ROBOT_FIST}]},
            {"id": oid + 6, "name": side + "Fist", "parent": oid, "layer": LAYER_ACTOR,
             "transform": {"position": vec((0, 0, 0)), "scale": vec([2 * h["radius"]] * 3)},
             "components": [{"type": "Engine.MeshFilter", "fields": {"mesh": "Sphere"}},
                            {"type": "Engine.MeshRenderer",
                             "fields": {"materials": ["RobotHand"]}}]},
        ]

    def wheel(oid, side):
        x = (bx / 2 + 0.06) * (1 if side == "Right" else -1)
        return {"id": oid, "name": side + "Wheel", "parent": 3, "layer": LAYER_ACTOR,
                "transform": {"position": vec((x, -half + 0.22, 0)),
                              "euler": vec((0, 0, 90)), "scale": vec((0.44, 0.06, 0.44))},
                "components": [{"type": "Engine.MeshFilter", "fields": {"mesh": "Cylinder"}},
                               {"type": "Engine.MeshRenderer",
                                "fields": {"materials": ["RobotDark"]}}]}

    objects = [
        {"id": 1, "name": "RobotTeacher", "components": [
            {"type": "Brawnex.AI.RobotTeacherControl", "id": 2, "fields": {
                "physicalData": {"physicsModel": 3, "characterRigidbody": 5,
                                 "groundRaycastPoint": 20},
                "bodyData": {
                    "rightHandParameters": {"takeUpPointRigidbody": 42, "pointJoint": 43,
                                            "jointInstaller": ROBOT_JOINTS},
                    "leftHandParameters": {"takeUpPointRigidbody": 52, "pointJoint": 53,
                                           "jointInstaller": ROBOT_JOINTS}},
                "soundData": {"audioSource": 6, "wheelsAudioSource": 7},
                "animationData": {},
                "wheelsData": {"rightWheel": 60, "leftWheel": 61},
                "raycastData": {"radialMesh": 71, "raycastVisualMaterial": "RobotVisionCone"}}},
            {"type": "Engine.AudioSource", "id": 6, "fields": {
                "playOnAwake": False, "outputAudioMixerGroup": "MainMixer:Master/Sound"}},
            {"type": "Engine.AudioSource", "id": 7, "fields": {
                "playOnAwake": False, "outputAudioMixerGroup": "MainMixer:Master/Sound"}}]},
        {"id": 3, "name": "Body", "parent": 1, "layer": LAYER_ACTOR,
         "transform": {"position": vec((0, half, 0))},
         "components": [
             {"type": "Engine.BoxCollider", "id": 4, "fields": {
                 "size": vec(ROBOT_BODY), "sharedMaterial": "Physics/RobotWheels"}},
             {"type": "Engine.Rigidbody", "id": 5, "fields": {
                 "mass": ROBOT_MASS, "angularDrag": 0.05, "constraints": 112}}]},
        visual(10, "Shell", 3, (0, 0.05, 0), (bx - 0.04, by - 0.3, bz - 0.04), "RobotShell"),
        visual(11, "Skirt", 3, (0, -half + 0.12, 0), (bx, 0.24, bz), "RobotDark"),
        visual(12, "Head", 3, (0, half + 0.2, 0), (0.5, 0.4, 0.45), "RobotShell"),
        visual(13, "Face", 3, (0, half + 0.22, 0.23), (0.4, 0.24, 0.02), "RobotScreen"),
        visual(14, "Antenna", 3, (0, half + 0.5, 0), (0.04, 0.2, 0.04), "RobotDark"),
        {"id": 20, "name": "GroundRaycastPoint", "parent": 3, "layer": LAYER_ACTOR,
         "transform": {"position": vec((0, -half + 0.05, 0))}},
    ]
    objects += hand(40, "Right") + hand(50, "Left")
    objects += [wheel(60, "Right"), wheel(61, "Left")]
    objects.append({"id": 70, "name": "VisionCone", "parent": 1,
                    "transform": {"position": vec((0, 0.1, 0))},
                    "components": [{"type": "Engine.MeshRenderer", "id": 71, "fields": {
                        "materials": ["RobotVisionCone"], "shadowCastingMode": "Off"}}]})
    lines = ",\n  ".join(json.dumps(o, separators=(", ", ": ")) for o in objects)
    return '{"objects": [\n  ' + lines + "\n]}\n"


def main():
    check = "--check" in sys.argv[1:]
    files = {os.path.join(DATA, "prefabs", "Shark.json"): shark().encode(),
             os.path.join(DATA, "prefabs", "RobotTeacher.json"): robot_teacher().encode(),
             os.path.join(DATA, "materials", "RobotVisionCone.json"):
                 (json.dumps(VISION_CONE) + "\n").encode(),
             os.path.join(DATA, "settings", "Physics", "RobotWheels.json"):
                 (json.dumps(ROBOT_PHYSIC, indent=2) + "\n").encode()}
    for name, color in MATERIALS.items():
        files[os.path.join(DATA, "materials", name + ".json")] = (
            json.dumps({"shader": "Standard", "colors": {"_Color": color}}) + "\n").encode()
    return write_or_check(files, ROOT, "make_npc_templates.py", check)


if __name__ == "__main__":
    sys.exit(main())
