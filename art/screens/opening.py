"""What is seen before the menu: the application's icon, the letterbox, the headphones notice and the studio's mark."""

from interface import faces, symbols
from interface.fittings import fit, heading, rimmed
from interface.palette import BRASS, CREAM, GOLD_LEAF, INK, IRON, KHAKI, PAPER, RED, WHITE
from interface.svg import (
    HEAVY, PLAIN, across, around, at, circle, clipped, cord, domed, down, ellipse, group, inked, line, mirrored, path,
    picture, rect, shadow, text,
)
from screens.stationery import MIDDLE, baize, glow, map_table, stretched

LAMPLIGHT = "#ffb43c"


def tunic():
    """Shoulders to go under the rifleman's face."""
    return inked(
        path("M-52 70Q-52 42-20 37H20Q52 42 52 70Z", down(KHAKI)),
        mirrored(path("M30 40L39 43L36 70H26Z", down(PAPER), stroke_width=2.5),
                 path("M0 50L20 35L25 46L12 60Z", down(KHAKI), stroke_width=3)),
    )


def application_icon():
    sunburst = at(128, 150, around(14, path("M0 0L-22-200H22Z", WHITE, opacity=0.13)))
    return [
        rimmed(4, 4, 248, 248, down(("#7c1a14", RED[0], "#ffb347")), 52, rim=9),
        clipped("face", rect(15, 15, 226, 226, INK, 42), sunburst, fit(128, 116, 196, tunic())),
        fit(128, 116, 196, faces.rifleman(), filter=shadow(4)),
    ]


def letterbox():
    return baize(1290, 780, "#20271a", "#090b07")


def headphones_notice():
    waves = [line(f"M{reach} -{rise}Q{reach + rise / 2} 0 {reach} {rise}", GOLD_LEAF, 8, opacity=opacity)
             for reach, rise, opacity in ((178, 34, 0.9), (208, 56, 0.55), (238, 78, 0.25))]
    return [
        map_table(),
        glow(MIDDLE, 240, 420, "#d8c070"),
        at(MIDDLE, 280, mirrored(waves)),
        fit(MIDDLE, 246, 270, faces.rifleman(), filter=shadow(6)),
        fit(MIDDLE, 226, 320, symbols.headphones(), filter=shadow(6)),
        heading(MIDDLE, 460, "BEST WITH HEADPHONES", 62, spacing=2),
        text(MIDDLE, 548, "Tap to go on", 32, CREAM, PLAIN, opacity=0.8),
    ]


def lantern():
    return group(
        line("M-24-24C-30-62 30-62 24-24", BRASS[0], 1.8),
        mirrored(cord("M10-29Q25-29 25-16V22Q25 31 18 33", BRASS[1], 3.5, 1.5)),
        inked(
            path("M-11-20Q-26 6-13 25H13Q26 6 11-20Z", domed(("#fffbe0", "#ffd35c", "#f08a1c"))),
            path("M-8-38H8L10-29L16-20H-16L-10-29Z", across(BRASS)),
            rect(-12, -41, 24, 5, across(BRASS), 2.5),
            path("M-15 25H15L23 33V44H-23V33Z", across(BRASS)),
            rect(-26, 42, 52, 5, across(BRASS), 2.5),
            rect(-5, 20, 10, 5, down(IRON), 1),
            width=1.6,
        ),
        path("M1-10C3 0 8 4 7 12Q6 20 0 20T-7 12C-7 4 0 0 1-10Z", "#e8541a"),
        ellipse(0, 14, 3.2, 5.5, WHITE),
        line("M-17-4Q0 12 18 14M17-4Q0 12-18 14", INK, 1, opacity=0.45),
    )


def studio_mark():
    rays = around(24, line("M0-118V-134", GOLD_LEAF, 3))
    return [
        glow(400, 165, 185, LAMPLIGHT),
        at(400, 165, circle(0, 0, 148, "none", stroke=down(BRASS), stroke_width=6), group(rays, opacity=0.7)),
        fit(400, 168, 205, lantern()),
        text(400, 370, "STABLE LANTERN", 74, down((CREAM, GOLD_LEAF)), HEAVY, spacing=6),
        line("M130 428H280M520 428H670", BRASS[1], 3),
        text(401, 428, "GAMES", 36, GOLD_LEAF, PLAIN, spacing=16),
        text(400, 482, "Tap the lantern", 30, CREAM, PLAIN, opacity=0.65),
    ]


RECIPES = [
    picture("icon.png", (256, 256), application_icon),
    picture("backScreenForTablets.jpg", (1290, 780), letterbox),
    stretched("bestWithHeadphones.jpg", headphones_notice, size=(960, 480), scale=(1.2, 1.35)),
    picture("studioLogo.png", (800, 500), studio_mark),
]
