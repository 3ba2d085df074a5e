#!/usr/bin/env python3
"""Writes the fighter template from the tables below: data/prefabs/Fighter.json
(the 22-limb active ragdoll, its animated twin skeleton, the body-mode tables
and the entity's records) and data/animators/Fighter.json with its keyframe
clips in data/animators/clips/. Run it after changing a table; the game reads
only the JSON.

Conventions: y up, z forward, x right (the fighter's left is -x). Every limb
starts with no rotation; its transform sits at the limb's centre and its joint
anchor at the point where it hangs from its parent. Joint frames are x = axis
(1, 0, 0), y = secondary axis (0, 1, 0), so a joint's angular X is the
forward/back bend, Y the twist about the vertical and Z the sideways bend.
The limits are those of the joint pose, the inverse of the limb's rotation:
a knee bends the shin by +x rotation, which is angular X below zero.
"""

import json
import os
import sys

ACTOR_LAYER = 6

# ---- the limbs -------------------------------------------------------------------
# name, BodyPart.Part, parent, centre (in the parent's space), collider, mass,
# anchor (own space), limits (lowX, highX, Y, Z) and drive group.
# Colliders: ("capsule", radius, height, direction 0 x / 1 y / 2 z), ("box", sx, sy, sz),
# ("sphere", radius).
LIMBS = [
    ("Root", 0, None, (0, 0, 0), ("capsule", 0.13, 0.36, 0), 9.0, (0, 0, 0), None, "root"),
    ("Body", 1, "Root", (0, 0.17, 0), ("capsule", 0.12, 0.30, 0), 8.0, (0, -0.085, 0),
     (-40, 30, 30, 25), "spine"),
    ("Breast", 19, "Body", (0, 0.20, 0), ("capsule", 0.14, 0.40, 0), 9.0, (0, -0.10, 0),
     (-30, 25, 30, 20), "spine"),
    ("Head", 2, "Breast", (0, 0.27, 0), ("capsule", 0.12, 0.30, 1), 4.0, (0, -0.16, 0),
     (-40, 40, 50, 30), "head"),
]
for side, sign, parts in (("Left", -1, (3, 4, 5, 6, 21)), ("Right", 1, (7, 8, 9, 10, 20))):
    LIMBS += [
        (side + "Shoulder", parts[0], "Breast", (0.16 * sign, 0.08, 0),
         ("capsule", 0.05, 0.18, 0), 2.5, (-0.07 * sign, 0, 0), (-15, 15, 15, 15), "shoulder"),
        # Swing out (Z) is +x rotation for the right arm, -x for the left.
        (side + "UpperArm", parts[1], side + "Shoulder", (0.10 * sign, -0.15, 0),
         ("capsule", 0.055, 0.30, 1), 2.5, (0, 0.14, 0), (-60, 170, 70, 100), "upperArm"),
        (side + "Forearm", parts[2], side + "UpperArm", (0, -0.28, 0),
         ("capsule", 0.05, 0.27, 1), 1.8, (0, 0.14, 0), (-5, 150, 40, 10), "forearm"),
        (side + "Hand", parts[3], side + "Forearm", (0, -0.19, 0), ("box", 0.08, 0.10, 0.06),
         1.0, (0, 0.055, 0), (-60, 60, 30, 40), "hand"),
        (side + "HandFingers", parts[4], side + "Hand", (0, -0.085, 0.005),
         ("sphere", 0.045), 0.5, (0, 0.04, 0), (-30, 30, 10, 10), "fingers"),
    ]
for side, sign, parts in (("Right", 1, (11, 12, 13, 14)), ("Left", -1, (15, 16, 17, 18))):
    LIMBS += [
        (side + "UpperLeg", parts[0], "Root", (0.10 * sign, -0.28, 0),
         ("capsule", 0.08, 0.44, 1), 7.0, (0, 0.22, 0), (-35, 110, 30, 40), "upperLeg"),
        (side + "LowerLeg", parts[1], side + "UpperLeg", (0, -0.42, 0),
         ("capsule", 0.065, 0.40, 1), 4.5, (0, 0.20, 0), (-145, 3, 10, 5), "lowerLeg"),
        (side + "Foot", parts[2], side + "LowerLeg", (0, -0.25, 0.04), ("box", 0.10, 0.07, 0.22),
         2.5, (0, 0.04, -0.04), (-40, 45, 15, 20), "foot"),
        (side + "Toe", parts[3], side + "Foot", (0, -0.005, 0.15), ("box", 0.10, 0.06, 0.08), 1.0,
         (0, 0, -0.04), (-30, 40, 5, 5), "toe"),
    ]

BODY_PARTS = ["Root", "Body", "Breast", "Head",
              "RightUpperLeg", "RightLowerLeg", "RightFoot", "RightToe",
              "LeftUpperLeg", "LeftLowerLeg", "LeftFoot", "LeftToe"]
HAND_PARTS = ["LeftShoulder", "LeftUpperArm", "LeftForearm", "LeftHand", "LeftHandFingers",
              "RightShoulder", "RightUpperArm", "RightForearm", "RightHand", "RightHandFingers"]

# ---- the body modes ----------------------------------------------------------------
# Per mode: drive (spring, damper) per drive group, the copy mode of the animated
# limbs, the mass factor and the drag. Groups a mode leaves out take its "base".
MAX_FORCE = 100000.0
STANDING = {"root": (4000, 200), "spine": (3000, 80), "head": (1500, 40),
            "shoulder": (1500, 40), "upperArm": (1200, 30), "forearm": (800, 20),
            "hand": (400, 10), "fingers": (150, 5), "upperLeg": (4000, 100),
            "lowerLeg": (4000, 100), "foot": (2500, 60), "toe": (600, 15)}
STRONG_ARMS = {"shoulder": (2500, 50), "upperArm": (2500, 40), "forearm": (1800, 30),
               "hand": (800, 15), "fingers": (300, 8)}
# Knocked out: no spring and a little joint friction (2 % of the standing
# damper), so that the hands and feet do not whip about as the body falls
# and it comes to rest sooner; the hips are free of the world.
LIMP = dict({group: (0, round(STANDING[group][1] * 0.02, 3)) for group in STANDING},
            root=(0, 0))
# Carried: weak springs; the head, arms and legs damped to about 0.6 of
# critical at the carried mass (the spine to about critical), so that they
# swing as the carrier moves and settle when it stops.
CARRIED = {"root": (0, 0), "spine": (300, 10), "head": (100, 3), "shoulder": (100, 1.2),
           "upperArm": (100, 2), "forearm": (80, 1.5), "hand": (50, 0.4), "fingers": (30, 0.2),
           "upperLeg": (200, 8), "lowerLeg": (200, 6), "foot": (100, 1.2), "toe": (50, 0.3)}
CARRYING = dict(STANDING, **STRONG_ARMS, root=(5000, 250), upperLeg=(5000, 120),
                lowerLeg=(5000, 120))

MODES = [
    # (BodyMode, drives, copy mode, mass factor, drag)
    (1, STANDING, 1, 1.0, 0.0),                  # Idle
    (2, LIMP, 0, 1.0, 0.1),                      # Death
    (3, dict(STANDING, **STRONG_ARMS), 1, 1.0, 0.0),  # Fight
    (4, dict(STANDING, **STRONG_ARMS), 1, 1.0, 0.0),  # PickUpItem
    (5, STANDING, 1, 1.0, 0.0),                  # Walk
    (6, CARRIED, 0, 0.4, 0.5),                   # PickedUpBySomeoneBody
    (7, CARRYING, 1, 1.0, 0.0),                  # PickUpOtherCharacterByTailAutoRotation
    (8, CARRYING, 1, 1.0, 0.0),                  # PickUpOtherCharacterByBody
    (9, CARRIED, 0, 0.4, 0.5),                   # PickedUpBySomeoneTail
    (10, CARRYING, 1, 1.0, 0.0),                 # PickUpOtherCharacterByTail
    (11, dict(STANDING, **STRONG_ARMS), 1, 1.0, 0.0),  # PickUpItemAutoFight
    (12, STANDING, 1, 1.0, 0.0),                 # CompleteBattle
]

ROOT_HEIGHT = None  # worked out so that the soles touch y = 0

# ---- damage ------------------------------------------------------------------------
# Damage getters (hittable parts) by slot of the fighter's DamageCollisionsControl.
# Their least hit speeds come from the collider parameters at injection; the
# template's values are the fallback. The template has no neck limb.
GETTERS = {"torso": "Body", "breast": "Breast", "head": "Head"}
ARM_GETTERS = {side: [side + n for n in ("Shoulder", "UpperArm", "Forearm", "Hand")]
               for side in ("Right", "Left")}
# The fists: the dealers the hands switch on; also each hand's take-up point.
FISTS = {"Right": "RightHandFingers", "Left": "LeftHandFingers"}
# The parts of a knocked-out fighter that hit when it is swung or thrown.
BODY_DEALERS = ["Root", "Body", "Breast", "Head"]
# A fist pushes the struck part along its own motion (N s per m/s, capped at
# maxReleativeVelocity m/s; the hands' tuning sets the multiplier). A thrown
# body hurts only above 3 m/s, so a body let go on top of someone does not.
FIST_DEALER = {"useVelocityLikeImpulse": True, "needCheckAnimatedPunchReleased": True,
               "maxReleativeVelocity": 12}
BODY_DEALER = {"useVelocityLikeImpulse": True, "needCheckAnimatedPunchReleased": False,
               "checkReleativeVelocityForDamage": True, "minReleativeVelocityForDamage": 3,
               "maxReleativeVelocity": 15}
# The hit box: a trigger ball round the chest that carries the fighter's
# `global` getter, so weapons and thrown bodies that pass through it hit (a
# thrown body deals its throw damage this way). Kept to the chest: every own
# limb inside it is a trigger pair in every physics step. On the layer the
# ground ray ignores. Every fighter kind uses it; it is off in the template
# and switched on after injection.
IGNORE_RAYCAST_LAYER = 2
HIT_BOX = {"parent": "Breast", "center": (0, 0, 0.04), "radius": 0.3, "minimalMagnitude": 2}
# The legs' hit box: a trigger capsule on the hips reaching from the hips to
# the soles, with a getter of its own, so weapons swung low (held at hip
# height) hit too. Off in the template like the chest box; the hit box
# controller switches it on with it.
LEGS_HIT_BOX = {"radius": 0.2, "minimalMagnitude": 2}
CHARACTER_TYPES = range(7)

# ---- carrying ------------------------------------------------------------------------
# A knocked-out fighter is carried by its tail: a short limb at the back of the
# hips on a loose joint, without a collider (so it never pushes the hand that
# holds it), which the carrier's hand joins rigidly with the weapon joint
# options. Hanging from it the body folds at the hips, head and legs down.
# The stiff decoration tail shows while the fighter is conscious, the loose
# physics tail on the tail limb while it is knocked out.
PICKABLE_CHARACTER_LAYER = 8
TAIL = {"parent": "Root", "center": (0, 0.02, -0.21), "mass": 1.5, "anchor": (0, 0, 0.08),
        "limits": (-45, 45, 35, 35), "drive": (60, 40), "radius": 0.035, "length": 0.2}
# The chain link at the tail's tip, which the carrying hand keeps within
# `distance` of itself; its handle sits a little further out on the tail.
CHAIN = {"position": (0, 0, -0.1), "handle": (0, 0, -0.04), "distance": 0.3, "radius": 0.03}
# The knocked-out fighter as an item: held by the tail (TailPart), the hips
# (MainPart) or the chest (AddedPart, the second hand of a swing); sensed by its
# take-up box round the torso (a trigger on the layer "PickableCharacter"). The
# box reaches well above the hips, so that a standing fighter's own box lies
# in the start of its pick-up sweep, which the sweep does not report.
PICKABLE = {"center": (0, 0.2, 0), "size": (0.5, 0.8, 0.4),
            "parts": {"MainPart": "Root", "AddedPart": "Breast", "TailPart": "Tail"}}
# The hands hold weapons and tails rigidly, bodies where they took them.
JOINT_OPTIONS = {"weaponOptions": "Joints/WeaponJointOptions",
                 "characterOptions": "Joints/CharacterJointOptions"}
# The grab arrow: a flat quad 5 cm above the floor under the fighter (it keeps
# its height above the ground ray point), hidden until a charged grab of the
# player's fighter shows it; its material's "_Progress" fills it up.
ARROW = {"height": 0.05, "size": 0.7, "material": "GrabArrow", "property": "_Progress",
         "bottomBound": 0.0, "topBound": 1.0}
# The tail ring and line: a ring that can follow a target and a line from it to
# the tail, both hidden; nothing in the game switches them on yet.
TAIL_LINE_WIDTH = 0.02

# The origin of the ground ray (0.3 m long), on the hip between the legs at
# this height above the soles when standing: ground up to 0.15 m below the
# soles still counts, so a walking fighter keeps its footing and one thrown
# or falling loses it.
GROUND_POINT_HEIGHT = 0.15

# The mixer group of the fighter's sounds (data/audio/MainMixer.json).
VOICE_MIXER_GROUP = "MainMixer:Master/Sound"

# ---- the looks -----------------------------------------------------------------------
# Until the skins exist, every ragdoll limb shows the primitive of its collider
# (a child "<Limb>Visual" with a mesh filter and renderer), in the material of
# its group: data/materials/Fighter<Group>.json.
LOOKS = {"Shirt": ("Body", "Breast", "LeftShoulder", "RightShoulder", "LeftUpperArm",
                   "RightUpperArm", "LeftForearm", "RightForearm"),
         "Skin": ("Head", "LeftHand", "RightHand", "LeftHandFingers", "RightHandFingers"),
         "Trousers": ("Root", "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg"),
         "Shoes": ("LeftFoot", "RightFoot", "LeftToe", "RightToe")}
# The tail, its holder and the chain link.
TAIL_MATERIAL = "FighterTrousers"


def vec(v):
    return {"x": round(v[0], 5), "y": round(v[1], 5), "z": round(v[2], 5)}


def limit(value):
    return {"limit": value}


def limb_joint(joint_id, connected_body, center, anchor, limits, drive):
    """A ball joint with limited angles from the limb at `center` (its
    parent's space) to `connected_body`, hanging at `anchor` (own space)."""
    connected = (center[0] + anchor[0], center[1] + anchor[1], center[2] + anchor[2])
    low, high, y, z = limits
    return {"type": "Engine.ConfigurableJoint", "id": joint_id, "fields": {
        "connectedBody": connected_body, "anchor": vec(anchor),
        "autoConfigureConnectedAnchor": False, "connectedAnchor": vec(connected),
        "axis": vec((1, 0, 0)), "secondaryAxis": vec((0, 1, 0)),
        "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked",
        "angularXMotion": "Limited", "angularYMotion": "Limited",
        "angularZMotion": "Limited",
        "lowAngularXLimit": limit(low), "highAngularXLimit": limit(high),
        "angularYLimit": limit(y), "angularZLimit": limit(z),
        "rotationDriveMode": "XandYZ", "angularXDrive": drive, "angularYZDrive": drive}}


def collider_component(spec, cid):
    kind = spec[0]
    if kind == "capsule":
        return {"type": "Engine.CapsuleCollider", "id": cid,
                "fields": {"radius": spec[1], "height": spec[2], "direction": spec[3]}}
    if kind == "box":
        return {"type": "Engine.BoxCollider", "id": cid,
                "fields": {"size": vec(spec[1:4])}}
    return {"type": "Engine.SphereCollider", "id": cid, "fields": {"radius": spec[1]}}


def visual_object(name, spec, oid, parent):
    """The limb's look: its collider's primitive, sized and turned to match."""
    kind = spec[0]
    euler = (0, 0, 0)
    if kind == "capsule":
        radius, height, direction = spec[1], max(spec[2], 2 * spec[1]), spec[3]
        mesh, scale = "Capsule", (2 * radius, height / 2, 2 * radius)
        euler = {0: (0, 0, 90), 1: (0, 0, 0), 2: (90, 0, 0)}[direction]
    elif kind == "box":
        mesh, scale = "Cube", spec[1:4]
    else:
        mesh, scale = "Sphere", (2 * spec[1],) * 3
    material = next(group for group, limbs in LOOKS.items() if name in limbs)
    return {"id": oid, "name": name + "Visual", "parent": parent, "layer": ACTOR_LAYER,
            "transform": {"euler": vec(euler), "scale": vec(scale)},
            "components": [
                {"type": "Engine.MeshFilter", "fields": {"mesh": mesh}},
                {"type": "Engine.MeshRenderer", "fields": {"materials": ["Fighter" + material]}}]}


def lowest_point(name, offset):
    """Lowest y of a limb's collider, with the limb's centre at `offset`."""
    limb = next(l for l in LIMBS if l[0] == name)
    spec = limb[4]
    if spec[0] == "box":
        return offset - spec[2] / 2
    if spec[0] == "sphere":
        return offset - spec[1]
    return offset - (spec[2] / 2 if spec[3] == 1 else spec[1])


def world_offsets():
    """Centre of each limb relative to Root."""
    out = {"Root": (0.0, 0.0, 0.0)}
    for name, _, parent, pos, *_ in LIMBS:
        if parent is None:
            continue
        p = out[parent]
        out[name] = (p[0] + pos[0], p[1] + pos[1], p[2] + pos[2])
    return out


def mode_row(mode, drives, copy_mode, mass_factor, drag, limb):
    name, _, parent, _, _, mass, _, limits, group = limb
    spring, damper = drives.get(group, STANDING[group])
    row = {
        "jointDriveInstaller": {"positionSpring": spring, "positionDamper": damper,
                                "maximumForce": MAX_FORCE},
        "animatedMode": copy_mode if parent is not None else 0,
        "motion": 2 if parent is None else 1,
        "bodyMass": round(mass * mass_factor, 4),
        "needChangeBodyDrag": True,
        "bodyDrag": drag,
        "canChangeAngle": limits is not None,
    }
    if limits is not None:
        low, high, y, z = limits
        row["boneRotationData"] = {"lowAngularXLimit": limit(low), "highAngularXLimit": limit(high),
                                   "angularZLimit": limit(z), "angularYLimit": limit(y)}
    return {"key": mode, "value": row}


def build():
    offsets = world_offsets()
    sole = min(lowest_point(n, offsets[n][1]) for n in ("LeftFoot", "LeftToe"))
    root_height = round(-sole, 4)

    objects = []
    next_id = [1]

    def new_id():
        value = next_id[0]
        next_id[0] += 1
        return value

    fighter_id, control_id, parts_id, resolver_id = new_id(), new_id(), new_id(), new_id()
    ragdoll_id, animated_id, animator_id = new_id(), new_id(), new_id()

    limb_ids = {}
    for limb in LIMBS:
        name = limb[0]
        limb_ids[name] = {k: new_id() for k in ("ragdoll", "bone", "collider", "body", "joint",
                                                  "limb", "mainBone", "getter", "dealer")}
    damage_id, hit_box_id, hit_box_collider_id, hit_box_getter_id, hit_box_control_id = (
        new_id(), new_id(), new_id(), new_id(), new_id())
    getter_limbs = set(GETTERS.values()) | {n for names in ARM_GETTERS.values() for n in names}
    ground_point_id = new_id()

    # The fighter's root and its two skeletons.
    fighter = {"id": fighter_id, "name": "Fighter", "components": []}
    objects.append(fighter)
    objects.append({"id": ragdoll_id, "name": "Ragdoll", "parent": fighter_id,
                    "layer": ACTOR_LAYER, "components": []})
    objects.append({"id": animated_id, "name": "Animated", "parent": fighter_id, "components": [
        {"type": "Engine.Animator", "id": animator_id,
         "fields": {"controller": "Fighter", "updateMode": "AnimatePhysics"}}]})

    ragdoll_objects, bone_objects = [], []
    for name, part, parent, pos, collider, mass, anchor, limits, group in LIMBS:
        ids = limb_ids[name]
        position = (0, root_height, 0) if parent is None else pos
        parent_ragdoll = ragdoll_id if parent is None else limb_ids[parent]["ragdoll"]
        parent_bone = animated_id if parent is None else limb_ids[parent]["bone"]
        components = [
            collider_component(collider, ids["collider"]),
            {"type": "Engine.Rigidbody", "id": ids["body"],
             "fields": {"mass": mass, "angularDrag": 0.05, "solverIterations": 20,
                        "maxAngularVelocity": 20}},
        ]
        drive = {"positionSpring": STANDING[group][0], "positionDamper": STANDING[group][1],
                 "maximumForce": MAX_FORCE}
        if parent is None:
            # The hip: a joint to the world that holds the ragdoll upright and
            # facing; it moves freely.
            components.append({"type": "Engine.ConfigurableJoint", "id": ids["joint"], "fields": {
                "connectedBody": None, "axis": vec((1, 0, 0)), "secondaryAxis": vec((0, 1, 0)),
                "xMotion": "Free", "yMotion": "Free", "zMotion": "Free",
                "angularXMotion": "Free", "angularYMotion": "Free", "angularZMotion": "Free",
                "rotationDriveMode": "XandYZ", "angularXDrive": drive, "angularYZDrive": drive}})
        else:
            components.append(limb_joint(ids["joint"], limb_ids[parent]["body"], pos, anchor,
                                         limits, drive))
            components.append({"type": "Brawnex.Characters.AnimatedLimb", "id": ids["limb"],
                               "fields": {"updateMode": "FixedUpdate", "copyMode": "JointMode",
                                          "targetLimb": ids["bone"], "power": 10}})
        components.append({"type": "Brawnex.Characters.CharacterMainBoneElement",
                           "id": ids["mainBone"], "fields": {"character": control_id}})
        if name in getter_limbs:
            components.append({"type": "Brawnex.Characters.DamageGetterCollision",
                               "id": ids["getter"], "fields": {
                                   "fighterCharacterControl": control_id, "isMagnitudeCheck": True,
                                   "bodyElementRigidbody": ids["body"]}})
        if name in FISTS.values():
            components.append({"type": "Brawnex.Characters.DamageDealerCollision",
                               "id": ids["dealer"], "enabled": False, "fields": FIST_DEALER})
        if name in BODY_DEALERS:
            components.append({"type": "Brawnex.Characters.DamageDealerFighterBodyCollision",
                               "id": ids["dealer"], "enabled": False,
                               "fields": dict(BODY_DEALER, fighterCharacterOwnerControl=control_id)})
        ragdoll_objects.append({"id": ids["ragdoll"], "name": name, "parent": parent_ragdoll,
                                "layer": ACTOR_LAYER,
                                "transform": {"position": vec(position)},
                                "components": components})
        bone_objects.append({"id": ids["bone"], "name": name, "parent": parent_bone,
                             "transform": {"position": vec(position)}})
    objects += ragdoll_objects + bone_objects
    hit_box_limb = limb_ids[HIT_BOX["parent"]]
    objects.append({"id": hit_box_id, "name": "HitBox", "parent": hit_box_limb["ragdoll"],
                    "layer": IGNORE_RAYCAST_LAYER, "active": False,
                    "transform": {"position": vec(HIT_BOX["center"])}, "components": [
                        {"type": "Engine.SphereCollider", "id": hit_box_collider_id,
                         "fields": {"isTrigger": True, "radius": HIT_BOX["radius"]}},
                        {"type": "Brawnex.Characters.DamageGetterCollision", "id": hit_box_getter_id,
                         "fields": {"fighterCharacterControl": control_id, "isMagnitudeCheck": True,
                                    "bodyElementRigidbody": hit_box_limb["body"],
                                    "minimalMagnitude": HIT_BOX["minimalMagnitude"]}}]})
    objects.append({"id": ground_point_id, "name": "GroundRaycastPoint",
                    "parent": limb_ids["Root"]["ragdoll"], "layer": ACTOR_LAYER,
                    "transform": {"position": vec((0, GROUND_POINT_HEIGHT - root_height, 0))}})

    def part_data(name):
        limb = next(l for l in LIMBS if l[0] == name)
        ids = limb_ids[name]
        return {"bodyPart": limb[1], "bodyElement": ids["ragdoll"], "collider": ids["collider"],
                "bodyModes": [mode_row(m, d, c, f, drag, limb) for m, d, c, f, drag in MODES]}

    def hand_parameters(side):
        fist = limb_ids[FISTS[side]]
        return {"takeUpPointRigidbody": fist["body"], "pointJoint": fist["joint"]}

    joints = [limb_ids[l[0]]["joint"] for l in LIMBS if l[2] is not None]
    anchors = [vec((l[3][0] + l[6][0], l[3][1] + l[6][1], l[3][2] + l[6][2]))
               for l in LIMBS if l[2] is not None]
    fighter["components"] = [
        {"type": "Brawnex.Characters.CharacterControl", "id": control_id, "fields": {
            "physicalData": {
                "physicsModel": ragdoll_id, "hipJoint": limb_ids["Root"]["joint"],
                "characterRigidbody": limb_ids["Root"]["body"],
                "characterHead": limb_ids["Head"]["body"],
                "damageCollisionsControl": damage_id,
                "groundRaycastPoint": ground_point_id},
            "animationData": {
                "animator": animator_id,
                "moveAnimationName": "Walk", "punchAnimationName": "Punch",
                "itemGrabParameterAnimationName": "ItemGrab",
                "movementValueAnimationName": "Movement",
                "rotationValueAnimationName": "Rotation",
                "grabThrowPowerParameterAnimationName": "ThrowPower",
                "itemGrabWithAutoRotationBoolName": "ItemGrabAutoRotation",
                "itemGrabWithAutoFightBoolName": "ItemGrabAutoFight",
                "successDanceAnimationName": "Dance", "disableDanceAnimationName": "StopDance",
                "PunchCooldownTriggerName": "PunchStart", "PunchAnimationCooldown": 0.45,
                "PunchAnimationCurveName": "PunchCurve", "PunchAcceptCurveValue": 0.6,
                "HalkPunchAnimationName": "HulkPunch", "HandsIdleAnimationName": "ArmsIdle",
                "TorsoGrabBoolName": "TorsoGrab", "ThrowAnimationName": "Throw",
                "UngrabAnimationName": "Ungrab"},
            "bodyData": {
                "bodyPartsControl": parts_id,
                "rightHandParameters": hand_parameters("Right"),
                "leftHandParameters": hand_parameters("Left")}}},
        {"type": "Brawnex.Characters.CharacterBodyPartsControl", "id": parts_id, "fields": {
            "bodyParts": [part_data(n) for n in BODY_PARTS],
            "handParts": [part_data(n) for n in HAND_PARTS],
            "legsParts": []}},
        {"type": "Brawnex.Characters.JointsAnchorResolver", "id": resolver_id, "fields": {
            "joints": joints, "connectedAnchorOneScale": anchors}},
        {"type": "Brawnex.Characters.DamageCollisionsControl", "id": damage_id, "fields": dict(
            {slot: limb_ids[limb]["getter"] for slot, limb in GETTERS.items()},
            neck=None, head=limb_ids["Head"]["getter"], **{"global": hit_box_getter_id},
            rightArmElements=[limb_ids[n]["getter"] for n in ARM_GETTERS["Right"]],
            leftArmElements=[limb_ids[n]["getter"] for n in ARM_GETTERS["Left"]],
            bodyDamageDealerCollisions=[limb_ids[n]["dealer"] for n in BODY_DEALERS],
            rightArmDealerCollisions=[limb_ids[FISTS["Right"]]["dealer"]],
            leftArmDealerCollisions=[limb_ids[FISTS["Left"]]["dealer"]])},
        {"type": "Brawnex.Characters.CharacterHitBoxController", "id": hit_box_control_id,
         "fields": {"characterControl": control_id, "hitBoxes": {"list": [
             {"Key": t, "Value": hit_box_collider_id} for t in CHARACTER_TYPES]}}},
    ]
    # The looks take ids after everything else, so the other ids stay as they were.
    for limb in LIMBS:
        objects.append(visual_object(limb[0], limb[4], new_id(), limb_ids[limb[0]]["ragdoll"]))
    add_carrying(objects, new_id, fighter["components"][0], limb_ids, ground_point_id,
                 ragdoll_id, fighter_id, control_id, parts_id, root_height)
    resolver = fighter["components"][2]["fields"]
    tail_joint = next(c for o in objects if o["name"] == "Tail" for c in o["components"]
                      if c["type"] == "Engine.ConfigurableJoint")
    resolver["joints"].append(tail_joint["id"])
    resolver["connectedAnchorOneScale"].append(tail_joint["fields"]["connectedAnchor"])
    # The fighter's voice: the audio source its sounds play on, on the hips so
    # that it goes where the body goes, into the mixer's sound group.
    voice_id, voice_source_id = new_id(), new_id()
    objects.append({"id": voice_id, "name": "Voice", "parent": limb_ids["Root"]["ragdoll"],
                    "layer": ACTOR_LAYER, "components": [
                        {"type": "Engine.AudioSource", "id": voice_source_id, "fields": {
                            "playOnAwake": False, "outputAudioMixerGroup": VOICE_MIXER_GROUP}}]})
    fighter["components"][0]["fields"]["soundData"] = {"audioSource": voice_source_id}
    legs_height = root_height + LEGS_HIT_BOX["radius"]
    # The legs' hit box takes the last ids, so the others stay as they were.
    legs_box_id, legs_box_collider_id = new_id(), new_id()
    objects.append({"id": legs_box_id, "name": "LegsHitBox", "parent": limb_ids["Root"]["ragdoll"],
                    "layer": IGNORE_RAYCAST_LAYER, "active": False,
                    "transform": {"position": vec((0, round(-root_height / 2, 4), 0))},
                    "components": [
                        {"type": "Engine.CapsuleCollider", "id": legs_box_collider_id,
                         "fields": {"isTrigger": True, "radius": LEGS_HIT_BOX["radius"],
                                    "height": round(legs_height, 4), "direction": 1}},
                        {"type": "Brawnex.Characters.DamageGetterCollision", "id": new_id(),
                         "fields": {"fighterCharacterControl": control_id, "isMagnitudeCheck": True,
                                    "bodyElementRigidbody": limb_ids["Root"]["body"],
                                    "minimalMagnitude": LEGS_HIT_BOX["minimalMagnitude"]}}]})
    for component in fighter["components"]:
        if component["id"] in (parts_id, hit_box_control_id):
            component["fields"]["legsCollider"] = legs_box_collider_id
    return {"objects": objects}


def look(mesh, material, renderer="Engine.MeshRenderer", enabled=True):
    """A primitive look: a mesh renderer with its filter, or a skinned renderer."""
    if renderer == "Engine.SkinnedMeshRenderer":
        return [{"type": renderer, "id": None, "enabled": enabled,
                 "fields": {"mesh": mesh, "materials": [material]}}]
    return [{"type": "Engine.MeshFilter", "fields": {"mesh": mesh}},
            {"type": renderer, "id": None, "enabled": enabled, "fields": {"materials": [material]}}]


def add_carrying(objects, new_id, control, limb_ids, ground_point_id, ragdoll_id, fighter_id,
                 control_id, parts_id, root_height):
    """The tail, its chain and looks, the fighter as an item, the grab arrow and
    the tail ring and line; ids after every other object's."""
    def with_ids(components):
        for c in components:
            if c.get("id", 0) is None:
                c["id"] = new_id()
        return components

    root = limb_ids["Root"]
    tail_id, tail_body, tail_joint = new_id(), new_id(), new_id()
    cx, cy, cz = TAIL["center"]
    ax, ay, az = TAIL["anchor"]
    spring, damper = TAIL["drive"]
    drive = {"positionSpring": spring, "positionDamper": damper, "maximumForce": MAX_FORCE}
    objects.append({"id": tail_id, "name": "Tail", "parent": root["ragdoll"],
                    "layer": ACTOR_LAYER, "transform": {"position": vec(TAIL["center"])},
                    "components": [
                        {"type": "Engine.Rigidbody", "id": tail_body,
                         "fields": {"mass": TAIL["mass"], "angularDrag": 0.05,
                                    "solverIterations": 20, "maxAngularVelocity": 20}},
                        limb_joint(tail_joint, root["body"], TAIL["center"], TAIL["anchor"],
                                   TAIL["limits"], drive)]})
    tail_scale = vec((2 * TAIL["radius"], TAIL["length"] / 2, 2 * TAIL["radius"]))
    physics_tail = with_ids(look("Capsule", TAIL_MATERIAL, "Engine.SkinnedMeshRenderer", False))
    objects.append({"id": new_id(), "name": "TailPhysicsVisual", "parent": tail_id,
                    "layer": ACTOR_LAYER,
                    "transform": {"euler": vec((90, 0, 0)), "scale": tail_scale},
                    "components": physics_tail})
    decoration_tail = with_ids(look("Capsule", TAIL_MATERIAL, "Engine.SkinnedMeshRenderer"))
    objects.append({"id": new_id(), "name": "TailDecorationVisual", "parent": root["ragdoll"],
                    "layer": ACTOR_LAYER,
                    "transform": {"position": vec((cx, cy + 0.04, cz)),
                                  "euler": vec((60, 0, 0)), "scale": tail_scale},
                    "components": decoration_tail})
    holder = with_ids(look("Sphere", TAIL_MATERIAL))
    objects.append({"id": new_id(), "name": "TailHolder", "parent": root["ragdoll"],
                    "layer": ACTOR_LAYER,
                    "transform": {"position": vec((cx + ax, cy + ay, cz + az)),
                                  "scale": vec((0.07, 0.07, 0.07))},
                    "components": holder})
    tails_id = new_id()
    objects.append({"id": new_id(), "name": "Tails", "parent": fighter_id, "components": [
        {"type": "Brawnex.Characters.CharacterTailsController", "id": tails_id, "fields": {
            "tailHolderMesh": holder[1]["id"], "visualElementMesh": decoration_tail[0]["id"],
            "physicsElementMesh": physics_tail[0]["id"], "usePhyshicalTail": True}}]})

    chain_id, handle_id, chain_control = new_id(), new_id(), new_id()
    r = CHAIN["radius"]
    objects.append({"id": chain_id, "name": "Chain", "parent": tail_id, "layer": ACTOR_LAYER,
                    "transform": {"position": vec(CHAIN["position"])}, "components": [
                        {"type": "Brawnex.Characters.ChainHandle", "id": chain_control,
                         "fields": {"handle": handle_id, "chain": chain_id,
                                    "distance": CHAIN["distance"], "activeOnStart": False}}]})
    objects.append({"id": handle_id, "name": "ChainHandle", "parent": chain_id,
                    "transform": {"position": vec(CHAIN["handle"])}})
    objects.append({"id": new_id(), "name": "ChainVisual", "parent": chain_id,
                    "layer": ACTOR_LAYER, "transform": {"scale": vec((2 * r, 2 * r, 2 * r))},
                    "components": with_ids(look("Sphere", TAIL_MATERIAL))})

    item_id, box_id = new_id(), new_id()
    parts = {"MainPart": root["body"], "AddedPart": limb_ids["Breast"]["body"],
             "TailPart": tail_body}
    objects.append({"id": new_id(), "name": "PickableBody", "parent": root["ragdoll"],
                    "layer": PICKABLE_CHARACTER_LAYER,
                    "transform": {"position": vec(PICKABLE["center"])}, "components": [
                        {"type": "Engine.BoxCollider", "id": box_id,
                         "fields": {"isTrigger": True, "size": vec(PICKABLE["size"])}},
                        {"type": "Brawnex.Items.FighterPickableItemController", "id": item_id,
                         "fields": {
                             "itemPickableRigidbodies": {"list": [
                                 {"Key": part, "Value": parts[part]}
                                 for part in PICKABLE["parts"]]},
                             "takeUpCollider": box_id, "passedOutFighter": control_id,
                             "handle": chain_control,
                             "bodyDamageDealers": [limb_ids[n]["dealer"] for n in BODY_DEALERS],
                             "characterBodyParts": parts_id}}]})

    arrow_id, arrow_visual, arrow_sprite, arrow_control = new_id(), new_id(), new_id(), new_id()
    size = ARROW["size"]
    objects.append({"id": arrow_id, "name": "GrabArrow", "parent": root["ragdoll"],
                    "transform": {"position": vec((0, ARROW["height"] - root_height, 0))},
                    "components": [
                        {"type": "Brawnex.Characters.ArrowGrabEffectController",
                         "id": arrow_control, "fields": {
                             "grabArrowVisualRoot": arrow_visual,
                             "arrowSpriteRenderer": arrow_sprite,
                             "shaderProgressPropertyName": ARROW["property"],
                             "effectMaterial": ARROW["material"],
                             "bottomBound": ARROW["bottomBound"], "topBound": ARROW["topBound"],
                             "sampleYPositionTarget": ground_point_id}}]})
    objects.append({"id": arrow_visual, "name": "GrabArrowVisual", "parent": arrow_id,
                    "transform": {"euler": vec((90, 0, 0)), "scale": vec((size, size, 1))},
                    "components": [{"type": "Engine.SpriteRenderer", "id": arrow_sprite,
                                    "fields": {"materials": [ARROW["material"]],
                                               "shadowCastingMode": "Off"}}]})

    ring_id, ring_visual, line_point, ring_control = new_id(), new_id(), new_id(), new_id()
    ring_look = with_ids(look("Cylinder", TAIL_MATERIAL, enabled=False))
    objects.append({"id": ring_id, "name": "TailRing", "parent": fighter_id, "components": [
        {"type": "Brawnex.Characters.TailRingVisualController", "id": ring_control, "fields": {
            "tailTransform": ring_visual, "ringRenderer": ring_look[1]["id"],
            "linePoint": line_point}}]})
    objects.append({"id": ring_visual, "name": "TailRingVisual", "parent": ring_id,
                    "transform": {"scale": vec((0.12, 0.01, 0.12))}, "components": ring_look})
    objects.append({"id": line_point, "name": "TailRingLinePoint", "parent": ring_visual})
    line_renderer = new_id()
    objects.append({"id": new_id(), "name": "TailLine", "parent": fighter_id, "components": [
        {"type": "Engine.LineRenderer", "id": line_renderer, "enabled": False,
         "fields": {"materials": [TAIL_MATERIAL], "shadowCastingMode": "Off"}},
        {"type": "Brawnex.Characters.TailLineVisualController", "id": new_id(), "fields": {
            "tailRing": ring_control, "characterPoint": tail_id, "lineRenderer": line_renderer,
            "lineWidth": TAIL_LINE_WIDTH}}]})

    fields = control["fields"]
    fields["pickupData"] = {"tailsController": tails_id, "fighterPickableControl": item_id}
    fields["visualData"] = {"arrowGrabEffectController": arrow_control}
    for hand in ("rightHandParameters", "leftHandParameters"):
        fields["bodyData"][hand]["jointInstaller"] = dict(JOINT_OPTIONS)


# ---- the animator -------------------------------------------------------------------
# Bone paths below the animator's object "Animated".
def bone_paths():
    parents = {l[0]: l[2] for l in LIMBS}
    out = {}
    for name in parents:
        chain, n = [], name
        while n is not None:
            chain.append(n)
            n = parents[n]
        out[name] = "/".join(reversed(chain))
    return out


PATHS = bone_paths()

# Limb local rotations (Euler degrees x, y, z). Signs: upper arm forward and
# elbow bend are -x; arm out sideways is -z on the left, +z on the right
# (likewise the legs); hip flexion -x, knee bend +x, toe down +x; a forward
# lean +x; a torso turn that brings the right shoulder forward -y.
GUARD = {"LeftUpperArm": (-30, 0, -15), "RightUpperArm": (-30, 0, 15),
         "LeftForearm": (-110, 0, 0), "RightForearm": (-110, 0, 0),
         "LeftHand": (0, 0, 0), "RightHand": (0, 0, 0),
         "LeftShoulder": (0, 0, 0), "RightShoulder": (0, 0, 0),
         "LeftHandFingers": (0, 0, 0), "RightHandFingers": (0, 0, 0)}
STAND = {"Body": (3, 0, 0), "Breast": (3, 0, 0), "Head": (0, 0, 0),
         "LeftUpperLeg": (-8, 0, -3), "RightUpperLeg": (-8, 0, 3),
         "LeftLowerLeg": (14, 0, 0), "RightLowerLeg": (14, 0, 0),
         "LeftFoot": (-6, 0, 3), "RightFoot": (-6, 0, -3),
         "LeftToe": (0, 0, 0), "RightToe": (0, 0, 0)}


def pose_keys(times_and_poses, names=None):
    """Curves from a list of (time, {limb: euler}); limbs missing from a key
    keep their value of the key before."""
    names = names or sorted({n for _, pose in times_and_poses for n in pose})
    curves = []
    for name in names:
        keys, last = [], (0, 0, 0)
        for t, pose in times_and_poses:
            last = pose.get(name, last)
            keys.append([t] + list(last))
        curves.append({"path": PATHS[name], "property": "localEulerAngles", "keys": keys})
    return curves


def mirror(pose):
    out = {}
    for name, (x, y, z) in pose.items():
        other = name.replace("Left", "#").replace("Right", "Left").replace("#", "Right")
        out[other] = (x, -y, -z)
    return out


def walk_leg(side, shift):
    # One leg's cycle over 0.9 s (stance, push-off, swing), shifted by half
    # a cycle for the other leg.
    phases = [(0.0, (-25, 5, -10)), (0.225, (-5, 12, 0)), (0.45, (20, 15, 15)),
              (0.675, (-5, 55, -5)), (0.9, (-25, 5, -10))]
    out = []
    for i in range(5):
        t = phases[i][0]
        hip, knee, foot = phases[(i + shift) % 4][1] if shift else phases[i][1]
        out.append((t, {side + "UpperLeg": (hip, 0, 3 if side == "Right" else -3),
                        side + "LowerLeg": (knee, 0, 0),
                        side + "Foot": (foot, 0, -3 if side == "Right" else 3)}))
    return out


def clips():
    out = {}
    out["FighterIdle"] = {"loop": True, "length": 2.0, "curves": pose_keys(
        [(0.0, STAND), (1.0, dict(STAND, Breast=(5, 0, 0), Head=(2, 0, 0))), (2.0, STAND)])}
    right, left = walk_leg("Right", 0), walk_leg("Left", 2)
    walk = []
    for (t, r), (_, l) in zip(right, left):
        sway = 5 if t in (0.0, 0.9) else (-5 if t == 0.45 else 0)
        walk.append((t, dict(r, **l, Body=(4, sway, 0), Breast=(4, -sway, 0), Head=(0, 0, 0),
                             LeftToe=(0, 0, 0), RightToe=(0, 0, 0))))
    out["FighterWalk"] = {"loop": True, "length": 0.9, "curves": pose_keys(walk)}
    out["FighterArmsIdle"] = {"loop": True, "length": 1.0,
                              "curves": pose_keys([(0.0, GUARD), (1.0, GUARD)])}
    strike = dict(GUARD, RightUpperArm=(-85, 0, 5), RightForearm=(-10, 0, 0),
                  RightShoulder=(-10, -10, 0), Breast=(3, -25, 0))
    ready = dict(GUARD, Breast=(3, 0, 0))
    punch_curve = {"path": "", "property": "PunchCurve", "tangents": "linear",
                   "keys": [[0, 0], [0.1, 0.3], [0.15, 1], [0.3, 1], [0.35, 0.2], [0.45, 0]]}
    out["FighterPunchRight"] = {"length": 0.45, "curves": pose_keys(
        [(0.0, ready), (0.15, strike), (0.3, strike), (0.45, ready)]) + [punch_curve]}
    out["FighterPunchLeft"] = {"length": 0.45, "curves": pose_keys(
        [(0.0, mirror(ready)), (0.15, mirror(strike)), (0.3, mirror(strike)),
         (0.45, mirror(ready))]) + [punch_curve]}
    # The giant's punch: both fists in turn, held on while the giant punch bool
    # is; the punch curve peaks with each strike.
    smash = dict(strike, RightUpperArm=(-95, 0, 0), Breast=(6, -30, 0))
    giant_curve = {"path": "", "property": "PunchCurve", "tangents": "linear",
                   "keys": [[0, 0], [0.1, 0.3], [0.15, 1], [0.25, 1], [0.3, 0],
                            [0.4, 0.3], [0.45, 1], [0.55, 1], [0.6, 0]]}
    out["FighterHulkPunch"] = {"loop": True, "length": 0.6, "curves": pose_keys(
        [(0.0, ready), (0.15, smash), (0.25, smash), (0.3, ready), (0.45, mirror(smash)),
         (0.55, mirror(smash)), (0.6, ready)]) + [giant_curve]}
    grab = dict(GUARD, LeftUpperArm=(-85, 0, -10), RightUpperArm=(-85, 0, 10),
                LeftForearm=(-20, 0, 0), RightForearm=(-20, 0, 0))
    out["FighterGrab"] = {"length": 0.3, "curves": pose_keys([(0.0, GUARD), (0.3, grab)])}
    carry = dict(GUARD, LeftUpperArm=(-150, 0, -10), RightUpperArm=(-150, 0, 10),
                 LeftForearm=(-30, 0, 0), RightForearm=(-30, 0, 0))
    out["FighterCarry"] = {"loop": True, "length": 1.0,
                           "curves": pose_keys([(0.0, carry), (1.0, carry)])}
    hold = dict(GUARD, RightUpperArm=(-60, 0, 10), RightForearm=(-40, 0, 0))
    out["FighterHoldItem"] = {"loop": True, "length": 1.0,
                              "curves": pose_keys([(0.0, hold), (1.0, hold)])}
    spin = dict(GUARD, LeftUpperArm=(-20, 0, -80), RightUpperArm=(-20, 0, 80),
                LeftForearm=(-10, 0, 0), RightForearm=(-10, 0, 0))
    out["FighterHoldItemSpin"] = {"loop": True, "length": 1.0,
                                  "curves": pose_keys([(0.0, spin), (1.0, spin)])}
    up = dict(STAND, LeftUpperArm=(-160, 0, -30), RightUpperArm=(-140, 0, 30),
              LeftForearm=(-30, 0, 0), RightForearm=(-50, 0, 0),
              LeftShoulder=(0, 0, 0), RightShoulder=(0, 0, 0), LeftHand=(0, 0, 0),
              RightHand=(0, 0, 0), LeftHandFingers=(0, 0, 0), RightHandFingers=(0, 0, 0),
              Breast=(0, 0, 8), Head=(0, 0, 10))
    down = dict(up, LeftUpperLeg=(-25, 0, -3), RightUpperLeg=(-25, 0, 3),
                LeftLowerLeg=(45, 0, 0), RightLowerLeg=(45, 0, 0),
                LeftFoot=(-20, 0, 3), RightFoot=(-20, 0, -3))
    out["FighterDance"] = {"loop": True, "length": 1.2, "curves": pose_keys(
        [(0.0, up), (0.3, dict(down, **mirror({"LeftUpperArm": (-160, 0, -30),
                                                "LeftForearm": (-30, 0, 0)}),
                               Breast=(0, 0, -8), Head=(0, 0, -10))),
         (0.6, up), (0.9, down), (1.2, up)])}
    slump = dict(STAND, Body=(25, 0, 0), Breast=(15, 0, 0), Head=(35, 0, 0),
                 LeftUpperLeg=(-30, 0, -3), RightUpperLeg=(-30, 0, 3),
                 LeftLowerLeg=(50, 0, 0), RightLowerLeg=(50, 0, 0),
                 LeftFoot=(-20, 0, 3), RightFoot=(-20, 0, -3))
    out["FighterKnockedOut"] = {"loop": True, "length": 1.0,
                                "curves": pose_keys([(0.0, slump), (1.0, slump)])}
    return out


def controller():
    def to(state, duration, *conditions, exit_time=None):
        t = {"to": state, "duration": duration,
             "conditions": [{"parameter": p, "mode": m} for p, m in conditions]}
        if exit_time is not None:
            t["exitTime"] = exit_time
        return t

    parameters = [("Walk", "Bool"), ("Punch", "Bool"), ("ItemGrab", "Bool"),
                  ("ItemGrabAutoRotation", "Bool"), ("ItemGrabAutoFight", "Bool"),
                  ("TorsoGrab", "Bool"), ("HulkPunch", "Bool"), ("Movement", "Float"),
                  ("Rotation", "Float"), ("ThrowPower", "Float"), ("PunchCurve", "Float"), ("PunchStart", "Trigger"),
                  ("Dance", "Trigger"), ("StopDance", "Trigger")]
    back = to("ArmsIdle", 0.15, ("TorsoGrab", "IfNot"), ("ItemGrab", "IfNot"),
              ("ItemGrabAutoRotation", "IfNot"), ("ItemGrabAutoFight", "IfNot"))
    return {
        "parameters": [{"name": n, "type": t} for n, t in parameters],
        "layers": [
            {"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "clip": "FighterIdle",
                 "transitions": [to("Walk", 0.15, ("Walk", "If"))]},
                {"name": "Walk", "clip": "FighterWalk",
                 "transitions": [to("Idle", 0.2, ("Walk", "IfNot"))]},
                {"name": "KnockedOut", "clip": "FighterKnockedOut",
                 "transitions": [to("Idle", 0.3, ("Walk", "IfNot"), exit_time=1)]}]},
            {"name": "Action", "weight": 1, "defaultState": "ArmsIdle", "states": [
                {"name": "ArmsIdle", "clip": "FighterArmsIdle",
                 "transitions": [to("PunchRight", 0.05, ("PunchStart", "If"))]},
                {"name": "PunchRight", "clip": "FighterPunchRight", "transitions": [
                    to("PunchLeft", 0.05, ("PunchStart", "If"), exit_time=0.7),
                    to("ArmsIdle", 0.1, exit_time=1)]},
                {"name": "PunchLeft", "clip": "FighterPunchLeft", "transitions": [
                    to("PunchRight", 0.05, ("PunchStart", "If"), exit_time=0.7),
                    to("ArmsIdle", 0.1, exit_time=1)]},
                {"name": "Grab", "clip": "FighterGrab",
                 "transitions": [to("Carry", 0.1, exit_time=1), back]},
                {"name": "Carry", "clip": "FighterCarry", "transitions": [back]},
                {"name": "HoldItem", "clip": "FighterHoldItem", "transitions": [back]},
                {"name": "HoldItemSpin", "clip": "FighterHoldItemSpin", "transitions": [back]},
                {"name": "HulkPunch", "clip": "FighterHulkPunch",
                 "transitions": [to("ArmsIdle", 0.1, ("HulkPunch", "IfNot"))]},
                {"name": "Dance", "clip": "FighterDance",
                 "transitions": [to("ArmsIdle", 0.3, ("StopDance", "If"))]}],
             "anyStateTransitions": [
                 dict(to("HulkPunch", 0.05, ("HulkPunch", "If")), canTransitionToSelf=False),
                 dict(to("Dance", 0.3, ("Dance", "If")), canTransitionToSelf=False),
                 dict(to("Grab", 0.1, ("TorsoGrab", "If")), canTransitionToSelf=False),
                 dict(to("HoldItemSpin", 0.15, ("ItemGrabAutoRotation", "If")),
                      canTransitionToSelf=False),
                 dict(to("HoldItemSpin", 0.15, ("ItemGrabAutoFight", "If")),
                      canTransitionToSelf=False),
                 dict(to("HoldItem", 0.15, ("ItemGrab", "If"), ("ItemGrabAutoRotation", "IfNot"),
                         ("ItemGrabAutoFight", "IfNot")), canTransitionToSelf=False)]}]}


def write_json(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def write(path, doc):
    # One object per line keeps the file readable and its diffs small.
    with open(path, "w") as f:
        f.write('{"objects": [\n')
        lines = [json.dumps(o, separators=(", ", ": ")) for o in doc["objects"]]
        f.write(",\n".join("  " + line for line in lines))
        f.write("\n]}\n")


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(root, "data", "prefabs", "Fighter.json")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    write(target, build())
    animators = os.path.join(root, "data", "animators")
    os.makedirs(os.path.join(animators, "clips"), exist_ok=True)
    write_json(os.path.join(animators, "Fighter.json"), controller())
    for name, clip in clips().items():
        write_json(os.path.join(animators, "clips", name + ".json"), dict(name=name, **clip))
    print("wrote", os.path.relpath(target, root), "and data/animators/Fighter*", file=sys.stderr)
