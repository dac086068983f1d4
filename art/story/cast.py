"""The people of the story, and the poses that only the story needs."""

from typing import NamedTuple

from models import faces
from models.anatomy import boot, hand
from models.faces import Look
from models.paint import BONE, BRASS, paint
from models.pose import LEFT, RIGHT, SIDES, Pose, Skeleton, stride, wave
from models.shapes import Mesh, move
from models.soldier_poses import AIM, READY, SIT, STAND


class Actor(NamedTuple):
    name: str
    look: Look

    def wearing(self, headgear):
        return Actor(self.name, self.look._replace(headgear=headgear))


HALE = Actor("Sgt Hale", faces.SERGEANT)
DUNN = Actor("Cpl Dunn", faces.VETERAN._replace(stripes=2))
WREN = Actor("Wren", faces.SHARPSHOOTER._replace(stripes=0))
TIBBS = Actor("Tibbs", faces.YOUNGSTER)
SIGNALLER = Actor("Signaller", faces.SIGNALLER)
RIFLEMAN = Actor("Rifleman", faces.PRIVATE)
MAJOR = Actor("The Major", Look("f4c4a4", "d8d0c0", moustache=True, glasses=True, headgear="cap", taper=0.3))

UNARMED = STAND.but(carry="none")
AKIMBO = STAND.but(left_hand=(-0.33, 0.1, 0.86), right_hand=(0.33, 0.1, 0.86), fists=(1, 1))
HOLD_OUT = STAND.but(right_hand=(0.27, 0.42, 1.0), fists=(0.6, 0.9))
HOLD_UP = READY.but(
    chest=(2, 0, -12), left_hand=(-0.62, 0.25, 1.62), fists=(1, 1), rifle=(0.42, 0.16, 0.66, -28, 0, -8), grips=(0, 1)
)
CUPPED = UNARMED.but(
    chest=(-8, 0, 0), head=(-10, 0, 0), left_hand=(-0.17, 0.42, 1.0), right_hand=(0.17, 0.42, 1.0), fists=(0.3, 0.3)
)
STOOP = STAND.but(
    hips=(0, -0.12, 0.68), chest=(-32, 0, 0), head=(-8, 0, 0),
    left_hand=(-0.24, 0.2, 0.55), right_hand=(0.24, 0.2, 0.55),
)
PROD = AIM.but(chest=(-16, 0, -30), head=(-14, 0, 0), rifle=(0.17, 0.32, 0.84, -24, 0, 4))
SPYING = STAND.but(left_hand=(-0.17, 0.33, 1.42), right_hand=(0.17, 0.33, 1.42), fists=(0.8, 0.8))
BUGLING = STAND.but(chest=(8, 0, 0), head=(18, 0, 0), right_hand=(0.08, 0.38, 1.42), fists=(1, 1))
SHOULDERING = STAND.but(chest=(-6, -5, 0), right_hand=(0.42, 0.3, 1.4), carry="none")
RELEASING = Pose(
    chest=(8, 0, 0), head=(24, 0, 0), left_hand=(-0.3, 0.45, 1.65), right_hand=(0.3, 0.45, 1.7), fists=(0, 0)
)
RECOILING = READY.but(
    hips=(0, -0.1, 0.62), chest=(16, 0, -10), head=(34, 0, 0), left_hand=(-0.5, 0.3, 1.5), fists=(0, 1),
    rifle=(0.42, 0.15, 0.9, 50, 0, 10), grips=(0, 1),
)
SKYWARD = AIM.but(chest=(12, 0, -42), head=(36, 8, -4), rifle=(0.19, 0.12, 1.26, 42, 0, 3))
SLUMPED = SIT.but(chest=(8, 10, 0), head=(6, 24, 0), left_hand=(-0.45, 0.2, 0.12), right_hand=(0.2, 0.3, 0.3))
SEATED = UNARMED.but(
    hips=(0, 0, 0.55), chest=(-12, 0, 0), left_foot=(-0.2, 0.36, 0.11, 0), right_foot=(0.2, 0.4, 0.11, 0),
    left_hand=(-0.16, 0.5, 0.82), right_hand=(0.16, 0.5, 0.82), fists=(0.2, 0.2),
)
MOURNING = CUPPED.but(head=(-16, 0, 0), left_hand=(-0.1, 0.32, 0.82), right_hand=(0.1, 0.32, 0.82), fists=(0.8, 0.8))


def march(time):
    swing = wave(time)
    return STAND.but(
        hips=(0, 0, 0.72), chest=(-5, 0, 7 * swing),
        left_foot=stride(time, LEFT, 0.3, 0.12), right_foot=stride(time, RIGHT, 0.3, 0.12),
        left_hand=(-0.38, 0.05 - 0.26 * swing, 0.72), right_hand=(0.38, 0.05 + 0.26 * swing, 0.72),
    )


def old_tibbs():
    """Fifty years on, seated, in a cardigan."""
    look = TIBBS.look._replace(hair="e4e0d8", moustache=True, glasses=True, headgear="none")
    mesh, skeleton, wool = Mesh(), Skeleton(SEATED.but(head=(2, 0, 0))), paint("4c6484")
    mesh.include(faces.head(look, "smile"), skeleton.head)
    mesh.ball((0, 0, 0.25), (0.3, 0.25, 0.36), wool, skeleton.chest, square=0.25)
    mesh.hoop(0.115, 0.03, BONE, skeleton.chest @ move(0, 0.02, 0.57))
    for height in (0.15, 0.27, 0.39):
        mesh.ball((0, 0.245, height), 0.018, BRASS, skeleton.chest)
    for side in SIDES:
        arm, leg = skeleton.arm(side), skeleton.leg(side)
        mesh.tube([arm.root, arm.joint, arm.end.lerp(arm.joint, 0.3)], (0.11, 0.1, 0.08), wool)
        mesh.include(hand(paint(look.skin), side, 0.4), arm.tip)
        mesh.tube([leg.root, leg.joint, leg.end], (0.13, 0.12, 0.08), paint("54483c"))
        mesh.include(boot(), leg.tip)
    return mesh
