"""What a battle leaves lying about: rubble, craters, flying pieces, and things worth picking up."""

from random import Random

from models.paint import BONE, BRASS, GUNMETAL, PLANK, ROPE, STONE, TIMBER, paint
from models.pose import SIDES
from models.shapes import Mesh, move, scale, turn

EARTH = paint("5a4430")
BRICK = paint("9c563e")
GLASS = paint("d8ecf0", gloss=1)
GOLD = paint("f4c440", glow=0.05, gloss=0.8)


def splintered_plank():
    """A broken board, 1.1 long on X, lying flat."""
    mesh, flat = Mesh(), turn(-90)
    outline = [(-0.55, -0.12), (0.36, -0.13), (0.55, -0.09), (0.33, -0.03), (0.48, 0.02), (0.3, 0.06), (0.4, 0.12),
               (-0.5, 0.13), (-0.42, 0.04), (-0.54, 0.0), (-0.45, -0.05)]
    mesh.slab(outline, 0.06, PLANK.shade(1.15), flat)
    for start, end, y in ((-0.35, 0.15, 0.055), (-0.2, 0.28, -0.05)):
        mesh.rod((start, y, 0.03), (end, y, 0.03), 0.011, TIMBER)
    mesh.ball((-0.31, -0.02, 0.03), 0.032, GUNMETAL)
    return mesh


def stone_chip():
    mesh = Mesh()
    mesh.rock((0, 0, 0), (0.25, 0.21, 0.2), STONE.shade(1.2), Random(4))
    return mesh


def rubble(timbered):
    """A scatter of fallen masonry, 3.6 across; a `timbered` one has boards and bricks in it."""
    mesh, dice = Mesh(), Random(int(timbered))
    for _ in range(170):
        distance = 1.75 * dice.random() ** 0.75
        size = dice.uniform(0.04, 0.27 - 0.11 * distance)
        askew = turn(*(dice.uniform(-25, 25) for _ in "xyz"))
        at = turn(yaw=dice.uniform(0, 360)) @ move(0, distance, size / 2) @ askew
        if dice.random() < 0.3:
            colour = (BRICK if timbered else STONE).vary(dice, 0.3)
            mesh.box((0, 0, 0), (2.2 * size, 1.4 * size, size), colour, at, chamfer=0.1)
        else:
            mesh.rock((0, 0, 0), size, STONE.vary(dice, 0.4), dice, at)
    for _ in range(7 if timbered else 0):
        place = turn(yaw=dice.uniform(0, 360)) @ move(0, dice.uniform(0.3, 1.1), 0.25)
        mesh.include(splintered_plank(), place @ turn(0, dice.uniform(-10, 10), dice.uniform(0, 180)))
    return mesh


def crater():
    """A hole with a rim of clods, 3 across."""
    mesh, dice = Mesh(), Random(2)
    for radius, height, shade in ((1.0, 0.0, 0.6), (0.78, 0.01, 0.25), (0.55, 0.02, 0.06)):
        mesh.lathe([(radius, height), (radius, height + 0.01)], EARTH.shade(shade))
    for clod in range(150):
        distance = dice.gauss(0.9, 0.09) if clod < 80 else dice.uniform(0.6, 1.45)
        size = dice.uniform(0.09, 0.19) if clod < 80 else dice.uniform(0.03, 0.08)
        at = turn(yaw=clod * 137.5) @ move(0, distance, 0.04)
        mesh.rock((0, 0, 0), (size * 1.3, size, size * 0.8), EARTH.shade(distance).vary(dice, 0.4), dice, at)
    return mesh


def _bottle(liquid, mark):
    mesh = Mesh()
    mesh.lathe([(0.2, 0), (0.32, 0.04), (0.37, 0.2), (0.38, 0.5), (0.34, 0.68), (0.27, 0.77)], liquid, sides=28)
    mesh.lathe([(0.27, 0.77), (0.14, 0.88), (0.125, 1.06), (0.17, 1.08), (0.17, 1.15), (0.1, 1.16)], GLASS, sides=28)
    mesh.lathe([(0.1, 1.15), (0.125, 1.32), (0.1, 1.34)], PLANK)
    mesh.ball((0, -0.335, 0.4), (0.23, 0.07, 0.22), BONE, square=0.3)
    mesh.slab(mark, 0.3, liquid._replace(gloss=0).shade(0.4), move(0, -0.395, 0.41) @ scale(0.165))
    mesh.tube([(-0.275, -0.255, 0.3), (-0.28, -0.255, 0.52), (-0.23, -0.22, 0.7)], 0.02, paint("ffffff", glow=0.4))
    return mesh


def _pair_of_bottles(liquid, mark):
    mesh, bottle = Mesh(), _bottle(liquid, mark)
    mesh.include(bottle, move(0.33, 0.3, 0.04) @ turn(roll=11))
    mesh.include(bottle, move(-0.3, -0.25, 0) @ turn(roll=-9))
    return mesh


def health_potions():
    arm = [(1, -0.33), (1, 0.33), (0.33, 0.33)]
    cross = [(x * cos - z * sin, x * sin + z * cos) for cos, sin in ((1, 0), (0, 1), (-1, 0), (0, -1)) for x, z in arm]
    return _pair_of_bottles(paint("e02c2c", glow=0.08, gloss=1), cross)


def fatigue_potions():
    bolt = [(0.45, 1.1), (-0.75, -0.15), (-0.1, -0.15), (-0.45, -1.1), (0.75, 0.25), (0.1, 0.25)]
    return _pair_of_bottles(paint("20c8e0", glow=0.08, gloss=1), bolt)


def _coin(mesh, at):
    mesh.lathe([(0.19, 0), (0.19, 0.06), (0.15, 0.06), (0.145, 0.04)], GOLD, at)
    mesh.ball((0, 0, 0.04), (0.07, 0.07, 0.02), GOLD, at)


def purse():
    mesh, hide = Mesh(), paint("a86c38", gloss=0.3)
    mesh.lathe([(0.3, 0), (0.52, 0.08), (0.62, 0.3), (0.57, 0.56), (0.38, 0.8), (0.19, 0.95)], hide, sides=28)
    for pleat in range(9):
        path = [(0, 0.4, 0.7), (0, 0.14, 0.97), (0, 0.27, 1.2)]
        mesh.tube(path, (0.05, 0.06, 0.085), hide.shade(1.1), turn(yaw=pleat * 40))
    mesh.hoop(0.21, 0.045, ROPE, move(0, 0, 0.97))
    for side in SIDES:
        mesh.tube([(0.1, -0.22, 0.97), (0.22 + side * 0.1, -0.36, 0.88), (0.3 + side * 0.12, -0.42, 0.72)], 0.03, ROPE)
    _coin(mesh, move(-0.05, -0.59, 0.44) @ turn(78) @ scale(1.25))
    mesh.ball((0, 0, 1.17), (0.2, 0.2, 0.1), BRASS)
    for x, y, count in ((0.55, -0.55, 4), (0.2, -0.8, 2), (-0.52, -0.68, 1)):
        for coin in range(count):
            _coin(mesh, move(x + 0.02 * (coin % 2), y, coin * 0.07))
    return mesh
