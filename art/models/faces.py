"""The soldiers' heads: who a man is (`Look`) and what he feels (`MOODS`)."""

from functools import cache
from math import cos, pi, sin
from typing import NamedTuple

import numpy as np

from models.anatomy import Skull
from models.paint import BLACK, BLOOD, BONE, BRASS, GULLET, LEATHER, paint
from models.pose import SIDES
from models.shapes import Mesh, move, scale, turn

HELMET = paint("66794a", gloss=0.4)
EYE_WHITE = paint("f6f2e8", glow=0.03, gloss=0.5)
GLINT = paint("ffffff", glow=0.5)
FLUSH = paint("e0705c")
EYE_X, EYE_Z, MOUTH_Z = 0.088, 0.012, -0.132


class Look(NamedTuple):
    """What tells one soldier from another. Colours are sRGB codes."""

    skin: str = "f0b48a"
    hair: str = "54341e"
    eyes: str = "4a6a8a"
    moustache: bool = False
    stubble: bool = False
    freckles: bool = False
    glasses: bool = False
    stripes: int = 0
    scarf: str = ""
    headgear: str = "helmet"  # or "cap", "bandage", "none"
    taper: float = 0.16  # of the chin
    nose: float = 1.0


PRIVATE = Look()
SERGEANT = Look("e8a47c", "6a4a34", "4a3a28", moustache=True, stripes=3, taper=0.0, nose=1.25)
YOUNGSTER = Look("f8c6a0", "c0601e", "4c8450", freckles=True, taper=0.28, nose=0.85)
SIGNALLER = Look("ecbc94", "caa252", "50789c", glasses=True, stripes=1, taper=0.24)
SHARPSHOOTER = Look("9a6240", "1e1612", "3a2414", stripes=2, scarf="a83228", taper=0.12, nose=1.1)
VETERAN = Look("dca078", "38302c", "5c6a70", stubble=True, taper=0.04, nose=1.15)


class Mood(NamedTuple):
    frown: float  # how far the inner ends of the brows drop
    brow_lift: float
    lids: float  # 0 is wide open, 1 is shut
    smile: float
    gape: float


MOODS = {
    "calm": Mood(0.0, 0.0, 0.24, 0.15, 0),
    "grim": Mood(0.8, -0.008, 0.34, -0.5, 0),
    "shout": Mood(1.0, 0.0, 0.2, -0.3, 1.0),
    "afraid": Mood(-0.9, 0.016, 0.0, -0.7, 0.6),
    "smile": Mood(-0.15, 0.006, 0.22, 1.0, 0),
    "cheer": Mood(-0.3, 0.014, 0.2, 1.0, 0.85),
    "sad": Mood(-1.0, 0.0, 0.4, -0.9, 0),
    "tired": Mood(-0.5, -0.004, 0.58, -0.3, 0),
    "asleep": Mood(-0.2, 0.0, 1.0, 0.0, 0.25),
}


def _complexion(skull, look):
    skin = paint(look.skin, gloss=0.15)
    cheek = skin.mix(FLUSH.shade(min(1, skin.red * 1.2)), 0.7)
    patches = [(skull.face(side * 0.135, -0.065), (0.085, 0.1, 0.065), cheek, 0.55) for side in SIDES]
    if look.stubble:
        patches.append(((0, 0.12, -0.22), (0.3, 0.25, 0.16), paint(look.hair), 0.6))
    return skull.tinted(skin, patches)


def _eye(mesh, skull, side, look, mood):
    skin, hair = paint(look.skin), paint(look.hair)
    socket = move(skull.face(side * EYE_X, EYE_Z, -0.008)) @ turn(yaw=-side * 10)
    wide, deep, tall = 0.046, 0.025, 0.048
    if mood.lids < 1:
        mesh.ball((0, 0, 0), (wide, deep, tall), EYE_WHITE, socket)
        mesh.ball((-side * 0.005, 0.017, -0.002), (0.027, 0.011, 0.03), paint(look.eyes, gloss=0.6), socket)
        mesh.ball((-side * 0.005, 0.023, -0.002), (0.015, 0.007, 0.017), BLACK, socket)
        mesh.ball((0.009 - side * 0.005, 0.028, 0.007), 0.006, GLINT, socket)

    # The lid is the top of a slightly larger ball, cut off where the lashes run.
    lid = socket @ turn(roll=-side * 12 * mood.frown) @ scale(wide * 1.1, deep * 1.3, tall * 1.08)
    edge = max(1.05 - 2.1 * mood.lids, -0.5)
    mesh.lathe([(cos(a), sin(a)) for a in np.linspace(edge, pi / 2 - 0.05, 6)], skin.shade(0.85), lid)
    lashes = [lid @ move(cos(edge) * cos(a), cos(edge) * sin(a), sin(edge)) for a in np.linspace(0, pi, 7)]
    mesh.tube([point.translation for point in lashes], 0.0055, BLACK, sides=6)

    level = EYE_Z + 0.068 + mood.brow_lift
    brow = ((0.04, level - 0.022 * mood.frown), (0.092, level + 0.008), (0.142, level - 0.008 + 0.014 * mood.frown))
    mesh.tube([skull.face(side * x, z, 0.008) for x, z in brow], (0.015, 0.016, 0.009), hair)


def _mouth(mesh, skull, look, mood):
    def line(half_width, drop, sag, proud):
        return [
            skull.face(u * half_width, MOUTH_Z + 0.02 * mood.smile * (u * u - 0.3) - drop - sag * (1 - u * u), proud)
            for u in np.linspace(-1, 1, 7)
        ]

    half_width = 0.052 + 0.016 * max(mood.smile, 0)
    gape = 0.058 * mood.gape
    lip = paint(look.skin).mix(paint("a04838"), 0.4)
    mesh.tube(line(half_width * 0.8, 0.013, gape, -0.003), (0.004, 0.009, 0.011, 0.012, 0.011, 0.009, 0.004), lip)
    for sag in np.linspace(0, gape, 7 if gape else 1):
        mesh.tube(line(half_width, 0, sag, -0.001), 0.0075, GULLET, sides=6)
    if mood.gape > 0.5:
        mesh.tube(line(half_width * 0.7, 0.006, 0.002, 0.002), 0.009, BONE, sides=6)


def _hair(mesh, skull, look):
    hair = paint(look.hair)
    mesh.ball((0, -0.05, 0.05), (skull.width + 0.008, 0.185, 0.175), hair, square=0.3)
    for side in SIDES:
        mesh.ball((side * 0.208, 0.055, 0.04), (0.02, 0.035, 0.075), hair)
    if look.headgear in ("none", "bandage"):
        mesh.ball((0, -0.005, 0.165), (0.21, 0.21, 0.1), hair, square=0.2)
        for x in (-0.13, -0.05, 0.03, 0.11):
            mesh.tube([(x - 0.03, 0.04, 0.23), (x, 0.15, 0.22), (x + 0.05, 0.2, 0.17)], (0.04, 0.05, 0.018), hair)


def _trimmings(mesh, skull, look):
    for side in SIDES:
        if look.moustache:
            sweep = ((0.014, -0.093), (0.06, -0.102), (0.105, -0.112), (0.135, -0.092))
            path = [skull.face(side * x, z, 0.016) for x, z in sweep]
            mesh.tube(path, (0.021, 0.027, 0.018, 0.006), paint(look.hair))
        if look.freckles:
            for x, z in ((0.075, -0.058), (0.105, -0.07), (0.13, -0.052), (0.145, -0.08), (0.095, -0.092)):
                mesh.ball(skull.face(side * x, z), (0.006, 0.003, 0.006), paint("b4683c"))
        if look.glasses:
            mesh.hoop(0.062, 0.007, LEATHER, move(side * EYE_X, 0.248, EYE_Z) @ turn(90, 0, -side * 6))
            mesh.tube([(side * 0.15, 0.24, 0.02), (side * 0.22, 0.16, 0.025), (side * 0.232, 0, 0.03)], 0.006, LEATHER)
            mesh.tube([(0, 0.256, 0.03), (side * 0.028, 0.254, 0.024)], 0.006, LEATHER)


@cache
def helmet():
    """The steel helmet, with the middle of its brim on the origin."""
    mesh = Mesh()
    dome = [(0.242 * cos(a), 0.04 + 0.17 * sin(a)) for a in np.linspace(0, pi / 2 - 0.03, 8)]
    mesh.lathe([(0.2, 0.02), (0.325, -0.022), (0.328, -0.01), (0.27, 0.014), *dome], HELMET, sides=28)
    mesh.lathe([(0.252, 0.028), (0.243, 0.07)], HELMET.shade(0.5), sides=28)
    mesh.hoop(0.326, 0.011, HELMET.shade(1.35), move(0, 0, -0.016))
    mesh.ball((0, 0, 0.208), (0.02, 0.02, 0.01), HELMET.shade(0.6))
    return mesh


def _headgear(mesh, skull, look):
    crown = move(0, -0.012, 0.112) @ turn(13)
    if look.headgear == "helmet":
        mesh.include(helmet(), crown)
        jawline = ((0.226, 0.12), (0.229, 0.0), (0.205, -0.11), (0.145, -0.195), (0.07, -0.232), (0, -0.238))
        for side in SIDES:
            narrow = [1 - skull.taper * max(-z / skull.height, 0) ** 1.5 for _, z in jawline]
            mesh.tube([(side * x * n, 0.06 - z * 0.1, z) for (x, z), n in zip(jawline, narrow)], 0.011, LEATHER)
    elif look.headgear == "cap":
        mesh.lathe([(0.228, -0.01), (0.228, 0.06)], paint("8c2c24"), crown)
        mesh.lathe([(0.228, 0.06), (0.285, 0.12), (0.27, 0.15), (0.05, 0.17)], paint("94794a"), crown)
        mesh.ball((0, 0.2, -0.01), (0.18, 0.13, 0.014), LEATHER, crown, tilt=(-18, 0, 0))
        mesh.ball((0, 0.24, 0.06), (0.03, 0.015, 0.035), BRASS, crown)
    elif look.headgear == "bandage":
        mesh.ball((0, -0.005, 0.135), (0.232, 0.228, 0.055), BONE, tilt=(8, 7, 0), square=0.35)
        mesh.ball((0.09, 0.205, 0.15), (0.04, 0.012, 0.026), BLOOD)


@cache
def head(look=PRIVATE, mood="calm"):
    """A head about the origin, facing +Y."""
    mesh, skull, feeling = Mesh(), Skull(taper=look.taper), MOODS[mood]
    skin = paint(look.skin, gloss=0.15)
    ruddy = skin.mix(FLUSH.shade(skin.red), 0.25)
    mesh.add(skull.form(), _complexion(skull, look))
    bridge = (skull.face(0, 0.015, -0.008), skull.face(0, -0.052, 0.018))
    mesh.tube(bridge, (0.017, 0.031 * look.nose), ruddy, sides=14)
    for side in SIDES:
        mesh.ball(skull.face(side * 0.029 * look.nose, -0.064, 0.004), 0.02 * look.nose, ruddy)
        mesh.ball((side * 0.228, -0.005, -0.025), (0.024, 0.04, 0.056), ruddy, tilt=(0, side * 12, side * 25))
        _eye(mesh, skull, side, look, feeling)
    _mouth(mesh, skull, look, feeling)
    for part in (_hair, _trimmings, _headgear):
        part(mesh, skull, look)
    return mesh
