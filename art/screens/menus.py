"""The start menu's buttons, and the screens that ask the player to choose."""

from interface import faces, symbols
from interface.fittings import brass_well, button, fit, heading, lettering, paper, plate, screw, screwed_plate
from interface.hud import answer_button
from interface.markers import bleached
from interface.palette import CREAM, GREEN, INK, LIGHT_KEY_FACE, PALE, RED, SEPIA, STAMP_RED, WHITE
from interface.svg import PLAIN, STENCIL, TYPED, group, line, picture, shadow, text
from screens.stationery import HEIGHT, MIDDLE, WIDTH, paragraph, rubber_stamp, sheet, stretched
from screens.stills import backdrop

# The menu shows its buttons at 0.7 by 0.6 of their files.
MENU_BUTTON = (266, 96)
SAVE_COLUMNS = (338, 798)
SAVE_ROWS = ((365, "LEVEL"), (420, "MONEY"), (475, "SCORE"))
OFFER_Y = 325


def menu_button(word):
    width, height = MENU_BUTTON
    return [
        button(width / 2, height / 2, width, height, LIGHT_KEY_FACE, 16),
        text(width / 2, height / 2, word, 42, INK, STENCIL, spacing=1),
        (screw(x, height / 2, 5) for x in (19, width - 19)),
    ]


def new_game_question():
    return [
        backdrop("road_to_the_farm", 0.12),
        heading(MIDDLE, 70, "START A NEW GAME?", 72, spacing=2, filter=shadow(3)),
        sheet(228, 404, 680, 190),
        rubber_stamp(MIDDLE, 454, "WARNING", 46, STAMP_RED, -2),
        text(MIDDLE, 518, "Your saved games will be erased:", 29, INK, TYPED),
        text(MIDDLE, 556, "the player save and the auto-save.", 29, INK, TYPED),
    ]


def load_screen():
    return [
        backdrop("vigil"),
        heading(MIDDLE, 58, "LOAD GAME", 62, spacing=3),
        group(screwed_plate(130, 96, 876, 432), filter=shadow(6)),
        (brass_well(x, y, 260, 44) for x in SAVE_COLUMNS for y, _ in SAVE_ROWS),
        (brass_well(x, 200, 322, 164, 20) for x in SAVE_COLUMNS),
        (lettering(MIDDLE, y, label, 38, spacing=3) for y, label in SAVE_ROWS),
        text(SAVE_COLUMNS[0], 312, "Your own last save", 24, CREAM, PLAIN),
        text(SAVE_COLUMNS[1], 312, "Made as the last attack began", 24, CREAM, PLAIN),
        lettering(MIDDLE, 586, "Tap a save to return to the farm", 30, face=PLAIN),
    ]


def save_button(word, symbol):
    """The game tints it pure green or red. On a grey face the white parts glow and the whole does not glare."""
    return [
        button(150, 80, 300, 160, ("#7c7c7c", "#3c3c3c"), 20, metal=PALE),
        fit(68, 80, 88, bleached(symbol)),
        lettering(200, 53, word, 58, WHITE, spacing=2),
        lettering(200, 108, "SAVE", 58, WHITE, spacing=2),
    ]


def offer(x, title, goods):
    return [
        group(plate(x - 125, OFFER_Y - 100, 250, 200), filter=shadow(5)),
        paper(x - 110, OFFER_Y - 85, 220, 122),
        group(goods, transform=f"translate({x} {OFFER_Y - 24})", filter=shadow(2)),
        lettering(x, OFFER_Y + 65, title, 33, spacing=1),
    ]


def help_offer():
    coins = [fit(x, y, 62, symbols.coin()) for x, y in ((-28, -20), (28, -20), (-56, 20), (56, 20), (0, 20))]
    potions = [fit(-44, 0, 104, symbols.health_potion(), turn=-8), fit(44, 0, 104, symbols.fatigue_potion(), turn=8)]
    return [
        backdrop("signals_table", 0.2),
        sheet(150, 30, 800, 160),
        text(180, 64, "SIGNAL FROM HEADQUARTERS", 36, INK, STENCIL, "start"),
        rubber_stamp(862, 66, "URGENT", 32, STAMP_RED, 7),
        line("M180 94H920", SEPIA, 2),
        paragraph(180, 140, "Hear you are running short. One lorry can get through tonight. State your needs.",
                  28, INK, 44, TYPED),
        offer(200, "£10000", coins),
        offer(550, "10 OF EACH POTION", potions),
        offer(900, "NO THANKS", fit(0, 2, 112, faces.rifleman())),
        lettering(550, 510, "CHOOSE ONE", 54, spacing=4, filter=shadow(3)),
    ]


def stalled_battle():
    apology = "Something has jammed, sir. The game was saved when this attack began: load it from the menu."
    return [
        backdrop("vigil", 0.3),
        heading(MIDDLE, 110, "THE BATTLE HAS STALLED", 66, spacing=2),
        sheet(238, 190, 660, 220),
        fit(330, 300, 120, faces.rifleman(asleep=True), turn=-10),
        fit(388, 244, 56, symbols.snores()),
        paragraph(430, 300, apology, 26, INK, 27, TYPED),
        group(button(MIDDLE, 512, 440, 100, RED, 18), filter=shadow(5)),
        lettering(MIDDLE, 512, "BACK TO THE MENU", 54, spacing=2),
    ]


RECIPES = [
    *(picture(f"startMenu{word}.png", (380, 160), menu_button, word.upper(), view=(0, 0, *MENU_BUTTON))
      for word in ("Load", "Start", "Credits")),
    stretched("newGameConfirmScreen.jpg", new_game_question),
    *(picture(f"newGameConfirmButtons{word}.png", (400, 240), answer_button, 200, 120, material, word.upper(),
              view=(0, 0, 200, 120))
      for word, material in (("Yes", GREEN), ("No", RED))),
    picture("LOADGAMESCREEN-IPHONE.png", (WIDTH, HEIGHT), load_screen),
    picture("playerSaveButton.png", (300, 160), save_button, "PLAYER", symbols.disk),
    picture("autoSaveButton.png", (300, 160), save_button, "AUTO", symbols.cog),
    picture("twitterScreen-iphone.jpg", (WIDTH, HEIGHT), help_offer),
    picture("failSafeScreen.jpg", (WIDTH, HEIGHT), stalled_battle),
]
