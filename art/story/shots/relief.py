"""The ending: the farm has held."""

from mathutils import Vector

from models.defences import barricade, sandbag_wall
from models.faces import helmet
from models.props import crate, lantern
from models.shapes import move, turn
from models.soldier_poses import CHEER, READY, SALUTE, STAND
from story import effects, indoors, landmarks, nature, things
from story.cast import (
    AKIMBO, CUPPED, DUNN, HALE, MAJOR, MOURNING, RIFLEMAN, STOOP, TIBBS, UNARMED, WREN, march, old_tibbs,
)


def nothing_left(stage):
    stage.camera(3.4, -3, 33)
    stage.hour("dawn", (-16, 7), disc=2.6, key=(-35, 15))
    stage.land(yards=((4, 22, 8),), grass=(6, 30), hedges=55)
    stage.farm((6, 26), 25)
    stage.corpses(stage.places(34, (-7, 7), (8, 16)) + stage.places(60, (-20, -2), (16, 38)))
    stage.plant(effects.puddle, stage.places(16, (-7, 7), (8, 17)), 1.4)
    stage.put(sandbag_wall(9), (2.6, 18.5), 12)
    stage.put(barricade(1), (7.4, 18), tilt=(0, 12))
    stage.man(HALE, READY, "tired", (1.4, 19.6), 250)
    stage.man(WREN, READY, "tired", (3.4, 19.6), 200)
    stage.plant(nature.dead_tree, [(-12, 25)])


def the_lark(stage):
    stage.camera(1.3, 1.5, 52, focus=2.9)
    stage.hour("morning", (20, 9), key=(75, 18))
    stage.land()
    stage.put(sandbag_wall(7, 5), (0, 2.7))
    peering = UNARMED.but(head=(14, -6, 0), left_hand=(-0.3, 0.42, 1.2), right_hand=(0.3, 0.42, 1.2), fists=(0.4, 0.4))
    stage.man(TIBBS.wearing("bandage"), peering, "calm", (-0.3, 3.15, -0.08), 160)
    for x, facing in ((0.35, 70), (0.48, 120), (-0.8, 40)):
        stage.put(things.cartridge(), (x, 2.62, 1.07), facing, 0.8, tilt=(-90, 0))
    stage.put(nature.poppy(), (0.62, 2.75, 0.98), 170, 1.3)
    stage.farm((-6, 24), -25)


def roll_call(stage):
    stage.camera(1.45, 1, 36, focus=6, blur=0.7)
    stage.hour("morning", (-50, 12), key=(-112, 20))
    stage.land(yards=((0, 7, 7),))
    stage.farm((3, 15), 15)
    hale = stage.man(HALE, CUPPED.but(head=(-4, 0, 0)), "sad", (-1.6, 4.4), 75)
    stage.attach(things.note("ROLL", 0.3, 0.36, 0.05), hale.at @ move(0, 0.48, 1.08) @ turn(35))
    rank = ((WREN, (-0.5, 8.4)), (DUNN.wearing("bandage"), (0.9, 7.1)), (TIBBS.wearing("bandage"), (2.2, 5.7)))
    for actor, place in rank:
        stage.man(actor, STAND, "tired", place, 222)
    for x, y in ((0.15, 7.6), (1.45, 6.2)):
        stage.put(crate(), (x, y), 40, 0.6)
        stage.put(helmet(), (x, y, 0.45))


def the_answer(stage):
    stage.camera(1.22, -5, 50, focus=1.65, blur=0.5)
    stage.hour("morning", (-20, 10), key=(-110, 28))
    stage.land(yards=((0, 6, 5),))
    stage.put(sandbag_wall(6, 4), (0, 1.72))
    stage.put(things.pigeon(), (-0.34, 1.68, 0.85), 115, 1.25)
    text = "ALL ACROSS.\nELEVEN THOUSAND\nAND SIX.\n\nWE STEERED BY\nYOUR LIGHT."
    stage.put(things.note(text, 0.48, 0.36, 0.05), (0.2, 1.62, 1.02), 6, tilt=(72, 2))
    stage.man(DUNN.wearing("bandage"), CHEER, "cheer", (2.9, 10), 200)
    stage.man(WREN, CHEER, "cheer", (-0.9, 11), 170)
    stage.farm((-4, 24), -20)


def beautifully_clean(stage):
    stage.camera(1.3, 3, 35)
    stage.hour("morning", (35, 16), key=(110, 26))
    stage.land(road=((-1, 0), (1.4, 9), (6, 22), (4, 40), (-8, 70)), hedges=45)
    for place, facing in (((1.8, 10.5), 203), ((5.6, 21), 192), ((5, 33), 176)):
        stage.put(landmarks.lorry(), place, facing)
    for place in ((-0.9, 12), (-0.1, 10.5), (3.3, 8), (4.3, 9.2)):
        stage.man(RIFLEMAN, march(0.25), "smile", place, 200)
    stage.put(sandbag_wall(5), (-2.3, 5.6), -15)
    stage.man(DUNN.wearing("bandage"), AKIMBO, "grim", (-1.6, 4.6), 55)
    stage.plant(nature.poplar, [(-5, 22), (-4, 31), (-6, 42), (12, 26), (12, 37)])


def officially(stage):
    stage.camera(1.45, 3, 42, focus=4.2)
    stage.hour("morning", (45, 18), key=(120, 26))
    stage.land(yards=((0, 7, 6),))
    major = stage.man(MAJOR, CUPPED.but(chest=(6, 0, 0), head=(12, 0, 0)), "tired", (-0.95, 4.2), 120)
    stage.attach(things.note("NIL", 0.3, 0.38, 0.08), major.at @ move(0, 0.48, 1.08) @ turn(35))
    stage.man(HALE, SALUTE, "grim", (0.95, 4.2), 235)
    stage.put(landmarks.lorry(), (-4.6, 13), 130)
    stage.farm((6.5, 20), 25)
    for layer in range(5):
        spread = 1.7 - layer * 0.33
        stage.corpses([(*place, layer * 0.33) for place in stage.ring(14 - layer * 2, (0.1, 12), (spread / 2, spread))])


def good_lads(stage):
    stage.camera(1.0, 3, 34, focus=4.6, blur=0.6)
    stage.hour("morning", (-8, 10), key=(105, 20), clarity=2)
    stage.land(mounds=((0, 8, 12, 5, 0.35),), hedges=50)
    for step in range(4):
        stage.put(landmarks.soldiers_grave(), (1.5 - step * 0.62, 4 + step * 1.7), 12)
    stage.man(HALE.wearing("none"), MOURNING, "sad", (-1.75, 5.2), 100)
    stage.man(WREN.wearing("none"), MOURNING, "sad", (-1.35, 7.2), 115)
    stage.put(things.spade(), (-2.35, 5.2), 20, tilt=(0, 8))
    stage.plant(nature.pine, stage.places(26, (0, 16), (22, 30)), 0.6)
    stage.plant(lambda _: nature.poppy(), stage.places(90, (-3, 3.5), (2.4, 7)), 1.1)
    stage.put(nature.oak(1), (7, 15), size=1.1)


def now_she_lays(stage):
    stage.camera(1.35, -4, 44, focus=2.7, blur=0.7)
    stage.hour("morning", (40, 20), key=(-120, 30))
    stage.land(yards=((0, 6, 7),))
    stage.farm((3, 12), 20)
    for x in (-0.02, 0.66):
        stage.put(crate(), (x, 2.7), 4)
    stage.put(helmet(), (0.02, 2.55, 0.86), 0, 0.8, tilt=(180, 0))
    stage.put(things.egg(), (0.02, 2.55, 0.835), size=1.15)
    stage.put(things.hen(), (0.62, 2.7, 0.68), 238, 1.15)
    stage.man(DUNN.wearing("none"), STOOP.but(head=(2, 0, 0), carry="none"), "cheer", (-0.85, 3.55, -0.1), 140)


def stand_down(stage):
    stage.camera(1.45, 0, 50, focus=3.2, blur=0.7)
    stage.hour("morning", (8, 9), key=(28, 18), fill=0.5, indoors=True)
    stage.land(grass=(6, 26))
    room = stage.put(indoors.room(), (0.55, 3.7), 12)
    lamp = room @ Vector((-0.1, -0.2, 0.95))
    stage.put(lantern(lit=False), lamp, size=1.2)
    stage.put(effects.steam(), lamp + Vector((0.03, 0, 0.42)), size=1.8)
    stage.man(HALE.wearing("none"), CUPPED.but(right_hand=(0.2, 0.6, 1.1)), "smile", (-0.45, 3.3, -0.05), 122)
    stage.light((0.4, 2.4, 1.8), 40, "ffe0b0")
    stage.plant(nature.oak, [(9, 40)])


def down_to_the_ferry(stage):
    stage.camera(2.4, -3, 35)
    stage.hour("dusk", (3, 5.2), disc=2.6, key=(12, 16), fill=1.1, clarity=2.2)
    stage.land(
        road=((0, -3), (0, 10), (2, 20), (-2, 34), (3, 52)), river=((-120, 50), (-30, 70), (10, 58), (120, 84)),
        level=90, hedges=100,
    )
    survivors = ((HALE, (0.5, 10)), (WREN, (-1.5, 9.4)), (DUNN, (1.5, 9)), (TIBBS, (-0.5, 8.6)))
    for step, (actor, place) in enumerate(survivors):
        stage.man(actor, march(0.25 + step / 2), "smile", place, 4)
    stage.put(things.hen(), (0.4, 7.8), 55, 0.9)
    stage.put(landmarks.signpost("FERRY"), (-3.6, 9), -10)
    stage.plant(nature.poplar, [(-8, 20), (-8, 29), (-9, 40), (9, 22), (9, 32), (11, 44)])
    stage.put(landmarks.ferry(), (-4, 63), -10)
    stage.plant(landmarks.cottage, stage.places(14, (-30, 30), (84, 96)))


def a_light_in_the_window(stage):
    stage.camera(1.5, 1, 40)
    stage.hour("night", (15, 7), disc=1.8, key=(30, 20), fill=0.4, clarity=2, indoors=True)
    stage.land(grass=(7, 26), river=((-60, 30), (0, 42), (80, 36)), level=70, hedges=55)
    room = stage.put(indoors.room(), (0.75, 4.4), 8)
    stage.lantern(room @ Vector((-0.2, -0.15, 0.95)), 70, 1.25)
    stage.put(crate(), (-1.35, 4.1), 10, 1.5)
    stage.put(helmet(), (-1.3, 3.95, 1.1), tilt=(0, 4), size=0.9)
    stage.put(things.mug(), room @ Vector((0.45, -0.2, 0.95)))
    stage.put(effects.steam(), room @ Vector((0.45, -0.2, 1.1)))
    stage.put(old_tibbs(), (-0.4, 3.75, 0.2), 132)
    stage.light((0.3, 2.7, 1.6), 26)
