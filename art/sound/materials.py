"""The small noises that things make, from which the effects are built."""

import numpy as np
from scipy.signal import fftconvolve

from .dsp import clock, curve, decay, dice, mix, noise, overdriven, resonate, samples, swell, tone

# How things ring: the frequencies of their modes, as multiples of the lowest.
PLANK = (1, 1.58, 2.31, 2.76, 3.9, 5.4, 6.7, 8.9)
STEEL = (1, 1.47, 2.09, 2.56, 3.38, 4.21)
STONE = (1, 1.31, 1.83, 2.42, 3.1)
COIN = (1, 1.73, 2.33, 3.91)
SHEET_IRON = (1, 1.19, 1.53, 1.94, 2.27, 2.83, 3.41, 4.02, 4.87, 5.6, 6.9, 8.3, 10.1, 12.7)


def puff(seconds, low, high, attack=0.0003):
    """A burst of noise that dies away."""
    return noise(seconds, low, high) * decay(seconds, attack)


def ringing(modes, pitch, seconds):
    """Something left to ring. No two blows share their energy among the modes alike; high modes die first."""
    time = clock(seconds)
    audible = [ratio for ratio in modes if ratio * pitch < 16000]
    return sum(
        dice.uniform(0.5, 1) / ratio**0.4 * np.sin(2 * np.pi * pitch * ratio * time) * decay(seconds) ** ratio**0.4
        for ratio in audible
    )


def struck(modes, pitch, seconds, contact=0.6):
    """A blow: the noise of the contact, and the ringing that it leaves."""
    scuff = puff(min(seconds / 2, 0.06), pitch, min(pitch * 14, 13000))
    return mix((0, 1, ringing(modes, pitch, seconds)), (0, contact, scuff))


def wood(pitch, seconds=0.16):
    return struck(PLANK, pitch, seconds, contact=0.9)


def steel(pitch, seconds=0.08):
    return struck(STEEL, pitch, seconds)


def stone(pitch):
    return struck(STONE, pitch, 0.05, contact=1.6)


def thud(pitch, seconds):
    """Something heavy and soft, with enough overtones to be heard on a small speaker."""
    drop = pitch * (1 + 1.2 * decay(seconds) ** 2)
    body = overdriven(tone(drop) * decay(seconds, 0.002), 1.8)
    return mix((0, 0.6, body), (0, 1, puff(seconds * 0.8, pitch * 2.5, pitch * 11, attack=0.002)))


def bubble(pitch):
    """A bubble rises in pitch as it nears the surface, and a small one is over sooner."""
    seconds = 0.015 + 28 / pitch
    return tone(curve(seconds, pitch, pitch * dice.uniform(1.5, 2.4))) * decay(seconds, 0.001)


def shower(make, pitches, count, seconds):
    """Many small things at pitches within a range, thick at first and then thinning out."""
    moments = np.sort(dice.rand(count) ** 1.6)
    sounds = (make(np.exp(dice.uniform(*np.log(pitches)))) for _ in moments)
    return mix(*((at * seconds, dice.uniform(0.35, 1) * (1 - 0.8 * at), sound) for at, sound in zip(moments, sounds)))


def crackle(seconds, per_second, low, high):
    """The steady patter of grit, or of fibres giving way."""
    count = samples(seconds)
    ticks = (dice.rand(count) < per_second * seconds / count) * dice.randn(count)
    return fftconvolve(ticks, puff(0.006, low, high))[:count]


def friction(rates, seconds, body):
    """One thing catching and slipping on another, so many times a second, and the `body` that it sets ringing."""
    rate = curve(seconds, *rates) * (1 + 0.12 * noise(seconds, 5, 200))
    slips = np.diff(np.floor(np.cumsum(rate) * seconds / len(rate)), prepend=0)
    return fftconvolve(slips * dice.uniform(0.5, 1, len(slips)) * swell(seconds, 0.4) ** 0.5, body)


def whoosh(seconds, centres, sharpness=2, peak=0.5):
    return resonate(noise(seconds, 100, 12000), centres, sharpness) * swell(seconds, peak)


def splash(seconds, centres):
    """Wet matter: a spatter through a moving resonance, full of bubbles."""
    spatter = resonate(crackle(seconds, 900, 200, 8000), centres, 3.5) * swell(seconds, 0.08)
    return mix((0, 1, spatter), (0.01, 0.5, shower(bubble, (280, 1500), round(45 * seconds), seconds)))
