"""Levels 2 to 4: a second attack, a marksman, and the first weariness."""

from models.defences import barricade, sandbag_wall
from models.faces import helmet
from models.props import bed, crate
from models.shapes import move, turn
from models.soldier_poses import AIM, READY, SIT, fix, rest
from models.zombie_poses import flinch
from story import effects, indoors, landmarks, nature, things
from story.cast import (
    AKIMBO, DUNN, HALE, HOLD_OUT, PROD, RIFLEMAN, SHOULDERING, SIGNALLER, SLUMPED, SPYING, STOOP, TIBBS, WREN, march,
)


def war_won(stage):
    stage.camera(1.9, -8, 35, focus=5.5, blur=0.7)
    stage.hour("day", (-40, 35), key=(-115, 36))
    stage.land(yards=((0, 6, 3.4), (5, 12, 5)))
    stage.farm((6, 17), 28)
    stage.man(DUNN, PROD.but(head=(6, 0, -50)), "smile", (0.4, 5.6), 235)
    stage.man(TIBBS, STOOP, "afraid", (2.1, 6.3), 240)
    stage.corpses([(-1.2, 5.2), (-3.2, 8), (-1.6, 10.5), (-5.5, 11)])
    stage.put(effects.puddle(1), (-0.8, 4.9))
    stage.put(sandbag_wall(8), (1.5, 9.5), 15)
    stage.put(things.hen(), (-1.3, 7.4), 140)
    stage.put(landmarks.fence(6), (-7, 16), -10)
    stage.plant(nature.oak, [(-9, 27), (-2, 31)])


def counting(stage):
    stage.camera(1.35, 4, 50, focus=3.3)
    stage.hour("day", (40, 30), key=(110, 28))
    stage.land(yards=((-2, 9, 5),))
    stage.farm((-5.5, 20), -25)
    hale = stage.man(HALE, SPYING, "grim", (-0.42, 3.3), 128)
    stage.attach(things.binoculars(), hale.head())
    stage.put(sandbag_wall(5, 5), (0.6, 3.3), 35)
    stage.put(things.mug(), (0.72, 3.15, 1.05), 20, 1.2)
    stage.plant(nature.poplar, [(6, 38), (9.5, 41), (13, 44)])


def through_the_glasses(stage):
    stage.camera(1.7, -0.6, 110, focus=24, blur=2)
    stage.hour("day", (-30, 30), key=(-110, 25), clarity=1.2)
    stage.land(grass=(15, 36), hedges=90, level=90)
    stage.plant(nature.pine, stage.places(60, (-11, 11), (34, 58)))
    stage.plant(nature.bush, [(-4.6, 30), (4.4, 31), (0.4, 35)])
    stage.horde([(-1.3, 20), (1.2, 21.5), (-2.7, 25), (0, 27), (2.7, 26), (-1.2, 31), (1.7, 32), (-3.3, 33)], (0, 10))


def about_turn(stage):
    stage.camera(1.0, 6, 32, roll=-2)
    stage.hour("day", (-50, 25), key=(-120, 30))
    stage.land(yards=((1, 6, 5),))
    stage.farm((7.5, 15), 35)
    stage.man_pointing(HALE, (4, 0, 55), "shout", (-1.0, 4.6), 262)
    dunn = stage.man(DUNN, SHOULDERING, "sad", (1.25, 4.9), 222)
    stage.attach(things.planks(3), dunn.at @ move(0.42, 0, 1.42) @ turn(8))
    stage.man(TIBBS, march(0.25), "afraid", (0.1, 8.5), 280)
    stage.put(barricade(0), (3.3, 7), 20)
    stage.plant(nature.pine, stage.places(45, (-30, -4), (30, 48)))
    stage.horde([(-9, 22), (-11, 24), (-7.5, 25)])


def four_hundred_yards(stage):
    stage.camera(1.6, 0, 42, focus=12, blur=0.6)
    stage.hour("day", (30, 35), key=(100, 35))
    stage.land(mounds=((7, 48, 22, 14, 2.6),), road=((1, 8), (4, 18), (0.5, 30), (5, 44)), hedges=60)
    stage.put(landmarks.windmill(), (10, 50), 25)
    stage.zombie((1.9, 31), 180, 1)
    stage.put(sandbag_wall(11, 4), (0, 5.4), -4)
    stage.man(DUNN, AKIMBO.but(head=(4, 0, -35)), "grim", (-1.15, 4.5), 25)
    stage.put(things.mug(), (0.5, 5.4, 0.85), 0, 1.3)
    stage.man(WREN, SIT.but(hips=(0, 0, 0.42), head=(8, 0, 10)), "calm", (1.45, 4.6), -35)
    stage.plant(nature.haystack, [(-3, 29), (-8, 33)])


def taking_aim(stage):
    stage.camera(1.36, 0, 50, focus=2.9, blur=0.8)
    stage.hour("day", (-40, 30), key=(105, 24))
    stage.land(yards=((-2, 10, 5),))
    stage.farm((-5, 22), -20)
    stage.man(WREN, AIM, "grim", (-0.42, 3.1), 128)
    stage.put(sandbag_wall(5, 5), (0.45, 2.8, -0.04), 118)
    dunn = stage.man(DUNN, HOLD_OUT, "tired", (1.45, 7), 205)
    stage.put(things.mug(), dunn.hand(drop=0.03), size=1.2)
    stage.plant(nature.oak, [(5, 30), (10, 34)])


def the_shot(stage):
    stage.camera(0.8, 12, 32, roll=7, focus=3.6)
    stage.hour("day", (10, 40), key=(-115, 30))
    stage.land(road=((-4, 0), (0, 4), (5, 14)))
    stage.put(landmarks.windmill(), (10, 25), 25)
    stage.zombie((0, 3.6), 228, 1, flinch(0.14))
    stage.put(effects.splash(26, 1.3), (0.62, 4.05, 1.6), size=0.7)
    stage.put(things.bowler(), (0.55, 3.6, 2.12), 70, 0.9, tilt=(40, 20))
    for variety, place in enumerate(((-3, 10, 4.3), (-4.4, 12, 3.6), (-2.2, 13, 5.6))):
        stage.put(things.crow(variety), place, 220, 1.8)
    stage.put(landmarks.fence(5), (-5, 10), -15)


def pheasants(stage):
    stage.camera(1.45, 3, 42, focus=4.2)
    stage.hour("day", (50, 25), key=(125, 28))
    stage.land(yards=((0, 6, 6),))
    stage.farm((1.5, 15), 8)
    stage.man(HALE, AKIMBO.but(head=(4, 6, 0)), "calm", (-0.95, 4.2), 122)
    stage.man(WREN, READY, "smile", (0.9, 4.2), 218)
    dunn = stage.man(DUNN, HOLD_OUT, "afraid", (0, 7.5), 172)
    stage.put(things.mug(), dunn.hand(drop=0.03), size=1.2)
    stage.plant(nature.oak, [(-7, 20), (9, 24)])


def dead_beat(stage):
    stage.camera(1.0, 1, 32, focus=4.4, blur=0.7)
    stage.hour("dusk", (-20, 5), disc=2.4, key=(-62, 14), fill=1.2)
    stage.land(yards=((0, 5, 4.5),))
    stage.put(sandbag_wall(9, 4), (-0.9, 5.5), -6)
    stage.man(TIBBS, SLUMPED, "asleep", (-1.2, 4.8), 172)
    stage.man(SIGNALLER, SLUMPED.but(chest=(8, -14, 0), head=(-14, -24, 0)), "asleep", (-0.35, 4.9), 188)
    stage.man(DUNN, fix(0.25), "tired", (1.4, 4.5), 235)
    stage.put(crate(), (0.85, 3.85), 20, 0.7)
    stage.put(things.hen(), (-1.95, 4.2), 120, 0.9)
    stage.lantern((0.25, 4.1), 22)
    stage.farm((10, 21), 35)
    stage.put(nature.dead_tree(0), (-1.5, 24))


def sleep_in_turns(stage):
    stage.camera(1.9, -10, 32)
    stage.hour("dusk", (14, 5), disc=2, key=(20, 15), fill=0.4, indoors=True)
    stage.land(grass=(9, 26))
    stage.put(indoors.room(), (0.6, 7.2))
    stage.lantern((0.6, 7.05, 0.95), 60)
    for x, y, sleeper in ((-0.2, 4.1, TIBBS), (1.7, 5.6, RIFLEMAN), (-2.9, 6, SIGNALLER)):
        stage.put(bed(), (x + 0.6, y), 62)
        stage.man(sleeper.wearing("none"), rest(0), "asleep", (x + 0.6, y, 0.36), 242)
    stage.put(helmet(), (2.0, 3.9, 0.06))
    hale = stage.man(HALE, HOLD_OUT.but(head=(-8, 0, 0), right_hand=(0.3, 0.5, 1.2)), "calm", (-1.55, 4.6), 122)
    stage.lantern(hale.hand(drop=0.42), 50)
    stage.light((0.8, 3, 2.4), 30)
