"""After a battle: the scoring buttons, the three summaries and the roll of honour."""

from dataclasses import dataclass

from interface import faces, symbols
from interface.fittings import POLISHED_BRASS, badge, fit, heading, lettering, screwed_plate, well
from interface.palette import BRASS, CREAM, GOLD, INK, KEY_FACE, OLIVE, PALE, WHITE
from interface.svg import (
    GREY, PLAIN, STENCIL, WORN, at, down, group, icon, inked, line, mirrored, path, picture, polar, shadow, text,
)
from screens.stationery import MIDDLE, stretched, vignette
from screens.stills import backdrop

LEVEL_ROWS = (
    (128, "LEVEL", symbols.flag),
    (192, "TILES INTACT", symbols.floor_tile),
    (256, "KILLS", faces.zombie),
    (320, "EXPERIENCE", symbols.star),
)
FINAL_ROWS = ((384, "LEVEL BONUS", symbols.medal), (448, "SCORE AND MONEY", symbols.coin))
TOTAL_Y = 512
SLATE = ("#585858", "#303030")
HONOUR_ROW_YS = range(120, 481, 60)


@dataclass(frozen=True)
class Outcome:
    title: str
    remark: str
    shot: str
    is_final: bool
    paint: tuple = OLIVE


OUTCOMES = {
    "Won": Outcome("THE LINE HOLDS", "Get some rest, lads. They'll be back.", "breather", False),
    "Lost": Outcome("OVERRUN", "They held for as long as they could.", "overrun", True, ("#5c2c24", "#24120f")),
    "Completed": Outcome("THE FARM IS SAVED", "Thirty waves, and not one step back.", "relieved", True),
}


def points_banner():
    rim, face = "M5 45L48 6H452L432 45L452 84H48Z", "M14 45L50.5 12H442L425 45L442 78H50.5Z"
    return [
        path(rim, down(POLISHED_BRASS), stroke=INK, stroke_width=3),
        path(face, down(OLIVE), filter=WORN),
        line(face, INK, 1.5),
        fit(68, 45, 50, symbols.arrow(GOLD), flip=True),
        lettering(258, 45, "TAP FOR POINTS", 52, spacing=2),
    ]


def score_button(symbol):
    return badge(KEY_FACE, symbol(), 62)


def summary_row(y, label, symbol):
    """The game writes the figure to the left, ending at x 318."""
    return [lettering(340, y, label, 36, anchor="start", spacing=1.5), fit(84, y, 40, symbol(), filter=shadow(1.5))]


def summary(outcome):
    rows = LEVEL_ROWS + FINAL_ROWS if outcome.is_final else LEVEL_ROWS
    return [
        backdrop(outcome.shot),
        group(screwed_plate(36, 16, 580, 608, outcome.paint), filter=shadow(8)),
        heading(326, 60, outcome.title, 46, spacing=2),
        (well(222, y, 212, 52) for y, *_ in rows),
        (summary_row(*row) for row in rows),
        [] if outcome.is_final else laurels(326, 416),
        well(194, TOTAL_Y + 1, 268, 62),
        heading(340, TOTAL_Y, "TOTAL", 50, anchor="start", spacing=3),
        text(326, 582, outcome.remark, 27, CREAM, PLAIN),
    ]


def laurel_branch(leaf):
    """The right half of a wreath, 100 in radius."""
    blade = path("M0 0Q-11-14 0-33Q11-14 0 0Z", down(leaf))
    pairs = [at(*polar(100, bearing), at(0, 0, blade, turn=-32), at(0, 0, blade, turn=32), turn=bearing - 90)
             for bearing in range(50, 175, 13)]
    return inked(pairs, width=2)


def wreath(x, y, radius, leaf):
    return at(x, y, mirrored(laurel_branch(leaf)), scale=radius / 100)


def laurels(x, y):
    rules = f"M{x - 250} {y}H{x - 76}M{x + 76} {y}H{x + 250}"
    return [line(rules, BRASS[1], 2), wreath(x, y - 6, 46, GOLD), fit(x, y - 8, 58, symbols.medal())]


def in_grey(*drawing):
    """The game tints these screens red or violet."""
    return group(drawing, filter=GREY)


def name_entry():
    return in_grey(
        backdrop("graves"),
        vignette(),
        group(screwed_plate(244, 30, 648, 256, SLATE), filter=shadow(8)),
        heading(MIDDLE, 88, "SIGN THE ROLL", 66, PALE, spacing=3),
        text(MIDDLE, 154, "TAP THE BOX, TYPE YOUR NAME, THEN PRESS OK", 33, WHITE, spacing=1),
    )


def honour_row(place, y):
    return [well(MIDDLE, y, 760, 52), text(216, y, str(place), 36, WHITE, STENCIL)]


def roll_of_honour():
    return in_grey(
        backdrop("graves"),
        vignette(),
        group(screwed_plate(160, 14, 816, 612, SLATE), filter=shadow(8)),
        heading(MIDDLE, 55, "ROLL OF HONOUR", 50, PALE, spacing=4),
        (honour_row(place, y) for place, y in enumerate(HONOUR_ROW_YS, 1)),
        line("M200 564H490M646 564H936", WHITE, 2, opacity=0.6),
        wreath(MIDDLE, 558, 44, PALE),
        fit(MIDDLE, 556, 54, symbols.star(PALE)),
    )


RECIPES = [
    picture("getPointsBanner.png", (460, 90), points_banner),
    icon("scoreButtonTiles.png", 128, score_button, symbols.floor_tile),
    icon("scoreButtonKills.png", 128, score_button, faces.zombie),
    icon("scoreButtonExperience.png", 128, score_button, symbols.star),
    *(stretched(f"scoreSummary{name}-iphone.jpg", summary, outcome) for name, outcome in OUTCOMES.items()),
    stretched("leaderBoardScreen-iphone.jpg", name_entry),
    stretched("leaderBoardScreen-iphone.png", roll_of_honour, palette=True),
]
