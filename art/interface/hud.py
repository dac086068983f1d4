"""The score plinth, the drag tools and the buttons around the edge of the battlefield."""

from interface import faces, symbols
from interface.fittings import badge, brass_well, button, fit, key, lettering, plate, roundel, screw
from interface.palette import DARK_OLIVE, GOLD, GOLD_LEAF, GREEN, INK, KEY_FACE, LIGHT_KEY_FACE, PALE, RED, WHITE
from interface.svg import at, box, down, group, icon, mirrored, path, picture, rect, shadow, text

PLINTH_Y = 62

# Each tool's file, the file of its copy on the help overlay, its symbol and its price.
TOOLS = (
    ("healthUp", "healthUp-sm", symbols.cross, 100),
    ("fixUp", "fixUp-sm", symbols.hammer, None),
    ("freshAmmo", "freshAmmo-sm", symbols.clip, 100),
    ("newUnit", "newBrit-sm", faces.rifleman, 500),
    ("newBarricade", "newBarricade-sm", symbols.planks, 500),
)


def plinth_label(x, words):
    return lettering(x, 20, words, 19, GOLD_LEAF, spacing=2)


def plinth_counter(x, width, label, symbol_x, symbol):
    return [
        plinth_label(x, label),
        brass_well(x, PLINTH_Y - 1, width, 48),
        fit(symbol_x, PLINTH_Y - 1, 44, symbol, filter=shadow(1.5)),
    ]


def plinth_button(x, symbol):
    return group(key(x, PLINTH_Y, 60, KEY_FACE, symbol), filter=shadow(1.5))


def score_plinth():
    return [
        # It hangs from the top of the screen, so its upper rim lies outside the picture.
        group(plate(3, -30, 1018, 136, radius=24), filter=shadow(2)),
        (screw(x, y, 5) for x in (20, 1004) for y in (16, 84)),
        plinth_counter(112, 150, "SCORE", 214, symbols.medal()),
        plinth_label(314.5, "EXCHANGE"),
        plinth_button(272, at(0, 0, symbols.arrow(), flip=True)),
        plinth_button(357, symbols.arrow()),
        plinth_counter(517, 150, "MONEY", 413, symbols.coin()),
        plinth_label(652, "HELP"),
        plinth_button(652, symbols.question_mark()),
        plinth_label(746, "OPTIONS"),
        plinth_button(746, symbols.cog()),
        plinth_counter(922, 110, "TO KILL", 837, faces.zombie()),
    ]


def tool(symbol, price):
    face = button(32, 32, 64, 64, LIGHT_KEY_FACE)
    if price is None:
        return [face, fit(32, 32, 48, symbol(), filter=shadow(1))]
    return [
        face,
        fit(32, 28, 43, symbol(), filter=shadow(1)),
        box(32, 55.5, 38, 15, INK, 6),
        text(32, 55.5, f"£{price}", 14.5, GOLD[0], spacing=0.5),
    ]


def start_attack_button():
    return [roundel(GREEN), fit(2, -9, 42, symbols.play()), lettering(0, 22, "FIGHT", 23, spacing=0.5)]


def exit_button():
    return badge(RED, symbols.saltire(), 54)


def pause_button():
    return [roundel(PALE, metal=PALE), mirrored(rect(5, -21, 14, 42, INK, 3))]


def round_button(symbol):
    return badge(KEY_FACE, symbol(), 66)


def potion_button(bottle):
    return roundel(DARK_OLIVE) + fit(0, -3, 84, bottle(), filter=shadow(1.5))


def edge_pointer():
    """Shown five times the size and faint, so it has no outline to turn into a smear."""
    return path("M-44-17H2V-40L46 0L2 40V17H-44L-33 0Z", down(("#ff6a4a", "#e0301a")))


def countdown_bar():
    return rect(-8, 0, 80, 32, down(("#ffffff30", WHITE, WHITE, WHITE, "#ffffff30")))


def answer_button(width, height, material, word):
    middle = width / 2, height / 2
    return [button(*middle, width, height, material, 20), lettering(*middle, word, height * 0.68, spacing=2)]


RECIPES = [
    picture("scorePlinth.png", (1024, 112), score_plinth),
    *(picture(f"{name}.png", (64, 64), tool, symbol, price) for *names, symbol, price in TOOLS for name in names),
    icon("startAttackButton.png", 64, start_attack_button),
    icon("informationPanelExitButton.png", 64, exit_button),
    icon("informationPanelStar.png", 64, symbols.star),
    icon("pauseButton.png", 128, pause_button),
    icon("zoomButton.png", 128, round_button, symbols.magnifier),
    icon("musterButton.png", 128, round_button, symbols.bugle),
    icon("statsDisplayButton.png", 128, round_button, symbols.bar_chart),
    icon("healthPotionIcon.png", 128, potion_button, symbols.health_potion),
    icon("fatiguePotionIcon.png", 128, potion_button, symbols.fatigue_potion),
    icon("tutorialPointer.png", 48, edge_pointer),
    picture("warningBar.png", (64, 32), countdown_bar),
    icon("warningBarArrow.png", 64, symbols.arrow, PALE),
    picture("yesBox.png", (160, 110), answer_button, 160, 110, GREEN, "YES"),
    picture("noBox.png", (160, 110), answer_button, 160, 110, RED, "NO"),
]
