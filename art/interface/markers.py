"""The counters of the plan view, the drag handles, and the small signs that float over the field."""

from interface import faces, symbols
from interface.fittings import fit, rimmed
from interface.palette import BLUE, GREEN, INK, IRON, KHAKI, ORANGE, PURPLE, RED, STEEL, WELL, WHITE
from interface.svg import (
    BLEACHED, around, blur, box, circle, domed, down, group, icon, inked, path, picture, rect, shadow,
)

COUNTER = (56, 56)
COUNTER_EDGE = (WHITE, "#c9bf9c")

# In order of stripes, from none to three.
RANKS = {"Noob": KHAKI, "Reg": GREEN, "Vet": BLUE, "Elite": PURPLE}
DUTIES = {"Wait": faces.rifleman, "Fix": symbols.hammer, "Sleep": symbols.snores}
ACTIONS = {
    "Wait": (KHAKI, faces.rifleman),
    "Run": (("#6fb5ad", "#28605e"), symbols.boot),
    "Fire": (("#ffe08a", ORANGE[1]), symbols.shot),
    "Melee": (RED, symbols.crossed_rifles),
    "Die": (IRON, faces.skull),
}
TINTED_SYMBOLS = {
    "statDisplayIconFatigue": symbols.snores,
    "statDisplayIconExperience": symbols.star,
    "statDisplayIconHealth": symbols.cross,
    "statDisplayIconFixAmount": symbols.hammer,
    "scoreIconMoney": symbols.coin,
    "scoreIconScore": symbols.medal,
    "scoreIconStar": symbols.star,
    "scoreIconZombie": faces.zombie,
}
WARNINGS = {"Health": symbols.cross, "Ammo": symbols.clip, "Sleep": symbols.snores}


def blank_counter(material):
    return rimmed(0, 0, *COUNTER, down(material), 9, rim=2, metal=COUNTER_EDGE)


def ranked_counter(material, stripes, symbol):
    """The game lays the health, ammunition and fatigue bars over the dark foot."""
    return [
        blank_counter(material),
        rect(1.5, 37, 53, 17.5, down(WELL), 4, stroke=INK, stroke_width=2),
        fit(21 if stripes else 28, 20.5, 33, symbol()),
        fit(45, 20, 21, symbols.chevrons(stripes)),
    ]


def action_counter(material, symbol):
    return [blank_counter(material), fit(28, 28, 44, symbol(), filter=shadow(1))]


def zombie_counter(material, face):
    return [circle(0, 0, 47, domed(material), stroke=INK, stroke_width=5), fit(0, 0, 76, face())]


def grave_cross():
    return inked(path("M-10-45H10V-22H32V-3H10V45H-10V-3H-32V-22H-10Z", down((WHITE, STEEL[1]))), width=7)


def move_handle():
    return [
        circle(0, 0, 27, WHITE, fill_opacity=0.25, stroke=WHITE, stroke_width=6),
        circle(0, 0, 7, WHITE),
        around(4, path("M0-49L13-35H-13Z", WHITE)),
    ]


def barricade_handle():
    return [
        box(0, 0, 94, 94, WHITE, 10, fill_opacity=0.4, stroke=WHITE, stroke_width=5),
        around(4, path("M0-39L15-21H5V0H-5V-21H-15Z", WHITE)),
    ]


def halo():
    return [
        circle(0, 0, 39, "none", stroke=WHITE, stroke_width=8, filter=blur(3), opacity=0.8),
        circle(0, 0, 39, "none", stroke=WHITE, stroke_width=5),
    ]


def bleached(symbol):
    return group(symbol(), filter=BLEACHED)


def warning(symbol):
    return fit(0, -1, 92, symbol(), filter=shadow(1))


RECIPES = [
    *(picture(f"Unit{duty}Icon{rank}.png", COUNTER, ranked_counter, material, stripes, symbol)
      for duty, symbol in DUTIES.items() for stripes, (rank, material) in enumerate(RANKS.items())),
    *(picture(f"Unit{action}Icon.png", COUNTER, action_counter, *look) for action, look in ACTIONS.items()),
    icon("zombieIcon.png", 40, zombie_counter, RED, faces.zombie),
    icon("zombieIcon2.png", 56, zombie_counter, ("#b0281c", "#4a0c08"), faces.bloated_zombie),
    icon("deadUnitIcon-sm.png", 40, grave_cross),
    icon("MoveBritCursor.png", 64, move_handle),
    icon("barricadeMovingIcon.png", 64, barricade_handle),
    icon("targetEnemyCursor.png", 128, symbols.cross_hairs),
    icon("progressMarker.png", 96, halo),
    *(icon(f"warning{need}.png", 128, warning, symbol) for need, symbol in WARNINGS.items()),
    *(icon(f"{name}.png", 64, bleached, symbol) for name, symbol in TINTED_SYMBOLS.items()),
]
