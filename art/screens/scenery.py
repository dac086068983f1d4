"""The shots behind the screens, set on the story's stage. Each keeps its subject clear of the plates laid over it."""

from models.defences import sandbag_wall
from models.props import barrel, crate
from models.soldier_poses import CHEER, READY, SALUTE
from models.zombie_poses import claw
from story import effects, indoors, landmarks, nature, things
from story.cast import DUNN, HALE, HOLD_OUT, TIBBS, WREN, march
from story.indoors import TABLE_TOP


def breather(stage):
    stage.camera(1.3, 2, 35, focus=4.6, blur=0.7)
    stage.hour("dusk", (4, 6), key=(-115, 20))
    stage.land(yards=((2, 6, 5),))
    stage.farm((8, 19), 24, watts=150)
    dunn = stage.man(DUNN, HOLD_OUT, "smile", (0.72, 4.4), 165)
    stage.put(things.mug(), dunn.hand(drop=0.03))
    stage.put(effects.steam(), dunn.hand(drop=-0.1))
    stage.man(TIBBS, CHEER, "cheer", (1.85, 5.3), 205)
    stage.put(sandbag_wall(9), (2.2, 6.6), -8)
    stage.plant(nature.oak, [(1, 26), (15, 28), (-14, 24)], 1.2)


def overrun(stage):
    stage.camera(0.85, 8, 35, roll=-3, focus=3.6, blur=0.7)
    stage.hour("inferno", (18, 8), key=(-110, 22))
    stage.land(yards=((2, 8, 7),))
    stage.put(landmarks.burnt_farm(), (6, 18), 20)
    for place, size in (((4, 17), 4), ((6.5, 18), 6), ((8.5, 17), 3.5)):
        stage.fire(place, size, 900)
    stage.put(landmarks.soldiers_grave(), (0.72, 4.0), 10)
    stage.zombie((1.7, 4.9), 205, 0, claw(0.24))
    stage.horde([(0.9, 9), (2.5, 10.5), (4.3, 9), (1.8, 13.5)])
    stage.put(nature.dead_tree(1), (1.2, 20), size=1.3)


def relieved(stage):
    stage.camera(1.25, 4, 35, focus=5, blur=0.6)
    stage.hour("morning", (12, 12), key=(-120, 28))
    stage.land(yards=((2, 7, 4),))
    stage.farm((6.6, 19), 22, lit=False)
    stage.man(HALE, SALUTE, "smile", (1.35, 4.6), 195)
    stage.man(TIBBS, CHEER, "cheer", (0.95, 6.3), 175)
    stage.man(WREN, CHEER, "cheer", (2.75, 6.5), 210)
    stage.put(crate(), (0.48, 3.9, -0.25), 20)
    stage.put(things.hen(), (0.48, 3.9, 0.45), 140)
    stage.plant(nature.oak, [(0.5, 27), (14, 28), (-14, 26)], 1.2)


def road_to_the_farm(stage):
    stage.camera(2.1, -5, 32, focus=9, blur=0.6)
    stage.hour("dusk", (0, 5), key=(-60, 16))
    stage.land(road=((0, -2), (0, 10), (-0.8, 20), (0, 30)), yards=((0, 31, 5),))
    stage.farm((-0.4, 35), 12, watts=300)
    stage.man(HALE, march(0.25), "grim", (-2.35, 5), 18)
    stage.man(TIBBS, march(0.7), "calm", (2.35, 5), -18)
    stage.plant(nature.poplar, [(-17, 36), (-21, 40), (18, 37), (22, 41)])


def vigil(stage):
    stage.camera(1.4, 3, 32, focus=5, blur=0.7)
    stage.hour("night", (-24, 17), disc=1, key=(-100, 30))
    stage.land(yards=((0, 8, 7),))
    stage.farm((7.5, 15), 30, watts=200)
    stage.man(HALE, READY, "grim", (-2.35, 4.9), 150)
    stage.put(barrel(), (2.15, 4.3))
    stage.lantern((2.15, 4.3, 0.87), 60, 1.3)
    stage.light((-1.3, 3.4, 1.3), 70)
    stage.plant(nature.pine, [(-12, 22), (-9, 26), (-15, 27), (-4, 30)], 1.2)


def signals_table(stage):
    stage.camera(2.5, -74, 40)
    stage.hour("day", (-60, 30), key=(-62, 42), fill=0.4)
    stage.put(indoors.room(), (2.4, 5))
    stage.put(indoors.table(), (0, 0.5))
    stage.put(indoors.staff_map(), (0, 0.55, TABLE_TOP + 0.003), 4, 0.85)
    stage.put(things.mug(), (-0.56, 0.17, TABLE_TOP), 160)
    stage.lantern((0.6, 0.16, TABLE_TOP), 5, 0.7)
    stage.light((-0.3, 0.1, 2.2), 30, "fff0d8")
    for x, y, facing in ((-0.4, 0.16, 60), (-0.36, 0.11, 100), (0.4, 0.14, -40)):
        stage.put(things.cartridge(), (x, y, TABLE_TOP + 0.02), facing, tilt=(-90, 0))


def graves(stage):
    stage.camera(0.9, 6, 32, focus=4.5, blur=0.7)
    stage.hour("dawn", (0, 5), disc=1, key=(-70, 18))
    stage.land(grass=(1.2, 24))
    for x, y in ((-1.75, 3.6), (1.8, 3.7), (-2, 7), (2.1, 7.2), (-4.6, 9), (4.8, 9.4), (-2.2, 11), (2.4, 11.5)):
        stage.put(landmarks.soldiers_grave(), (x, y), stage.dice.uniform(-12, 12))
    for place in stage.places(90, (-4, 4), (2.2, 8)):
        stage.put(nature.poppy(), place, stage.dice.uniform(0, 360))
    stage.plant(nature.oak, [(-15, 28), (16, 30)], 1.3)
