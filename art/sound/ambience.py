"""The loops behind everything else. Each time of day has voices that the others lack."""

import numpy as np

from . import wildlife
from .acoustics import echoing, far_off, reverberant
from .combat import explosion, report
from .cries import groan
from .dsp import clock, dice, gain, looped, mix, noise, normalised, panned, wander
from .materials import friction, struck, wood

CHURCH_BELL = (0.5, 1, 1.003, 1.19, 1.5, 2, 2.006, 2.5, 2.67, 3, 4.1)


class Landscape:
    """A stereo loop being filled. Levels are in decibels: a bed's by its power, a voice's by its peak."""

    def __init__(self, seconds):
        self.seconds = seconds
        self.sound = np.zeros((2, len(clock(seconds))))

    def bed(self, level, low, high, strength):
        """Noise all around, rising and falling with `strength`."""
        self.sound += gain(level) * strength * np.array([noise(self.seconds, low, high) for _ in self.sound])

    def gusts(self, depth, speed=0.15):
        return np.exp(depth * wander(self.seconds, speed))

    def breeze(self, level, leaves):
        gusts = self.gusts(0.3)
        self.bed(level, 70, 600, gusts)
        self.bed(leaves, 1800, 7000, gusts**2 * self.gusts(0.15, speed=7))

    def place(self, level, voice, starts, side):
        """A voice that calls from one place at each of the given times."""
        calls = mix(*((start, dice.uniform(0.7, 1), voice()) for start in starts))
        heard = reverberant(panned(normalised(calls), side), 1.5, wet=-7)
        self.sound += gain(level) * looped(heard, self.seconds)

    def spread(self, count):
        """So many times, uneven but never bunched."""
        return (np.arange(count) + dice.rand() + dice.uniform(0, 0.6, count)) * self.seconds / count


def _distant(voice, cutoff):
    return lambda: far_off(voice(), cutoff)


def dawn():
    """The cockerel, and every bird at once."""
    farm = Landscape(30)
    farm.breeze(-38, leaves=-54)
    farm.place(-3, _distant(wildlife.cockerel, 5000), (0.6, 16.8), side=-0.4)
    farm.place(-13, wildlife.blackbird, farm.spread(7), side=0.6)
    farm.place(-20, wildlife.blackbird, farm.spread(8), side=-0.8)
    farm.place(-17, wildlife.finch, farm.spread(6), side=-0.5)
    farm.place(-24, wildlife.finch, farm.spread(9), side=0.3)
    farm.place(-21, wildlife.tit, farm.spread(6), side=0.85)
    farm.place(-16, wildlife.wood_pigeon, (6, 8.4, 22, 24.4), side=0.2)
    return farm.sound


def day():
    """Wind in the trees, the stock, sparrows and a bee."""
    farm = Landscape(32)
    farm.breeze(-34, leaves=-41)
    farm.place(-6, _distant(wildlife.sheep, 4500), (0.8, 12.5, 23), side=0.55)
    farm.place(-12, _distant(wildlife.sheep, 3000), (2.6, 14.1, 27.7), side=-0.7)
    farm.place(-7, _distant(wildlife.cow, 2200), (8.2,), side=-0.3)
    farm.place(-11, wildlife.hen, (4.8, 17.5, 29), side=-0.45)
    farm.place(-16, wildlife.sparrow, farm.spread(9), side=0.75)
    farm.place(-24, wildlife.finch, farm.spread(3), side=-0.8)
    farm.place(-22, wildlife.bee, (19,), side=0.3)
    return farm.sound


def dusk():
    """The village bell, crows going to roost and frogs in the ditch."""
    farm = Landscape(32)
    farm.breeze(-38, leaves=-54)
    farm.place(-8, _distant(lambda: struck(CHURCH_BELL, 294, 7, contact=0.15), 2600), (0.3, 3.1, 5.9), side=0.35)
    farm.place(-7, _distant(wildlife.crow, 5000), (1.9, 11.5, 18.5, 26), side=-0.55)
    farm.place(-14, _distant(wildlife.crow, 2800), farm.spread(7), side=0.7)
    farm.place(-15, wildlife.frog, farm.spread(11), side=-0.8)
    farm.place(-18, wildlife.frog, farm.spread(14), side=0.5)
    return farm.sound


def night():
    """Crickets, an owl, and something howling a long way off."""
    farm = Landscape(32)
    farm.bed(-38, 45, 260, farm.gusts(0.25))
    farm.bed(-47, 4200, 5200, farm.gusts(0.25, speed=25))
    for level, pitch, chirps, side in ((-17, 4300, 70, -0.7), (-21, 4750, 87, 0.75), (-25, 3850, 59, 0.1)):
        beats = (np.arange(chirps) + dice.uniform(0, 0.12, chirps)) * farm.seconds / chirps
        starts = [beat for beat in beats if dice.rand() > 0.12]
        farm.place(level, lambda: wildlife.cricket(pitch), starts, side)
    farm.place(-13, _distant(wildlife.owl, 3000), (1, 20.5), side=0.45)
    farm.place(-18, _distant(wildlife.howl, 1800), (11,), side=-0.6)
    return farm.sound


def low_wind():
    """Wind over empty country: the harder it blows, the higher it moans. Somewhere a gate swings."""
    country = Landscape(28)
    gusts = country.gusts(0.26, speed=0.2)
    country.bed(-22, 40, 240, gusts)
    country.bed(-31, 250, 1100, gusts**2)
    country.bed(-47, 1200, 4500, gusts**2.5)
    for level, pitch, side in ((-28, 220, -0.6), (-31, 349, 0.6), (-38, 587, 0)):
        strength = gusts * country.gusts(0.25, speed=0.3)
        cycles = np.cumsum(strength**0.22)
        cycles *= round(pitch * country.seconds) / cycles[-1]  # a whole number of them, to meet at the seam
        breathy = wander(country.seconds, 14) + 1j * wander(country.seconds, 14)
        moan = (breathy * np.exp(2j * np.pi * cycles)).real
        country.sound += gain(level) * panned(moan * strength**1.5, side)
    country.place(-20, _distant(lambda: friction((30, 75, 110, 45), 0.9, wood(480, 0.04)), 2500), (9, 21.5), side=0.6)
    return country.sound


def distant_battle():
    """The rest of the line: guns, rifles, a machine gun, and the horde between."""

    def rifle():
        return echoing(report(dice.uniform(700, 1500), 110, 0.16), ((dice.uniform(0.2, 0.5), 0.3),))

    def machine_gun():
        return mix(*((0.115 * shot, dice.uniform(0.7, 1), report(800, 95, 0.1)) for shot in range(dice.randint(5, 13))))

    front = Landscape(30)
    front.bed(-34, 35, 180, front.gusts(0.3, speed=0.8))
    front.place(-6, _distant(lambda: explosion(3), 900), front.spread(4), side=-0.45)
    front.place(-11, _distant(lambda: explosion(3.6), 400), front.spread(6), side=0.5)
    for level, cutoff, shots, side in ((-9, 2400, 15, -0.75), (-11, 1900, 19, 0.7), (-15, 1200, 37, 0)):
        front.place(level, _distant(rifle, cutoff), dice.uniform(0, front.seconds, shots), side)
    front.place(-12, _distant(machine_gun, 1700), front.spread(4), side=0.35)
    for side in (-0.6, 0.6):
        front.place(-17, _distant(groan, 1600), front.spread(6), side)
    return front.sound
