"""Levels 13 to 20: worse things come, and no help does."""

from models.defences import barricade, sandbag_wall
from models.props import barrel, crate
from models.shapes import move, turn
from models.soldier_poses import AIM, STAND, fix
from models.zombie_poses import CROUCH, leap, pound, swell, waddle
from models.zombies import bloater, leaper
from story import effects, indoors, landmarks, nature, things
from story.cast import (
    AKIMBO, DUNN, HALE, RECOILING, RELEASING, RIFLEMAN, SIGNALLER, SKYWARD, STOOP, TIBBS, UNARMED, WREN,
)
from story.indoors import TABLE_TOP


def ripples(stage):
    stage.camera(1.2, -17, 46, focus=1.15, blur=0.3)
    stage.hour("dawn", (16, 3), key=(55, 16), fill=1.2)
    stage.land(yards=((0, 3, 4),))
    stage.put(crate(), (0.08, 1.1), 18)
    stage.put(things.mug(3), (0.13, 1.03, 0.69), 15)
    for x, y in ((0.29, 1.12), (0.33, 1.17)):
        stage.put(things.cartridge(), (x, y, 0.69), size=0.8, tilt=(0, 6))
    stage.put(things.cartridge(), (0, 0.98, 0.7), -70, 0.8, tilt=(-90, 0))
    stage.man(DUNN, STOOP.but(head=(4, 0, 0)), "afraid", (-0.48, 2.5, -0.74), 158)
    stage.put(sandbag_wall(10), (2, 4.4), 10)
    stage.light((0.3, 1.2, 1.3), 12)


def the_haystack(stage):
    stage.camera(0.6, 10, 35)
    stage.hour("dawn", (11.5, 7), disc=3.4, key=(20, 16), fill=0.7)
    stage.land(mounds=((1, 11, 12, 5, 0.5),), hedges=60)
    stage.put(bloater(waddle(0.1)), (0.5, 9.5), 190, 1.95)
    stage.horde([(-2.6, 11), (4.6, 12.5), (-4.6, 13), (6, 14)])
    stage.plant(nature.haystack, [(-8, 19), (12.5, 27)])
    stage.put(landmarks.fence(2), (-3.4, 6.5), 10)
    stage.put(landmarks.church(), (-20, 62), -20)
    for variety, place in enumerate(((3.6, 12, 4.8), (5, 13, 5.4), (4.6, 11, 3.8))):
        stage.put(things.crow(variety), place, 140, 1.6)


def the_burst(stage):
    stage.camera(1.1, 7, 30, roll=-7)
    stage.hour("dawn", (-30, 6), key=(-50, 18), fill=0.8)
    stage.land(yards=((0, 5, 4),))
    stage.put(bloater(swell(1)), (1.3, 7.3, 0.35), 200, 1.45, tilt=(-6, 0))
    stage.put(effects.blast(), (1.15, 6.6, 1.1), size=0.9, shadow=False)
    stage.put(effects.splash(80), (1.2, 6.7, 1.2), size=3.4, shadow=False)
    stage.light((0.3, 4.6, 1.5), 90, "c8ff60")
    for x, y, lift, facing in ((3.3, 5.5, 1.3, 40), (-0.9, 6, 2.6, 110), (3, 6.5, 3.2, 70), (2.2, 4.4, 0.4, 100)):
        stage.put(things.planks(), (x, y, lift), facing, 0.65, tilt=(facing, 50))
    stage.man(DUNN, RECOILING.but(tumble=(24, 0, 0)), "afraid", (-1.2, 4.3, 0.15), 105)
    stage.put(things.hen(), (-0.35, 3.4, 0.5), 250, 0.8, tilt=(-25, 10))
    stage.put(sandbag_wall(5, 2), (-2.2, 7), 20)


def green_all_over(stage):
    stage.camera(1.35, 3, 40, focus=4.8)
    stage.hour("dawn", (-45, 8), key=(-120, 20))
    stage.land(yards=((0, 6, 6),))
    stage.farm((-6, 17), -20)
    for actor, pose, mood, place, facing in (
        (HALE, AKIMBO, "grim", (-1.15, 4.7), 165), (DUNN, UNARMED.but(tool="hammer"), "sad", (1.15, 4.7), 200),
        (TIBBS, STAND, "tired", (0, 5.8), 182),
    ):
        victim = stage.man(actor, pose, mood, place, facing)
        stage.attach(effects.drips(0.33), victim.head() @ move(0, -0.012, 0.112) @ turn(13, 0, facing))
        stage.attach(effects.drips(0.29), victim.at @ move(0, 0, 1.1) @ turn(yaw=facing))
    stage.plant(effects.puddle, stage.places(20, (-4, 4), (5, 11)), 1.5)
    for index, place in enumerate(stage.places(6, (2.2, 4), (7, 9))):
        stage.put(things.planks(), (*place, 0.3), index * 70, tilt=(20 + index * 9, 0))
    stage.put(effects.smoke("a8c070"), (4, 13))


def the_bright_side(stage):
    stage.camera(1.15, 4, 38, focus=4.6)
    stage.hour("day", (-30, 40), key=(-125, 38))
    stage.land(yards=((0, 5, 4),))
    stage.put(barricade(1), (-2.35, 5.1), 15)
    stage.man(DUNN, fix(0.28).but(head=(6, 0, 30)), "smile", (-0.8, 4.4), 232)
    stage.man_pointing(TIBBS, (8, 0, -30), "afraid", (0.9, 4.9), 118)
    stage.put(things.planks(3), (0.2, 6.2, 0.05), 70)
    stage.farm((-3, 20), -15)
    stage.plant(nature.poplar, [(8, 30), (12, 33), (16, 36)])


def harvest(stage):
    stage.camera(1.9, -1, 42)
    stage.hour("day", (30, 24), key=(105, 26), clarity=0.6)
    stage.land(grass=(60, 61), hedges=55, mounds=((0, 46, 50, 20, 2.4),))
    stage.plant(nature.wheat, stage.places(700, (-7, 7), (4, 15)) + stage.places(2600, (-20, 20), (15, 44)))
    spots = ((1.9, 8.5), (-2.4, 12), (-0.3, 17), (6, 18), (-7, 21), (2.4, 28), (-3.6, 31), (11, 32), (-12, 36), (6, 40))
    for index, place in enumerate(spots):
        stage.put(bloater(waddle(index * 0.3) if index != 1 else pound(0.42)), place, 180 + place[0] * 4, 1.35)
    stage.put(landmarks.windmill(), (-19, 62), -20)


def last_pigeon(stage):
    stage.camera(1.1, 9, 31)
    stage.hour("day", (18, 24), key=(110, 35))
    stage.land(yards=((-1, 4, 3),))
    stage.man(SIGNALLER, RELEASING.but(head=(18, 0, -15)), "sad", (-0.7, 4), 150)
    stage.put(things.pigeon(flying=True), (0.7, 3.4, 1.85), 95, 1.7, tilt=(20, 60))
    stage.put(barrel(), (-1.6, 3.9))
    stage.put(things.telephone(), (-1.6, 3.9, 0.88), 165)
    for step in range(4):
        stage.put(landmarks.telegraph_pole(), (4.6 + step * 1.2, 11 + step * 9), 10, tilt=(0, 9 - step * 6))
    stage.farm((-8.5, 16), -30)


def the_watcher(stage):
    stage.camera(1.2, 10, 44, focus=6.5, blur=0.6)
    stage.hour("dusk", (6.5, 12.5), disc=6.6, key=(25, 18), fill=0.75)
    stage.land(hedges=50)
    stage.put(landmarks.stone_wall((4, 3.8, 3.4, 2.8, 2.2, 1.9, 1.6)), (0.8, 6.6), 8)
    perched = CROUCH.but(
        hips=(0, -0.26, 0.45), head=(4, 22, 25), left_hand=(-0.3, 0.35, 0.05), right_hand=(0.4, 0.4, 0.1), jaw=0.9
    )
    stage.put(leaper(perched), (0.75, 6.65, 1.88), 232, 1.1)
    stage.put(nature.dead_tree(1), (-5, 17))
    stage.plant(nature.pine, stage.places(40, (-22, 22), (40, 60)))


def over_the_top(stage):
    stage.camera(0.6, 17, 24, roll=6)
    stage.hour("dusk", (-30, 8), key=(-70, 18), fill=1.3)
    stage.land(yards=((0, 4, 4),))
    stage.put(barricade(3), (-1.7, 4.4), 10)
    stage.put(leaper(leap(0.42)), (-1.0, 3.5, 1.05), 122, 1.1, tilt=(-12, 0))
    stage.man(DUNN, RECOILING, "afraid", (0.75, 3.7), 235)
    stage.shot_from(stage.man(HALE, SKYWARD, "shout", (2.2, 3.6), 258))
    stage.light((0, 2.2, 1.8), 45)
    stage.farm((8, 16), 30)
    stage.plant(nature.pine, stage.places(20, (-24, -5), (20, 32)))


def what_they_want(stage):
    stage.camera(2.15, -19, 34)
    stage.hour("dusk", (0, 4), key=(10, 14), fill=0.3, indoors=True)
    stage.land(grass=(8, 26))
    stage.put(indoors.room(), (0, 5.8))
    stage.put(indoors.table(), (0, 2.85))
    stage.put(indoors.staff_map(tuple(range(0, 360, 45))), (0, 2.7, TABLE_TOP + 0.003), 0, 1.15)
    stage.lantern((0.1, 3.4, TABLE_TOP), 40)
    stage.light((0, 2.2, 2.2), 45)
    leaning = UNARMED.but(chest=(-16, 0, 0), left_hand=(-0.36, 0.5, 0.88), right_hand=(0.36, 0.5, 0.88), fists=(1, 1))
    stage.man(WREN, leaning.but(right_hand=(0.2, 0.8, 0.95), fists=(1, 0.1)), "sad", (-1.05, 4.0, -0.1), 140)
    stage.man(HALE, leaning, "grim", (1.1, 4.0, -0.1), 215)


def surrounded(stage):
    centre = (0, 30)
    stage.camera(21, -34, 35)
    stage.hour("dusk", (-30, 5), key=(-65, 17), clarity=1.6)
    stage.land(yards=((*centre, 8),), road=((0, 24), (3, 16), (-2, 4)), grass=(14, 48), hedges=58, level=70)
    stage.farm((0, 32), 15, watts=700)
    for compass in range(0, 360, 24):
        spoke = (turn(yaw=-compass) @ move(0, 7.6, 0)).translation
        stage.put(barricade(compass % 5 % 3 + 1), (spoke.x, 30.5 + spoke.y), compass)
    for actor, place, facing in (
        (HALE, (-0.5, 25), 180), (DUNN, (-5.4, 28), 260), (WREN, (5.2, 27.5), 110), (TIBBS, (-3.4, 25.8), 220),
        (RIFLEMAN, (2.8, 25.4), 150),
    ):
        stage.man(actor, AIM, "grim", place, facing)
    stage.horde(stage.ring(620, centre, (11.5, 25)), centre)
    for place in stage.ring(9, centre, (12, 17)):
        stage.put(bloater(waddle(0)), place, 180, 1.3)
    stage.plant(nature.pine, [place for place in stage.ring(130, centre, (24, 36)) if place[1] > 28])
