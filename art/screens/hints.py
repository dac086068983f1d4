"""The seven pages of the field manual, one of which is shown between levels."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from interface import faces, symbols
from interface.fittings import badge, fit, lettering
from interface.hud import edge_pointer, pause_button, round_button
from interface.palette import CYAN, GO_GREEN, GOLD_LEAF, INK, KEY_FACE, SEPIA, STAMP_RED
from interface.panels import asleep_button
from interface.svg import STENCIL, at, circle, line, outward, shadow, text
from screens.diorama import (
    BLOATER, LEAPER, SHAMBLER, SOLDIER, callout, enlarged, farmhouse, figure, firing, ground, prop, route, sprite,
    target, wall, yard,
)
from screens.stationery import MIDDLE, map_table, paragraph, photograph, sheet, stretched

# A scene shows 496 by 344 units of the field about the origin, this much larger than life.
MAGNIFICATION = 1.25
DANGER = "#ffb49a"


def sleeping_rough():
    return [
        ground(400, 430),
        yard(-110, 0),
        farmhouse(-105, -40, 0.75),
        fit(-150, -100, 52, symbols.snores()),
        figure(SHAMBLER, "run", "DownLeft", 195, -20, 3),
        figure(SHAMBLER, "run", "Left", 190, 80, 12),
        figure(SOLDIER, "rest", "Right", 95, 95),
        fit(92, 52, 32, symbols.snores()),
        route((55, 115), (-60, 150), (-100, 82)),
        callout(-150, 148, "EIGHT BEDS INSIDE"),
        callout(135, 148, "AN EASY MEAL", DANGER),
    ]


def building_a_wall():
    return [
        ground(560, 300),
        yard(0, 0),
        (wall(level, 96 * level - 192, -78) for level in range(5)),
        route((-205, -132), (0, -150), (205, -132)),
        callout(0, -156, "STRENGTH"),
        (callout(96 * level - 192, -26, str(strength)) for level, strength in enumerate((500, 1000, 1500, 2000, 3000))),
        wall(2, -40, 80),
        figure(SOLDIER, "fix", "Right", -98, 78, 2),
        figure(SOLDIER, "fix", "Left", 18, 78, 11),
        figure(SOLDIER, "run", "Right", -190, 100, 4),
        prop("fixUp.png", 180, 70, 0.9, filter=shadow(3)),
        route((150, 104), (70, 165), (-14, 126)),
        callout(178, 22, "MORE HANDS"),
    ]


def field_of_fire():
    return [
        ground(620, 430),
        circle(-40, 0, 150, GO_GREEN, fill_opacity=0.2, stroke=GO_GREEN, stroke_width=2.5),
        fit(190, -5, 110, edge_pointer(), flip=True, opacity=0.8),
        figure(SHAMBLER, "run", "DownLeft", 110, -105, 14),
        figure(SHAMBLER, "hit", "Left", 45, 0),
        wall(1, -75, 55),
        firing(-146, 0),
        figure(SHAMBLER, "run", "Left", 125, 85, 3),
        figure(SHAMBLER, "run", "Down", -200, -102, 8),
        callout(-190, -152, "UNSEEN", DANGER),
        callout(-40, 118, "HIS FIELD OF FIRE"),
    ]


def marksman():
    return [
        ground(420, 450),
        wall(2, -110, 95),
        firing(-180, 40),
        figure(SHAMBLER, "run", "Left", 60, -75, 3),
        figure(SHAMBLER, "run", "Left", 190, -105, 9),
        line("M-90 36H85", CYAN[0], 2, stroke_dasharray="2 7"),
        figure(BLOATER, "run", "Left", 165, 45),
        target(165, 42, 60),
        callout(-165, -20, "SHARP-SHOOTER"),
        callout(165, 136, "TAP TO FIRE"),
    ]


def bursting():
    gas = outward(("#a0ff5000", "#a0ff5020", "#a0ff5090", "#a0ff50ff"))
    return [
        ground(680, 560),
        prop("bloodSplatterGreen.png", 100, 25, 1.5),
        circle(95, 0, 150, gas, stroke=GO_GREEN, stroke_width=2.5),
        figure(SHAMBLER, "hit", "Left", 165, -75),
        figure(BLOATER, "burst", "DownLeft", 95, 0, 8),
        figure(SHAMBLER, "hit", "Right", 25, 65, 8),
        figure(SHAMBLER, "hit", "Left", 190, 60),
        firing(-200, -40),
        wall(3, -135, 10),
        firing(-200, 65),
        callout(-165, 135, "WELL CLEAR"),
        callout(95, 125, "THE BURST", DANGER),
    ]


def leaping():
    return [
        ground(420, 430),
        yard(-140, 20),
        farmhouse(-140, 30, 0.68),
        wall(2, 110, 90),
        firing(15, 95),
        figure(LEAPER, "prepareJump", "Left", 190, 85, 14),
        route((188, 45), (90, -215), (-100, -62), DANGER),
        enlarged(sprite(LEAPER, "jump", "Left", 8), 55, -100, 1.7, filter=shadow(3)),
        callout(150, 148, "SHOOT HIM NOW"),
        callout(140, -142, "TOO LATE", DANGER),
    ]


def foraging():
    supplies = (
        ("fatiguePotion", 20, -95, "2 POTIONS"), ("money", 160, -20, "£2000"), ("healthPotion", 70, 95, "2 POTIONS"),
    )
    return [
        ground(560, 300),
        route((-115, 15), (-10, 30), (105, -10)),
        figure(SOLDIER, "run", "Right", -160, 10, 4),
        ([prop(f"{kind}Pickup.png", x, y, 0.55), callout(x, y + 52, worth)] for kind, x, y, worth in supplies),
        callout(-150, 72, "DRAG HIM OVER"),
    ]


@dataclass(frozen=True)
class Page:
    title: str
    scene: Callable
    tips: tuple


def sights():
    return badge(KEY_FACE, symbols.cross_hairs(), 70)


PAGES = (
    Page("SLEEP INDOORS", sleeping_rough, (
        (symbols.snores, "When his blue bar is full, a man falls asleep where he stands."),
        (faces.zombie, "A zombie that reaches a sleeper kills him outright."),
        (asleep_button, "Tap a man, then his rest button. In a bed he recovers faster."),
    )),
    Page("DIG IN", building_a_wall, (
        (symbols.planks, "Between attacks, tap a barricade to buy a stronger one."),
        (symbols.hammer, "Men must then build it up. Drag the hammer there to send more."),
        (symbols.snores, "Work is tiring, and a man at work does not shoot."),
    )),
    Page("FACE THE FRONT", field_of_fire, (
        (edge_pointer, "The big arrows show where most of the wave will come from."),
        (faces.rifleman, "A man covers far more ground ahead of him than behind."),
        (partial(round_button, symbols.bar_chart), "Tap the stats button twice to see each man's field of fire."),
    )),
    Page("PICK YOUR SHOT", marksman, (
        (sights, "From level 3, the sights on a man's card make him sharp-shooter."),
        (faces.zombie, "He fires only when you tap a zombie within his range."),
        (symbols.shot, "He never misses. Train his FIRE skill to hit harder and reload faster."),
    )),
    Page("STAND WELL BACK", bursting, (
        (faces.bloated_zombie, "The bloated ones burst when they are killed."),
        (symbols.blast, "The burst hurts men, barricades and buildings all around."),
        (faces.zombie, "It hurts zombies too. Drop him early, among his own kind."),
    )),
    Page("MIND THE LEAPERS", leaping, (
        (symbols.planks, "No wall stops a leaper. He crouches, then jumps onto a building."),
        (symbols.blast, "Each landing costs the building a fifth of its full strength."),
        (symbols.shot, "Shoot him as he crouches: he cannot be hit in the air."),
    )),
    Page("FETCH SUPPLIES", foraging, (
        (symbols.boot, "Supplies turn up during an attack. Send a man to pick them up."),
        (symbols.health_potion, "One potion serves the whole squad: red for wounds, blue for fatigue."),
        (pause_button, "Pause at any time to heal, hand out ammo and use potions."),
    )),
)


def tip(y, symbol, words):
    return [
        line(f"M726 {y - 55}H1080", SEPIA, 1.5, opacity=0.45),
        fit(758, y, 64, symbol(), filter=shadow(1.5)),
        paragraph(806, y, words, 24, INK, 25),
    ]


def manual_page(number, page):
    return [
        map_table(),
        photograph(358, 264, 620, 430, at(0, 0, page.scene(), scale=MAGNIFICATION), -1.2),
        sheet(702, 30, 402, 468),
        text(903, 64, f"FIELD MANUAL, PAGE {number}", 24, STAMP_RED, spacing=3),
        text(903, 110, page.title, 36, INK, STENCIL),
        (tip(208 + 112 * row, *advice) for row, advice in enumerate(page.tips)),
        lettering(MIDDLE + 64, 560, "CARRY ON", 34, GOLD_LEAF, anchor="start", spacing=3),
    ]


RECIPES = [stretched(f"helpScreen{number}.jpg", manual_page, number, page) for number, page in enumerate(PAGES, 1)]
