"""A throat without words, for men, beasts and the dead: a buzzing source shaped by moving formants."""

import numpy as np

from .dsp import RATE, curve, noise, normalised, phase, resonate, wander

# The first four formants of a man's vowels, in Hz.
VOWELS = {
    "a": (780, 1220, 2600, 3500),
    "e": (590, 1800, 2550, 3550),
    "i": (330, 2200, 2900, 3650),
    "o": (500, 850, 2550, 3400),
    "u": (320, 760, 2350, 3300),
    "r": (520, 1350, 2350, 3400),  # as in "urgh"
}
FORMANT_LEVELS = (1, 0.7, 0.35, 0.2)


def mouthed(source, vowels, size=1):
    """Passes a sound through a mouth that glides through the vowels; `size` is the head's, a man's being 1."""
    tracks = np.array([VOWELS[vowel] for vowel in vowels]).T / size
    return normalised(sum(level * resonate(source, track, 7) for level, track in zip(FORMANT_LEVELS, tracks)))


def cry(seconds, pitches, vowels, levels, size=1, rasp=0.2, breath=0.15):
    """A held voice gliding through pitches, vowels and levels. `rasp` makes the cords rattle and break."""
    pitch = curve(seconds, *pitches) * (1 + 0.01 * wander(seconds, 9) + 0.04 * rasp * wander(seconds, 70))
    angle = phase(pitch)
    harmonics = range(1, min(60, int(0.4 * RATE / pitch.max())))
    cords = sum(np.sin(number * angle) / number**0.8 for number in harmonics)
    cords *= 1 + rasp * (0.7 * np.sin(angle / 2) + 0.5 * wander(seconds, 55))
    air = noise(seconds, 400, 9000) * (1 + 0.6 * np.cos(angle))
    return mouthed(cords + breath * 2 * air, vowels, size) * curve(seconds, *levels)
