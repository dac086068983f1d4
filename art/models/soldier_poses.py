"""What a soldier does. Constants are still poses; functions give an action's pose at a time from 0 to 1."""

from math import exp, pi, sin

from models.pose import LEFT, RIGHT, Pose, blend, keyframes, stride, wave

STAND = Pose()
POINT = Pose(chest=(0, 0, 18), right_hand=(0.3, 0.9, 1.4), fists=(0.6, 0.2), left_foot=(-0.2, -0.12, 0.11, 0))
SALUTE = Pose(chest=(4, 0, 0), head=(4, 0, 0), right_hand=(0.33, 0.17, 1.52), fists=(0.9, 0))
CHEER = Pose(
    chest=(8, 0, 0), head=(14, 0, 0), left_hand=(-0.55, 0.1, 1.7), fists=(1, 1),
    carry="held", rifle=(0.48, 0.08, 1.76, 65, 0, -60), grips=(0, 1),
)
SIT = Pose(
    hips=(0, 0, 0.16), chest=(-10, 0, 0), head=(-14, 6, 0), carry="none",
    left_foot=(-0.22, 0.46, 0.11, 15), right_foot=(0.24, 0.6, 0.11, 55),
    left_hand=(-0.2, 0.42, 0.45), right_hand=(0.26, 0.36, 0.32),
)
KNEEL = Pose(
    hips=(0, -0.08, 0.44), chest=(-14, 0, 0), head=(-4, 0, 0),
    left_foot=(-0.18, 0.26, 0.11, 0), right_foot=(0.17, -0.36, 0.16, -70),
    left_hand=(-0.2, 0.3, 0.55), right_hand=(0.38, 0.1, 0.42),
)
READY = Pose(
    hips=(0, 0, 0.73), pelvis=(0, 0, -14), chest=(-3, 0, -14), head=(8, 0, 0),
    left_foot=(-0.19, 0.12, 0.11, 0), right_foot=(0.2, -0.1, 0.11, 0),
    carry="held", rifle=(0.17, 0.25, 0.9, 24, 0, 48),
)
AIM = Pose(
    hips=(0, 0.02, 0.69), pelvis=(0, 0, -30), chest=(-8, 0, -42), head=(5, 8, -4),
    left_foot=(-0.15, 0.28, 0.11, 0), right_foot=(0.2, -0.25, 0.11, 0),
    carry="held", rifle=(0.19, 0.28, 1.12, 0, 0, 3),
)
KNEEL_AIM = AIM.but(
    hips=KNEEL.hips, left_foot=KNEEL.left_foot, right_foot=KNEEL.right_foot, rifle=(0.19, 0.18, 0.87, 0, 0, 3)
)
FALLEN = Pose(
    tumble=(90, 0, 0), shift=(0, 0.95, 0.26), head=(-8, 0, 50), chest=(-8, 6, 0), fists=(0.2, 0.3),
    left_foot=(-0.3, -0.08, 0.13, -25), right_foot=(0.22, -0.05, 0.28, -30),
    left_hand=(-0.68, -0.14, 1.2), right_hand=(0.75, -0.14, 0.95),
    carry="held", rifle=(0.5, -0.17, 0.65, 98, 90, 0), grips=(0, 0),
)


def wait(time):
    """Breathes and keeps watch, rifle across the chest."""
    breath = wave(time)
    return READY.but(
        hips=(0.015 * wave(time, 0.25), 0, 0.725 + 0.014 * breath), chest=(-3 + 2 * breath, 0, -14),
        head=(8, 0, 20 * wave(time, 0.1)), rifle=(0.17, 0.25, 0.9 + 0.02 * breath, 24 + 3 * breath, 0, 48),
    )


def reload(time):
    """Takes a clip from the belt, thumbs it home and works the bolt."""
    tilted = READY.but(head=(-10, 0, 8), chest=(-8, 0, -14), rifle=(0.08, 0.27, 0.92, 42, 0, 38), grips=(1, 0))
    breech = tilted.but(right_hand=(0.14, 0.3, 1.04))
    return keyframes(
        time, (0, READY), (0.22, tilted.but(right_hand=(0.36, 0.06, 0.72), head=(-12, 0, -18))),
        (0.45, tilted.but(right_hand=(0.2, 0.36, 1.26))), (0.58, breech.but(hips=(0, 0, 0.7))),
        (0.72, tilted.but(right_hand=(0.34, 0.12, 1.0))), (0.83, breech), (1, READY),
    )


def fire(time):
    """The shot is at time 0: the recoil, then the bolt, then back on aim."""
    kicked = AIM.but(hips=(0, -0.05, 0.69), chest=(5, 0, -46), head=(13, 8, -4), rifle=(0.19, 0.13, 1.17, 13, 0, 3))
    bolt = AIM.but(rifle=(0.18, 0.26, 1.06, 5, -15, 6), grips=(1, 0), right_hand=(0.29, 0.25, 1.16), head=(2, 3, -6))
    return keyframes(
        time, (0, AIM), (0.06, kicked), (0.28, AIM), (0.4, bolt), (0.52, bolt.but(right_hand=(0.33, 0.0, 1.15))),
        (0.64, bolt), (0.8, AIM), (1, AIM),
    )


def fix(time):
    """On one knee, two blows of the hammer."""
    work = KNEEL.but(tool="hammer", fists=(0.7, 1), left_hand=(-0.12, 0.55, 0.58))
    raised = work.but(chest=(-2, -6, -16), head=(4, 0, 0), right_hand=(0.44, 0.02, 1.3), tool_pitch=118)
    struck = work.but(chest=(-24, 3, 12), head=(-8, 0, 0), right_hand=(0.16, 0.5, 0.66), tool_pitch=4)
    return keyframes(time * 2 % 1, (0, struck), (0.6, raised), (0.9, struck), (1, struck))


def hop(time):
    """Crouches, vaults with the knees tucked up and lands."""
    crouch = READY.but(hips=(0, 0, 0.52), chest=(-26, 0, -8), rifle=(0.17, 0.36, 0.66, 14, 0, 55))
    tuck = READY.but(
        chest=(-16, 0, 0), left_foot=(-0.16, 0.34, 0.46, 15), right_foot=(0.17, -0.14, 0.46, -50),
        rifle=(0.2, 0.34, 1.1, 16, 0, 66),
    )
    reach = tuck.but(chest=(-2, 0, 0), left_foot=(-0.16, 0.26, 0.16, 15), right_foot=(0.17, -0.2, 0.26, -30))
    pose = keyframes(time, (0, READY), (0.14, crouch), (0.42, tuck), (0.7, reach), (0.84, crouch), (1, READY))
    return pose.but(shift=(0, 0, 0.28 * sin(pi * min(max((time - 0.16) / 0.62, 0), 1))))


def melee(time):
    """A lunge with the muzzle, then a swing of the butt."""
    guard = AIM.but(hips=(0, -0.04, 0.66), head=(6, 0, 0), rifle=(0.2, 0.1, 0.88, 14, 0, 8))
    drawn = guard.but(hips=(0, -0.16, 0.67), chest=(6, 0, -58), rifle=(0.25, -0.16, 0.9, 12, 0, 6))
    lunge = guard.but(
        hips=(0, 0.1, 0.6), chest=(-24, 0, -30), left_foot=(-0.15, 0.42, 0.11, 0), rifle=(0.1, 0.33, 0.94, 6, 0, 3)
    )
    wound = guard.but(chest=(4, 0, -50), rifle=(0.26, 0.06, 1.02, 55, 0, 20))
    swung = lunge.but(chest=(-18, 0, 30), pelvis=(0, 0, 10), rifle=(0.05, 0.62, 1.12, 18, 0, 128))
    return keyframes(
        time, (0, guard), (0.16, drawn), (0.28, lunge), (0.36, lunge), (0.58, wound), (0.72, swung), (0.8, swung),
        (1, guard),
    )


def run(time):
    swing, bob = wave(time), 0.045 * wave(2 * time, 0.1)
    return READY.but(
        hips=(0, 0, 0.7 + bob), pelvis=(0, 0, -9 * swing), chest=(-15, 0, -8 + 13 * swing), head=(6, 0, 3 * swing),
        left_foot=stride(time, LEFT, 0.4, 0.32), right_foot=stride(time, RIGHT, 0.4, 0.32),
        rifle=(0.16 - 0.04 * swing, 0.34 + 0.04 * swing, 0.9 + bob, 24, 0, 52 + 13 * swing),
    )


def rest(time):
    """Asleep on his back, hands on his belly, one knee up."""
    breath = wave(time)
    return Pose(
        tumble=(90, 0, 0), shift=(0, 0.8, 0.22), chest=(-14 - 2 * breath, 0, 0), head=(-22 + 4 * breath, 0, 16),
        swell=0.05 * breath, carry="none", left_foot=(-0.17, -0.06, 0.1, -15), right_foot=(0.17, -0.08, 0.36, -70),
        left_hand=(-0.1, 0.32 + 0.025 * breath, 0.86), right_hand=(0.1, 0.36 + 0.025 * breath, 1.0),
    )


def die(time):
    """Is struck, sags at the knees, topples backwards and lies still."""
    struck = READY.but(
        chest=(20, -6, 6), head=(32, 0, 10), grips=(0, 0.8), fists=(0, 0.3), left_hand=(-0.6, 0.2, 1.5),
        right_hand=(0.6, 0.2, 1.2), rifle=(0.45, 0.15, 1.0, 45, 20, 0),
    )
    sagging = struck.but(
        hips=(0, 0.06, 0.56), chest=(-6, 8, 0), head=(-10, 12, 0), tumble=(14, 0, 0), shift=(0, 0.15, 0),
        left_hand=(-0.1, 0.32, 0.95), rifle=(0.56, 0.2, 0.75, 60, 50, 0), grips=(0, 0.4),
    )
    if time < 0.42:
        return keyframes(time, (0, READY), (0.16, struck), (0.42, sagging))
    if time < 0.74:
        return blend(sagging, FALLEN, ((time - 0.42) / 0.32) ** 1.8)
    since = (time - 0.74) / 0.26
    bounce = sin(pi * min(since * 1.3, 1)) * exp(-since)
    return FALLEN.but(tumble=(90 + 6 * bounce, 0, 0), shift=(0, 0.95, 0.26 + 0.2 * bounce))
