"""Small things that stand about the farm, each with its foot on the origin."""

from functools import cache

from models.paint import BONE, GUNMETAL, PLANK, TIMBER, paint
from models.pose import SIDES
from models.shapes import Mesh, move, turn


@cache
def barrel():
    mesh = Mesh()
    staves = [(0.29, 0), (0.36, 0.25), (0.375, 0.45), (0.36, 0.65), (0.29, 0.9), (0.255, 0.9), (0.255, 0.85)]
    mesh.lathe(staves, paint("8c643c"), sides=14, smooth=False)
    for radius, height in ((0.322, 0.1), (0.368, 0.3), (0.368, 0.6), (0.322, 0.8)):
        mesh.lathe([(radius + 0.008, height - 0.025), (radius + 0.008, height + 0.025)], GUNMETAL)
    return mesh


@cache
def crate():
    mesh, batten = Mesh(), PLANK.shade(0.55)
    mesh.box((0, 0, 0.34), (0.66, 0.66, 0.66), PLANK)
    for yaw in range(0, 360, 90):
        face = turn(yaw=yaw) @ move(0, -0.32, 0)
        mesh.box((0.32, 0, 0.35), (0.1, 0.1, 0.71), batten, face)
        mesh.beam((-0.3, 0, 0.07), (0.3, 0, 0.63), (0.06, 0.09), batten, face)
        for height in (0.05, 0.65):
            mesh.box((0, 0, height), (0.6, 0.09, 0.1), batten, face)
    return mesh


@cache
def bucket():
    mesh = Mesh()
    mesh.lathe([(0.12, 0), (0.165, 0.27), (0.14, 0.27), (0.13, 0.18)], PLANK, sides=12, smooth=False)
    mesh.hoop(0.152, 0.014, GUNMETAL, move(0, 0, 0.19))
    mesh.hoop(0.155, 0.01, GUNMETAL, move(0, 0, 0.27) @ turn(90))
    return mesh


@cache
def lantern(lit=True):
    mesh = Mesh()
    mesh.lathe([(0.11, 0), (0.11, 0.04), (0.07, 0.06)], GUNMETAL)
    mesh.ball((0, 0, 0.16), (0.085, 0.085, 0.12), paint("ffb850", glow=1) if lit else paint("d8cc98", gloss=1))
    mesh.lathe([(0.12, 0.26), (0.03, 0.35)], GUNMETAL)
    mesh.hoop(0.05, 0.009, GUNMETAL, move(0, 0, 0.39) @ turn(90))
    for side in SIDES:
        mesh.rod((side * 0.1, 0, 0.03), (side * 0.1, 0, 0.27), 0.01, GUNMETAL)
    return mesh


@cache
def bed():
    """A cot, 0.45 to the top of the blanket, with its pillow towards +Y."""
    mesh = Mesh()
    mesh.box((0, 0, 0.22), (0.95, 1.95, 0.12), TIMBER)
    for end, height in ((-0.98, 0.5), (0.98, 0.75)):
        mesh.box((0, end, height / 2), (1.0, 0.08, height), TIMBER.shade(1.5), chamfer=0.04)
    mesh.ball((0, 0, 0.33), (0.45, 0.94, 0.09), BONE, square=0.75)
    mesh.ball((0, -0.28, 0.35), (0.48, 0.66, 0.1), paint("6c7450"), square=0.75)
    mesh.ball((0, 0.68, 0.45), (0.3, 0.19, 0.08), BONE.shade(1.1), square=0.45)
    return mesh


def woodpile(dice):
    """A stack of logs, 1.8 long on X."""
    mesh = Mesh()
    for row in range(4):
        for log in range(7 - row):
            x, z, half = (log - (6 - row) / 2) * 0.26, 0.13 + row * 0.22, dice.uniform(0.3, 0.38)
            mesh.rod((x, -half, z), (x, half, z), 0.13, TIMBER.shade(1.5).vary(dice, 0.3), sides=8)
            mesh.rod((x, -half - 0.01, z), (x, half + 0.01, z), 0.1, paint("d4b078").vary(dice), sides=8)
    return mesh
