"""What panels are built from: olive plates, brass rims, paper, dark wells, buttons and lettering."""

from interface.palette import BRASS, CREAM, DARK_OLIVE, GOLD_LEAF, INK, OLIVE, PAPER, SEPIA, WELL, WHITE
from interface.svg import (
    FOXED, POSTER, STENCIL, WORN, at, box, circle, domed, down, flatten, line, outward, path, rect, shadow, text,
)

POLISHED_BRASS = (BRASS[0], "#c9a24f", BRASS[1])
GLOSS = ("#ffffff55", "#ffffff08")


def fit(x, y, size, *symbol, **style):
    """Places a symbol, which is drawn from -50 to 50, at `size` pixels across."""
    return at(x, y, *symbol, scale=size / 100, **style)


def screw(x, y, radius=6):
    head = circle(0, 0, radius, domed(BRASS), stroke=INK, stroke_width=1.5)
    return at(x, y, head, line(f"M{-radius * 0.6} 0H{radius * 0.6}", SEPIA, 1.6), turn=(x * 7 + y * 3) % 180)


def corner_screws(x, y, width, height, inset):
    return flatten(screw(x + dx, y + dy) for dx in (inset, width - inset) for dy in (inset, height - inset))


def rimmed(x, y, width, height, fill, radius, rim=4, metal=POLISHED_BRASS, **style):
    """A face in a metal rim, all within the given bounds."""
    inset = rim + 1.5
    face = (x + inset, y + inset, width - 2 * inset, height - 2 * inset)
    return flatten([
        rect(x + 1, y + 1, width - 2, height - 2, down(metal), radius, stroke=INK, stroke_width=2),
        rect(*face, fill, max(radius - rim, 2), **style),
        rect(*face, "none", max(radius - rim, 2), stroke=INK, stroke_width=1.5),
    ])


def plate(x, y, width, height, radius=16, paint=OLIVE):
    """Painted steel in a brass rim."""
    return flatten([
        rimmed(x, y, width, height, down(paint), radius, filter=WORN),
        rect(x + 8, y + 8, width - 16, height - 16, "none", radius - 6, stroke=down(GLOSS), stroke_width=1.5),
    ])


def screwed_plate(x, y, width, height, paint=OLIVE):
    return plate(x, y, width, height, paint=paint) + corner_screws(x, y, width, height, 20)


def paper(x, y, width, height, radius=5):
    return flatten([
        rect(x, y, width, height, outward((PAPER[0], PAPER[0], "#e8d8aa", PAPER[1])), radius, filter=FOXED),
        rect(x, y, width, height, "none", radius, stroke=INK, stroke_width=2),
    ])


def well(x, y, width, height, radius=8, **style):
    """A dark recess, by its centre, on which the game's own text reads."""
    return flatten([
        box(x, y + 1.5, width + 2, height + 1, WHITE, radius + 1, opacity=0.22),
        box(x, y, width, height, down(WELL), radius, stroke=INK, stroke_width=2, **style),
    ])


def brass_well(x, y, width, height, radius=8):
    return rimmed(x - width / 2 - 4, y - height / 2 - 4, width + 8, height + 8, down(WELL), radius + 3, rim=2.5)


def button(x, y, width, height, material, radius=12, metal=POLISHED_BRASS):
    """A raised key, by its centre."""
    left, top = x - width / 2, y - height / 2
    return flatten([
        rimmed(left, top, width, height, down(material), radius, rim=3.5, metal=metal),
        rect(left + 7.5, top + 7.5, width - 15, height * 0.42 - 4, down(GLOSS), max(radius - 6, 2), opacity=0.75),
    ])


def key(x, y, side, material, symbol):
    """A square button that bears a symbol."""
    return button(x, y, side, side, material) + fit(x, y, side * 0.68, symbol, filter=shadow(1))


def roundel(material=DARK_OLIVE, metal=POLISHED_BRASS):
    """A round button the size of a symbol."""
    return flatten([
        circle(0, 0, 47.5, down(metal), stroke=INK, stroke_width=3),
        circle(0, 0, 40.5, domed(material), stroke=INK, stroke_width=2.5),
        path("M-35-9A36 36 0 0 1 35-9Q0-19-35-9Z", down(GLOSS), opacity=0.7),
    ])


def badge(material, symbol, size=64):
    return roundel(material) + fit(0, 0, size, symbol, filter=shadow(1.5))


def lettering(x, y, words, size, fill=CREAM, face=POSTER, **style):
    """Light letters with an ink edge and a drop, to read on anything."""
    edge = {"stroke": INK, "stroke_width": 1.5 + size / 14}
    return flatten([
        text(x, y + size / 20, words, size, INK, face, **edge, **style),
        text(x, y, words, size, INK, face, **edge, **style),
        text(x, y, words, size, fill, face, **style),
    ])


def heading(x, y, words, size, fill=("#fff8dc", GOLD_LEAF), **style):
    """Stencilled letters over a drop. An ink edge would close their gaps."""
    layers = ((size / 16, INK), (0, down(fill)))
    return flatten(text(x, y + drop, words, size, paint, STENCIL, **style) for drop, paint in layers)
