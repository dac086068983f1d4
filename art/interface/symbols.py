"""The things that buttons, counters and tips show, each drawn from -50 to 50."""

from interface.palette import (
    BLUE, BRASS, CREAM, CYAN, GOLD, GREEN, INK, IRON, KHAKI, ORANGE, PALE, PAPER, RED, SEPIA, STEEL, WALNUT,
    WHITE, WOOD,
)
from interface.svg import (
    HEAVY, across, around, at, box, circle, cord, domed, down, ellipse, group, inked, line, mirrored, path, polar,
    polygon, rect, text,
)

IVORY = (WHITE, PAPER[1])


def glint(outline, width=3.5):
    return line(outline, WHITE, width, opacity=0.7)


def spikes(count, outer, inner):
    return polygon(polar(inner if step % 2 else outer, 180 * step / count) for step in range(2 * count))


def star(material=GOLD):
    facet = path(polygon([(0, 0), polar(46, 0), polar(22, 36)]), INK, opacity=0.17)
    return at(0, 4, inked(path(spikes(5, 48, 23), down(material))), around(5, facet), glint("M-3-32L-11-15L-32-12", 3))


def cross(material=RED):
    outline = "M-15-43H15V-15H43V15H15V43H-15V15H-43V-15H-15Z"
    return inked(path(outline, down(material))) + glint("M-9-20V-36H4M-36 2V-9H-22")


def heart():
    outline = "M0 42C-62 0-48-40-22-40Q-7-40 0-23Q7-40 22-40C48-40 62 0 0 42Z"
    return inked(path(outline, domed(RED))) + glint("M-34-16Q-33-29-22-30", 5)


def hammer():
    return at(-3, 3, inked(
        path("M-6-24H6L8 52Q0 57-8 52Z", across(WOOD)),
        path("M-33-47H-18V-43H-11V-47H10Q33-45 41-19Q25-31 11-29V-20H-11V-27H-18V-22H-33Z", down(STEEL)),
        glint("M-6-41H10Q20-40 26-35", 3),
    ), turn=40, scale=0.92)


def cartridge():
    return inked(
        path("M-8-16Q-8-36 0-46Q8-36 8-16Z", across(("#ffc9a0", "#b85a28"))),
        path("M-9-17H9L12-8V40H-12V-8Z", across(GOLD)),
        glint("M-5-5V22", 3),
    )


def clip():
    return group((at(x, 0, cartridge()) for x in (-25, 0, 25)), inked(rect(-41, 26, 82, 18, down(STEEL), 4)))


def rifle():
    """Longer than the other symbols: it is meant to lie on the diagonal."""
    return inked(
        path("M40-2H58L70-7L58-11H40Z", down(STEEL), stroke_width=3),
        rect(-16, -12, 60, 10, down(STEEL), 1),
        path("M-18 7Q-12 21-2 7", "none", stroke_width=3),
        path("M-58-4L-32-3L-22-6H34V6L-20 8L-28 8L-54 21Z", down(WOOD)),
        rect(16, -11, 7, 18, down(BRASS), stroke_width=2.5),
    )


def crossed_rifles():
    return mirrored(at(0, 2, rifle(), turn=-47, scale=0.92))


def blast():
    return inked(path(spikes(9, 47, 27), domed(ORANGE))) + path(spikes(9, 29, 15), "#fff6b0")


def shot():
    return at(20, -21, blast(), scale=0.6) + at(-10, 13, rifle(), turn=-45, scale=0.82)


def boot():
    return group(
        (cord(f"M{x} {y}H-26", CREAM, 4, 2.5) for x, y in ((-44, -20), (-48, -2), (-42, 16))),
        at(8, 0, inked(
            path("M-24-14H8L12 4Q40 8 40 28H-26Z", down(WALNUT)),
            path("M-27 27H42V37H-2L-6 33L-9 37H-27Z", down(IRON)),
            rect(-26, -40, 36, 28, down(KHAKI), 4),
            line("M-25-28L9-33M-25-18L9-23", INK, 2.2),
        ), turn=12),
    )


def snores():
    letter = path("M-20-22H20V-12L-3 11H20V22H-20V12L3-11H-20Z", down(CYAN))
    return group(
        at(31, -30, inked(letter, width=7), scale=0.55, turn=10),
        at(-30, -27, inked(letter, width=8), scale=0.45, turn=-14),
        at(-2, 15, inked(letter, width=3.5), scale=1.25, turn=-6),
    )


def bottle(potion, label):
    flask = "M-11-32H11V-15A32 32 0 1 1-11-15Z"
    return group(
        inked(rect(-9, -47, 18, 16, across(WOOD), 3), path(flask, "#dcebe8")),
        path("M-25-1Q-12-6 0-1T25-1A29.5 29.5 0 1 1-25-1Z", domed(potion)),
        inked(rect(-15, -36, 30, 8, down(STEEL), 4), width=3.5),
        at(1, 20, label, scale=0.36),
        glint("M-23 20Q-26 4-14-6", 4),
    )


def bolt():
    return inked(path("M14-48L-32 8H-5L-14 48L32-10H5Z", down(PALE)), width=6)


def health_potion():
    return bottle(RED, inked(cross(PALE), width=6))


def fatigue_potion():
    return bottle(CYAN, at(0, 0, bolt(), scale=1.15))


def planks():
    post = path("M19-34L26-44L33-34V43H19Z", across(WALNUT))
    board = rect(-45, -9, 90, 18, down(WOOD), 2) + mirrored(circle(26, 0, 2.4, INK, stroke="none"))
    grain = line("M-16-2H4M-4 3H15", WALNUT[1], 1.6, opacity=0.6)
    return inked(mirrored(post), (at(0, y, board, grain, turn=turn) for y, turn in ((-19, -4), (26, -2), (3, 5))))


def coin():
    return group(
        inked(circle(0, 0, 44, domed(GOLD))),
        circle(0, 0, 34, "none", stroke="#8a5a08", stroke_width=3),
        text(0, -1, "£", 66, INK, HEAVY),
    )


def medal():
    return group(
        inked(path("M-24-46H24V-22L0-4L-24-22Z", down(RED))),
        path("M-7-44H7V-12L0-7L-7-12Z", CREAM),
        inked(circle(0, 17, 29, domed(STEEL))),
        at(0, 16, star(GOLD), scale=0.46),
    )


def bugle():
    return at(0, -2, group(
        cord("M-14 4H-16A13 13 0 0 0-16 30H6A13 13 0 0 0 6 4H-14", GOLD[1], 6, 3.5),
        inked(path("M-42-8H4Q30-9 42-30V24Q30 2 4 1H-42Z", down(GOLD)), ellipse(42, -3, 6, 27, "#a8690a"),
              rect(-49, -13, 8, 19, down(STEEL), 3), rect(-16, -10, 16, 18, down(RED), 2),
              path("M-8 9L-15 42H-1Z", down(RED), stroke_width=3)),
    ), turn=-18)


def magnifier():
    return group(
        cord("M14 14L38 38", WOOD[0], 12),
        inked(circle(-10, -10, 35, down(BRASS)), circle(-10, -10, 26, domed(("#eaffff", "#62aec4")), stroke_width=3)),
        line("M-23-10H3", INK, 7),
        glint("M-29-17Q-25-27-14-30"),
    )


def bar_chart():
    columns = ((-40, 44, RED), (-12, 78, GOLD), (16, 60, CYAN))
    return inked(rect(x, 38 - height, 24, height, down(material), 3) for x, height, material in columns)


def cog():
    teeth = [polar(radius, 45 * step + offset)
             for step in range(8) for radius, offset in ((33, -15), (45, -9), (45, 9), (33, 15))]
    return inked(path(polygon(teeth) + "M14 0A14 14 0 1 0-14 0A14 14 0 1 0 14 0Z", down(IVORY), fill_rule="evenodd"))


def question_mark():
    return cord("M-19-20C-18-44 22-44 21-19C20-5 0-5 0 11", CREAM, 14) + inked(circle(0, 36, 9, CREAM))


def arrow(material=IVORY):
    return inked(path("M-42-16H0V-39L44 0L0 39V16H-42Z", down(material)))


def saltire():
    return cord("M-28-28L28 28M28-28L-28 28", CREAM, 17)


def play():
    return inked(path("M-24-38L42 0L-24 38Z", down(IVORY)), width=5)


def chevrons(count):
    """A sleeve's stripes, points down."""
    return group(cord(f"M-26 {y - 9}L0 {y + 9}L26 {y - 9}", GOLD[0], 13, 6)
                 for y in (28 * (step - (count - 1) / 2) for step in range(count)))


def disk():
    return inked(
        path("M-40-40H28L40-28V40H-40Z", down(BLUE)),
        rect(-22, -40, 42, 27, down(STEEL)), rect(5, -34, 7, 15, INK, stroke="none"),
        rect(-27, 2, 54, 38, CREAM, 2), line("M-17 15H17M-17 27H17", SEPIA, 3),
    )


def folder():
    return inked(
        path("M-44-34H-16L-8-25H34V36H-44Z", down(WOOD)),
        at(-2, -4, box(0, 0, 58, 40, WHITE, 2), turn=-6),
        path("M-32-6H47L35 36H-44Z", down(GOLD)),
    )


def loudspeaker():
    waves = cord("M17-14Q26 0 17 14", CREAM, 6, 3.5) + cord("M30-29Q50 0 30 29", CREAM, 6, 3.5)
    return inked(path("M-44-15H-25L3-38V38L-25 15H-44Z", down(IVORY))) + waves


def way_out():
    return group(
        inked(rect(-40, -42, 52, 84, INK, 2), path("M-40-42L-8-32V47L-40 42Z", across(WOOD)), circle(-16, 7, 2, INK)),
        at(24, 0, inked(arrow(), width=7), scale=0.56),
    )


def beetle():
    return group(
        mirrored(cord("M20-8L38-20M24 8H43M20 24L37 37M7-32L16-44", CREAM, 4, 3)),
        inked(circle(0, -22, 15, down(IRON)), ellipse(0, 11, 26, 32, domed(GREEN)), line("M0-20V42", INK, 3.5)),
    )


def floor_tile():
    return group(
        inked(box(0, 0, 80, 80, STEEL[1], 5)),
        path("M-38 38V-38H38L28-28H-28V28Z", WHITE),
        box(0, 0, 56, 56, down(("#e6ecee", "#b4bfc6"))),
    )


def flag():
    return group(
        inked(ellipse(-28, 42, 15, 5, down(IRON)), rect(-32, -40, 8, 83, across(WOOD), 3),
              path("M-24-38Q-8-46 10-38T46-38L35-15L46 8Q28 16 10 8T-24 8Z", down(RED)),
              circle(-28, -42, 6, domed(GOLD)), width=3.5),
        at(5, -16, star(IVORY), scale=0.36),
    )


def headphones():
    cup = inked(rect(31, 7, 13, 26, across(BRASS), 6), rect(23, 2, 13, 36, across(WALNUT), 6), width=2.5)
    band = "M-39 10C-50-52 50-52 39 10"
    return cord(band, BRASS[1], 4, 2.5) + cord("M-27-28C-13-40 13-40 27-28", WALNUT[0], 8, 2.5) + mirrored(cup)


def cross_hairs():
    return group(
        circle(0, 0, 33, "none", stroke=WHITE, stroke_width=7),
        around(4, line("M0-46V-18", WHITE, 7)),
        circle(0, 0, 5, WHITE),
    )
