"""Things that grow. Each takes a variety number and always gives the same mesh for it."""

from functools import cache
from math import cos, sin, tau
from random import Random

from mathutils import Vector

from models.paint import STONE, paint
from models.shapes import Mesh, move, shape, turn

BARK = paint("4a382c")
LEAVES = [paint(code) for code in ("647c34", "c08a2c", "547038", "b45c28", "8c9038")]
GRASSES = [paint(code) for code in ("6c8438", "86924a", "587434", "9c9850")]
STRAW = paint("d8b05a")


def _foliage(mesh, centre, radii, clumps, size, colour, dice):
    for _ in range(clumps):
        out = Vector([dice.gauss(0, 1) for _ in range(3)]).normalized() * dice.uniform(0.55, 1)
        place = Vector(centre) + out * Vector(radii)
        mesh.rock(place, size * dice.uniform(0.7, 1.2), colour.shade(0.95 + 0.35 * out.z).vary(dice), dice)


@cache
def oak(variety):
    mesh, dice = Mesh(), Random(variety)
    _bough(mesh, Vector((0, 0, -0.3)), Vector((0.05, 0, 1)), 2.2, 0.34, 1, dice)
    _foliage(mesh, (0, 0, 4.1), (2.1, 2.1, 1.5), 60, 0.72, LEAVES[variety], dice)
    return mesh


@cache
def poplar(variety):
    mesh, dice = Mesh(), Random(variety)
    mesh.rod((0, 0, -0.3), (0, 0, 4), (0.22, 0.12), BARK)
    _foliage(mesh, (0, 0, 5.2), (0.65, 0.65, 3.5), 60, 0.55, LEAVES[variety], dice)
    return mesh


@cache
def bush(variety):
    mesh, colour = Mesh(), LEAVES[variety].mix(LEAVES[2], 0.7).shade(0.8)
    _foliage(mesh, (0, 0, 0.5), (1.1, 1.1, 0.55), 16, 0.55, colour, Random(variety))
    return mesh


@cache
def pine(variety):
    mesh, dice = Mesh(), Random(variety)
    mesh.rod((0, 0, -0.3), (0, 0, 3), (0.22, 0.14), BARK)
    for tier in range(8):
        radius, height = 1.7 - tier * 0.19, 1.7 + tier * 0.72
        skirt = [(cos(tau * spoke / 18), sin(tau * spoke / 18), dice.uniform(0.85, 1.1) - 0.3 * (spoke % 2))
                 for spoke in range(18)]
        points = [(x * out * radius, y * out * radius, height - 0.7 * out) for x, y, out in skirt]
        points.append((0, 0, height + 1.3))
        faces = [[spoke, (spoke + 1) % 18, 18] for spoke in range(18)]
        mesh.add(shape(points, faces), paint("34583e").vary(dice, 0.25), turn(yaw=tier * 47), smooth=False)
    return mesh


def _bough(mesh, root, heading, length, radius, forks, dice):
    tip = root + heading * length
    kink = root.lerp(tip, 0.5) + Vector([dice.uniform(-0.09, 0.09) * length for _ in range(3)])
    mesh.tube([root, kink, tip], (radius, radius * 0.78, radius * 0.66), BARK, sides=7)
    for shoot in range(2 + forks % 2 if forks else 0):
        stray = Vector((dice.uniform(-1, 1), dice.uniform(-1, 1), dice.uniform(-0.2, 0.5))) * (1.1 if shoot else 0.5)
        thinner = radius * (0.5 if shoot else 0.66)
        start = kink if shoot == 2 else tip
        _bough(mesh, start, (heading + stray).normalized(), length * dice.uniform(0.6, 0.8), thinner, forks - 1, dice)


@cache
def dead_tree(variety):
    mesh = Mesh()
    _bough(mesh, Vector((0, 0, -0.3)), Vector((-0.08, 0, 1)), 2.5, 0.34, 5, Random(variety + 40))
    return mesh


def _blade(mesh, foot, height, width, colour, dice):
    lean = dice.uniform(0.1, 0.5) * height
    points = [(-width, 0, 0), (width, 0, 0), (width, lean * 0.3, height * 0.55), (-width, lean * 0.3, height * 0.55),
              (0, lean, height)]
    colours = [colour.shade(light) for light in (0.7, 0.7, 1.1, 1.1, 1.5)]
    at = move(*foot, 0) @ turn(yaw=dice.uniform(0, 360))
    mesh.add(shape(points, [[0, 1, 2, 3], [3, 2, 4]]), colours, at, smooth=False)
    return at @ Vector(points[-1])


@cache
def grass(variety):
    """A few tufts; the last variety has a poppy among them."""
    mesh, dice = Mesh(), Random(variety)
    for _ in range(7):
        x, y, colour = dice.gauss(0, 0.26), dice.gauss(0, 0.26), dice.choice(GRASSES)
        for _ in range(8):
            _blade(mesh, (dice.gauss(x, 0.04), dice.gauss(y, 0.04)), dice.uniform(0.08, 0.24), 0.011, colour, dice)
    if variety == 4:
        mesh.include(poppy())
    return mesh


@cache
def poppy():
    mesh, bloom = Mesh(), move(0.03, 0, 0.3) @ turn(25, 12)
    mesh.tube([(0, 0, 0), (0, 0.01, 0.17), (0.03, 0, 0.3)], 0.005, GRASSES[2], sides=5)
    for petal in range(5):
        mesh.ball((0, 0.026, 0.01), (0.028, 0.028, 0.007), paint("d8281c", glow=0.04), bloom @ turn(25, 0, petal * 72))
    mesh.ball((0, 0, 0.015), 0.013, paint("1c1418"), bloom)
    return mesh


@cache
def wheat(variety):
    mesh, dice = Mesh(), Random(variety)
    for _ in range(70):
        colour = STRAW.vary(dice, 0.2)
        ear = _blade(mesh, (dice.gauss(0, 0.4), dice.gauss(0, 0.4)), dice.uniform(0.45, 0.7), 0.008, colour, dice)
        mesh.rod(ear - Vector((0, 0, 0.05)), ear + Vector((0.02, 0, 0.1)), (0.02, 0.008), colour.shade(1.3), sides=4)
    return mesh


@cache
def pebbles(variety):
    mesh, dice = Mesh(), Random(variety)
    for _ in range(6):
        size = dice.uniform(0.015, 0.06)
        mesh.rock((dice.gauss(0, 0.4), dice.gauss(0, 0.4), 0), (size * 1.4, size, size * 0.7), STONE.shade(0.7), dice)
    return mesh


@cache
def haystack(variety):
    mesh, dice = Mesh(), Random(variety)
    for tier, (wide, narrow) in enumerate(((1.15, 1.3), (1.4, 1.1), (1.2, 0.7), (0.8, 0.05))):
        mesh.lathe([(wide, tier * 0.6), (narrow, tier * 0.6 + 0.7)], STRAW.vary(dice), turn(yaw=tier * 13), 13, False)
    mesh.rod((0, 0, 2), (0.05, 0, 3), 0.04, BARK)
    return mesh
