"""Level 30, and the title picture that foretells it."""

from models.defences import sandbag_wall
from models.pose import LEFT
from models.soldier import muzzle
from models.soldier_poses import AIM, KNEEL_AIM, READY
from models.zombie_poses import claw, lope, waddle
from models.zombies import bloater, leaper
from story import effects, indoors, landmarks, nature, things
from story.cast import BUGLING, DUNN, HALE, HOLD_OUT, HOLD_UP, MOURNING, SIGNALLER, TIBBS, WREN
from story.indoors import TABLE_TOP


def fair_shares(stage):
    stage.camera(1.1, -3, 36, focus=1.35, blur=0.5)
    stage.hour("night", (0, 15), fill=0.4, indoors=True)
    stage.put(indoors.room(), (0.3, 5))
    stage.put(indoors.table(), (0, 1.65))
    for share in range(4):
        x, y = -0.48 + share * 0.3, 1.3 + share * 0.04
        stage.put(things.mug(), (x, y + 0.14, TABLE_TOP), share * 70)
        stage.put(effects.steam(), (x, y + 0.14, TABLE_TOP + 0.14), share * 40)
        for bullet in range(3):
            stage.put(things.cartridge(), (x + (bullet - 1) * 0.04, y - 0.06, TABLE_TOP), size=0.8)
    stage.lantern((0.72, 1.9, TABLE_TOP), 22)
    stage.light((-0.5, 0.7, 1.6), 22)
    pouring = HOLD_OUT.but(carry="none", head=(-10, 0, 0))
    dunn = stage.man(DUNN.wearing("bandage"), pouring, "sad", (0.35, 2.9, -0.1), 192)
    stage.put(things.kettle(), dunn.hand(drop=0.12), 180)


def oil_for_an_hour(stage):
    stage.camera(1.45, 1, 38, focus=4)
    stage.hour("dawn", (0, 1), key=(0, 10), fill=0.25, indoors=True)
    stage.land(grass=(7, 26))
    stage.put(indoors.room(), (0, 4.7))
    stage.lantern((0, 4.5, 0.95), 75, 1.25)
    stage.light((0, 3.2, 1.3), 18)
    stage.man(HALE.wearing("none"), MOURNING.but(head=(-4, 0, 0)), "sad", (-1.05, 4.0, -0.1), 118)
    stage.man(TIBBS.wearing("bandage"), READY, "grim", (1.05, 4.0, -0.1), 235)
    stage.horde(stage.places(40, (-7, 7), (24, 40)))


def all_of_them(stage):
    stage.camera(4.6, -6, 33)
    stage.hour("dawn", (9, 4.6), disc=2.2, key=(14, 14), fill=0.8, clarity=0.9)
    stage.land(hedges=150, level=60, grass=(8, 30))
    ranks = ((50, 9, (13, 19)), (380, 20, (19, 38)), (1300, 42, (38, 80)), (1200, 70, (80, 130)))
    for count, half_width, depths in ranks:
        stage.horde(stage.places(count, (-half_width, half_width), depths))
    for step, place in enumerate(((-4, 11.6), (-1.4, 11), (3.6, 12))):
        stage.put(leaper(lope(step * 0.3)), place, 180 + place[0] * 5, 1.15)
    stage.plant(nature.dead_tree, [(-11, 26), (16, 38)], 1.2)
    stage.put(landmarks.church(), (-24, 85), -15)


def sound_it(stage):
    stage.camera(0.75, 10, 26)
    stage.hour("dawn", (26, 7), disc=2.5, key=(65, 16), fill=1.2)
    stage.land(yards=((0, 5, 5),))
    stage.farm((-3.2, 13), -18)
    stage.put(sandbag_wall(12, 2), (0.2, 3.3), -3)
    stage.man(HALE, HOLD_UP, "shout", (-0.1, 4.2), 165)
    tibbs = stage.man(TIBBS.wearing("bandage"), BUGLING, "asleep", (1.3, 4.6, 0.15), 118)
    stage.attach(things.bugle(), tibbs.head())
    for actor, pose, place, facing in (
        (WREN, KNEEL_AIM, (2.1, 4.4), 135), (DUNN.wearing("bandage"), AIM, (-1.4, 4.3), 215),
        (SIGNALLER, AIM, (-2.7, 5.4), 240),
    ):
        rifleman = stage.man(actor, pose, "grim", place, facing)
        stage.attach(things.bayonet(), rifleman.at @ muzzle(pose))
    stage.put(things.hen(), (0.6, 3.3, 0.42), 150, 0.8)
    stage.light((0.8, 2.6, 1.6), 45)


def key_art(stage):
    stage.camera(0.9, 8.6, 30.5)
    stage.hour("sunset", (0, 7.2), disc=8.2, key=(22, 17))
    stage.land(yards=((0, 6.6, 2.2),), mounds=((0, 7.2, 3.4, 2.2, 0.55),), hedges=110, level=130)
    stage.farm((-10.6, 24), -28, watts=160)
    stage.put(sandbag_wall(5, 2), (0, 5.95, -0.03))
    hale = stage.man(HALE, HOLD_UP.but(left_hand=(-0.7, 0.34, 1.66)), "grim", (-0.1, 7, 0.1), 166)
    stage.lantern(hale.hand(LEFT, drop=0.48), 70, 1.2)
    stage.shot_from(stage.man(WREN, KNEEL_AIM, "grim", (1.2, 6.5), 112), 20)
    stage.shot_from(stage.man(DUNN, KNEEL_AIM, "shout", (-1.55, 6.4), 240), 20)
    tibbs = stage.man(TIBBS, BUGLING, "calm", (-0.95, 7.7, 0.1), 250)
    stage.attach(things.bugle(), tibbs.head())
    stage.put(things.hen(), (0.5, 5.95, 0.39), 125, 0.85)
    stage.light((0.3, 4.8, 2.0), 48)
    stage.zombie((3.3, 6.3), 235, 0, claw(0.24))
    stage.zombie((-3.4, 6.5), 128, 1)
    stage.horde([(4.1, 8.3), (3.6, 10), (-4.9, 9), *stage.places(60, (4, 18), (13, 28))], (0, 3))
    stage.horde(stage.places(70, (-7, 6), (24, 40)))
    stage.put(bloater(waddle(0.2)), (5.5, 13.5), 205, 1.7)
    stage.put(nature.dead_tree(1), (10.6, 18), size=1.25)
    stage.put(landmarks.church(), (-15.5, 80), 15)
    stage.plant(nature.pine, stage.places(14, (-24, -14), (28, 36)), 1.35)
    for variety, place in enumerate(((3.6, 16, 4.2), (4.9, 17, 4.9), (6.2, 16, 4.5))):
        stage.put(things.crow(variety), place, 200, 1.3, tilt=(40, 0))
