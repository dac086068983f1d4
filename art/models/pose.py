"""Poses: angles for the trunk and head, places for the hands and feet. Elbows and knees follow by themselves."""

from dataclasses import dataclass, fields, replace
from math import cos, pi, sin, sqrt
from typing import NamedTuple

from mathutils import Matrix, Vector

from models.shapes import move, turn

LEFT, RIGHT = -1, 1
SIDES = (LEFT, RIGHT)
ANKLE_HEIGHT = 0.11


@dataclass(frozen=True)
class Pose:
    """Places and (pitch, roll, yaw) angles, all in the figure's own space: it stands on the origin, facing +Y.

    A negative pitch leans forward. A hand or foot that cannot reach its place points at it.
    """

    hips: tuple = (0, 0, 0.75)
    pelvis: tuple = (0, 0, 0)
    chest: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    left_foot: tuple = (-0.16, 0, ANKLE_HEIGHT, 0)  # x, y, z, pitch
    right_foot: tuple = (0.16, 0, ANKLE_HEIGHT, 0)
    left_hand: tuple = (-0.4, 0.08, 0.68)
    right_hand: tuple = (0.4, 0.08, 0.68)
    fists: tuple = (0.6, 0.6)  # left, right: 0 is open, 1 is clenched
    jaw: float = 0.3  # how far a zombie's mouth hangs open
    swell: float = 0.0  # how far the trunk is puffed up
    carry: str = "slung"  # the rifle is "slung" on the back, "held" at `rifle`, or "none"
    rifle: tuple = (0.2, 0.25, 1.15, 0, 0, 0)  # x, y, z of the trigger, then pitch, roll, yaw
    grips: tuple = (1, 1)  # left, right: 1 draws the hand to a held rifle, 0 leaves it in its own place
    tool: str = "none"  # or "hammer", in the right hand
    tool_pitch: float = 0.0
    shift: tuple = (0, 0, 0)  # moves the whole figure, after `tumble`
    tumble: tuple = (0, 0, 0)  # turns the whole figure about the origin: a pitch of 90 lays it on its back

    def but(self, **changes):
        return replace(self, **changes)


def _mix(a, b, share):
    if isinstance(a, str):
        return a if share < 0.5 else b
    if isinstance(a, tuple):
        return tuple(_mix(x, y, share) for x, y in zip(a, b))
    return a + (b - a) * share


def blend(a, b, share):
    """The pose `share` of the way from a to b."""
    return Pose(*(_mix(getattr(a, field.name), getattr(b, field.name), share) for field in fields(Pose)))


def keyframes(time, *keys):
    """The pose at `time` among (time, pose) keys, easing from each to the next."""
    for (start, a), (end, b) in zip(keys, keys[1:]):
        if time <= end:
            share = (time - start) / (end - start)
            return blend(a, b, share * share * (3 - 2 * share))
    return keys[-1][1]


def wave(time, lead=0.0):
    """A sine that goes round once as `time` goes from 0 to 1."""
    return sin(2 * pi * (time + lead))


def stride(time, side, reach, lift, width=0.15):
    """Where a foot is in a walk or run of one pace with each foot."""
    phase = 2 * pi * time + (pi if side == RIGHT else 0)
    height = ANKLE_HEIGHT + lift * max(0, cos(phase + 0.5))
    return side * width, reach * sin(phase) - 0.03, height, -150 * lift * max(0, cos(phase + 1.1))


class Build(NamedTuple):
    """A body's measurements. The two bones of a limb are equally long."""

    leg_bone: float = 0.33
    arm_bone: float = 0.29
    hip_width: float = 0.13
    shoulder: tuple = (0.29, 0.0, 0.44)
    neck: tuple = (0, 0.03, 0.76)  # to the middle of the head


class Limb(NamedTuple):
    """The three joints of an arm or leg, and the frame of its hand or foot."""

    root: Vector
    joint: Vector
    end: Vector
    tip: Matrix


def _bend(root, target, bone, outwards):
    """The middle joint and the end of a limb that reaches for `target`, bending towards `outwards`."""
    line = Vector(target) - root
    reach = min(line.length, 2 * bone - 0.002)
    line.normalize()
    aside = (outwards - line * outwards.dot(line)).normalized()
    return root + line * reach / 2 + aside * sqrt(bone**2 - reach**2 / 4), root + line * reach


class Skeleton:
    """The frames of a posed body. `whole` carries them all into the model's space."""

    def __init__(self, pose, build=Build()):
        self.pose, self.build = pose, build
        self.whole = move(pose.shift) @ turn(*pose.tumble)
        self.pelvis = move(pose.hips) @ turn(*pose.pelvis)
        self.chest = move(pose.hips) @ turn(*pose.chest)
        self.head = move(self.chest @ Vector(build.neck)) @ turn(*pose.head)

    def leg(self, side):
        *place, pitch = self.pose.left_foot if side == LEFT else self.pose.right_foot
        hip = self.pelvis @ Vector((side * self.build.hip_width, 0, 0))
        knee, ankle = _bend(hip, place, self.build.leg_bone, Vector((side * 0.25, 1, 0.35)))
        return Limb(hip, knee, ankle, move(ankle) @ turn(pitch, 0, self.pose.pelvis[2] / 2 - side * 8))

    def hand_place(self, side):
        return Vector(self.pose.left_hand if side == LEFT else self.pose.right_hand)

    def arm(self, side, place=None):
        across, ahead, up = self.build.shoulder
        shoulder = self.chest @ Vector((side * across, ahead, up))
        outwards = self.chest.to_3x3() @ Vector((side * 0.8, -0.45, -0.6))
        elbow, wrist = _bend(shoulder, place or self.hand_place(side), self.build.arm_bone, outwards)
        along = (wrist - elbow).normalized()
        # The back of the hand turns up and outwards, whichever way the forearm points.
        right = along.cross(Vector((side * 0.55, -0.15, 1))).normalized()
        tip = Matrix((right, along, right.cross(along))).transposed().to_4x4()
        return Limb(shoulder, elbow, wrist, move(wrist) @ tip)
