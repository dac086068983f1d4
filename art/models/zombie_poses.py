"""What the dead do. Each function gives an action's pose at a time from 0 to 1."""

from models.pose import LEFT, RIGHT, Pose, keyframes, stride, wave

# The shambler

SLOUCH = Pose(
    hips=(0, -0.08, 0.71), chest=(-18, 6, 0), head=(14, -14, 0), fists=(0.3, 0.3), jaw=0.5,
    left_foot=(-0.17, 0.12, 0.11, 0), right_foot=(0.17, -0.18, 0.11, 0),
    left_hand=(-0.27, 0.62, 1.0), right_hand=(0.26, 0.64, 1.14),
)


def shamble(time):
    """Lurches along with its arms out, dragging the bare foot."""
    lurch = wave(time)
    return SLOUCH.but(
        hips=(0.05 * wave(time, 0.25), -0.08, 0.69 + 0.025 * wave(2 * time, 0.25)), pelvis=(0, 0, -10 * lurch),
        chest=(-20 + 4 * wave(2 * time), 5 + 7 * wave(time, 0.25), 11 * lurch),
        head=(15, -12 + 11 * wave(time, 0.05), 0), jaw=0.55 + 0.35 * wave(time, 0.4),
        left_foot=stride(time, LEFT, 0.3, 0.17), right_foot=stride(time, RIGHT, 0.26, 0.06),
        left_hand=(-0.27, 0.64 - 0.06 * lurch, 0.98 + 0.1 * wave(time, 0.1)),
        right_hand=(0.27, 0.66 + 0.06 * lurch, 1.14 - 0.09 * wave(time, 0.2)),
    )


def sway(time):
    """Stands and rocks, arms dangling."""
    rock = wave(time)
    return SLOUCH.but(
        hips=(0.04 * rock, -0.06, 0.72), chest=(-14 + 3 * wave(time, 0.25), -6 * rock, 0),
        head=(10, 15 * wave(time, 0.35), 8 * rock), jaw=0.5 + 0.4 * rock,
        left_hand=(-0.36 + 0.06 * wave(time, 0.3), 0.2, 0.6), right_hand=(0.36 + 0.06 * wave(time, 0.3), 0.26, 0.66),
    )


def claw(time):
    """Rakes with one hand, then the other, and bites."""
    right_up = SLOUCH.but(chest=(2, -8, -28), right_hand=(0.52, -0.02, 1.68), jaw=1, head=(22, 0, 0), fists=(0.3, 0.1))
    left_up = SLOUCH.but(
        hips=(0, 0.02, 0.66), chest=(-26, 10, 28), right_hand=(-0.02, 0.72, 0.78), left_hand=(-0.55, 0.05, 1.5), jaw=0.7
    )
    bite = left_up.but(
        chest=(-36, -6, -20), left_hand=(0.02, 0.78, 0.74), right_hand=(0.42, 0.4, 0.9), head=(4, 10, 0), jaw=0
    )
    return keyframes(time, (0, SLOUCH), (0.24, right_up), (0.4, left_up), (0.52, left_up), (0.68, bite), (1, SLOUCH))


def flinch(time):
    """Is knocked back by a bullet and recovers."""
    struck = SLOUCH.but(
        hips=(0, -0.18, 0.7), chest=(20, -8, 22), head=(42, 12, 10), jaw=1, fists=(0, 0),
        left_hand=(-0.6, 0.05, 1.3), right_hand=(0.5, 0.2, 1.5), left_foot=(-0.17, 0.2, 0.2, 25),
    )
    slumped = SLOUCH.but(hips=(0, -0.14, 0.63), chest=(-32, 0, -8), head=(-8, -8, 0), left_hand=(-0.3, 0.4, 0.6))
    return keyframes(time, (0, SLOUCH), (0.14, struck), (0.55, slumped), (1, SLOUCH))


# The bloater

HULK = Pose(
    hips=(0, -0.04, 0.64), chest=(-2, 0, 0), head=(14, 0, 0), fists=(0.5, 0.5), jaw=0.5,
    left_foot=(-0.33, 0.06, 0.11, 0), right_foot=(0.33, -0.08, 0.11, 0),
    left_hand=(-0.84, 0.3, 0.9), right_hand=(0.84, 0.3, 0.9),
)


def waddle(time):
    """Rolls from foot to foot, belly wobbling."""
    roll, swing = wave(time, 0.25), wave(time)
    return HULK.but(
        hips=(0.07 * roll, -0.04, 0.62 + 0.025 * wave(2 * time, 0.25)), pelvis=(0, 6 * roll, -10 * swing),
        chest=(-4, 7 * roll, 9 * swing), head=(14, -7 * roll, 0), swell=0.035 * wave(2 * time, 0.6),
        left_foot=stride(time, LEFT, 0.24, 0.15, 0.32), right_foot=stride(time, RIGHT, 0.24, 0.15, 0.32),
        left_hand=(-0.82 + 0.1 * roll, 0.34 - 0.24 * swing, 0.96 + 0.1 * roll),
        right_hand=(0.82 + 0.1 * roll, 0.34 + 0.24 * swing, 0.96 - 0.1 * roll), jaw=0.5 + 0.3 * swing,
    )


def pound(time):
    """Heaves both fists overhead and brings them down."""
    heaved = HULK.but(
        chest=(15, 0, 0), head=(28, 0, 0), jaw=1, fists=(1, 1), left_hand=(-0.42, -0.1, 1.98),
        right_hand=(0.42, -0.1, 1.98),
    )
    over = heaved.but(chest=(-8, 0, 0), left_hand=(-0.36, 0.62, 1.7), right_hand=(0.36, 0.62, 1.7))
    landed = heaved.but(
        hips=(0, 0.04, 0.54), chest=(-28, 0, 0), head=(0, 0, 0), jaw=0.2, swell=0.07,
        left_hand=(-0.3, 1.0, 0.8), right_hand=(0.3, 1.0, 0.8),
    )
    settled = landed.but(swell=0)
    return keyframes(time, (0, HULK), (0.42, heaved), (0.52, over), (0.6, landed), (0.72, settled), (1, HULK))


def swell(time):
    """Shudders and blows up like a balloon, to the point of bursting."""
    taut = HULK.but(
        swell=0.42, head=(45, 0, 0), jaw=1, fists=(0, 0), left_hand=(-1.0, 0.1, 1.45), right_hand=(1.0, 0.1, 1.45)
    )
    return keyframes(time, (0, HULK), (1, taut)).but(chest=(8 * time, 5 * time * wave(5 * time), 0))


# The leaper

CROUCH = Pose(
    hips=(0, -0.26, 0.6), chest=(-52, 0, 0), head=(16, 0, 0), fists=(0.3, 0.3), jaw=0.6,
    left_foot=(-0.26, -0.1, 0.11, 0), right_foot=(0.26, -0.24, 0.11, 0),
    left_hand=(-0.42, 0.46, 0.36), right_hand=(0.42, 0.5, 0.42),
)
COILED = CROUCH.but(
    hips=(0, -0.34, 0.34), chest=(-68, 0, 0), head=(22, 0, 0), jaw=1, fists=(0, 0),
    left_hand=(-0.46, 0.44, 0.1), right_hand=(0.46, 0.44, 0.1),
)
POUNCE = CROUCH.but(
    hips=(0, -0.14, 0.82), chest=(-48, 0, 0), head=(18, 0, 0), jaw=1, fists=(0.1, 0.1),
    left_foot=(-0.2, -0.62, 0.36, -75), right_foot=(0.2, -0.56, 0.26, -65),
    left_hand=(-0.46, 0.72, 1.28), right_hand=(0.46, 0.72, 1.28),
)


def lope(time):
    """Runs bent double, long arms pawing at the ground."""
    swing = wave(time)

    def foot(side):
        x, y, z, pitch = stride(time, side, 0.44, 0.32, 0.2)
        return x, y - 0.18, z, pitch

    return CROUCH.but(
        hips=(0, -0.24, 0.68 + 0.06 * wave(2 * time, 0.1)), pelvis=(0, 0, -12 * swing),
        chest=(-54 + 5 * wave(2 * time), 8 * swing, 8 * swing), head=(16, -6 * swing, 0), jaw=0.7 + 0.3 * swing,
        left_foot=foot(LEFT), right_foot=foot(RIGHT),
        left_hand=(-0.4, 0.3 - 0.4 * swing, 0.42 - 0.18 * wave(time, 0.25)),
        right_hand=(0.4, 0.3 + 0.4 * swing, 0.42 + 0.18 * wave(time, 0.25)),
    )


def coil(time):
    """Rears up to scream, then sinks, quivering, to spring."""
    scream = CROUCH.but(
        hips=(0, -0.15, 0.72), chest=(-6, 0, 0), head=(42, 0, 0), jaw=1, fists=(0, 0),
        left_hand=(-0.76, 0.05, 1.3), right_hand=(0.76, 0.05, 1.3),
    )
    pose = keyframes(time, (0, CROUCH), (0.22, scream), (0.42, scream), (0.7, COILED), (1, COILED))
    return pose.but(head=(pose.head[0], 9 * time * wave(6 * time), 0))


def leap(time):
    """Springs, sails with its claws out, and comes down feet first. The game supplies the arc."""
    dropping = POUNCE.but(
        chest=(-20, 0, 0), left_foot=(-0.3, 0.26, 0.42, 20), right_foot=(0.3, 0.18, 0.34, 10),
        left_hand=(-0.7, 0.15, 1.45), right_hand=(0.7, 0.15, 1.45),
    )
    return keyframes(time, (0, COILED), (0.16, POUNCE), (0.42, POUNCE), (0.7, dropping), (0.86, dropping), (1, COILED))


def slash(time):
    """Scythes with each arm in turn."""

    def swipe(side):
        high, low = (side * 0.62, 0.0, 1.55), (side * 0.05, 0.72, 0.55)
        left, right = (high, low) if side == LEFT else (low, high)
        return CROUCH.but(
            hips=(0, -0.2, 0.68), chest=(-30, -side * 8, -side * 30), left_hand=left, right_hand=right, jaw=1
        )

    across = CROUCH.but(chest=(-44, 0, 0), left_hand=(-0.42, 0.7, 1.05), right_hand=(0.42, 0.7, 1.05), jaw=0.3)
    return keyframes(
        time, (0, swipe(LEFT)), (0.2, swipe(LEFT)), (0.33, across), (0.5, swipe(RIGHT)), (0.7, swipe(RIGHT)),
        (0.83, across), (1, swipe(LEFT)),
    )
