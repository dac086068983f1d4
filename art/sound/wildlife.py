"""The birds and beasts of the farm. Each call comes out a little different every time."""

import numpy as np

from .dsp import clock, curve, dice, duration, mix, noise, swell, tone, wander
from .materials import friction, ringing
from .throat import cry


def _whistle(seconds, *pitches, partials=(1, 0.08)):
    return tone(curve(seconds, *pitches) * (1 + 0.006 * wander(seconds, 60)), partials) * swell(seconds, 0.35) ** 0.6


def _phrase(notes, gap):
    """Notes one after another, with about `gap` seconds between them."""
    layers, start = [], 0
    for note in notes:
        layers.append((start, dice.uniform(0.6, 1), note))
        start += duration(note) + gap * dice.uniform(0.7, 1.3)
    return mix(*layers)


def blackbird():
    """A few low, fluting notes and a thin twitter to finish."""
    pitches = dice.uniform(1600, 2900, 5)
    fluting = [_whistle(dice.uniform(0.1, 0.26), *pitch * dice.uniform(0.88, 1.12, 4)) for pitch in pitches]
    twitter = [_whistle(0.05, *dice.uniform(3800, 6500, 3)) for _ in range(4)]
    return _phrase(fluting + twitter, gap=0.04)


def finch():
    """Three trills, each lower than the last, and a flourish."""
    top = dice.uniform(5200, 6400)
    trills = [_whistle(0.045, top * step, top * step * 0.68) for step in (1, 0.86, 0.72) for _ in range(5)]
    return _phrase(trills + [_whistle(0.18, 3000, 5400, 3600, 2500)], gap=0.03)


def tit():
    high = dice.uniform(4300, 5200)
    return _phrase([_whistle(0.1, high, high * 1.04), _whistle(0.14, high * 0.76, high * 0.72)] * 4, gap=0.05)


def sparrow():
    chirps = [_whistle(0.08, *np.array((3000, 4700, 3600, 4100, 2900)) * dice.uniform(0.9, 1.1)) for _ in range(3)]
    return _phrase(chirps, gap=0.28)


def wood_pigeon():
    def coo(seconds):
        return _whistle(seconds, 430, 505, 490, 440, partials=(1, 0.2, 0.05))

    return _phrase([coo(seconds) for seconds in (0.22, 0.5, 0.3, 0.2, 0.22)], gap=0.13)


def owl():
    def hoot(seconds, quaver):
        pitch = curve(seconds, 640, 790, 780, 750, 660) * (1 + quaver * np.sin(2 * np.pi * 13 * clock(seconds)))
        return (tone(pitch, (1, 0.1, 0.03)) + 0.05 * noise(seconds, 500, 1400)) * swell(seconds, 0.25) ** 0.7

    return mix((0, 1, hoot(0.65, 0)), (1.7, 0.5, hoot(0.12, 0)), (2.1, 0.9, hoot(1.2, 0.03)))


def crow():
    pitch = dice.uniform(360, 460)
    pitches, levels = (pitch * 0.85, pitch * 1.1, pitch, pitch * 0.75), (0, 1, 1, 0.7, 0)
    caws = [cry(0.3, pitches, "eaar", levels, size=0.66, rasp=0.9, breath=0.3) for _ in range(dice.randint(2, 5))]
    return _phrase(caws, gap=0.22)


def cockerel():
    syllables = (
        (0.15, (480, 610, 590), "re"),
        (0.13, (620, 720, 680), "ea"),
        (0.24, (660, 820, 790), "uea"),
        (1.05, (700, 850, 840, 830, 800, 720, 500), "ueaaaro"),
    )
    levels = (0, 1, 1, 1, 0.9, 0.7, 0)
    return _phrase([cry(*syllable, levels, size=0.55, rasp=0.3) for syllable in syllables], gap=0.04)


def hen():
    clucks = [cry(0.075, (400, 330, 270), "or", (0, 1, 0.5, 0), size=0.6, rasp=0.4) for _ in range(dice.randint(3, 6))]
    return _phrase(clucks + [cry(0.32, (430, 680, 640, 560), "oaae", (0, 1, 0.8, 0), size=0.6, rasp=0.4)], gap=0.15)


def sheep():
    seconds, pitch = dice.uniform(0.7, 1), dice.uniform(220, 330)
    shake = np.sin(np.arange(40) * np.pi / 2.5)
    pitches = pitch * np.interp(range(40), (0, 6, 39), (0.85, 1.05, 0.92)) * (1 + 0.045 * shake)
    levels = np.interp(range(40), (0, 4, 28, 39), (0, 1, 0.8, 0)) * (1 + 0.45 * shake)
    return cry(seconds, pitches, "ueeeae", levels, size=0.85, rasp=0.3)


def cow():
    return cry(1.7, (88, 105, 142, 148, 140, 128, 90), "uuooou", (0, 0.3, 0.8, 1, 1, 0.7, 0), size=1.2, breath=0.04)


def howl():
    pitches = (300, 450, 490, 485, 470, 440, 400, 310)
    return cry(2.6, pitches, "ouuou", (0, 0.8, 1, 1, 0.7, 0.4, 0), size=0.7, rasp=0.03, breath=0.02)


def frog():
    pitch = dice.uniform(520, 950)
    croaks = [friction((48, 70, 55), 0.2, ringing((1, 2.1, 2.9), pitch, 0.018)) for _ in range(dice.randint(2, 6))]
    return _phrase(croaks, gap=0.13)


def bee():
    seconds = 4
    pitch = curve(seconds, 228, 232, 222, 204, 200) * (1 + 0.025 * wander(seconds, 4))
    return tone(pitch, [1 / number**1.2 for number in range(1, 20)]) * swell(seconds) ** 2


def cricket(pitch):
    """One chirp: four strokes of the wing."""
    return mix(*((0.03 * stroke, 1, _whistle(0.02, pitch * 1.02, pitch * 0.98)) for stroke in range(4)))
