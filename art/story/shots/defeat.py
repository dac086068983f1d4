"""The two defeats: the farmhouse falls, and the last man stands."""

from mathutils import Vector

from models.defences import sandbag_wall
from models.faces import helmet
from models.props import lantern
from models.soldier import muzzle, rifle
from models.soldier_poses import READY, melee
from models.zombie_poses import claw
from story import effects, indoors, landmarks, nature, things
from story.cast import DUNN, HALE, HOLD_OUT, RECOILING


def the_door_goes(stage):
    stage.camera(1.15, 3, 30, roll=-6)
    stage.hour("night", (0, 12), key=(3, 16), fill=0.6, clarity=0.4, indoors=True)
    stage.land(grass=(7, 20))
    stage.put(indoors.room(indoors.DOORWAY), (0.6, 5.2))
    stage.zombie((0.55, 4.2), 195, 1, claw(0.24))
    stage.horde([(1.15, 5.1), (0.15, 5.5), *stage.places(14, (-1, 3), (6.3, 11))])
    flying = ((1.6, 3.7, 1.7), (-0.4, 4.2, 2.0), (1.5, 3.3, 0.6), (-0.2, 3.4, 0.45), (2.2, 4.3, 1.0))
    for index, place in enumerate(flying):
        stage.put(indoors.door_board(), place, index * 17, 0.8, tilt=(25, 35 + index * 48))
    stage.man(DUNN, RECOILING.but(head=(10, 0, -20)), "afraid", (-1.35, 3.6), 110)
    stage.light((-0.3, 2.3, 1.9), 90)
    stage.light((0.6, 6, 2.4), 120, "a0ffb0")


def the_lamp_falls(stage):
    stage.camera(0.3, 2, 34, roll=4, focus=1.4, blur=0.5)
    stage.hour("night", (0, 12), fill=0.4, clarity=0.5, indoors=True)
    stage.put(indoors.room(indoors.DOORWAY), (0.6, 6))
    stage.put(lantern(), (-0.42, 1.35, 0.14), 15, 1.15, tilt=(0, 88), shadow=False)
    stage.light((-0.2, 1.1, 0.3), 4)
    for x, y, size in ((0.08, 1.45, 0.18), (0.25, 1.6, 0.3), (0.5, 1.8, 0.45), (0.9, 2.2, 0.7), (1.6, 3, 1.3)):
        stage.fire((x, y, 0.03), size, 14 * size)
    stage.horde([(-0.9, 3.2), (0.1, 3.9), (-1.9, 4.4), (0.9, 5)])
    stage.put(indoors.door_board(), (-0.9, 2, 0.06), 60, tilt=(90, 0))


def the_best_light(stage):
    stage.camera(1.3, 10, 32)
    stage.hour("inferno", (0, 12), key=(0, 30))
    stage.land(yards=((0, 15, 7),))
    house = stage.farm((0.5, 17), 20)
    for x, y, z, size in (
        (-2.4, -1, 4, 3.2), (0.2, 0, 4.8, 3.8), (2.4, -1.2, 3.8, 3.4), (1.2, -2.2, 3.2, 2), (-1.4, -2.4, 3, 1.6),
        (-2.2, -3.1, 1.2, 1.7), (2.2, -3.1, 1.2, 1.9), (0, -3.3, 0, 2.2), (3.9, -1, 1, 2.6),
    ):
        stage.fire(house @ Vector((x, y, z)), size)
    stage.light(house @ Vector((0, -5, 2.5)), 300, "ffa048")
    stage.light(house @ Vector((0, -3, 6.5)), 500, "ffa048")
    stage.put(effects.smoke("383030"), (1.5, 20, 5), size=2.6)
    stage.horde([(-2.6, 6), (2.9, 6.5), (-4.5, 9), *stage.places(26, (-9, 9), (9.5, 12.5))], (0.5, 17))
    stage.plant(nature.dead_tree, [(-9, 19), (11, 21)], 1.2)


def towards_the_ferry(stage):
    stage.camera(1.5, 2, 34)
    stage.hour("ashes", (20, 13), disc=2, key=(40, 22), clarity=1.3)
    stage.land(road=((-2, 0), (0, 8), (3.4, 18), (9, 40), (24, 80)), yards=((-6, 16, 6),))
    stage.put(landmarks.burnt_farm(), (-6.5, 20), -15)
    stage.light((-6, 17, 0.7), 130, "ff5020")
    stage.put(landmarks.signpost("FERRY"), (2.35, 7.6), -15, 1.0, tilt=(0, 5))
    column = [(-1.2 + y * 0.22 + stage.dice.uniform(-1.7, 1.7), y) for _, y in stage.places(90, (0, 0), (10, 46))]
    stage.horde([(-0.6, 6.5), (0.7, 7.6), *column], (24, 80))


def nobody_answers(stage):
    stage.camera(7.5, -34, 35)
    stage.hour("ashes", (0, 20), key=(25, 30), fill=0.7)
    stage.land(yards=((0, 11, 3.4),), grass=(4, 24))
    stage.man(HALE, READY.but(head=(16, 0, 0)), "sad", (0, 10.4), 170)
    stage.lantern((0.8, 9.7), 110)
    for place in ((-1.4, 9.8), (1.8, 11.2), (-0.9, 12)):
        stage.put(helmet(), (*place, 0.05), tilt=(10, 0))
        stage.put(rifle(), (place[0] - 0.4, place[1] - 0.3, 0.05), place[1] * 200, tilt=(0, 90))
    stage.horde(stage.ring(150, (0, 11), (4.2, 10)), (0, 10.4))


def one_round(stage):
    stage.camera(1.4, 0, 50, focus=2.75, blur=0.9)
    stage.hour("ashes", (15, 14), key=(40, 22))
    stage.land()
    hale = stage.man(HALE, HOLD_OUT.but(right_hand=(0.05, 0.5, 1.22), head=(-6, 0, 8)), "sad", (-0.2, 3), 148)
    stage.put(things.cartridge(), hale.hand(drop=-0.05), size=1.2)
    stage.light((0.7, 2.1, 1.0), 26)
    stage.horde(stage.places(26, (-5, 5), (8, 15)))


def over_the_bags(stage):
    stage.camera(0.7, 8, 32, roll=4)
    stage.hour("inferno", (2, 8), key=(25, 18), fill=1.3)
    stage.land(yards=((0, 5, 4),))
    lunge = melee(0.3).but(head=(10, 0, -20))
    hale = stage.man(HALE, lunge, "shout", (-0.95, 4.9), 108)
    stage.attach(things.bayonet(), hale.at @ muzzle(lunge))
    stage.zombie((1.45, 4.9), 250, 2, claw(0.24))
    stage.horde([(2.3, 5.6), (1.5, 6.8), *stage.places(40, (-8, 8), (9, 16))], (-1, 4.5))
    stage.light((0, 3.2, 1.2), 55)
    stage.put(sandbag_wall(4, 2), (-2.4, 5.4), 60)


def never_relieved(stage):
    stage.camera(0.42, 3, 38, focus=3.1, blur=0.8)
    stage.hour("ashes", (0, 9), key=(50, 20), fill=1.6)
    stage.land(yards=((0, 2.6, 1.5),), grass=(2.4, 24))
    stage.put(helmet(), (-0.3, 3, 0.08), tilt=(6, -12))
    stage.put(things.hen(), (0.4, 3.1), 262, 0.9, tilt=(-14, 0))
    stage.put(nature.poppy(), (-0.72, 2.9), 170)
    stage.put(landmarks.burnt_farm(), (-5, 24), -15)
    stage.put(nature.dead_tree(1), (7, 22))
