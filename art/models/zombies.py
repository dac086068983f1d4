"""The three kinds of walking dead. Their actions are in `zombie_poses`."""

from functools import cache
from math import pi
from random import Random
from typing import NamedTuple

from models.anatomy import Skull, bare_foot, boot, hand
from models.paint import BLACK, BLOOD, BONE, GULLET, LEATHER, Paint, paint
from models.pose import LEFT, SIDES, Build, Skeleton
from models.shapes import Mesh, move, scale, turn

BRAIN = paint("d4707c", gloss=0.6)
BRUISE = paint("3c3448")
BOIL = paint("d4f04c", glow=0.12, gloss=0.8)


class Corpse(NamedTuple):
    skin: Paint
    shirt: Paint
    trousers: Paint
    eyes: Paint = paint("f4ff90", glow=0.5)
    hair: Paint = paint("3e3832")


OUTFITS = (
    Corpse(paint("a6cc96"), paint("8298c0"), paint("62565e")),
    Corpse(paint("b0c0b6"), paint("96483f"), paint("39414e")),
    Corpse(paint("8cb07c"), paint("d0c8b4"), paint("4a5a78"), hair=paint("6c5030")),
    Corpse(paint("a4b484"), paint("6c5a40"), paint("3c3c38"), hair=paint("a8a49c")),
)
PALLID = Corpse(paint("dcecb8"), paint("b4908c"), paint("80748c"), hair=paint("6c5c50"))
BLOATED = Corpse(paint("a4b868", gloss=0.3), paint("c4b494"), paint("5c5070"))
LEAN = Corpse(paint("bcb4d4"), paint("a03c34"), paint("7c302c"), eyes=paint("ff5030", glow=0.7))

SHAMBLER_BUILD = Build(arm_bone=0.3, shoulder=(0.27, 0.02, 0.46), neck=(0, 0.1, 0.75))
BLOATER_BUILD = Build(0.3, 0.33, 0.27, (0.52, 0.02, 0.7), (0, 0.2, 1.03))
LEAPER_BUILD = Build(0.42, 0.41, 0.11, (0.24, 0.02, 0.5), (0, 0.08, 0.78))


def _teeth(mesh, skull, height, length, at, dice):
    """A crooked row, hanging from `height` when `length` is negative."""
    for x in (-0.09, -0.055, -0.018, 0.018, 0.055, 0.09):
        if dice.random() > 0.15:
            root = skull.face(x, -0.1, -0.004)
            tip = (x + dice.uniform(-0.008, 0.008), root.y + 0.004, height + length * dice.uniform(0.7, 1.2))
            mesh.tube([(x, root.y, height), tip], (0.017, 0.011), BONE.vary(dice), at, sides=6)


@cache
def _head(corpse, taper, jaw, hairy):
    mesh, skull, dice = Mesh(), Skull(0.22, 0.21, 0.225, taper), Random(3)
    patches = [(skull.face(side * 0.092, 0.025), (0.11, 0.12, 0.11), BRUISE, 0.9) for side in SIDES]
    patches += [((0, 0.17, -0.19), (0.17, 0.2, 0.125), GULLET, 1), ((0.11, 0.05, 0.2), (0.16, 0.17, 0.12), BLOOD, 0.9)]
    mesh.add(skull.form(), skull.tinted(corpse.skin, patches))
    for side, size in zip(SIDES, (0.036, 0.047)):
        mesh.ball(skull.face(side * 0.092, 0.025, -0.012), (size + 0.017, 0.022, size + 0.015), BLACK)
        mesh.ball(skull.face(side * 0.092, 0.025, -0.004), (size, 0.028, size), corpse.eyes)
        mesh.ball(skull.face(side * 0.088, 0.022, 0.022), (0.009, 0.005, 0.009), BLACK)
        brow = [skull.face(side * x, z, 0.002) for x, z in ((0.025, 0.062), (0.09, 0.095), (0.16, 0.092))]
        mesh.tube(brow, (0.02, 0.026, 0.016), corpse.skin.shade(0.8))
        mesh.ball(skull.face(side * 0.016, -0.045, -0.004), (0.013, 0.01, 0.025), BLACK, tilt=(0, -side * 18, 0))
        mesh.ball((side * 0.222, -0.01, 0), (0.022, 0.038, size * 1.2), corpse.skin, tilt=(0, side * 22, 0))
    mesh.tube([skull.face(x, -0.085 - x * x, 0) for x in (-0.13, -0.07, 0, 0.07, 0.13)], 0.018, corpse.skin.shade(0.85))
    _teeth(mesh, skull, -0.1, -0.035, move(0, 0, 0), dice)

    hinge = move(0, -0.04, -0.1) @ turn(-4 - 26 * jaw) @ move(0, 0.04, 0.1)
    mesh.ball((0, 0.075, -0.205), (0.16 - 0.08 * taper, 0.15, 0.052), corpse.skin, hinge, square=0.3)
    mesh.ball((0, 0.07, -0.16), (0.115, 0.115, 0.04), GULLET, hinge)
    mesh.tube([(0.05, 0.222, -0.18), (0.055, 0.226, -0.22), (0.05, 0.2, -0.28)], (0.022, 0.016, 0.009), BLOOD, hinge)
    _teeth(mesh, skull, -0.175, 0.028, hinge, dice)

    for fold in range(4):
        x, z = 0.055 + 0.03 * fold, 0.213 - 0.004 * fold**2
        path = [(x + 0.01 * (step % 2), 0.035 * step - 0.03, z - 0.002 * step**2) for step in range(5)]
        mesh.tube(path, 0.021, BRAIN.vary(dice), sides=7)
    if hairy:
        mesh.ball((-0.035, -0.07, 0.085), (0.195, 0.165, 0.15), corpse.hair, square=0.2)
        for x, y in ((-0.16, 0.08), (-0.1, 0.13), (-0.03, 0.12), (-0.17, -0.06)):
            path = [(x * 0.5, y - 0.13, 0.21), (x, y, 0.205), (x * 1.3, y + 0.07, 0.14)]
            mesh.tube(path, (0.035, 0.035, 0.006), corpse.hair, sides=7)
    return mesh


def _tatters(mesh, radius, length, colour, at, count=11):
    """A torn hem that hangs from a ring about Z."""
    dice = Random(count)
    for index in range(count):
        half = 1.25 * pi * radius / count
        outline = [(-half, 0.03), (dice.uniform(-half, half), -length * dice.uniform(0.45, 1)), (half, 0.03)]
        flap = at @ turn(yaw=360 * index / count) @ move(0, radius, 0) @ turn(10)
        mesh.slab(outline, 0.016, colour.vary(dice), flap)


def _ribs(mesh, centre, at):
    mesh.ball(centre, (0.115, 0.05, 0.14), BLOOD, at)
    for rib in range(3):
        path = [(x, 0.048 - 4 * x * x, 0.065 * (rib - 1) - 0.15 * x) for x in (-0.08, -0.03, 0.03, 0.08)]
        mesh.tube(path, 0.015, BONE, at @ move(centre), sides=6)


@cache
def _shambler_trunk(corpse):
    mesh, flat = Mesh(), scale(1, 0.74, 1)
    mesh.ball((0, 0, -0.02), (0.22, 0.16, 0.13), corpse.trousers)
    profile = [(0.22, 0.03), (0.215, 0.15), (0.268, 0.36), (0.262, 0.48), (0.19, 0.56), (0.09, 0.6)]
    mesh.lathe(profile, corpse.shirt, flat)
    _tatters(mesh, 0.218, 0.2, corpse.shirt, flat @ move(0, 0, 0.04))
    mesh.tube([(0, 0.02, 0.54), (0, 0.09, 0.68)], 0.075, corpse.skin)
    mesh.ball((0, 0.12, 0.5), (0.09, 0.06, 0.1), corpse.skin)
    _ribs(mesh, (0, 0.158, 0.29), turn(yaw=-18))
    mesh.ball((-0.06, -0.165, 0.37), (0.12, 0.04, 0.13), corpse.skin, tilt=(0, 25, -12))
    for slash in (-0.11, -0.06, -0.01):
        mesh.tube([(slash - 0.02, -0.195, 0.45), (slash, -0.205, 0.37), (slash + 0.03, -0.19, 0.29)], 0.013, BLOOD)
    for side in SIDES:
        mesh.box((side * 0.1, 0.12, 0.54), (0.07, 0.02, 0.14), corpse.shirt.shade(1.3), tilt=(42, side * 25, 0))
    return mesh


@cache
def _bloater_trunk(corpse):
    mesh, dice = Mesh(), Random(8)
    mesh.ball((0, 0, 0.04), (0.55, 0.46, 0.27), corpse.trousers)
    mesh.ball((0, 0.1, 0.34), (0.62, 0.56, 0.44), corpse.skin)
    mesh.ball((0, -0.02, 0.62), (0.55, 0.45, 0.31), corpse.shirt, square=0.12)
    _tatters(mesh, 0.53, 0.13, corpse.shirt, move(0, 0, 0.62) @ turn(12) @ scale(1.06, 0.92, 1), count=15)
    mesh.ball((0, 0.17, 0.87), (0.29, 0.27, 0.13), corpse.skin)
    mesh.ball((0, 0.652, 0.28), (0.03, 0.012, 0.035), BRUISE)
    belly = move(0, 0.1, 0.34) @ scale(0.62, 0.56, 0.44)
    for yaw, pitch, size in ((35, 8, 0.1), (48, -10, 0.06), (-42, -4, 0.11), (-58, 14, 0.06), (-95, 0, 0.09),
                             (100, 4, 0.1), (150, -4, 0.09), (-160, 0, 0.11), (20, -22, 0.05)):
        place = (belly @ turn(pitch, 0, yaw) @ move(0, 0.96, 0)).translation
        mesh.ball(place, size * 1.2, corpse.skin.mix(BLOOD, 0.55))
        mesh.ball(place * 1.05, size, BOIL)
    seam = [belly @ turn(pitch, 0, -14 - pitch * 0.2) @ move(0, 1, 0) for pitch in range(-30, 40, 11)]
    mesh.tube([stitch.translation for stitch in seam], 0.018, BLOOD)
    for stitch in seam:
        mesh.tube([(-0.08, 0.02, dice.uniform(-0.04, 0.04)), (0.08, 0.02, 0)], 0.02, BLACK, stitch, sides=6)
    for side in SIDES:
        brace = [(0.42, 0.62), (0.345, 0.78), (0.17, 0.89), (-0.15, 0.9), (-0.36, 0.78), (-0.44, 0.6), (-0.42, 0.2)]
        mesh.tube([(0, y, z) for y, z in brace], 0.02, LEATHER, move(side * 0.27, -0.01, 0) @ scale(2.2, 1, 1))
    return mesh


@cache
def _leaper_trunk(corpse):
    mesh, flat = Mesh(), scale(1, 0.8, 1)
    mesh.ball((0, 0, -0.01), (0.18, 0.14, 0.12), corpse.trousers)
    _tatters(mesh, 0.17, 0.2, corpse.shirt, flat, count=8)
    mesh.lathe([(0.14, 0.0), (0.11, 0.16), (0.2, 0.32), (0.235, 0.46), (0.18, 0.57), (0.07, 0.62)], corpse.skin, flat)
    mesh.tube([(0, 0.0, 0.56), (0, 0.07, 0.72)], 0.06, corpse.skin)
    for height, radius in ((0.26, 0.165), (0.33, 0.2), (0.4, 0.218)):
        mesh.hoop(radius, 0.016, corpse.skin.mix(BRUISE, 0.6), flat @ move(0, 0, height))
    for height, back in ((0.1, 0.09), (0.22, 0.11), (0.34, 0.15), (0.46, 0.17), (0.56, 0.13)):
        mesh.ball((0, -back, height), (0.055, 0.03, 0.06), BLOOD)
        mesh.rod((0, -back, height), (0, -back - 0.17, height + 0.04), (0.042, 0.004), BONE, sides=7)
    return mesh


def _leg(mesh, leg, corpse, girth, shod):
    mesh.tube([leg.root, leg.joint], (0.115 * girth, 0.095 * girth), corpse.trousers, sides=12)
    mesh.tube([leg.joint, leg.end], (0.075 * girth, 0.052 * girth), corpse.skin)
    hem = leg.joint.lerp(leg.end, 0.7 if shod else 0.22)
    mesh.rod(leg.joint, hem, 0.093 * girth, corpse.trousers)
    mesh.include(boot() if shod else bare_foot(corpse.skin), leg.tip @ scale(max(girth, 1) ** 0.7, 1.1, 1))


def _arm(mesh, arm, corpse, girth, sleeved):
    mesh.tube([arm.root, arm.joint], (0.085 * girth, 0.062 * girth), corpse.skin, sides=12)
    forearm = [arm.joint, arm.end.lerp(arm.joint, 0.6), arm.end]
    mesh.tube(forearm, [radius * girth for radius in (0.062, 0.067, 0.046)], corpse.skin)
    mesh.ball(arm.joint.lerp(arm.end, 0.45), 0.069 * girth, corpse.skin.mix(BLOOD, 0.7))
    if sleeved:
        mesh.tube([arm.root, arm.root.lerp(arm.joint, 0.7)], (0.105 * girth, 0.088 * girth), corpse.shirt, sides=12)


def _zombie(pose, corpse, build, trunk, head, *, girth, finger, dressed):
    body, skeleton = Mesh(), Skeleton(pose, build)
    body.include(trunk, skeleton.chest @ scale(1 + pose.swell, 1 + pose.swell, 1 + pose.swell / 4))
    body.include(head, skeleton.head)
    for side, fist in zip(SIDES, pose.fists):
        arm = skeleton.arm(side)
        _arm(body, arm, corpse, girth, sleeved=dressed)
        body.include(hand(corpse.skin, side, round(fist, 1), finger, BONE), arm.tip @ scale(1.1 * girth**0.6))
        _leg(body, skeleton.leg(side), corpse, girth, shod=dressed and side == LEFT)
    figure = Mesh()
    figure.include(body, skeleton.whole)
    return figure


def shambler(pose, outfit=0):
    """The common zombie, in one of the `OUTFITS`."""
    return _shambler(pose, OUTFITS[outfit % len(OUTFITS)])


def pallid_shambler(pose):
    """The common zombie with the colour washed out of it, for the game to tint."""
    return _shambler(pose, PALLID)


def _shambler(pose, corpse):
    head = _head(corpse, 0.3, round(pose.jaw, 1), hairy=True)
    return _zombie(pose, corpse, SHAMBLER_BUILD, _shambler_trunk(corpse), head, girth=1, finger=0.06, dressed=True)


def bloater(pose):
    """The fat one, ripe to burst."""
    head = Mesh()
    head.include(_head(BLOATED, -0.2, round(pose.jaw, 1), hairy=False), move(0, 0.04, 0.05) @ scale(1.2))
    return _zombie(pose, BLOATED, BLOATER_BUILD, _bloater_trunk(BLOATED), head, girth=1.75, finger=0.045, dressed=True)


def leaper(pose):
    """The lean one, all limbs and spines."""
    head = _head(LEAN, 0.5, round(pose.jaw, 1), hairy=False)
    return _zombie(pose, LEAN, LEAPER_BUILD, _leaper_trunk(LEAN), head, girth=0.85, finger=0.08, dressed=False)
