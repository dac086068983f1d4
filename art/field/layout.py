"""How the battlefield is seen, and what each animated sheet holds. Read both inside and outside Blender."""

from typing import NamedTuple

ELEVATION = 38  # degrees of the camera above the ground
PIXELS_PER_UNIT = 39
OVERSAMPLING = 2

FACINGS = ("Right", "DownRight", "Down", "DownLeft", "Left", "UpLeft", "Up", "UpRight")
FRAMES_PER_ACTION = 20


class Action(NamedTuple):
    name: str
    motion: str  # the pose function
    loops: bool = True  # if not, the last frame shows the very end of the motion
    mood: str = "grim"


class Sheet(NamedTuple):
    name: str
    model: str
    frame: int
    shrink: float  # how many times too small it is drawn, since the game enlarges it
    middle: float  # the height above the ground that falls on the middle of a frame
    actions: tuple[Action, ...]

    @property
    def cell(self):
        """The room that a frame gets in a render: enough to see whether the figure would be cut."""
        return self.frame + 24


SHEETS = {sheet.name: sheet for sheet in (
    Sheet("britFrames", "soldier", 96, 1.0, 0.88, (
        Action("wait", "wait", mood="calm"),
        Action("wait2", "reload"),
        Action("fire", "fire"),
        Action("fix", "fix"),
        Action("hop", "hop", loops=False),
        Action("melee", "melee", mood="shout"),
        Action("run", "run"),
        Action("rest", "rest", mood="asleep"),
    )),
    Sheet("britDieFrames", "soldier", 64, 1.6, 0.88, (
        Action("die", "die", loops=False, mood="asleep"),
    )),
    Sheet("normalZombieFrames", "pallid_shambler", 80, 1.2, 0.85, (
        Action("melee", "claw", loops=False),
        Action("run", "shamble"),
        Action("hit", "flinch", loops=False),
        Action("wait", "sway"),
    )),
    Sheet("fatZombieFrames", "bloater", 112, 1.0, 0.9, (
        Action("burst", "swell", loops=False),
        Action("melee", "pound"),
        Action("run", "waddle"),
    )),
    Sheet("leaperZombieFrames", "leaper", 80, 1.26, 0.68, (
        Action("jump", "leap", loops=False),
        Action("melee", "slash"),
        Action("prepareJump", "coil", loops=False),
        Action("run", "lope"),
    )),
)}
