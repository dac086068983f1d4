"""Shots, blows and destruction."""

import numpy as np

from .acoustics import echoing, in_the_yard, reverberant
from .dsp import clock, curve, decay, mix, noise, overdriven, resonate, tone, wander
from .materials import (
    SHEET_IRON,
    bubble,
    crackle,
    friction,
    puff,
    shower,
    splash,
    steel,
    stone,
    struck,
    thud,
    whoosh,
    wood,
)


def report(bark, weight, seconds):
    """A rifle with nothing around it: the bullet's crack, then the muzzle's blast, barking at `bark` Hz."""
    shock_wave = curve(0.0005, 1, -1)
    gases = resonate(puff(seconds, 150, 9000), (bark * 1.6, bark * 0.7, bark * 0.4, bark * 0.3), 0.9)
    blast = mix((0, 1, gases), (0, 0.4, thud(weight, seconds * 0.6)), (0, 0.7, puff(0.05, 1800, 13000)))
    return mix((0, 0.9, shock_wave), (0.001, 1, overdriven(blast, 2.6)))


def bolt():
    """A rifle's bolt, drawn back and driven home."""
    return mix(
        (0, 0.6, steel(1900, 0.05)),
        (0.02, 0.25, whoosh(0.08, (2500, 4200), 4)),
        (0.1, 0.7, steel(1350)),
        (0.15, 0.25, whoosh(0.07, (4000, 2400), 4)),
        (0.22, 1, steel(980, 0.1)),
    )


def _shot(muzzle, echoes, tail):
    return reverberant(echoing(muzzle, echoes), tail, wet=-7)


def sharp_shot():
    return _shot(report(2300, 125, 0.2), ((0.09, 0.4), (0.23, 0.22)), tail=0.9)


def heavy_shot():
    return _shot(report(950, 72, 0.36), ((0.17, 0.42), (0.38, 0.24), (0.6, 0.1)), tail=1.3)


def barking_shot():
    shot = _shot(report(1500, 98, 0.26), ((0.05, 0.45), (0.13, 0.25)), tail=0.7)
    return mix((0, 1, shot), (0.4, 0.16, bolt()))


def ricochet():
    seconds = 0.6
    tumble = np.sin(2 * np.pi * 62 * clock(seconds))
    pitches = (3900, 2700, 2050, 1650, 1400)
    whine = tone(curve(seconds, *pitches) * (1 + 0.025 * tumble), (1, 0.2)) * (1 + 0.4 * tumble)
    air = resonate(noise(seconds, 500, 9000), pitches, 12)
    flight = mix((0, 1, whine), (0, 0.9, air)) * decay(seconds, 0.02) ** 0.55
    return in_the_yard(mix((0, 1, stone(1500)), (0.008, 0.5, flight), (0.01, 0.2, shower(stone, (2000, 4000), 5, 0.2))))


def bullet_in_dirt():
    zip_past = whoosh(0.11, (5200, 4200, 1500), 7, peak=0.7)
    grit = crackle(0.35, 350, 1200, 7000) * decay(0.35, 0.04) ** 0.6
    return mix((0, 0.7, zip_past), (0.09, 0.8, thud(150, 0.11)), (0.09, 1, puff(0.1, 500, 4000)), (0.11, 0.35, grit))


def rifle_butt():
    blow = mix((0, 0.7, thud(110, 0.18)), (0, 1, wood(330, 0.12)), (0.004, 0.8, shower(stone, (900, 2600), 7, 0.06)))
    return in_the_yard(mix((0, 0.3, whoosh(0.1, (400, 1300), peak=0.8)), (0.08, 1, overdriven(blow, 2))))


def bayonet():
    return in_the_yard(
        mix(
            (0, 0.45, whoosh(0.09, (1800, 5500), 3, peak=0.7)),
            (0.06, 0.55, steel(2650, 0.45)),
            (0.07, 0.8, thud(140, 0.1)),
            (0.08, 1, splash(0.17, (2600, 900))),
        )
    )


def splat():
    slap = puff(0.07, 600, 6000)
    return mix((0, 0.9, slap), (0, 0.6, thud(110, 0.12)), (0.01, 1, splash(0.33, (2600, 1100, 600, 1000))))


def ooze():
    return mix(
        (0, 0.8, splash(0.2, (380, 1100))),
        (0, 0.4, thud(80, 0.14)),
        (0.16, 1, splash(0.36, (500, 1900, 700))),
        (0.2, 0.5, shower(bubble, (170, 480), 7, 0.35)),
    )


def thumped_planks():
    rattle = shower(wood, (260, 520), 4, 0.16)
    return in_the_yard(mix((0, 0.45, thud(95, 0.16)), (0, 1, wood(215, 0.28)), (0.06, 0.5, rattle)))


def splintering_plank():
    fibres = crackle(0.3, 420, 900, 7000) * decay(0.3) ** 0.5
    groan = friction((130, 60), 0.2, wood(520, 0.03))
    return in_the_yard(mix((0, 1, wood(290)), (0.005, 1, fibres), (0.04, 0.35, groan), (0.11, 0.6, wood(610, 0.08))))


def struck_iron():
    loose_bolts = shower(steel, (900, 2200), 5, 0.2)
    return in_the_yard(mix((0, 0.6, thud(105, 0.13)), (0, 1, struck(SHEET_IRON, 205, 0.65)), (0.04, 0.2, loose_bolts)))


def explosion(seconds):
    roar = resonate(noise(seconds, 35, 9000), (1100, 260, 150, 100, 80, 60), 0.7) * decay(seconds, 0.003)
    rolling = roar * np.exp(0.3 * wander(seconds, 14))
    return overdriven(mix((0, 1, rolling), (0, 0.6, thud(46, seconds / 2)), (0, 0.5, puff(0.16, 500, 9000))), 3)


def burst():
    """A bloated zombie goes off, and comes down again."""
    return mix(
        (0, 1, reverberant(explosion(1.7), 1.4, wet=-6)),
        (0.05, 0.45, splash(0.6, (2400, 900, 500))),
        (0.5, 0.14, shower(lambda pitch: splash(0.1, (pitch, pitch / 2)), (900, 2800), 10, 0.9)),
    )


def collapse():
    """The beams go, then the walls, then the last slates."""
    rumble = noise(2.3, 40, 320) * decay(2.3, 0.15) ** 0.6 * np.exp(0.3 * wander(2.3, 9))
    fall = mix(
        (0, 0.9, splintering_plank()),
        (0.05, 0.4, friction((35, 90, 50), 0.4, wood(210, 0.06))),
        (0.1, 0.5, rumble),
        (0.25, 0.7, thud(52, 0.7)),
        (0.25, 0.8, shower(stone, (300, 2200), 150, 1.8)),
        (0.3, 0.7, shower(wood, (130, 480), 20, 1.3)),
        (0.45, 0.22, shower(lambda pitch: steel(pitch, 0.2), (2600, 5600), 22, 0.8)),
        (0.72, 0.5, thud(66, 0.5)),
        (0.4, 0.2, crackle(2, 700, 1000, 8000) * decay(2, 0.3) ** 0.5),
    )
    return reverberant(overdriven(fall, 1.6), 0.9, wet=-7)
