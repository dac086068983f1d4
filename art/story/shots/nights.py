"""Levels 6 to 8: the dark."""

from models.buildings import well
from models.defences import sandbag_wall
from models.props import bucket, crate
from models.soldier_poses import AIM, KNEEL_AIM, READY
from story import effects, landmarks, nature, things
from story.cast import DUNN, HALE, HOLD_OUT, HOLD_UP, RIFLEMAN, SEATED, TIBBS, WREN


def the_only_light(stage):
    stage.camera(4.2, -1, 38)
    stage.hour("night", (-15, 8), disc=2.6, key=(-40, 28), clarity=1.5)
    stage.land(yards=((4, 25, 8),), road=((-5, 8), (0, 15), (3, 22)), grass=(11, 34))
    stage.farm((5, 29), 25, watts=700)
    for place, facing in (((-2.5, 24), 70), ((9, 21), -25)):
        stage.put(sandbag_wall(8), place, facing)
    stage.man(WREN, READY, "grim", (-1.2, 24), 250)
    stage.man(RIFLEMAN, READY, "grim", (8, 22.3), 140)
    stage.put(things.brazier(), (1.2, 22))
    stage.fire((1.2, 22, 0.5), 0.8, 160)
    stage.plant(nature.pine, stage.places(26, (11, 30), (34, 52)) + stage.places(16, (-30, -17), (38, 56)))
    stage.put(nature.dead_tree(3), (-9.5, 21))
    stage.put(landmarks.fence(5), (-6.5, 16), 15)


def round_the_brazier(stage):
    stage.camera(1.05, 4, 38, focus=4)
    stage.hour("night", (5, 30), key=(15, 26))
    stage.land(yards=((0, 5, 5),))
    stage.put(things.brazier(), (0, 3.7), size=0.9)
    stage.fire((0, 3.7, 0.45), 0.62, 75)
    for actor, mood, x, facing in ((TIBBS, "afraid", -1.0, 128), (DUNN, "tired", 1.0, 232)):
        stage.put(crate(), (x * 1.05, 4.25), facing, 0.62)
        sitter = stage.man(actor, SEATED, mood, (x, 4.2), facing)
    stage.put(things.mug(), sitter.hand(drop=0.02))
    stage.put(sandbag_wall(12), (0, 7))
    stage.man(WREN, READY, "grim", (0.2, 9), -20)
    stage.plant(nature.pine, stage.places(50, (-22, 22), (28, 44)))


def two_by_two(stage):
    stage.camera(1.5, 3, 40)
    stage.hour("night", (6, 20), key=(5, 40), fill=0.4, clarity=0.9)
    stage.land(hedges=70)
    stage.plant(nature.pine, stage.places(70, (-18, 18), (22, 38)) + [(-6.5, 15), (7, 14)], 1.15)
    stage.plant(nature.dead_tree, [(-3, 18), (3.5, 20)])
    stage.plant(nature.bush, stage.places(22, (-11, 11), (19.5, 21)))
    for index, (x, y) in enumerate(stage.places(34, (-8, 8), (15, 18))):
        stage.put(effects.eyes(index % 5), (x, y, stage.dice.uniform(-0.7, 0.6)))
    stage.horde([(1.6, 12), (-1, 13.5), (3.9, 13)])
    stage.put(sandbag_wall(9, 4), (0, 4.9))
    stage.man(TIBBS, READY, "afraid", (-1.3, 4.1, -0.1), 20)
    stage.light((-0.2, 3.2, 1.3), 22)


def under_the_flare(stage):
    stage.camera(0.8, 11, 28, roll=-3)
    stage.hour("night", (-35, 30), key=(-60, 30))
    stage.land(yards=((0, 5, 4),))
    stage.put(effects.flare(), (5.2, 14, 6.4), shadow=False)
    stage.light((3, 7, 6), 2200, "ff8870")
    stage.light((0.5, 2.4, 1.6), 60)
    stage.farm((-3.5, 15), -12)
    stage.man(HALE, HOLD_UP, "shout", (-0.3, 4.2), 165)
    stage.man(WREN, KNEEL_AIM, "grim", (1.2, 4.4), 98)
    stage.man(DUNN, AIM, "grim", (-1.9, 4.9), 255)
    stage.put(sandbag_wall(7), (2.3, 5.2), 85)
    stage.horde(stage.places(12, (4.5, 11), (8, 17)) + [(-6, 9), (-7.5, 11)], (0, 4))
    stage.plant(nature.pine, stage.places(25, (3, 28), (28, 42)))


def weathercock(stage):
    stage.camera(4.3, 9.6, 58)
    stage.hour("night", (2, 10.8), disc=4.6, key=(20, 22), fill=1.8, clarity=1.6)
    stage.land(hedges=50, grass=(30, 40))
    stage.farm((0.55, 6.5, -0.35), 0)
    stage.put(things.hen(), (0.22, 6.5, 5.17), 78, 1.2)
    stage.light((1.4, 5, 5.3), 40)
    stage.plant(nature.pine, stage.places(30, (-20, 20), (50, 80)))


def not_a_hedge(stage):
    stage.camera(1.45, 5, 42)
    stage.hour("night", (4, 9), disc=2.4, key=(5, 24), clarity=1.5)
    stage.land(mounds=((0, 36, 45, 11, 3.4),), hedges=90, level=140)
    stage.horde([(x * 0.55 + stage.dice.uniform(-0.2, 0.2), stage.dice.uniform(33, 36)) for x in range(-20, 24)])
    stage.put(nature.dead_tree(2), (-12.5, 35))
    stage.put(sandbag_wall(11, 4), (0, 5.7))
    stage.man(WREN, READY.but(head=(6, 0, -35)), "grim", (-1.3, 4.8, -0.1), 25)
    stage.man(HALE, READY.but(head=(6, 0, 40)), "grim", (1.35, 4.8, -0.1), -25)
    stage.lantern((0, 5.6, 0.85), 26)


def the_well(stage):
    stage.camera(1.3, 4, 34)
    stage.hour("night", (22, 15), key=(35, 26))
    stage.land(yards=((0, 6, 3.6),))
    for part in well():
        stage.put(part, (0, 7), 10)
    hale = stage.man(HALE, HOLD_OUT.but(right_hand=(0.3, 0.5, 1.3)), "grim", (-1.5, 5.4), 118)
    stage.lantern(hale.hand(drop=0.42), 45)
    stage.light((0.1, 4.2, 1.5), 70)
    dunn = stage.man(DUNN, HOLD_OUT, "shout", (1.5, 5.1), 222)
    stage.put(things.kettle(), dunn.hand(drop=0.36), 170, 1.1)
    stage.put(bucket(), (0.6, 5.8))
    stage.farm((-11, 25), -30)
    stage.plant(nature.pine, stage.places(30, (0, 24), (28, 42)))
    stage.horde([(7.5, 17), (9, 20), (3.2, 21)])
