"""The five barricades and the three obstacles. Each fills a plot about 1.8 wide, and shows its front to -Y."""

from random import Random

from mathutils import Vector

from models.buildings import masonry
from models.paint import BLACK, GUNMETAL, MOSS, PLANK, ROPE, STEEL, STONE, TIMBER, paint
from models.pose import SIDES
from models.shapes import Mesh, hewn, move, scale, turn

HESSIAN = paint("c0ac7e")
ARMOUR = paint("66788a", gloss=0.55)
BEDROCK = paint("857f74")
HALF_WIDTH, HALF_DEPTH = 0.8, 0.62


def _pen():
    """The (frame, half length) of each side of a barricade, which is attacked from all round."""
    return [
        (turn(yaw=yaw) @ move(0, -out, 0), half)
        for yaw, out, half in ((0, HALF_DEPTH, HALF_WIDTH), (90, HALF_WIDTH, HALF_DEPTH),
                               (180, HALF_DEPTH, HALF_WIDTH), (270, HALF_WIDTH, HALF_DEPTH))
    ]


def sandbag(mesh, at, dice):
    """One bag, 0.6 long on X, lying on the origin."""
    colour = HESSIAN.vary(dice, 0.2)
    at = at @ move(0, 0, 0.115) @ turn(dice.uniform(-5, 5), dice.uniform(-4, 4), dice.uniform(-7, 7))
    mesh.ball((0, 0, 0), (0.29, 0.2, 0.125), colour, at, square=0.38)
    mesh.ball((0, 0, 0), (0.297, 0.207, 0.014), colour.shade(0.7), at, square=0.38)
    mesh.rod((0.27, -0.06, 0.02), (0.35, -0.09, 0.03), (0.025, 0.055), colour, at, sides=7)


def sandbag_wall(bags, rows=3, seed=0):
    """A straight wall along X, `bags` long."""
    mesh, dice = Mesh(), Random(seed)
    for row in range(rows):
        count = bags - row % 2
        for bag in range(count):
            sandbag(mesh, move((bag - (count - 1) / 2) * 0.56, 0, row * 0.205), dice)
    return mesh


def barbed_wire(mesh, half_length, at):
    """A coil along X."""
    steps = round(half_length * 84)
    path = [(move(half_length * (2 * step / steps - 1), 0, 0) @ turn(step * 36) @ move(0, 0.16, 0)).translation
            for step in range(steps + 1)]
    mesh.tube(path, 0.015, STEEL, at, sides=5)
    for point in path[::3]:
        mesh.rod((-0.04, 0, -0.03), (0.04, 0, 0.03), 0.009, STEEL, at @ move(point), sides=4)


def _planks(mesh, dice):
    for at, half in _pen():
        mesh.box((half, 0, 0.52), (0.15, 0.15, 1.04), TIMBER.shade(1.6), at, (0, dice.uniform(-4, 4), 0), 0.05)
        boards = [(height, dice.uniform(-5, 5), -0.09) for height in (0.22, 0.52, 0.82)] + [(0.52, 24, -0.14)]
        for height, roll, out in boards:
            board = at @ move(0, out, height) @ turn(roll=roll)
            mesh.box((0, 0, 0), (2 * half + 0.2, 0.06, 0.19), PLANK.shade(1.15).vary(dice, 0.25), board)
            for side in SIDES:
                mesh.ball((side * half * 0.95, -0.03, 0), 0.024, GUNMETAL, board)


def _palisade(mesh, dice):
    for at, half in _pen():
        logs = round(half / 0.115)
        for log in range(logs):
            height, foot = dice.uniform(0.85, 1.02), at @ move(half * (2 * log / logs - 1), 0, 0)
            mesh.lathe([(0.125, 0), (0.12, height)], paint("82583a").vary(dice, 0.25), foot, sides=9)
            mesh.lathe([(0.12, height), (0.01, height + 0.24)], paint("e0bc84").vary(dice), foot, 7, smooth=False)
        for height in (0.28, 0.66):
            mesh.tube([(-half, -0.11, height), (half, -0.11, height)], 0.035, ROPE, at)


def _sandbags(mesh, dice):
    for row in range(5):
        for y in (-0.5, 0, 0.5) if row < 4 else (-0.24, 0.24):
            for x in (-0.31, 0.31) if row == 4 else (-0.58, 0, 0.58):
                sandbag(mesh, move(x + 0.06 * (-1) ** row, y * (1.1 - 0.06 * row), row * 0.205), dice)


def _stonework(mesh, dice):
    coping = paint("c4b89c")
    mesh.box((0, 0, 0.3), (2 * HALF_WIDTH, 2 * HALF_DEPTH, 0.6), STONE.shade(0.25))
    for at, half in _pen():
        mesh.box((0, 0, 0.4), (2 * half + 0.1, 0.2, 0.8), STONE.shade(0.12), at)
        for row in range(3):
            course = at @ move(0, 0, row * 0.28) @ scale(1, 1, 0.9)
            masonry(mesh, -half - 0.08, half + 0.08, 1, course, dice, depth=0.3)
        for along, width in ((half - 0.06, 0.4), (0, 0.36)):
            mesh.box((along, 0.04, 0.96), (width, 0.36, 0.3), coping.vary(dice), at, chamfer=0.12)


def _armour(mesh, dice):
    mesh.box((0, 0, 0.1), (2 * HALF_WIDTH + 0.26, 2 * HALF_DEPTH + 0.26, 0.2), STONE, chamfer=0.04)
    mesh.box((0, 0, 0.6), (2 * HALF_WIDTH, 2 * HALF_DEPTH, 0.96), ARMOUR.shade(0.6))
    for at, half in _pen():
        mesh.box((half, 0, 0.68), (0.17, 0.17, 1.0), GUNMETAL, at, chamfer=0.05)
        for side in SIDES:
            plate = at @ move(side * half * 0.46, -0.03, 0.55)
            mesh.box((0, 0, 0), (half * 0.88, 0.07, 0.66), ARMOUR.vary(dice), plate, chamfer=0.04)
            mesh.rod((0, 0, 0), (0, -0.19, 0.04), (0.08, 0.005), STEEL, plate)
            for x in SIDES:
                for z in (-0.25, 0.25):
                    mesh.ball((x * half * 0.33, -0.035, z), 0.033, STEEL, plate)
        for band in range(8):
            colour = BLACK if band % 2 else paint("e8b828")
            outline = [(0, 0), (half / 4, 0), (half / 4 + 0.08, 0.17), (0.08, 0.17)]
            mesh.slab(outline, 0.08, colour, at @ move(half * (band / 4 - 1) - 0.04, -0.02, 0.91))
    for y in (-0.3, 0.3):
        barbed_wire(mesh, HALF_WIDTH - 0.08, move(0, y, 1.23))


BARRICADES = (_planks, _palisade, _sandbags, _stonework, _armour)


def barricade(level):
    """Levels 0 to 4: planks, stakes, sandbags, stone, steel."""
    mesh = Mesh()
    BARRICADES[level](mesh, Random(level))
    return mesh


def _scree(mesh, dice, count):
    for _ in range(count):
        at, size = turn(yaw=dice.uniform(0, 360)) @ move(0, dice.uniform(0.6, 0.8), 0), dice.uniform(0.09, 0.18)
        mesh.rock((0, 0, size / 2), size, STONE.vary(dice, 0.3), dice, at)


def _outcrop(mesh, foot, radius, height, dice):
    """A block of bedded rock: slabs that narrow as they rise, with moss on the ledges."""
    beds = max(round(height / 0.42), 1)
    at = move(*foot, 0) @ turn(dice.uniform(-7, 3), dice.uniform(-9, 9), dice.uniform(0, 360))
    for bed in range(beds):
        points = []
        for level, inset in ((bed - 0.15, 0.86), (bed + 0.5, 1.0), (bed + 1, 0.8)):
            reach = radius * inset * (1 - 0.34 * (level / beds) ** 2)
            for corner in range(6):
                spoke = turn(yaw=60 * corner + 25 * bed + dice.uniform(-14, 14))
                rise = height * level / beds + dice.uniform(-0.04, 0.04)
                points.append(spoke @ Vector((reach * dice.uniform(0.86, 1.1), 0, rise)))
        form = hewn(points, 0.02)
        colour = BEDROCK.vary(dice, 0.12)
        shades = [colour.shade(0.55 + 0.75 * (z * beds / height - bed)) for z in form.points[:, 2]]
        mesh.add(form, shades, at, smooth=False)
    cushion = at @ turn(yaw=dice.uniform(0, 360)) @ move(0.22 * radius, 0, height - 0.03)
    for _ in range(round(radius * 16)):
        place, size = [dice.gauss(0, 0.13 * radius) for _ in "xy"], dice.uniform(0.06, 0.13)
        mesh.ball((*place, 0), (size, size, 0.07), MOSS.vary(dice, 0.3), cushion)


def _weeds(mesh, dice):
    for _ in range(7):
        at = turn(yaw=dice.uniform(80, 280)) @ move(0, dice.uniform(0.68, 0.8), 0)
        for _ in range(6):
            tip = (dice.uniform(-0.14, 0.14), dice.uniform(-0.1, 0.1), dice.uniform(0.16, 0.34))
            mesh.rod((tip[0] / 3, 0, 0), tip, (0.032, 0.004), MOSS.shade(1.3).vary(dice, 0.3), at, sides=4)


def _boulder(mesh, dice):
    _outcrop(mesh, (-0.06, 0.06), 0.86, 0.92, dice)
    _outcrop(mesh, (0.48, -0.5), 0.38, 0.36, dice)
    _scree(mesh, dice, 7)


def _crag(mesh, dice):
    _outcrop(mesh, (0.24, 0.24), 0.64, 1.2, dice)
    _outcrop(mesh, (-0.42, 0.0), 0.52, 0.74, dice)
    _outcrop(mesh, (0.16, -0.45), 0.52, 0.4, dice)
    _scree(mesh, dice, 8)


def _ruin(mesh, dice):
    corner = move(-0.55, 0.48, 0) @ turn(yaw=-12)
    for row, (along, across) in enumerate(((1.5, 1.35), (1.45, 1.0), (1.1, 0.8), (0.85, 0.45), (0.45, 0.0))):
        masonry(mesh, -0.18, along, 1, corner @ move(0, 0, row * 0.24), dice, depth=0.36)
        masonry(mesh, 0.18, across, 1, corner @ turn(yaw=-90) @ move(0, 0, row * 0.24), dice, depth=0.36)
    for x, y in ((0.1, -0.2), (0.52, -0.35), (0.15, -0.62), (0.3, -0.3)):
        tilt = (dice.uniform(-20, 20), dice.uniform(-20, 20), dice.uniform(0, 180))
        mesh.box((x, y, dice.uniform(0.1, 0.24)), (0.46, 0.3, 0.24), STONE.vary(dice, 0.25), tilt=tilt, chamfer=0.13)
    mesh.beam((-0.3, -0.5, 0.05), (0.35, 0.4, 0.95), (0.13, 0.13), TIMBER.shade(1.4))
    _scree(mesh, dice, 6)


OBSTACLES = (_boulder, _crag, _ruin)


def obstacle(kind):
    """Kinds 0 to 2: a boulder, a crag, the corner of a ruin."""
    mesh, dice = Mesh(), Random(20 + kind)
    OBSTACLES[kind](mesh, dice)
    _weeds(mesh, dice)
    return mesh
