"""The rifleman and his kit. His looks and moods are in `faces`, his actions in `soldier_poses`."""

from functools import cache

from mathutils import Vector

from models.anatomy import boot, hand
from models.faces import PRIVATE, head
from models.paint import BONE, BRASS, GUNMETAL, LEATHER, PLANK, STEEL, paint
from models.pose import LEFT, RIGHT, SIDES, Skeleton
from models.shapes import Mesh, move, scale, towards, turn

TUNIC = paint("b8985a")
TROUSERS = paint("98804c")
PUTTEES = paint("77704a")
WEBBING = paint("e2d4a2")
PACK = paint("8a8456")
WALNUT = paint("8a4a22", gloss=0.4)

MUZZLE = Vector((0, 0.84, 0.045))
GRIPS = {LEFT: Vector((-0.03, 0.27, -0.075)), RIGHT: Vector((0.035, -0.06, -0.055))}
SLUNG = move(0.1, -0.43, 0.22) @ turn(roll=-28) @ turn(90, 90)


@cache
def rifle():
    """The rifle, with its trigger on the origin, pointing along +Y."""
    mesh = Mesh()
    butt = [(-0.31, -0.13), (-0.1, -0.07), (0.0, -0.04), (0.0, 0.03), (-0.1, 0.012), (-0.31, 0.025)]
    mesh.slab(butt, 0.068, WALNUT, turn(yaw=90))
    mesh.box((0, -0.315, -0.052), (0.074, 0.02, 0.162), BRASS, chamfer=0.15)
    mesh.tube([(0, 0, -0.002), (0, 0.3, 0.005), (0, 0.66, 0.018)], (0.044, 0.044, 0.035), WALNUT)
    mesh.rod((0, 0.0, 0.048), (0, 0.24, 0.048), 0.032, GUNMETAL)
    mesh.rod((0, 0.2, 0.045), MUZZLE, 0.023, GUNMETAL)
    mesh.box((0, 0.14, -0.07), (0.048, 0.11, 0.09), GUNMETAL, tilt=(8, 0, 0), chamfer=0.15)
    mesh.hoop(0.032, 0.007, GUNMETAL, move(0, 0.035, -0.062) @ turn(roll=90))
    mesh.tube([(0, 0.04, 0.055), (0.075, 0.03, 0.035)], (0.01, 0.018), STEEL)
    for along in (0.44, 0.68):
        mesh.ball((0, along, 0.02), (0.046, 0.022, 0.056), GUNMETAL, square=0.5)
    mesh.box((0, 0.8, 0.076), (0.012, 0.025, 0.035), GUNMETAL)
    mesh.tube([(0, -0.2, -0.1), (0, 0.02, -0.16), (0, 0.26, -0.14), (0, 0.45, -0.04)], 0.011, WEBBING, sides=6)
    return mesh


@cache
def hammer():
    """A hammer, gripped at the origin, its head along +Y."""
    mesh = Mesh()
    mesh.tube([(0, -0.1, 0), (0, 0.38, 0)], 0.03, PLANK)
    mesh.box((0, 0.36, 0), (0.12, 0.13, 0.26), STEEL.shade(0.6), chamfer=0.14)
    return mesh


def _webbing(mesh):
    mesh.lathe([(0.262, 0.05), (0.268, 0.14)], WEBBING, scale(1, 0.79, 1))
    mesh.box((0, 0.212, 0.095), (0.075, 0.025, 0.075), BRASS, chamfer=0.2)
    brace = [(0.195, 0.14), (0.207, 0.36), (0.175, 0.48), (0.08, 0.555), (-0.08, 0.555), (-0.2, 0.46)]
    for side in SIDES:
        mesh.tube([(0, y, z) for y, z in brace], 0.014, WEBBING, move(side * 0.155, -0.005, 0) @ scale(2.4, 1, 1))
        pouch = move(side * 0.145, 0.205, 0.235) @ turn(yaw=-side * 18)
        mesh.ball((0, 0, 0), (0.07, 0.052, 0.085), WEBBING.shade(0.85), pouch, square=0.6)
        mesh.ball((0, 0.008, 0.05), (0.075, 0.054, 0.042), WEBBING, pouch, square=0.6)
        mesh.ball((0, 0.062, 0.03), 0.011, BRASS, pouch)
    mesh.ball((0, -0.28, 0.3), (0.195, 0.11, 0.17), PACK, square=0.6)
    mesh.ball((0, -0.295, 0.39), (0.2, 0.108, 0.085), PACK.shade(1.3), square=0.6)
    mesh.tube([(-0.18, -0.28, 0.535), (0.18, -0.28, 0.535)], 0.075, paint("77604c"))
    for side in SIDES:
        mesh.box((side * 0.1, -0.395, 0.32), (0.035, 0.022, 0.24), WEBBING)
        mesh.hoop(0.074, 0.012, WEBBING, move(side * 0.1, -0.28, 0.535) @ turn(roll=90))


@cache
def _trunk(look):
    mesh = Mesh()
    profile = [(0.24, 0.0), (0.25, 0.12), (0.278, 0.28), (0.288, 0.4), (0.262, 0.49), (0.19, 0.55), (0.1, 0.575)]
    mesh.lathe(profile, TUNIC, scale(1, 0.76, 1))
    mesh.rod((0, 0.01, 0.52), (0, 0.03, 0.68), 0.095, paint(look.skin).shade(0.85), sides=14)
    for height in (0.2, 0.3, 0.4):
        mesh.ball((0, 0.185 + height * 0.085, height), 0.016, BRASS)
    if look.scarf:
        mesh.hoop(0.125, 0.045, paint(look.scarf), move(0, 0.025, 0.555) @ turn(-14))
        loose_end = [(0.03, 0.17, 0.52), (0.055, 0.225, 0.44), (0.04, 0.235, 0.35)]
        mesh.tube(loose_end, (0.04, 0.04, 0.012), paint(look.scarf))
    else:
        mesh.hoop(0.115, 0.028, TUNIC.shade(0.8), move(0, 0.015, 0.56) @ turn(-12))
        for side in SIDES:
            mesh.box((side * 0.055, 0.155, 0.515), (0.085, 0.02, 0.08), TUNIC.shade(0.8), tilt=(42, side * 32, 0))
    _webbing(mesh)
    return mesh


@cache
def _skirt():
    mesh = Mesh()
    mesh.lathe([(0.2, -0.13), (0.29, -0.12), (0.275, -0.03), (0.245, 0.08)], TUNIC.shade(0.92), scale(1, 0.78, 1))
    mesh.ball((0.27, -0.1, -0.03), (0.055, 0.08, 0.105), paint("5b6648"), square=0.4)
    mesh.ball((0.27, -0.1, 0.085), 0.025, LEATHER)
    return mesh


def _leg(mesh, leg):
    mesh.tube([leg.root, leg.root.lerp(leg.joint, 0.6), leg.joint], (0.13, 0.132, 0.112), TROUSERS, sides=14)
    mesh.tube([leg.joint, leg.end], (0.1, 0.07), PUTTEES)
    for wrap, radius in enumerate((0.104, 0.099, 0.091, 0.083)):
        start, end = (leg.joint.lerp(leg.end, 0.2 + 0.17 * turns) for turns in (wrap, wrap + 1))
        mesh.rod(start, end, (radius + 0.003, radius - 0.01), PUTTEES.shade(1.1 - 0.2 * (wrap % 2)), sides=14)
    mesh.include(boot(), leg.tip)


def _stripes(mesh, arm, side, count):
    sleeve = towards(arm.root, arm.joint)
    chevron = ((0.075, 0.0, 0.078), (0.102, 0.016, 0.042), (0.11, 0.034, 0), (0.102, 0.016, -0.042), (0.075, 0, -0.078))
    for stripe in range(count):
        mesh.tube([(side * x, y + 0.05 + stripe * 0.042, z) for x, y, z in chevron], 0.011, BONE, sleeve, sides=6)


def _arm(mesh, arm, side, look, fist):
    cuff = arm.end.lerp(arm.joint, 0.16)
    mesh.tube([arm.root, arm.joint], (0.115, 0.096), TUNIC, sides=14)
    mesh.rod(arm.joint, cuff, (0.096, 0.078), TUNIC, sides=14)
    mesh.rod(arm.end.lerp(arm.joint, 0.34), cuff, 0.087, TUNIC.shade(0.78), sides=14)
    mesh.include(hand(paint(look.skin, gloss=0.15), side, round(fist, 1)), arm.tip @ move(0, -0.03, 0) @ scale(1.12))
    _stripes(mesh, arm, side, look.stripes)


def _held_rifle(pose):
    return move(pose.rifle[:3]) @ turn(*pose.rifle[3:])


def muzzle(pose):
    """The frame at the muzzle of a held rifle, +Y along the shot, in the model's space."""
    return Skeleton(pose).whole @ _held_rifle(pose) @ move(MUZZLE)


def soldier(pose, look=PRIVATE, mood="grim"):
    """A soldier in a `Pose`, with a `Look` and one of the `MOODS`."""
    body, skeleton = Mesh(), Skeleton(pose)
    body.include(_skirt(), skeleton.pelvis)
    body.include(_trunk(look), skeleton.chest @ scale(1 + pose.swell, 1 + pose.swell, 1))
    body.include(head(look, mood), skeleton.head)
    for side, grip, fist in zip(SIDES, pose.grips, pose.fists):
        grip = grip if pose.carry == "held" else 0
        arm = skeleton.arm(side, skeleton.hand_place(side).lerp(_held_rifle(pose) @ GRIPS[side], grip))
        _arm(body, arm, side, look, max(fist, 0.8 * grip))
        _leg(body, skeleton.leg(side))
        if side == RIGHT and pose.tool == "hammer":
            body.include(hammer(), move(arm.tip @ Vector((0, 0.04, -0.03))) @ turn(pose.tool_pitch))
    if pose.carry != "none":
        body.include(rifle(), _held_rifle(pose) if pose.carry == "held" else skeleton.chest @ SLUNG)

    figure = Mesh()
    figure.include(body, skeleton.whole)
    return figure
