"""Little battles staged with the field's own sprites, and the chalk marks that explain them."""

import json
import math
from dataclasses import dataclass
from functools import cache

from PIL import Image, ImageChops

from field.layout import FACINGS, FRAMES_PER_ACTION, SHEETS
from interface.fittings import lettering
from interface.palette import GOLD, INK
from interface.panels import wall_sprite
from interface.svg import around, asset, at, bitmap, flatten, inked, line, path
from workshop import ASSETS

CHALK = GOLD[0]


@dataclass(frozen=True)
class Kind:
    """A sheet of figures, and how the game shows it."""

    name: str
    scale: float = 1
    tint: str = "white"


SOLDIER = Kind("britFrames")
SHAMBLER = Kind("normalZombieFrames", 1.25, "#ccdcf4")
BLOATER = Kind("fatZombieFrames", 1.2)
LEAPER = Kind("leaperZombieFrames", 1.45)


@cache
def frames(kind):
    return asset(f"{kind.name}.png"), json.loads((ASSETS / f"{kind.name}.json").read_text())["sheet"]["frames"]


def sprite(kind, action, facing, step):
    """One frame, with its trimmed border put back."""
    atlas, table = frames(kind)
    actions = [each.name for each in SHEETS[kind.name].actions]
    sequence = actions.index(action) * len(FACINGS) + FACINGS.index(facing)
    frame = table[sequence * FRAMES_PER_ACTION + step]
    x, y, width, height = (frame[key] for key in ("x", "y", "width", "height"))
    whole = Image.new("RGBA", (frame.get("sourceWidth", width), frame.get("sourceHeight", height)))
    whole.paste(atlas.crop((x, y, x + width, y + height)), (frame.get("sourceX", 0), frame.get("sourceY", 0)))
    return ImageChops.multiply(whole, Image.new("RGBA", whole.size, kind.tint))


def enlarged(picture, x, y, scale=1, **style):
    """Sprites are shown larger than life here, and Lanczos keeps them sharper than rsvg would."""
    return bitmap(picture.resize((picture.width * 3, picture.height * 3), Image.LANCZOS), x, y, scale / 3, **style)


def prop(name, x, y, scale=1, **style):
    return enlarged(asset(name), x, y, scale, **style)


def figure(kind, action, facing, x, y, step=5):
    underfoot = prop("shadow.png", x, y + 26, 0.8, opacity=0.7)
    return underfoot + enlarged(sprite(kind, action, facing, step), x, y, kind.scale)


def firing(x, y):
    return figure(SOLDIER, "fire", "Right", x, y, 0) + prop("muzzleFlash.png", x + 66, y - 4, 0.5)


def wall(level, x, y):
    return enlarged(wall_sprite(level), x, y)


def farmhouse(x, y, scale):
    return prop("farmhouse.png", x, y, scale) + prop("farmhouseRoof.png", x, y, scale)


def ground(left, top):
    """640 by 480 units of the field, centred on the origin, layered as the game layers it."""
    patch = asset("groundV3.jpg").resize((640, 480), Image.BICUBIC, box=(left, top, left + 213, top + 160))
    grit = asset("rubbleTexture.jpg").resize((640, 640), Image.LANCZOS).crop((0, 0, 640, 480))
    return enlarged(Image.blend(patch, ImageChops.multiply(patch, grit), 0.4), 0, 0)


def yard(x, y):
    return prop("groundCentre.png", x, y, 0.55, opacity=0.7)


def route(start, bend, end, colour=CHALK):
    """A dashed arrow that curves towards `bend`."""
    course = "M{} {}Q{} {} {} {}".format(*start, *bend, *end)
    heading = math.degrees(math.atan2(end[1] - bend[1], end[0] - bend[0]))
    return flatten([
        line(course, INK, 7.5, stroke_dasharray="8 10"),
        line(course, colour, 4, stroke_dasharray="8 10"),
        at(*end, inked(path("M-6-9L11 0L-6 9Z", colour), width=2), turn=heading),
    ])


def target(x, y, radius):
    ring = f"M0 {-radius}A{radius} {radius} 0 0 1 {radius} 0M0 {-radius - 12}v24"
    return at(x, y, around(4, line(ring, INK, 7.5)), around(4, line(ring, CHALK, 4)))


def callout(x, y, words, colour=CHALK):
    return lettering(x, y, words, 22, colour, spacing=0.8)
