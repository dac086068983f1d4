"""Fire, smoke and worse, modelled like everything else."""

from functools import cache
from math import sin
from random import Random

import numpy as np
from mathutils import Vector

from models.paint import paint
from models.shapes import Mesh, turn

EMBER, FLAME, WHITE_HEAT = paint("e8500c", glow=0.3), paint("ff9820", glow=0.38), paint("ffd860", glow=0.5)
SLIME = paint("9cd028", glow=0.1, gloss=0.9)


def _direction(dice):
    return Vector([dice.gauss(0, 1) for _ in range(3)]).normalized()


def _shade_last_part(mesh, heights, colours):
    form, _, smooth = mesh.parts.pop()
    channels = [np.interp(form.points[:, 2], heights, channel) for channel in np.array(colours).T]
    mesh.add(form, np.array(channels).T, smooth=smooth)


@cache
def flames(variety):
    """A fire about one unit tall, with its sparks."""
    mesh, dice = Mesh(), Random(variety)
    for _ in range(16):
        x, y, phase = dice.gauss(0, 0.14), dice.gauss(0, 0.14), dice.uniform(0, 6)
        height = dice.uniform(0.6, 1.15) * max(1 - 2 * (abs(x) + abs(y)) / 1.4, 0.35)
        path = [(x * (1 - up / 3) + 0.06 * up * sin(phase + up * 7), y, up * height) for up in np.linspace(0, 1, 7)]
        mesh.tube(path, np.array((0.06, 0.1, 0.095, 0.07, 0.042, 0.02, 0.002)) * height, FLAME, sides=6)
        _shade_last_part(mesh, (0, height * 0.35, height * 0.8), (WHITE_HEAT, FLAME, EMBER))
    for _ in range(12):
        spark = Vector((dice.gauss(0.1, 0.25), dice.gauss(0, 0.2), dice.uniform(0.7, 1.9)))
        mesh.rod(spark, spark + Vector((0.012, 0, 0.035)), 0.005, FLAME, sides=4)
    return mesh


@cache
def smoke(colour="b8b4b0"):
    """A plume that leans towards +X and swells as it climbs to a height of four."""
    mesh, dice = Mesh(), Random(2)
    for puff in range(70):
        up = (puff / 70) ** 1.3
        centre = Vector((2.0 * up**2 + 0.14 * sin(up * 9), 0, 4 * up)) + _direction(dice) * (0.04 + 0.4 * up)
        mesh.ball(centre, (0.07 + 0.36 * up) * dice.uniform(0.6, 1.2), paint(colour).vary(dice, 0.1))
    return mesh


@cache
def steam():
    mesh = Mesh()
    for wisp in (-1, 1):
        height = 0.17 + 0.03 * wisp
        path = [(wisp * 0.018 + 0.016 * sin(up * 8 + wisp), 0, up * height) for up in np.linspace(0, 1, 11)]
        mesh.tube(path, 0.001 + 0.005 * np.sin(np.linspace(0, 3.1, 11)), paint("e8e4dc", glow=0.12), sides=6)
    return mesh


@cache
def muzzle_flash():
    mesh = Mesh()
    mesh.tube([(0, 0, 0), (0, 0.12, 0), (0, 0.5, 0)], (0.02, 0.075, 0.003), WHITE_HEAT)
    for petal in range(6):
        path = [(0, 0.02, 0), (0.07, 0.09, 0), (0.2, 0.2, 0)]
        mesh.tube(path, (0.01, 0.03, 0.002), FLAME, turn(roll=petal * 60 + 15), sides=5)
    return mesh


@cache
def splash(drops, weight=1.0):
    """Slime flying out from the origin to a radius of one."""
    mesh, dice = Mesh(), Random(drops)
    for _ in range(drops):
        out, reach, size = _direction(dice), dice.uniform(0.35, 1), dice.uniform(0.008, 0.03) * weight
        path = [out * reach * share for share in (0.5, 0.85, 1)]
        mesh.tube(path, (size / 8, size / 2, size), SLIME.vary(dice, 0.4), sides=7)
        mesh.ball(_direction(dice) * dice.uniform(0.7, 1.3), size * 0.6, SLIME)
    return mesh


@cache
def blast():
    """The boiling heart of a burst, of radius one."""
    mesh, dice = Mesh(), Random(4)
    for _ in range(90):
        heat = dice.random()
        colour = paint("4c8c18", glow=0.08).mix(paint("e4f860", glow=0.25), heat**3)
        mesh.ball(_direction(dice) * (0.95 - 0.2 * heat), dice.uniform(0.1, 0.3), colour)
    return mesh


@cache
def drips(radius):
    """Slime that has landed on something round, and is running off it."""
    mesh, dice = Mesh(), Random(6)
    for _ in range(13):
        at, run = turn(yaw=dice.uniform(0, 360)), dice.uniform(0.05, 0.16)
        path = [(0, radius * out, up) for out, up in ((0.2, 0.19), (0.58, 0.14), (0.76, 0.04), (1, 0), (1.02, -run))]
        mesh.tube(path, (0.05, 0.04, 0.028, 0.014, 0.017), SLIME, at)
    return mesh


@cache
def puddle(variety):
    mesh, dice = Mesh(), Random(variety)
    for _ in range(9):
        size = dice.uniform(0.04, 0.22)
        mesh.ball((dice.gauss(0, 0.25), dice.gauss(0, 0.25), 0), (size, size, 0.025), SLIME)
    return mesh


@cache
def eyes(variety):
    """All that shows of one of them in the dark."""
    mesh = Mesh()
    for x, size in ((-0.1, 0.036), (0.1, 0.046)):
        mesh.ball((x, 0, 1.3 + 0.07 * variety + x * 0.1 * (variety - 2)), size, paint("e4ff70", glow=1.6))
    return mesh


@cache
def flare():
    mesh, dice, glare = Mesh(), Random(1), paint("ff9c80", glow=6)
    mesh.ball((0, 0, 0), 0.26, glare)
    for _ in range(24):
        mesh.rod((0, 0, 0), _direction(dice) * dice.uniform(0.5, 1), (0.04, 0.002), glare, sides=4)
    for back in np.linspace(0.08, 1, 90):
        puff = Vector((-3.2 * back, 0, 2.4 * back - 9 * back**2)) + _direction(dice) * 0.08
        mesh.ball(puff, dice.uniform(0.04, 0.1) + 0.1 * back, paint("b88c94", glow=0.15 * (1 - back)))
    return mesh
