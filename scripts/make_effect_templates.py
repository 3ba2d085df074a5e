#!/usr/bin/env python3
"""Writes the particle effects from the table below: one template per effect in
data/prefabs/Effects/<Name>.json and the effect library
data/settings/VisualEffectsLibrary.json that the effect pools are made from.
Also writes the grab joint options of the hands in data/settings/Joints/.
Run it after changing a table; the game reads only the JSON.

An effect taken with a lifetime goes back to its pool after its duration
(`duration` below), so one-shot effects are short and do not loop; the held
effects (stars, regeneration, waiting glow, held weapon, skin effects) loop
until they are handed back. The waiting glow emits from a mesh shape: the
weapon it shows on puts its own mesh there.
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# name -> (duration s, loop, rate per s, burst count, lifetime s, speed, size, colour, shape)
EFFECTS = {
    "Punch": (0.4, False, 0, 14, 0.3, 4.0, 0.12, (1.0, 0.9, 0.4), "Sphere"),
    "LastPunch": (0.8, False, 0, 40, 0.6, 6.0, 0.2, (1.0, 0.6, 0.2), "Sphere"),
    "ConsciousStars": (1.0, True, 6, 0, 1.0, 0.5, 0.15, (1.0, 1.0, 0.3), "Circle"),
    "HealthGeneration": (1.0, True, 12, 0, 0.8, 0.8, 0.1, (0.3, 1.0, 0.4), "Circle"),
    "Revive": (1.2, False, 0, 50, 1.0, 2.5, 0.18, (0.6, 0.9, 1.0), "Sphere"),
    "DeathSmoke": (2.0, False, 20, 10, 1.5, 0.6, 0.5, (0.5, 0.5, 0.5), "Hemisphere"),
    "WeaponWaiting": (1.0, True, 16, 0, 0.8, 0.3, 0.06, (1.0, 0.9, 0.4), "Mesh"),
    "BloodExplosion": (1.2, False, 0, 60, 0.9, 5.0, 0.14, (0.8, 0.05, 0.05), "Sphere"),
    "LaserBeamDeath": (1.2, False, 0, 50, 0.8, 3.0, 0.1, (1.0, 0.2, 0.2), "Sphere"),
    "GasDeath": (1.5, False, 25, 10, 1.2, 0.8, 0.4, (0.4, 0.9, 0.2), "Hemisphere"),
    "Water": (1.2, False, 0, 50, 0.9, 4.0, 0.12, (0.3, 0.6, 1.0), "Hemisphere"),
    "GreenWater": (1.2, False, 0, 50, 0.9, 4.0, 0.12, (0.3, 0.8, 0.3), "Hemisphere"),
    "SharkBite": (1.2, False, 0, 40, 0.9, 4.0, 0.14, (0.7, 0.05, 0.05), "Hemisphere"),
    "FrostVipSkin": (1.0, True, 10, 0, 1.0, 0.4, 0.08, (0.7, 0.9, 1.0), "Sphere"),
    "TeleportEffect": (1.0, False, 0, 60, 0.8, 3.0, 0.1, (0.6, 0.4, 1.0), "Circle"),
    "WeaponBreak": (0.8, False, 0, 30, 0.6, 4.5, 0.1, (0.8, 0.8, 0.8), "Sphere"),
    "CharacterWeaponAutoRotation": (1.0, True, 10, 0, 0.5, 0.6, 0.08, (1.0, 1.0, 1.0), "Circle"),
    "WeaponPunch": (0.5, False, 0, 20, 0.4, 5.0, 0.12, (1.0, 1.0, 0.8), "Sphere"),
}
DEATH_EFFECTS = ["BloodExplosion", "LaserBeamDeath", "GasDeath", "Water", "GreenWater",
                 "SharkBite"]
KEYED_EFFECTS = ["FrostVipSkin", "TeleportEffect", "WeaponBreak", "CharacterWeaponAutoRotation",
                 "WeaponPunch"]
# Enough for six fighters and an arena's weapons at once; the punch pool is busier.
DEFAULT_COUNT = 8
MANY_COUNT = 16

# How a hand holds what it takes up. Weapons (and fighters carried by the
# tail) are locked to the hand point by their grip; a fighter grabbed by the
# body is pulled up onto both hands by soft linear drives (each hand takes one
# body part; capped forces keep the carrier on its feet) and turns freely.
BODY_GRAB_DRIVE = {"positionSpring": 2000, "positionDamper": 150, "maximumForce": 700}
JOINTS = {
    "WeaponJointOptions": {"motion": "Locked", "angularMotion": "Locked",
                           "autoConfigureConnection": False,
                           "connectedAnchors": {"x": 0, "y": 0, "z": 0}},
    "CharacterJointOptions": {"motion": "Free", "angularMotion": "Free",
                              "autoConfigureConnection": False,
                              "connectedAnchors": {"x": 0, "y": 0, "z": 0},
                              "xDrive": BODY_GRAB_DRIVE, "yDrive": BODY_GRAB_DRIVE,
                              "zDrive": BODY_GRAB_DRIVE},
    "NpcJawsJointOptions": {"motion": "Locked", "angularMotion": "Free",
                            "autoConfigureConnection": True,
                            "slerpDrive": {"positionSpring": 200, "positionDamper": 20,
                                           "maximumForce": 1000},
                            "rotationDriveMode": "Slerp"},
}


def curve(value):
    return {"mode": "Constant", "constantMax": value}


def effect_prefab(name, spec):
    duration, loop, rate, burst, lifetime, speed, size, colour, shape = spec
    r, g, b = colour
    return {"objects": [{
        "id": 1, "name": name,
        "components": [{"type": "Engine.ParticleSystem", "id": 2, "fields": {
            "main": {"duration": duration, "loop": loop, "startLifetime": curve(lifetime),
                     "startSpeed": curve(speed), "startSize": curve(size),
                     "startColor": {"mode": "Color", "colorMax": {"r": r, "g": g, "b": b, "a": 1}},
                     "playOnAwake": False, "maxParticles": 200},
            "emission": {"rateOverTime": curve(rate),
                         "bursts": [{"time": 0, "count": curve(burst)}] if burst else []},
            "shape": {"shapeType": shape, "radius": 0.25},
        }}]}]}


def write(path, value):
    path = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=2)
        f.write("\n")


def ref(name):
    return {"prefab": "Effects/" + name}


def main():
    for name, spec in EFFECTS.items():
        write("prefabs/Effects/%s.json" % name, effect_prefab(name, spec))
    write("settings/VisualEffectsLibrary.json", {
        "deathEffects": {"list": [{"Key": n, "Value": ref(n)} for n in DEATH_EFFECTS]},
        "smokeDeathEffect": ref("DeathSmoke"),
        "punchEffect": ref("Punch"),
        "lastPunchEffect": ref("LastPunch"),
        "consciousEffect": ref("ConsciousStars"),
        "healthGenerationEffect": ref("HealthGeneration"),
        "reviveEffect": ref("Revive"),
        "weaponWaitingEffect": ref("WeaponWaiting"),
        "effects": {"list": [{"Key": n, "Value": ref(n)} for n in KEYED_EFFECTS]},
        "defaultEffectCountGenerate": DEFAULT_COUNT,
        "manyEffectCountGenerate": MANY_COUNT,
    })
    for name, options in JOINTS.items():
        write("settings/Joints/%s.json" % name, options)


if __name__ == "__main__":
    main()
