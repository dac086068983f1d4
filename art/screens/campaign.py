"""The campaign map and the markers that the game lays on it."""

import math
import random

from interface import symbols
from interface.fittings import plate, screw, well
from interface.palette import BRASS, CREAM, GOLD_LEAF, INK, PAPER, RED, SEPIA, STAMP_RED, WALNUT
from interface.svg import (
    FOXED, STENCIL, TYPED, around, at, circle, domed, down, ellipse, group, icon, inked, line, path, picture, polar,
    polygon, rect, shadow, text,
)
from screens.stationery import HEIGHT, MIDDLE, WIDTH, sheet, stretched, vignette, wash

# Where the game puts each level's marker, from the middle of the screen.
MARKER_OFFSETS = (
    (-400, 254), (-310, 258), (-220, 262), (-130, 264), (-40, 260),
    (50, 255), (140, 249), (230, 241), (320, 233), (410, 215),
    (465, 155), (410, 100), (320, 89), (230, 87), (140, 84),
    (50, 80), (-40, 75), (-130, 69), (-220, 62), (-310, 50),
    (-380, 0), (-310, -70), (-220, -85), (-130, -97), (-40, -107),
    (50, -115), (140, -118), (230, -119), (320, -120), (410, -118),
)
# A marker's disc lies 11 left of the middle of its picture.
SPOTS = [(MIDDLE + x - 11, HEIGHT / 2 + y) for x, y in MARKER_OFFSETS]
ROAD = [(-40, 556), (60, 568), *SPOTS, (1060, 212)]
RIVER = (
    (690, 80), (672, 150), (655, 205), (610, 280), (575, 340),
    (563, 397), (540, 470), (492, 520), (473, 582), (440, 670),
)
# Bridges and the enemy's advances are x, y and a turn in degrees.
ADVANCES = ((1128, 420, 190), (10, 232, 20), (900, 296, -28))
BRIDGES = ((653, 203, -2), (563, 397, 3), (473, 582, -2))

CROPS = ("#7d8650", "#8b8d55", "#73804c", "#989059", "#6b7a49", "#8a7c4f")
# A wood is x, y, how far it reaches and its number of trees.
WOODS = (
    (70, 440, 70, 16), (50, 300, 50, 9), (700, 300, 55, 11), (1095, 340, 45, 9),
    (400, 300, 36, 5), (880, 478, 45, 7), (520, 140, 60, 9),
)
HAMLETS = ((668, 478), (700, 490), (722, 470), (490, 300), (518, 312))


def curve_through(points):
    """A smooth outline that passes through every point."""
    padded = [points[0], *points, points[-1]]
    outline = "M{} {}".format(*points[0])
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leave = [s + (e - b) / 6 for b, s, e in zip(before, start, end)]
        arrive = [e - (a - s) / 6 for s, e, a in zip(start, end, after)]
        outline += "C{:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f}".format(*leave, *arrive, *end)
    return outline


def field(corners, chance):
    """A hedged field, which may be under the plough."""
    drawing = [path(polygon(corners), chance.choice(CROPS), stroke="#46552f", stroke_width=2.5)]
    if chance.random() < 0.45:
        a, b, c, d = corners if chance.random() < 0.5 else corners[1:] + corners[:1]
        furrows = "".join(polygon([between(a, b, step / 9), between(d, c, step / 9)]) for step in range(1, 9))
        drawing.append(line(furrows, SEPIA, 1.3, opacity=0.3))
    return drawing


def between(start, end, share):
    return [a + (b - a) * share for a, b in zip(start, end)]


def farmland(chance):
    def gatepost(column, row):
        return 96 * column + 10 * row + chance.uniform(-24, 24), 72 * row - 7 * column + chance.uniform(-17, 17)

    posts = {(column, row): gatepost(column, row) for column in range(-2, 14) for row in range(12)}
    return [field([posts[column + dx, row + dy] for dx, dy in ((0, 0), (1, 0), (1, 1), (0, 1))], chance)
            for column in range(-2, 13) for row in range(11)]


def back_to_front(places):
    return sorted(places, key=lambda place: place[1])


def tree(x, y, size):
    crown = "M0-30L9-14H5L13 0H-13L-5-14H-9Z"
    return at(x, y, ellipse(4, 3, 13, 4, INK, opacity=0.3),
              inked(rect(-2, 0, 4, 5, WALNUT[1]), path(crown, down(("#5f8a4a", "#2c4d2e"))), width=1.5), scale=size)


def wood(x, y, reach, count, chance):
    """Trees on a sunflower's spiral, so that none hides another."""
    offsets = [polar(reach * math.sqrt((step + 0.5) / count), step * 137.5) for step in range(count)]
    return [tree(x + dx, y + 12 + dy * 0.5, chance.uniform(0.85, 1.2)) for dx, dy in back_to_front(offsets)]


def cottage(x, y, size):
    return at(x, y, ellipse(4, 10, 20, 5, INK, opacity=0.3), inked(
        rect(-14, -4, 28, 14, CREAM), rect(5, -21, 5, 9, "#9a9a98"), path("M-17-3L-11-16H11L17-3Z", down(RED)),
        rect(-3, 1, 6, 9, "#2f6560"), rect(-11, 1, 4, 4, GOLD_LEAF), rect(7, 1, 4, 4, GOLD_LEAF), width=1.5 / size**0.6,
    ), scale=size)


def river():
    course = curve_through(RIVER)
    ripples = line(course, "#a9d2d0", 2, stroke_dasharray="14 22", opacity=0.6)
    return [line(course, "#33452f", 26), line(course, "#5b8d96", 19), ripples]


def road():
    course = curve_through(ROAD)
    return [
        (at(x, y, inked(rect(-24, -21, 48, 42, "#a9a394", 3), width=2), turn=turn) for x, y, turn in BRIDGES),
        line(course, INK, 28), line(course, "#c2a870", 22), line(course, SEPIA, 2, stroke_dasharray="7 8"),
        (circle(x, y, 31, "#1b1c12", stroke=INK, stroke_width=4) for x, y in SPOTS),
    ]


def enemy_advance(x, y, turn):
    outline = "M0-13Q30-12 52-7L50-19L80 0L50 19L52 7Q30 12 0 13L12 0Z"
    return at(x, y, path(outline, STAMP_RED, stroke=INK, stroke_width=1.5), turn=turn, opacity=0.75)


def compass(x, y):
    point = inked(path("M0-34L7-7L0 0Z", INK), path("M0-34L-7-7L0 0Z", CREAM), width=1.2)
    ring = circle(0, 0, 23, "none", stroke=CREAM, stroke_width=2)
    return at(x, y, ring, around(4, point), text(0, -45, "N", 20, CREAM))


def campaign_map():
    chance = random.Random(30)
    return [
        group(wash(CROPS[0]), farmland(chance), river(), filter=FOXED),
        (wood(*place, chance) for place in WOODS),
        (cottage(x, y, 1) for x, y in back_to_front(HAMLETS)),
        (enemy_advance(*advance) for advance in ADVANCES),
        road(),
        cottage(1068, 196, 2.7),
        compass(1010, 322),
        vignette(),
        at(150, 158, sheet(-112, -30, 224, 62), text(0, -8, "THE CAMPAIGN", 26, INK, STENCIL),
           text(0, 17, "Hold for thirty waves", 15, SEPIA, TYPED), turn=-3),
        group(plate(-30, -30, WIDTH + 60, 140), filter=shadow(4)),
        well(MIDDLE, 68, 1064, 56),
        text(MIDDLE, 21, "WORD FROM THE RANKS", 22, GOLD_LEAF, spacing=4),
        (screw(x, 68) for x in (18, WIDTH - 18)),
    ]


def level_marker():
    return [
        circle(37, 36, 31, down(BRASS), stroke=INK, stroke_width=2, filter=shadow(1)),
        circle(37, 36, 26, domed(("#fffbe8", PAPER[1])), stroke=SEPIA, stroke_width=1.5),
    ]


RECIPES = [
    stretched("progressScreen-iphone.jpg", campaign_map),
    picture("levelProgressMarker.png", (96, 72), level_marker),
    icon("cutsceneMarker.png", 320, symbols.flag),
]
