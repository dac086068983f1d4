"""The panels that open over the battlefield. The game lays its tap zones and texts on the places named here."""

from interface import faces, symbols
from interface.fittings import (
    badge, brass_well, button, fit, heading, key, lettering, paper, plate, roundel, screwed_plate, well,
)
from interface.hud import exit_button
from interface.palette import (
    BRASS, CREAM, CYAN, GOLD, GOLD_LEAF, GREEN, INK, KEY_FACE, LIGHT_KEY_FACE, NIGHT, ORANGE, RED, SEPIA, WHITE,
)
from interface.svg import (
    PLAIN, asset, at, bitmap, circle, domed, down, group, icon, inked, line, path, picture, rect, shadow, text,
)

PORTRAIT = (125, 137)
FATIGUE_Y, EXPERIENCE_Y = 312, 372
STAR_XS, STAR_Y = (86, 161, 236, 311), 437
SAMPLE_RECORD = ((125, "Pvt. Albert"), (165, "Hopkins"), (205, "Age: 24"))

SKILLS = (
    (130, "FIRE", symbols.shot),
    (230, "MELEE", symbols.crossed_rifles),
    (330, "HEALTH", symbols.heart),
    (430, "FIX", symbols.hammer),
)
SKILL_SOCKET_XS = (150, 215, 280, 345)

# Strength and price of barricade levels 1 to 4.
WALLS = ((1000, 250), (1500, 500), (2000, 750), (3000, 1250))

SETTINGS = (
    (80, 80, "SAVE", KEY_FACE, symbols.disk),
    (80, 180, "LOAD", KEY_FACE, symbols.folder),
    (80, 280, "SOUND", KEY_FACE, symbols.loudspeaker),
    (435, 80, "QUIT", RED, symbols.way_out),
    (435, 180, "DEBUG", KEY_FACE, symbols.beetle),
)


def gauge(y, label):
    marks = "".join(f"M{x} {y + 9}v6" for x in range(70, 250, 20))
    return [
        text(50, y - 29, label, 21, SEPIA, anchor="start", spacing=1.5),
        well(150, y, 204, 36, 3),
        line(marks, CREAM, 1.5, opacity=0.35),
    ]


def gauge_paint(material):
    lit, shaded = material
    return down((shaded, lit, lit, shaded, shaded))


def gauge_column(material):
    return rect(-4, 0, 9, 32, gauge_paint(material))


def awake_button():
    return badge(("#ffe9a0", ORANGE[0]), faces.rifleman(), 68)


def asleep_button():
    return [roundel(NIGHT), fit(-6, 6, 60, faces.rifleman(asleep=True), turn=-16), fit(22, -21, 46, symbols.snores())]


def star_socket(x):
    return at(x, STAR_Y + 2.5, path(symbols.spikes(5, 30, 14.5), "#050603", stroke=BRASS[1], stroke_width=1.5))


def soldier_card():
    return [
        screwed_plate(0, 0, 440, 500),
        heading(125, 32, "RIFLEMAN", 27, spacing=1),
        brass_well(*PORTRAIT, 162, 162, 2),
        fit(350, 50, 60, exit_button(), filter=shadow(1.5)),
        well(322, 164, 194, 128),
        line("M236 145H408M236 185H408", CREAM, 1, opacity=0.14),
        paper(22, 242, 396, 157),
        gauge(FATIGUE_Y, "FATIGUE"),
        gauge(EXPERIENCE_Y, "EXPERIENCE"),
        fit(314, 309, 64, awake_button(), filter=shadow(1.5)),
        text(314, 263, "REST / WAKE", 19, SEPIA, spacing=1),
        text(262, EXPERIENCE_Y, "WHEN FULL: +1", 19, SEPIA, anchor="start", spacing=0.5),
        fit(378, EXPERIENCE_Y - 1, 30, symbols.star()),
        well(220, STAR_Y + 1, 376, 66),
        (star_socket(x) for x in STAR_XS),
        text(374, STAR_Y - 10, "TAP TO", 18, GOLD_LEAF, spacing=0.5),
        text(374, STAR_Y + 10, "SPEND", 18, GOLD_LEAF, spacing=1.2),
    ]


def sample_card():
    """The card as the tutorial shows it, with everything that the game would add."""
    return [
        soldier_card(),
        bitmap(asset("informationPanelPortraits1.png"), *PORTRAIT),
        (text(238, y, words, 30, WHITE, PLAIN, "start") for y, words in SAMPLE_RECORD),
        rect(50, FATIGUE_Y - 16, 130, 32, gauge_paint(CYAN)),
        rect(50, EXPERIENCE_Y - 16, 80, 32, gauge_paint(GOLD)),
        (fit(x, STAR_Y, 64, symbols.star()) for x in STAR_XS[:3]),
    ]


def stud():
    dome = circle(0, 0, 46, domed(("#fff6cc", "#e2b64c", "#7d5618")))
    return [inked(dome, width=5), fit(0, -1, 58, symbols.star())]


def skill_row(y, label, symbol):
    return [
        paper(22, y - 42, 356, 83),
        fit(72, y - 12, 52, symbol(), filter=shadow(1)),
        text(72, y + 27, label, 23, INK, spacing=1.5),
        line(f"M{SKILL_SOCKET_XS[0]} {y}H{SKILL_SOCKET_XS[-1]}", SEPIA, 5),
        ([well(x, y, 48, 48, 24), text(x, y, str(level), 24, CREAM, opacity=0.35)]
         for level, x in enumerate(SKILL_SOCKET_XS, 2)),
    ]


def skills_panel():
    return [
        screwed_plate(0, 0, 400, 500),
        heading(40, 38, "TRAINING", 36, anchor="start", spacing=1),
        text(41, 69, "Tap a skill to spend one star", 20, CREAM, PLAIN, "start"),
        (skill_row(*skill) for skill in SKILLS),
    ]


def wall_sprite(level):
    """The barricade as it stands on the field. Its sheet alternates icons and walls, 82 pixels apart."""
    left = 2 + 82 * (2 * level + 1)
    return asset("barricadeFrames.png").crop((left, 2, left + 80, 82))


def wall_row(level, strength, price):
    y = 80 * (level + 1)
    wall = wall_sprite(level)
    return [
        paper(22, y - 38, 286, 72),
        group(button(66, y, 68, 58, GREEN), filter=shadow(1)),
        lettering(66, y, "BUY", 29, spacing=1),
        bitmap(wall.crop(wall.getbbox()), 143, y, 0.85),
        text(186, y - 17, f"STRENGTH {strength}", 21, SEPIA, anchor="start", spacing=0.3),
        fit(199, y + 13, 28, symbols.coin()),
        text(218, y + 13, str(price), 36, INK, anchor="start", spacing=1),
        text(349, y, str(level), 34, CREAM, opacity=0.35),
    ]


def barricade_panel():
    return [
        screwed_plate(0, 0, 420, 460),
        heading(38, 46, "BARRICADE", 38, anchor="start", spacing=1),
        text(39, 84, "Buy each level in turn; your", 20, CREAM, PLAIN, "start"),
        text(39, 105, "men then build it up", 20, CREAM, PLAIN, "start"),
        lettering(349, 107, "LEVEL", 20, GOLD_LEAF, spacing=2),
        well(349, 280, 68, 312, 34),
        (wall_row(level, *wall) for level, wall in enumerate(WALLS, 1)),
    ]


def setting(x, y, label, material, symbol):
    """The label of a button lies on the side nearer the middle of the panel."""
    side = 1 if x < 300 else -1
    return [
        text(x + side * 52, y, label, 40, INK, anchor="start" if side > 0 else "end", spacing=2),
        group(key(x, y, 76, material, symbol()), filter=shadow(2)),
    ]


def settings_panel():
    return [
        screwed_plate(0, 0, 600, 360),
        paper(30, 30, 220, 300),
        paper(264, 30, 222, 200),
        line("M42 130H238M42 230H238M276 130H474", SEPIA, 1.5, opacity=0.4),
        (setting(*row) for row in SETTINGS),
        heading(420, 272, "OPTIONS", 52, spacing=3),
        text(420, 316, "You can save between attacks", 20, CREAM, PLAIN),
    ]


def potion_panel(bottle):
    return [
        plate(0, 0, 320, 80, radius=14),
        button(36, 40, 58, 64, LIGHT_KEY_FACE, 10),
        fit(36, 34, 42, bottle()),
        text(36, 60, "USE", 15, INK, spacing=1),
        well(100, 38, 58, 52),
        ([button(x, 40, 60, 58, material, 10), lettering(x, 40, word, 25, spacing=0.5)]
         for x, material, word in ((161, GREEN, "BUY"), (224, ORANGE, "SELL"))),
        fit(285, 40, 52, exit_button()),
    ]


RECIPES = [
    picture("newBritInfoPanel.png", (440, 500), soldier_card),
    picture("fakeInfoPanel.png", (440, 500), sample_card),
    picture("informationPanelFatigueBar.png", (1, 32), gauge_column, CYAN),
    picture("informationPanelExperienceBar.png", (1, 32), gauge_column, GOLD),
    icon("infoPanelRestingButton.png", 128, asleep_button),
    icon("infoPanelNotRestingButton.png", 128, awake_button),
    picture("upgradeUnitPanel.png", (400, 500), skills_panel),
    icon("upgradeUnitMarble.png", 48, stud),
    picture("barricadeUpagradePanel.png", (420, 460), barricade_panel),
    picture("settingsPanel.png", (600, 360), settings_panel),
    picture("healthPotionPanel.png", (320, 80), potion_panel, symbols.health_potion),
    picture("fatiguePotionPanel.png", (320, 80), potion_panel, symbols.fatigue_potion),
]
