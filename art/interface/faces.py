"""The rifleman and his enemies, head on, each drawn from -50 to 50."""

from interface.palette import BLOAT, CREAM, HELMET, INK, ROT, SKIN, WHITE
from interface.svg import circle, domed, down, ellipse, group, inked, line, mirrored, path, rect

WOUND = "#c22f2a"
GLARE = "#fffbb8"


def helmet():
    return inked(
        path("M-33-12C-33-52 33-52 33-12Z", domed(HELMET)),
        path("M-47-6Q-42-13-33-17Q0-10 33-17Q42-13 47-6Q0 5-47-6Z", down(HELMET)),
        line("M-22-27Q-17-35-7-37", WHITE, 3.5, opacity=0.55),
    )


def rifleman(asleep=False):
    open_eye = ellipse(12, 14, 3.6, 4.8, INK) + line("M6 8L19 5", INK, 3)
    return group(
        inked(
            mirrored(ellipse(29, 13, 6, 8, SKIN[1])),
            path("M-28-8H28V20Q28 45 0 45T-28 20Z", down(SKIN)),
        ),
        path("M-26 0H26V6Q0 11-26 6Z", "#7a3f22", opacity=0.35),
        mirrored(line("M6 14Q12 20 19 14", INK, 3.2) if asleep else open_eye),
        ellipse(0, 22, 5, 4, "#d98563"),
        mirrored(path("M0 25Q10 22 18 32Q8 35 0 30Z", "#5a3219")),
        ellipse(0, 37, 3.5, 3, INK) if asleep else line("M-5 37H5", "#8c4a32", 2.5),
        helmet(),
    )


def teeth(*places):
    return inked((rect(x, y, 7, 7, CREAM, 1) for x, y in places), width=1.6)


def zombie():
    return group(
        inked(
            mirrored(ellipse(36, 2, 6, 9, ROT[1])),
            path("M-35-14Q-36-44 0-44T35-14V12Q34 21 26 24V35Q25 45 14 45H-14Q-25 45-26 35V24Q-34 21-35 12Z",
                 down(ROT)),
            path("M8-43Q30-41 34-22L25-26L21-20L15-29L7-29Z", WOUND, stroke_width=3),
        ),
        ellipse(-15, -4, 13, 13, INK), ellipse(16, -2, 11, 10, INK),
        circle(-15, -4, 8, GLARE), circle(16, -2, 5.5, GLARE),
        circle(-14, -3, 2.4, INK), circle(15, -2, 1.8, INK),
        line("M-25-27L-8-31M-21-32L-19-24M-14-34L-12-26", INK, 2.2),
        path("M0 8L5 17H-5Z", INK),
        rect(-18, 22, 36, 16, "#3b0f0c", 4, stroke=INK, stroke_width=2.5),
        teeth((-15, 22), (-7, 22), (7, 22), (-1, 31), (-13, 32)),
    )


def bloated_zombie():
    return group(
        inked(path("M-28-22Q-26-43 0-43T28-22Q47-8 47 14Q46 44 0 44T-47 14Q-47-8-28-22Z", domed(BLOAT))),
        mirrored(path("M4-12L27-22Q29-2 15-2Q6-2 4-12Z", INK), circle(16, -10, 4.6, "#ff6a3c")),
        inked(circle(-34, 10, 5.5, WOUND), circle(33, 18, 4.5, WOUND), circle(9, -32, 4, WOUND), width=2),
        path("M-23 27Q-22 8 0 8T23 27Q0 34-23 27Z", "#3b0f0c", stroke=INK, stroke_width=3),
        teeth((-12, 10), (-3, 9), (6, 10), (-16, 22), (9, 22)),
        line("M-16 37Q0 40 16 37", INK, 2, opacity=0.6),
    )


def skull():
    return group(
        inked(path("M-36-6Q-38-43 0-43T36-6Q35 14 22 19V34Q22 42 14 42H-14Q-22 42-22 34V19Q-35 14-36-6Z",
                   down((WHITE, "#cfc6a8")))),
        mirrored(ellipse(16, -4, 10.5, 12, INK), line("M7 29V41", INK, 3.5)),
        path("M0 8L6 20H-6Z", INK),
    )
