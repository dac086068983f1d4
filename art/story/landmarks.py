"""What stands in the country round the farm, and what travels its road. Buildings show their front to -Y."""

from functools import cache
from math import hypot
from random import Random

from models.buildings import LIT_GLASS, PLASTER, TILE, masonry
from models.faces import helmet
from models.paint import BLACK, BONE, BRASS, GUNMETAL, MOSS, PLANK, STONE, TIMBER, paint
from models.pose import SIDES
from models.shapes import HERE, Mesh, move, scale, turn
from story.things import writing

SLATE, EARTH, CHARRED = paint("4c5464"), paint("5c442e"), paint("241c1a")
COATS = [paint(code) for code in ("7c3c34", "3c5070", "5c5040", "8c7c5c", "44584c")]


def _hall(mesh, width, depth, eaves, walls, roof, at=HERE):
    """A plain building whose gable faces -Y."""
    half, ridge = width / 2, eaves + width * 0.5
    mesh.slab([(-half, -1), (half, -1), (half, eaves), (0, ridge), (-half, eaves)], depth, walls, at)
    for side in SIDES:
        mesh.beam((0, 0, ridge + 0.1), (side * (half + 0.35), 0, eaves - 0.25), (depth + 0.5, 0.2), roof, at)


def _arch(mesh, width, height, thickness, colour, at):
    half = width / 2
    shoulder = [(half, 0), (half, height - half), (half * 0.7, height - half * 0.3), (0, height)]
    mesh.slab(shoulder + [(-x, z) for x, z in shoulder[-2::-1]], thickness, colour, at)


@cache
def cottage(variety):
    mesh = Mesh()
    _hall(mesh, 4, 5, 2.4 + variety % 2, PLASTER.vary(Random(variety)), TILE if variety % 3 else SLATE)
    mesh.box((0.9, 1, 4.6), (0.6, 0.6, 2), STONE)
    for x in SIDES:
        mesh.box((x, 0, 1.5), (0.7, 5.06, 0.9), SLATE.shade(0.4))
        mesh.box((0, x * 1.2, 1.5), (4.06, 0.7, 0.9), SLATE.shade(0.4))
    return mesh


@cache
def church():
    mesh, dice = Mesh(), Random(2)
    _hall(mesh, 5, 9, 3.6, STONE, SLATE, move(5, 0, 0) @ turn(yaw=90))
    mesh.box((0, 0, 4), (3.2, 3.2, 9), STONE.shade(0.7))
    mesh.lathe([(2.7, 8.4), (1.5, 9.6), (0.05, 15)], SLATE, sides=4, smooth=False)
    mesh.box((0, 0, 15.4), (0.12, 0.12, 1.4), BLACK)
    mesh.box((0, 0, 15.6), (0.7, 0.12, 0.12), BLACK)
    for yaw in range(0, 360, 90):
        face = turn(yaw=yaw) @ move(0, -1.6, 0)
        masonry(mesh, -1.65, 1.65, 20, face, dice, course=0.42)
        _arch(mesh, 0.9, 1.7, 0.3, BLACK, face @ move(0, 0, 6))
    _arch(mesh, 1.4, 2.5, 0.3, TIMBER, move(0, -1.6, 0))
    for x in (3.2, 5.6, 8):
        _arch(mesh, 0.8, 1.9, 0.2, SLATE.shade(0.3), move(x, -2.5, 1.1))
    return mesh


@cache
def windmill():
    mesh = Mesh()
    mesh.lathe([(2.3, -1), (1.4, 7)], PLASTER, sides=8, smooth=False)
    mesh.lathe([(1.7, 7), (1.3, 8.1), (0.1, 8.9)], TILE, sides=8, smooth=False)
    _arch(mesh, 1, 1.9, 0.5, TIMBER, move(0, -1.9, 0))
    _arch(mesh, 0.55, 0.9, 0.5, BLACK, move(0, -1.45, 3.9))
    for sail in range(4):
        at = move(0, -2.1, 7.2) @ turn(roll=28 + 90 * sail)
        mesh.box((0, 0, 2.6), (0.18, 0.18, 5.6), TIMBER, at)
        mesh.box((1.1, 0, 3.25), (0.08, 0.08, 4.1), TIMBER, at)
        mesh.box((0.55, 0.06, 2.2 + 0.3 * sail), (1.0, 0.02, 1.8 + 0.6 * sail), BONE, at)
        for slat in range(9):
            mesh.box((0.55, 0, 1.25 + slat * 0.5), (1.15, 0.07, 0.07), TIMBER, at)
    return mesh


@cache
def headstone(variety):
    mesh, dice = Mesh(), Random(variety)
    at, colour = turn(dice.uniform(-9, 9), dice.uniform(-11, 11)), STONE.mix(MOSS, dice.random() * 0.4)
    mesh.box((0, 0, 0.05), (0.75, 0.32, 0.25), colour.shade(0.7), at, chamfer=0.1)
    if variety % 2:
        mesh.box((0, 0, 0.7), (0.19, 0.15, 1.35), colour, at, chamfer=0.06)
        mesh.box((0, 0, 1.0), (0.72, 0.14, 0.19), colour, at, chamfer=0.06)
    else:
        _arch(mesh, 0.64, 1.05, 0.15, colour, at)
        mesh.include(writing("AT\nREST", 0.24, colour.shade(0.2)), at @ move(0, -0.08, 0.62) @ turn(90))
    return mesh


@cache
def dug_earth():
    mesh, dice = Mesh(), Random(3)
    for _ in range(130):
        x, y = dice.gauss(0, 0.2), dice.gauss(0, 0.3)
        mesh.rock((x, y, 0.1 - 0.18 * hypot(x, y)), dice.uniform(0.03, 0.1), EARTH.vary(dice, 0.35), dice)
    return mesh


@cache
def soldiers_grave():
    mesh = Mesh()
    mesh.box((0, 0, 0.55), (0.12, 0.06, 1.2), BONE)
    mesh.box((0, -0.02, 0.78), (0.62, 0.06, 0.12), BONE)
    mesh.include(helmet(), move(0, 0, 1.03) @ turn(-8, 12) @ scale(0.85))
    mesh.include(dug_earth(), move(0, -0.75, 0) @ scale(1, 1.3, 1))
    return mesh


@cache
def fence(panels):
    """Along X, about its middle."""
    mesh, dice = Mesh(), Random(panels)
    for post in range(panels + 1):
        x = (post - panels / 2) * 1.8
        mesh.box((x, 0, 0.45), (0.13, 0.13, 1.3), TIMBER.shade(1.8).vary(dice), tilt=(0, dice.uniform(-7, 7), 0))
        for height in (0.42, 0.85) if post < panels else ():
            sag = height + dice.uniform(-0.06, 0.06) if dice.random() > 0.1 else 0
            mesh.beam((x, -0.08, height), (x + 1.8, -0.08, sag), (0.04, 0.12), PLANK.shade(0.7).vary(dice))
    return mesh


@cache
def stone_wall(courses):
    """A wall along X with the given lengths of course, from the bottom up."""
    mesh, dice = Mesh(), Random(len(courses))
    for row, length in enumerate(courses):
        masonry(mesh, -length / 2, length / 2, 1, move(dice.uniform(-0.12, 0.12), 0, row * 0.27), dice, depth=0.45)
    return mesh


def signpost(text):
    """It points towards +X."""
    mesh, arm = Mesh(), move(0.35, -0.09, 1.75) @ turn(roll=3)
    mesh.box((0, 0, 1), (0.13, 0.13, 2.1), TIMBER.shade(1.6))
    mesh.slab([(-0.7, -0.18), (0.7, -0.18), (0.92, 0), (0.7, 0.18), (-0.7, 0.18)], 0.05, BONE, arm)
    mesh.include(writing(text, 0.3, BLACK), arm @ move(0.03, -0.03, 0) @ turn(90))
    return mesh


@cache
def telegraph_pole():
    """Its wires are down."""
    mesh, dangle = Mesh(), ((0, 0), (0.25, 0.3), (0.3, 1), (0.15, 1.7), (0.3, 2.1))
    mesh.rod((0, 0, 0), (0, 0, 5), (0.11, 0.08), TIMBER)
    for height in (4.1, 4.6):
        mesh.box((0, 0, height), (1.3, 0.08, 0.09), TIMBER)
        for side in SIDES:
            mesh.ball((side * 0.55, 0, height + 0.11), (0.045, 0.045, 0.07), BONE)
            wire = [(side * (0.55 + out), 0, height + 0.1 - drop) for out, drop in dangle]
            mesh.tube(wire, 0.011, BLACK, sides=5)
    return mesh


@cache
def burnt_farm():
    mesh, dice = Mesh(), Random(9)
    mesh.include(stone_wall((7, 6.6, 6, 3)), move(0, -2.8, 0))
    mesh.include(stone_wall((5.6,) * 5 + (4.6, 4, 3, 2.6, 1.6, 1)), move(3.6, 0, 0) @ turn(yaw=90))
    mesh.include(stone_wall((2, 1.8, 1.5) + (1,) * 17), move(-2.3, 0, 0))
    for x in (-3.4, -1, 0.6, 2, 3.3):
        top = (x + dice.uniform(-0.5, 0.5), -2.6, dice.uniform(1.6, 2.9))
        mesh.beam((x, -2.6, 0), top, (0.2, 0.2), CHARRED)
        mesh.beam(top, (x + dice.uniform(-1.5, 1.5), 0.5, dice.choice((0, 4.2))), (0.16, 0.2), CHARRED)
    for _ in range(90):
        colour = paint("ff5018", glow=0.5) if dice.random() < 0.2 else CHARRED
        mesh.rock((dice.gauss(0, 2), dice.gauss(-2, 1.3), 0.05), dice.uniform(0.05, 0.16), colour, dice)
    return mesh


@cache
def villager(variety):
    """Someone with a bundle, only ever seen from behind or far off."""
    mesh, coat = Mesh(), COATS[variety]
    mesh.lathe([(0.36, 0.28), (0.27, 0.8), (0.28, 1.1), (0.1, 1.28)], coat, scale(1, 0.8, 1))
    mesh.ball((0, 0.07, 1.42), 0.2, paint("e8ac84"))
    mesh.ball((0, 0.01, 1.47), (0.22, 0.22, 0.2), COATS[variety - 2].shade(1.5))
    if variety % 2:
        mesh.lathe([(0.33, 1.52), (0.2, 1.55), (0.18, 1.72)], BLACK.shade(4))
        mesh.box((0.42, 0.05, 0.42), (0.16, 0.5, 0.36), PLANK, chamfer=0.08)
    else:
        mesh.ball((0, -0.33, 1.02), (0.29, 0.22, 0.27), BONE.mix(coat, 0.3), square=0.2)
    for side in SIDES:
        mesh.tube([(side * 0.12, 0, 0.4), (side * 0.12, side * 0.2, 0.07)], 0.08, BLACK.shade(3))
        mesh.tube([(side * 0.28, 0, 1.1), (side * 0.4, 0.08, 0.68)], 0.085, coat)
    return mesh


def _wheel(mesh, centre, radius, tyre):
    at = move(centre) @ turn(roll=90)
    mesh.hoop(radius - tyre, tyre, BLACK.shade(3), at)
    for spoke in range(5):
        mesh.box((0, 0, 0), (2 * (radius - tyre), 0.06, 0.06), PLANK, at, (0, 0, spoke * 36))


@cache
def cart():
    mesh, dice = Mesh(), Random(1)
    mesh.box((0, 0, 0.8), (1.3, 2, 0.45), PLANK.shade(0.7))
    for side in SIDES:
        _wheel(mesh, (side * 0.75, 0, 0.6), 0.6, 0.05)
        mesh.beam((side * 0.5, 0.9, 0.7), (side * 0.4, 2.2, 0.8), (0.07, 0.07), PLANK)
    for bundle in range(9):
        centre = (dice.uniform(-0.35, 0.35), dice.uniform(-0.7, 0.7), 1.1 + bundle * 0.07)
        mesh.ball(centre, (0.36, 0.4, 0.26), dice.choice(COATS).mix(BONE, dice.random() * 0.6), square=0.4)
    return mesh


@cache
def lorry():
    mesh, drab = Mesh(), paint("5c7048", gloss=0.5)
    mesh.box((0, 0, 0.68), (1.6, 5, 0.2), BLACK)
    mesh.box((0, 1.85, 1.18), (1.05, 1.3, 0.85), drab, chamfer=0.12)
    mesh.box((0, 2.5, 1.18), (0.86, 0.08, 0.76), BRASS, chamfer=0.1)
    for bar in range(-3, 4):
        mesh.box((bar * 0.1, 2.54, 1.16), (0.06, 0.03, 0.58), BLACK)
    mesh.box((0, 0.7, 1.55), (1.8, 1.1, 1.6), drab, chamfer=0.05)
    mesh.box((0, 0.85, 2.38), (1.95, 1.5, 0.1), drab.shade(0.7), chamfer=0.1)
    mesh.box((0, -1.3, 1.1), (2.05, 2.9, 0.65), drab.shade(0.8))
    mesh.ball((0, -1.3, 1.85), (1.05, 1.5, 1.0), paint("c8b888"), square=0.68)
    for side in SIDES:
        mesh.box((side * 0.41, 1.25, 1.95), (0.7, 0.04, 0.5), paint("88b0c4", gloss=1))
        mesh.ball((side * 0.7, 2.4, 1.3), 0.16, BRASS)
        mesh.ball((side * 0.7, 2.5, 1.3), (0.125, 0.09, 0.125), LIT_GLASS)
        mesh.box((side * 0.88, 1.8, 1.08), (0.42, 1.2, 0.07), GUNMETAL, chamfer=0.1)
        for y in (1.8, -1.5):
            _wheel(mesh, (side * 0.92, y, 0.5), 0.5, 0.12)
    return mesh


@cache
def ferry():
    """Along X."""
    mesh = Mesh()
    mesh.ball((0, 0, 0.3), (5, 1.8, 0.9), paint("7c2c24"), square=0.45)
    mesh.box((0, 0, 1.7), (4.5, 2.2, 1.3), BONE, chamfer=0.05)
    mesh.rod((0.5, 0, 2), (0.5, 0, 4.6), 0.4, BLACK)
    for x in (-1.5, -0.5, 0.5, 1.5):
        mesh.box((x, 0, 1.8), (0.5, 2.26, 0.5), LIT_GLASS)
    return mesh
