#!/usr/bin/env python3
"""Generates the game's placeholder sounds into data/audio/ (8-bit mono WAV).

Every clip is synthesised from a short recipe below, so the files can be
remade at any time: `python3 scripts/gen_sounds.py`. The output is
deterministic (the noise is seeded), so regenerating changes nothing unless a
recipe changes. The settings assets in data/settings/ name the clips by path.
"""

import math
import os
import random
import struct
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "audio")
RATE = 11025
MUSIC_RATE = 8000


def note(name):
    """Frequency of a note such as "A4" or "C#5"."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semis / 12)


def tone(freq, seconds, rate=RATE, wave_shape="sine", attack=0.005, decay=None, sweep_to=None,
         volume=0.8):
    """One voice: a sine, square or triangle, optionally swept, with an envelope."""
    n = int(seconds * rate)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / rate
        f = freq if sweep_to is None else freq + (sweep_to - freq) * (i / max(1, n - 1))
        phase += 2 * math.pi * f / rate
        if wave_shape == "square":
            s = 1.0 if math.sin(phase) >= 0 else -1.0
            s *= 0.5
        elif wave_shape == "triangle":
            s = 2 / math.pi * math.asin(math.sin(phase))
        else:
            s = math.sin(phase)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        else:
            env *= min(1.0, (seconds - t) / 0.01)  # no click at the end
        out.append(s * env * volume)
    return out


def noise(seconds, seed, rate=RATE, decay=None, smooth=0.0, volume=0.7):
    """Seeded white noise, optionally low-passed (smooth 0..1) and decaying."""
    rnd = random.Random(seed)
    n = int(seconds * rate)
    out, last = [], 0.0
    for i in range(n):
        t = i / rate
        last = last * smooth + rnd.uniform(-1, 1) * (1 - smooth)
        env = math.exp(-t / decay) if decay else min(1.0, (seconds - t) / 0.01)
        out.append(last * env * volume * (1 + smooth * 2))
    return out


def mix(*voices):
    length = max(len(v) for v in voices)
    return [sum(v[i] for v in voices if i < len(v)) for i in range(length)]


def then(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def silence(seconds, rate=RATE):
    return [0.0] * int(seconds * rate)


def loop_fade(samples, rate=RATE, seconds=0.01):
    """Matches a loop's ends so it repeats without a click."""
    n = int(seconds * rate)
    for i in range(n):
        k = i / n
        samples[i] *= k
        samples[-1 - i] *= k
    return samples


def melody(notes, beat, rate, shape, volume=0.5):
    return then(*[tone(note(n), beat, rate, shape, decay=beat * 0.6, volume=volume)
                  if n != "-" else silence(beat, rate) for n in notes])


def write(path, samples, rate=RATE):
    full = os.path.join(ROOT, path + ".wav")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = min(1.0, 0.9 / peak)
    with wave.open(full, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(rate)
        w.writeframes(bytes(int(max(0, min(255, 128 + s * gain * 127))) for s in samples))


def main():
    # Interface sounds.
    write("ui/BaseButton", tone(1800, 0.06, decay=0.015))
    write("ui/OpenPanel", tone(400, 0.15, sweep_to=900, wave_shape="triangle"))
    write("ui/ClosePanel", tone(900, 0.15, sweep_to=400, wave_shape="triangle"))
    write("ui/StartButton", then(tone(note("C5"), 0.12, decay=0.08), tone(note("G5"), 0.25, decay=0.12)))
    write("ui/Win", then(*[tone(note(n), 0.18, wave_shape="square", decay=0.12, volume=0.5)
                           for n in ("C5", "E5", "G5")], tone(note("C6"), 0.4, wave_shape="square",
                                                                decay=0.2, volume=0.5)))
    write("ui/Defeat", then(*[tone(note(n), 0.28, wave_shape="triangle", decay=0.2)
                              for n in ("A4", "F4", "D4")]))
    write("ui/Gems", then(*[tone(f, 0.07, decay=0.03) for f in (2000, 2500, 3000)]))
    write("ui/TimerStep", tone(1000, 0.08, decay=0.02))
    write("ui/TimerComplete", tone(1500, 0.4, wave_shape="square", decay=0.15, volume=0.5))
    write("ui/Coins", then(tone(1300, 0.08, decay=0.03), tone(1700, 0.12, decay=0.05)))
    write("ui/Tickets", tone(1100, 0.2, sweep_to=1400, decay=0.08))
    write("ui/InappBuy", then(tone(900, 0.06, decay=0.03), tone(1400, 0.1, sweep_to=1800, decay=0.05)))

    # Music: short loops (the battle end's tutorial piece plays once).
    beat = 0.25
    menu = mix(melody(["C4", "E4", "G4", "E4", "A3", "C4", "E4", "C4"], beat, MUSIC_RATE, "triangle"),
               melody(["C3", "-", "G2", "-", "A2", "-", "E2", "-"], beat, MUSIC_RATE, "sine", 0.6))
    write("music/MainMenu", loop_fade(menu, MUSIC_RATE), MUSIC_RATE)
    fast = beat / 2
    battle = mix(melody(["A4", "A4", "C5", "A4", "D5", "C5", "A4", "G4"] * 2, fast, MUSIC_RATE, "square", 0.35),
                 melody(["A2", "-", "A2", "-", "F2", "-", "G2", "-"] * 2, fast, MUSIC_RATE, "square", 0.5),
                 then(*[noise(0.03, 7 + i, MUSIC_RATE, decay=0.01, volume=0.4) + silence(fast - 0.03, MUSIC_RATE)
                        for i in range(16)]))
    write("music/Gameplay", loop_fade(battle, MUSIC_RATE), MUSIC_RATE)
    write("music/CompleteTutorial", melody(["C5", "E5", "G5", "C6", "-", "G5", "C6", "-"], beat,
                                           MUSIC_RATE, "square", 0.5), MUSIC_RATE)

    # Fighters.
    for i in range(3):
        write(f"sfx/fighter/Punch{i + 1}", mix(tone(110 + 20 * i, 0.12, decay=0.04),
                                               noise(0.08, 10 + i, decay=0.02, smooth=0.5)))
    write("sfx/fighter/Unconscious", tone(500, 0.5, sweep_to=150, wave_shape="triangle", decay=0.3))
    write("sfx/fighter/DropItem", mix(tone(700, 0.1, decay=0.02), noise(0.05, 20, decay=0.01)))
    write("sfx/fighter/Resurrection", mix(tone(300, 0.6, sweep_to=1200), tone(600, 0.6, sweep_to=2400,
                                                                              volume=0.3)))
    write("sfx/fighter/DeathCrush", mix(tone(60, 0.4, decay=0.15), noise(0.3, 30, decay=0.1, smooth=0.6)))
    write("sfx/fighter/DeathFallInWater", noise(0.6, 31, decay=0.25, smooth=0.85))
    write("sfx/fighter/DeathFighterCry", tone(700, 0.5, sweep_to=300, wave_shape="square", volume=0.4))
    write("sfx/fighter/DeathBigHandCrush", mix(tone(45, 0.5, decay=0.2), noise(0.4, 32, decay=0.15, smooth=0.7)))
    write("sfx/fighter/DeathBlades", mix(tone(2400, 0.4, decay=0.12), tone(3100, 0.4, decay=0.1),
                                         noise(0.2, 33, decay=0.05)))

    # Arena mechanisms (the looped ones first) and traps.
    write("sfx/arena/FireDoorMove", loop_fade(mix(noise(0.8, 40, smooth=0.9), tone(55, 0.8))))
    write("sfx/arena/ElevatorDoorMove", loop_fade(mix(tone(110, 0.8, volume=0.5), noise(0.8, 41, smooth=0.8,
                                                                                          volume=0.3))))
    write("sfx/arena/FanWork", loop_fade(noise(0.8, 42, smooth=0.7)))
    write("sfx/arena/LaserWork", loop_fade(mix(tone(120, 0.8, wave_shape="square", volume=0.4),
                                               tone(240, 0.8, volume=0.2))))
    write("sfx/arena/MetroTrainMove", loop_fade(mix(noise(0.8, 43, smooth=0.92), tone(40, 0.8))))
    write("sfx/arena/TruckMovement", loop_fade(mix(tone(70, 0.8, wave_shape="square", volume=0.4),
                                                   noise(0.8, 44, smooth=0.9, volume=0.4))))
    write("sfx/arena/TossJump", tone(200, 0.3, sweep_to=700, decay=0.15))
    write("sfx/arena/HockeyGoal", mix(tone(note("D4"), 0.8, wave_shape="square", volume=0.4),
                                      tone(note("A4"), 0.8, wave_shape="square", volume=0.3)))
    write("sfx/arena/MetroTrainAppear", then(tone(note("E5"), 0.25, wave_shape="square", volume=0.4),
                                             tone(note("C5"), 0.4, wave_shape="square", volume=0.4)))
    write("sfx/arena/TrucksClash", mix(noise(0.6, 45, decay=0.2), tone(80, 0.4, decay=0.1)))
    write("sfx/arena/Teleport", tone(300, 0.4, sweep_to=2500, wave_shape="triangle"))
    write("sfx/arena/GlassBreak", mix(noise(0.4, 46, decay=0.1), tone(3200, 0.3, decay=0.08),
                                      tone(4100, 0.25, decay=0.06)))

    # Arena hazards.
    write("sfx/npc/MovementWheels", loop_fade(mix(noise(0.8, 50, smooth=0.85), tone(90, 0.8, volume=0.3))))


if __name__ == "__main__":
    main()
