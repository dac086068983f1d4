"""What full screens share: their measures, the map table behind them, and papers laid on it."""

import textwrap

from interface.fittings import paper
from interface.palette import CREAM, INK
from interface.svg import (
    PLAIN, WORN, at, box, circle, clipped, flatten, group, line, outward, picture, rect, shadow, text,
)

WIDTH, HEIGHT = 1136, 640
MIDDLE = WIDTH / 2


def stretched(name, draw, *arguments, size=(990, 640), scale=(1.15, 1), **saving):
    """The recipe for a screen that is drawn in screen units and squeezed into a file that the game scales up."""
    width, height = size[0] * scale[0], size[1] * scale[1]
    view = ((WIDTH - width) / 2, (HEIGHT - height) / 2, width, height)
    return picture(name, size, draw, *arguments, view=view, **saving)


def wash(fill, **style):
    """Covers the screen and the margin that a stretched picture shows."""
    return rect(-12, -8, WIDTH + 24, HEIGHT + 16, fill, **style)


def vignette():
    return wash(outward(("#00000000", "#00000000", "#00000040", "#000000c0")))


def baize(width, height, lit, shaded):
    """The cloth of a map table under a lamp, ruled in squares."""
    rules = [f"M{x} -8V{height + 8}" for x in range(8, width, 80)]
    rules += [f"M-12 {y}H{width + 12}" for y in range(40, height, 80)]
    return [
        rect(-12, -8, width + 24, height + 16, outward((lit, shaded)), filter=WORN),
        line("".join(rules), CREAM, 1, opacity=0.045),
    ]


def map_table():
    return baize(WIDTH, HEIGHT, "#434f2e", "#11150c")


def sheet(x, y, width, height):
    return group(paper(x, y, width, height, 3), filter=shadow(6))


def tape(x, y, turn):
    return at(x, y, box(0, 0, 96, 26, "#d9c68c", 1, opacity=0.85, filter=shadow(1)), turn=turn)


def photograph(x, y, width, height, scene, turn):
    """A print taped to the table, by its centre; `scene` is drawn about the origin."""
    return at(
        x, y,
        box(0, 0, width + 24, height + 24, "#f3ecd6", 3, filter=shadow(6)),
        clipped("print", box(0, 0, width, height, INK), scene),
        box(0, 0, width, height, outward(("#00000000", "#00000000", "#00000030")), stroke=INK, stroke_width=1.5),
        tape(8 - width / 2, 4 - height / 2, -38),
        tape(width / 2 - 8, height / 2 - 4, -38),
        turn=turn,
    )


def rubber_stamp(x, y, words, size, colour, turn):
    width = size * (0.43 * len(words) + 0.9)
    frame = box(0, 0, width, size * 1.3, "none", 6, stroke=colour, stroke_width=size / 11)
    return at(x, y, frame, text(0, 0, words, size, colour, spacing=size / 20), turn=turn, opacity=0.85)


def paragraph(x, y, words, size, fill, columns, face=PLAIN, anchor="start"):
    """Wrapped text, centred on y."""
    lines = textwrap.wrap(words, columns)
    # The narrowest measure that needs no more lines gives the most even ones.
    while len(narrower := textwrap.wrap(words, columns - 1)) == len(lines):
        lines, columns = narrower, columns - 1
    leading = size * 1.12
    top = y - leading * (len(lines) - 1) / 2
    return flatten(text(x, top + leading * row, words, size, fill, face, anchor) for row, words in enumerate(lines))


def glow(x, y, radius, colour):
    """Light that fades to nothing at its edge."""
    return circle(x, y, radius, outward([colour + alpha for alpha in ("90", "58", "28", "0a", "00", "00", "00")]))
