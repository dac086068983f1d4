"""The farm's one room, its furniture and the Sergeant's map."""

from functools import cache
from random import Random

import numpy as np

from models.buildings import PLASTER, SHUTTER, masonry
from models.paint import BLACK, BONE, GUNMETAL, PLANK, TIMBER, paint
from models.pose import SIDES
from models.shapes import Mesh, move, scale, turn
from story.terrain import curve
from story.things import mug, writing

HALF_WIDTH, DEPTH, CEILING = 4.6, 7, 3.0
WINDOW, DOORWAY = (0.8, 0.95, 2.3), (0.8, 0, 2.3)  # half width, sill, lintel
TABLE_TOP = 0.78
RED_PENCIL, MAP_INK = paint("b82418"), paint("3c3024")
PLACE_NAMES = (
    ("LANTERN FARM", 0.14, -0.04), ("ST ORRIN FERRY", 0.2, -0.3), ("CHURCH", 0.44, 0.24), ("MILL", -0.42, 0.25),
)


def _far_wall(mesh, opening, dice):
    half, sill, lintel = opening
    for side in SIDES:
        mesh.box((side * (HALF_WIDTH + half) / 2, 0.12, CEILING / 2), (HALF_WIDTH - half, 0.24, CEILING), PLASTER)
        masonry(mesh, *sorted((side * half, side * HALF_WIDTH)), 3, move(0, 0, 0), dice)
        for x in (half, 2.6, HALF_WIDTH):
            mesh.box((side * x, 0.08, CEILING / 2), (0.16, 0.38, CEILING), TIMBER)
    mesh.box((0, 0.12, (CEILING + lintel) / 2), (2 * half, 0.24, CEILING - lintel), PLASTER)
    mesh.box((0, 0.07, lintel), (2 * HALF_WIDTH, 0.38, 0.16), TIMBER)
    if sill:
        masonry(mesh, -half, half, 3, move(0, 0.1, 0), dice, depth=0.4, course=0.3)
        mesh.box((0, -0.05, sill - 0.04), (2 * half + 0.3, 0.7, 0.08), PLANK, chamfer=0.03)
        for x in (-half / 3, half / 3):
            mesh.box((x, 0.22, 1.6), (0.035, 0.04, 1.4), TIMBER)
        mesh.box((0, 0.22, 1.7), (2 * half, 0.04, 0.035), TIMBER)
    for x in (-1.7, 1.7):
        mesh.box((x, -0.13, 1.7), (1.2, 0.26, 0.05), PLANK.shade(0.7))
        mesh.include(mug(), move(x - 0.4, -0.15, 1.72))
        for jar, code in enumerate(("8c5c38", "58705c", "c8b890")):
            profile = [(0.06, 0), (0.09, 0.08), (0.08, 0.18), (0.04, 0.23), (0.045, 0.28)]
            at = move(x - 0.1 + jar * 0.24, -0.14, 1.72) @ scale(1, 1, dice.uniform(0.7, 1.3))
            mesh.lathe(profile, paint(code, gloss=0.6), at)


@cache
def room(opening=WINDOW):
    """The far wall runs along X through the origin; the near wall is left out for the camera."""
    mesh, dice = Mesh(), Random(4)
    _far_wall(mesh, opening, dice)
    for x in np.arange(-HALF_WIDTH, HALF_WIDTH, 0.3):
        mesh.box((x, -DEPTH / 2, 0), (0.288, DEPTH, 0.06), PLANK.shade(0.55).vary(dice, 0.25))
    mesh.box((0, -DEPTH / 2, 0), (2 * HALF_WIDTH, DEPTH, 0.04), BLACK)
    mesh.box((0, -DEPTH / 2, CEILING), (2 * HALF_WIDTH, DEPTH, 0.1), TIMBER)
    for y in np.arange(-DEPTH, 0, 1.3):
        mesh.box((0, y, CEILING - 0.14), (2 * HALF_WIDTH, 0.2, 0.22), TIMBER)
    for side in SIDES:
        mesh.box((side * HALF_WIDTH, -DEPTH / 2, CEILING / 2), (0.2, DEPTH, CEILING), PLASTER)
    return mesh


@cache
def door_board():
    mesh = Mesh()
    splintered = [(-0.11, -0.6), (0.11, -0.6), (0.11, 0.45), (0.05, 0.3), (0, 0.62), (-0.05, 0.4), (-0.11, 0.5)]
    mesh.slab(splintered, 0.05, SHUTTER)
    return mesh


@cache
def table():
    mesh, dice = Mesh(), Random(2)
    for board in range(6):
        mesh.box((0, (board - 2.5) * 0.25, TABLE_TOP - 0.04), (2.3, 0.243, 0.08), PLANK.shade(0.6).vary(dice, 0.25))
    for x in SIDES:
        for y in SIDES:
            mesh.box((x, y * 0.6, 0.36), (0.12, 0.12, 0.72), TIMBER)
    return mesh


@cache
def stove():
    mesh = Mesh()
    mesh.lathe([(0.3, 0), (0.24, 0.15), (0.36, 0.45), (0.28, 0.8), (0.38, 0.84), (0.38, 0.9)], GUNMETAL.shade(0.5))
    mesh.rod((0, 0.24, 0.8), (0, 0.24, CEILING), 0.09, GUNMETAL.shade(0.5))
    for bar in range(-2, 3):
        mesh.box((0, -0.345, 0.45), (0.04, 0.04, 0.17), paint("ff7820", glow=0.8), turn(yaw=bar * 12))
    return mesh


def _pencil(mesh, points, width, colour):
    mesh.tube([(x, y, 0) for x, y in curve(points)], width, colour, move(0, 0, 0.004) @ scale(1, 1, 0.1), sides=6)


@cache
def staff_map(attacks=()):
    """1.4 by 0.95, north towards +Y, with a red arrow from each of the compass bearings in `attacks`."""
    mesh, dice, paper = Mesh(), Random(5), paint("e0d0a0")
    for x in range(4):
        for y in range(2):
            mesh.box(((x - 1.5) * 0.35, (y - 0.5) * 0.475, 0), (0.348, 0.473, 0.004), paper.vary(dice, 0.07))
    for x, y in ((-0.42, 0.25), (0.45, -0.1), (0.2, 0.33)):
        for ring in range(1, 4):
            contour = move(x, y, 0.003) @ turn(yaw=x * 60 + ring * 9) @ scale(1.5, 0.8, 0.2)
            mesh.hoop(0.04 * ring, 0.0016, paint("a87848"), contour)
    for _ in range(40):
        tree = (dice.gauss(-0.46, 0.07), dice.gauss(0, 0.06), 0.002)
        mesh.ball(tree, (0.013, 0.013, 0.002), paint("789058").vary(dice))
    _pencil(mesh, [(-0.68, -0.28), (-0.35, -0.44), (0.05, -0.32), (0.4, -0.44), (0.68, -0.36)], 0.022, paint("6898b8"))
    _pencil(mesh, [(-0.1, 0.47), (-0.14, 0.25), (0.03, 0.05), (-0.1, -0.15), (0, -0.34)], 0.006, paint("8c5430"))
    mesh.box((0, 0.06, 0.02), (0.055, 0.04, 0.035), BONE)
    mesh.slab([(-0.026, 0.036), (0.026, 0.036), (0, 0.062)], 0.064, RED_PENCIL, move(0, 0.06, 0) @ turn(yaw=90))
    mesh.hoop(0.07, 0.004, RED_PENCIL, move(0, 0.06, 0.004) @ scale(1.1, 1, 0.2))
    for text, x, y in PLACE_NAMES:
        mesh.include(writing(text, 0.048, MAP_INK), move(x, y, 0.007))
    arrow = [(0, 0.1), (0.045, 0.17), (0.014, 0.16), (0.026, 0.33), (-0.026, 0.33), (-0.014, 0.16), (-0.045, 0.17)]
    for compass in attacks:
        mesh.slab(arrow, 0.001, RED_PENCIL, move(0, 0.06, 0.0062) @ scale(1.3, 1, 1) @ turn(-90, 0, -compass))
    return mesh
