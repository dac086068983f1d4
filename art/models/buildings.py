"""The farmhouse and the well. Each comes as a `Building` in two parts, so that figures can go between them."""

from math import atan2, degrees, hypot
from random import Random
from typing import NamedTuple

from mathutils import noise

from models.paint import BLACK, BRASS, GUNMETAL, MOSS, PLANK, ROPE, STONE, TIMBER, paint
from models.pose import SIDES
from models.props import barrel, bed, bucket, crate, lantern, woodpile
from models.shapes import HERE, Mesh, move, scale, turn

HALF_WIDTH, HALF_DEPTH, EAVES, RISE = 3.65, 2.9, 2.75, 2.45
WINDOW_HEIGHT = 1.6

PLASTER = paint("e2d2ac")
TILE = paint("8a4a3a")
SHUTTER = paint("4c7468")
DARK_GLASS = paint("2c3c4c", gloss=0.8)
LIT_GLASS = paint("ff9c40", glow=0.45)


class Building(NamedTuple):
    base: Mesh
    cover: Mesh  # the roof, and the walls that hide the inside from the front

    def place(self, at=HERE):
        return [part.place(at) for part in self]


def masonry(mesh, start, end, courses, at, dice, depth=0.2, course=0.27):
    """Courses of dressed stone along X, from `start` to `end`."""
    for row in range(courses):
        x = start
        while x < end - 0.05:
            length = dice.uniform(0.38, 0.68)
            length = end - x if x + length > end - 0.2 else length
            size = (length, depth * dice.uniform(0.85, 1.2), course * 1.03)
            mesh.box((x + length / 2, 0, (row + 0.5) * course), size, STONE.vary(dice, 0.28), at, chamfer=0.13)
            x += length


def _tiled_slope(mesh, width, length, at, dice, tile=0.42):
    """Tiles that run down -Y from a ridge along X."""
    mesh.box((0, -length / 2, -0.05), (width, length, 0.1), TIMBER, at)
    rows, columns = round(length / tile * 1.15), round(width / tile)
    for row in range(rows):
        for column in range(columns - row % 2):
            x, y = (column + 0.5 + row % 2 / 2) * width / columns - width / 2, -(row + 0.6) * length / rows
            mossy = noise.noise((x * 0.55 + 3, y * 0.8, 1.7)) + dice.uniform(-0.15, 0.15)
            colour = TILE.vary(dice, 0.25).mix(MOSS.shade(0.8), min(max(mossy * 2.4 - 0.55, 0), 0.75))
            tilt = (-9, dice.uniform(-2.5, 2.5), dice.uniform(-2.5, 2.5))
            size = (width / columns * 0.98, tile * 1.1, 0.075)
            mesh.box((x, y + dice.uniform(-0.02, 0.02), 0.06), size, colour, at, tilt, chamfer=0.12)


def _gabled_roof(mesh, width, half_span, rise, at, dice, tile=0.42):
    """A roof whose ridge runs along X through the origin of `at`."""
    length, pitch = hypot(half_span, rise) + tile * 0.8, degrees(atan2(rise, half_span))
    for yaw in (0, 180):
        slope = at @ turn(pitch, 0, yaw)
        _tiled_slope(mesh, width, length, slope, dice, tile)
        for side in SIDES:
            mesh.box((side * width / 2, -length / 2, -0.02), (tile / 4, length, tile / 2), TIMBER, slope)
    caps = round(width / tile)
    for cap in range(caps):
        start, end = ((cap + share) * width / caps - width / 2 for share in (0, 1.05))
        mesh.rod((start, 0, 0.08), (end, 0, 0.08), (tile * 0.34, tile * 0.28), TILE.shade(0.8).vary(dice), at)


def _window(mesh, at, glass, dice, boarded=True):
    mesh.box((0, -0.01, 0), (0.92, 0.12, 1.02), TIMBER, at)
    mesh.box((0, -0.04, 0), (0.74, 0.08, 0.84), glass, at)
    for size in ((0.05, 0.04, 0.86), (0.76, 0.04, 0.05)):
        mesh.box((0, -0.09, 0), size, PLASTER, at)
    mesh.box((0, -0.1, -0.55), (1.08, 0.26, 0.1), STONE.shade(1.2), at, chamfer=0.1)
    if not boarded:
        return
    for side in SIDES:
        for slat in (0.55, 0.71):
            mesh.box((side * slat, -0.05, 0), (0.15, 0.06, 1.0), SHUTTER.vary(dice), at)
        board = at @ move(0, -0.14, side * 0.2) @ turn(roll=dice.uniform(-16, 16))
        mesh.box((0, 0, 0), (1.15, 0.04, 0.16), PLANK.vary(dice), board)
        for nail in SIDES:
            mesh.ball((nail * 0.48, -0.02, 0), 0.02, GUNMETAL, board)


def _wall(mesh, half_length, windows, at, glass, dice):
    """A wall along X whose outside faces -Y."""
    mesh.box((0, 0.12, EAVES / 2), (2 * half_length, 0.24, EAVES), PLASTER, at)
    mesh.box((0, 0.1, EAVES - 0.08), (2 * half_length, 0.32, 0.18), TIMBER, at)
    masonry(mesh, -half_length, half_length, 3, at, dice)
    for side in SIDES:
        mesh.box((side * (half_length - 0.06), 0.06, EAVES / 2), (0.24, 0.3, EAVES), TIMBER, at, chamfer=0.02)
        brace = (side * (half_length - 0.1), 0, 1.95), (side * (half_length - 0.7), 0, EAVES)
        mesh.beam(*brace, (0.08, 0.13), TIMBER, at)
    for _ in range(round(half_length * 4)):
        place = (dice.uniform(-1, 1) * (half_length - 0.4), 0, dice.uniform(0.95, 2.4))
        mesh.box(place, (dice.uniform(0.22, 0.36), 0.035, 0.12), paint("c09a74").vary(dice), at, chamfer=0.15)
    for x in windows:
        _window(mesh, at @ move(x, 0, WINDOW_HEIGHT), glass, dice)


def _gable(mesh, half_span, rise, at, dice):
    """A boarded triangle that stands on the X axis."""
    mesh.slab([(-half_span, 0), (half_span, 0), (0, rise)], 0.1, TIMBER, at @ move(0, 0.06, 0))
    boards = int(half_span / 0.3)
    for board in range(-boards, boards + 1):
        height = rise * (1 - (abs(board) * 0.3 + 0.1) / half_span)
        mesh.box((board * 0.3, 0, height / 2), (0.27, 0.05, max(height, 0.02)), paint("8a6644").vary(dice), at)


def _porch(mesh, at, glass, dice):
    mesh.box((0, -0.07, 1.08), (1.36, 0.2, 2.16), TIMBER, at)
    for board in range(5):
        mesh.box((0.21 * board - 0.42, -0.17, 1.07), (0.195, 0.06, 1.88), SHUTTER.vary(dice), at)
    for height in (0.55, 1.6):
        mesh.box((-0.18, -0.21, height), (0.66, 0.02, 0.07), BLACK, at)
    mesh.ball((0.36, -0.24, 1.05), 0.055, BRASS, at)
    mesh.box((0, -0.42, 0.07), (1.7, 0.75, 0.18), STONE.shade(1.1), at, chamfer=0.1)
    mesh.include(lantern(glass is LIT_GLASS), at @ move(0.92, -0.24, 1.5))

    # A cross gable over the door breaks up the long roof.
    mesh.box((0, 0.6, EAVES + 0.25), (2.3, 1.5, 0.9), PLASTER, at)
    mesh.slab([(-1.15, 0), (1.15, 0), (0, 1.0)], 1.5, PLASTER, at @ move(0, 0.6, EAVES + 0.7))
    mesh.box((0, -0.17, EAVES - 0.2), (2.45, 0.16, 0.17), TIMBER, at)
    for side in SIDES:
        mesh.box((side * 1.1, -0.15, EAVES + 0.25), (0.16, 0.12, 0.95), TIMBER, at)
    _window(mesh, at @ move(0, -0.16, EAVES + 0.5) @ scale(0.8), glass, dice, boarded=False)
    _gabled_roof(mesh, 2.7, 1.15, 1.0, at @ move(0, 1.0, EAVES + 1.78) @ turn(yaw=90), dice)


def _chimney(mesh, at, dice):
    for yaw in range(0, 360, 90):
        masonry(mesh, -0.4, 0.4, 7, at @ turn(yaw=yaw) @ move(0, -0.3, 0), dice, course=0.23)
    mesh.box((0, 0, 1.66), (0.98, 0.98, 0.13), STONE, at, chamfer=0.1)
    mesh.lathe([(0.21, 1.7), (0.17, 2.02), (0.21, 2.04), (0.21, 2.1)], paint("b0603c"), at)
    mesh.lathe([(0.15, 2.09), (0.15, 2.11)], BLACK, at)


def _furnish(mesh, dice):
    for board in range(18):
        x = (board - 8.5) * HALF_WIDTH / 9
        mesh.box((x, 0, 0.03), (HALF_WIDTH / 9 - 0.02, 2 * HALF_DEPTH, 0.06), PLANK.shade(0.8).vary(dice))
    for x in (-2.4, -0.8, 0.8, 2.4):
        for y in (-1.35, 1.25):
            mesh.include(bed(), move(x, y, 0.06))


def _yard_stores(mesh, dice):
    mesh.include(woodpile(dice), move(HALF_WIDTH + 0.75, -0.4, 0) @ scale(0.8))
    mesh.include(barrel(), move(HALF_WIDTH + 0.55, -2.35, 0))
    mesh.include(crate(), move(HALF_WIDTH + 1.2, -2.0, 0) @ turn(yaw=20) @ scale(0.85))


def farmhouse(lit=False):
    """The house, 7.3 wide, 5.8 deep and 5.3 to the ridge, with its door in the -Y wall. `lit` lights the windows."""
    base, cover, dice = Mesh(), Mesh(), Random(11)
    glass = LIT_GLASS if lit else DARK_GLASS
    front = move(0, -HALF_DEPTH, 0)
    _furnish(base, dice)
    _yard_stores(base, dice)
    _wall(base, HALF_WIDTH, (-1.8, 1.8), turn(yaw=180) @ front, glass, dice)
    _wall(cover, HALF_WIDTH, (-2.2, 2.2), front, glass, dice)
    for side, part in zip(SIDES, (base, cover)):
        end = turn(yaw=side * 90) @ move(0, -HALF_WIDTH, 0)
        _wall(part, HALF_DEPTH, (-1.2, 1.2), end, glass, dice)
        _gable(cover, HALF_DEPTH, RISE, end @ move(0, 0, EAVES), dice)
        _window(cover, end @ move(0, -0.03, EAVES + 0.95) @ scale(0.7), glass, dice, boarded=False)
    _porch(cover, front @ move(0, -0.08, 0), glass, dice)
    _gabled_roof(cover, 2 * HALF_WIDTH + 0.5, HALF_DEPTH, RISE, move(0, 0, EAVES + RISE + 0.12), dice)
    _chimney(cover, move(-2.3, -0.35, EAVES + RISE - 0.85), dice)
    return Building(base, cover)


def well():
    """The well, 1.7 across and 2.5 tall, with its windlass along X."""
    base, cover, dice = Mesh(), Mesh(), Random(5)
    for row in range(4):
        coping = row == 3
        for stone in range(11):
            at = turn(yaw=(stone + row / 2) * 360 / 11)
            size = (0.47, 0.32, 0.15) if coping else (0.45, 0.24, 0.23)
            colour = STONE.shade(1.3 if coping else 1).vary(dice, 0.25).mix(MOSS, dice.random() * 0.5 * (row == 0))
            base.box((0, 0.68, 0.11 + row * 0.21), size, colour, at, chamfer=0.14)
    base.lathe([(0.62, 0), (0.62, 0.5)], paint("2c6480", glow=0.05, gloss=1))
    for side in SIDES:
        base.box((side * 0.76, 0, 1.15), (0.14, 0.16, 2.3), TIMBER.shade(1.5), chamfer=0.03)
    base.rod((-0.8, 0, 1.38), (0.8, 0, 1.38), 0.07, PLANK)
    base.tube([(0.8, 0, 1.38), (0.98, 0, 1.38), (0.98, -0.12, 1.16), (1.1, -0.12, 1.16)], 0.028, GUNMETAL)
    for loop in range(-3, 4):
        base.hoop(0.085, 0.026, ROPE, move(loop * 0.052, 0, 1.38) @ turn(roll=90))
    base.rod((0, -0.09, 1.38), (0, -0.09, 1.15), 0.018, ROPE)
    base.include(bucket(), move(0, -0.09, 0.72))
    _gabled_roof(cover, 1.9, 0.42, 0.34, move(0, 0, 2.42), dice, tile=0.27)
    return Building(base, cover)
