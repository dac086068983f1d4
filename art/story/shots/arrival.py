"""The intro: the squad comes to Lantern Farm."""

from mathutils import Vector

from models.anatomy import hand
from models.buildings import well
from models.defences import sandbag_wall
from models.pose import RIGHT
from models.props import barrel
from models.shapes import Mesh, scale
from models.soldier_poses import KNEEL_AIM, READY, STAND
from models.zombie_poses import SLOUCH
from models.zombies import OUTFITS
from story import effects, indoors, landmarks, nature, things
from story.cast import AKIMBO, CUPPED, DUNN, HALE, HOLD_OUT, RIFLEMAN, SIGNALLER, STOOP, TIBBS, WREN, march
from story.indoors import TABLE_TOP
from story.terrain import curve


def against_the_tide(stage):
    road = ((-0.5, -4), (0.6, 8), (3, 18), (-3, 34), (5, 55), (12, 74))
    stage.camera(2.9, -6, 35)
    stage.hour("morning", (24, 12), key=(75, 26), clarity=1.3)
    stage.land(road=road, river=((-120, 70), (-30, 90), (20, 76), (120, 100)), level=100, hedges=45)
    for step, actor in enumerate((HALE, DUNN, TIBBS, WREN, SIGNALLER, RIFLEMAN)):
        pose = march(0.25 + step * 0.45).but(head=(4, 0, 40 if actor is TIBBS else 0))
        stage.man(actor, pose, "grim" if actor is HALE else "calm", (-2.3 + step * 0.56, 8 + step * 1.3), 197)
    for step, (x, y) in enumerate(curve(road)[8:]):
        for abreast in range(2 if y > 14 else 1):
            place = (x + 1.6 - abreast * 1.2 + stage.dice.uniform(-0.3, 0.3), y + stage.dice.uniform(-0.5, 0.5))
            stage.put(landmarks.villager((step + 2 * abreast) % 5), place, 10, stage.dice.uniform(0.75, 1))
    stage.put(landmarks.cart(), (4.3, 12), 14)
    stage.put(landmarks.signpost("FERRY"), (-4.6, 10.5), -20)
    stage.plant(nature.poplar, [(-8, 21), (-9, 29), (-10, 38), (-8, 48), (11, 24), (10, 35), (13, 47)])
    stage.plant(landmarks.cottage, stage.places(9, (16, 36), (56, 68)) + stage.places(14, (-10, 40), (96, 110)))
    stage.put(landmarks.church(), (4, 104))
    stage.put(landmarks.ferry(), (6, 80), 10)


def orders(stage):
    stage.camera(2.25, -50, 38)
    stage.hour("day", (-60, 40), key=(-62, 38), fill=0.5, indoors=True)
    stage.put(indoors.room(), (2.4, 5))
    stage.put(indoors.table(), (0, 1.2))
    stage.put(indoors.staff_map(), (-0.17, 1.2, TABLE_TOP + 0.003), -5, 0.92)
    text = "ORDERS\n\nHold Lantern Farm\nuntil relieved.\n\nKeep a light\nin the window."
    stage.put(things.note(text, 0.5, 0.5, 0.056), (0.44, 1.08, TABLE_TOP + 0.02), 8)
    stage.lantern((0.62, 1.56, TABLE_TOP), 14)
    stage.light((-0.6, 0.8, 2.3), 60, "fff0d8")
    stage.put(things.mug(), (-0.72, 1.05, TABLE_TOP), 160)
    for x, y, facing in ((-0.5, 0.86, 60), (-0.46, 0.8, 100)):
        stage.put(things.cartridge(), (x, y, TABLE_TOP + 0.02), facing, tilt=(-90, 0))


def first_sight(stage):
    stage.camera(2.5, -3, 38, focus=14, blur=0.6)
    stage.hour("day", (-50, 30), key=(-105, 32))
    stage.land(road=((0, -2), (0.5, 8), (5, 15), (4, 22)), yards=((4, 22, 5.5),), mounds=((-1, 3, 7, 5, 0.65),))
    stage.farm((4.6, 26), 22, lit=False)
    for part in well():
        stage.put(part, (10.5, 22))
    stage.man(DUNN, AKIMBO.but(head=(0, 0, -70)), "tired", (-1.8, 5.5), 30)
    stage.man(HALE, READY.but(head=(4, 0, -20)), "grim", (-0.75, 5.9), 35)
    stage.put(landmarks.signpost("LANTERN FARM"), (0.25, 11), 8, 0.9)
    stage.put(landmarks.fence(5), (8.5, 13), 8)
    stage.put(landmarks.fence(5), (-4.5, 15), -8)
    stage.plant(nature.oak, [(-2.5, 31), (12.5, 33), (9, 36), (-14, 32)], 1.2)
    stage.plant(nature.haystack, [(-6, 26), (-9, 29)])
    stage.put(landmarks.church(), (34, 85), 20)


def inspection(stage):
    stage.camera(1.12, 4, 36, focus=2.6, blur=0.8)
    stage.hour("day", (60, 35), key=(115, 34))
    stage.land(yards=((0, 6, 7),))
    stage.farm((-3.4, 12), -24, lit=False)
    stage.put(barrel(), (-0.55, 2.5, -0.1))
    stage.put(things.hen(), (-0.55, 2.5, 0.77), 112, 1.12)
    stage.man(DUNN, STOOP.but(carry="none"), "grim", (0.8, 3.1), 242)
    stage.man(TIBBS, STAND.but(right_hand=(0.33, 0.17, 1.52), fists=(0.9, 0)), "afraid", (2.15, 5.4), 205)
    stage.man(WREN, STAND, "calm", (-0.1, 6.4), 185)
    stage.plant(nature.oak, [(6, 19), (10, 24)])


def lighting_the_lamp(stage):
    stage.camera(1.42, -2, 34, focus=3.7, blur=0.6)
    stage.hour("day", (30, 25), key=(35, 24), fill=0.25, indoors=True)
    stage.land(grass=(7, 26))
    room = stage.put(indoors.room(), (0.85, 4.4), 14)
    stage.lantern(room @ Vector((0, -0.15, 0.95)), 30, 1.25)
    stage.man(TIBBS, CUPPED.but(left_hand=(-0.1, 0.55, 1.12), right_hand=(0.2, 0.5, 1.08)), "smile", (-0.05, 4.2), 128)
    stage.put(indoors.stove(), (-1.85, 4.4), -20)
    stage.put(things.kettle(), (-1.85, 4.3, 0.9))
    stage.put(effects.steam(), (-1.6, 4.3, 1.12), size=2)
    dunn = stage.man(DUNN.wearing("none"), HOLD_OUT.but(carry="none"), "calm", (-1.05, 4.3), 160)
    stage.put(things.mug(), dunn.hand(drop=0.03))
    stage.light((-0.2, 2.6, 2.2), 70)
    stage.put(landmarks.church(), (15, 70), 20)


def the_churchyard(stage):
    stage.camera(0.42, 9, 28, roll=-4, focus=1.7, blur=0.7)
    stage.hour("overcast", (8, 16), key=(55, 24))
    stage.land(yards=((0.4, 1.7, 0.5),), grass=(1.2, 22))
    stage.put(landmarks.church(), (-9, 27), -15)
    stage.put(landmarks.dug_earth(), (0.35, 1.65), 80)
    arm, skin = Mesh(), OUTFITS[0].skin
    arm.tube([(0, -0.5, 0), (0, -0.2, 0), (0, 0, 0)], (0.07, 0.06, 0.045), skin)
    arm.rod((0, -0.55, 0), (0, -0.26, 0), 0.085, OUTFITS[1].shirt)
    arm.include(hand(skin, RIGHT, 0.25, 0.07, OUTFITS[2].shirt), scale(1.25))
    stage.put(arm, (0.33, 1.6, 0.52), 165, tilt=(80, 0))
    stage.put(landmarks.headstone(0), (1.15, 2.6), 22)
    graves = [(-1.9, 3.6), (-0.9, 6.5), (2.9, 5.5), (-4, 7.5), *stage.places(18, (-9, 9), (9, 18))]
    for index, place in enumerate(graves):
        stage.put(landmarks.headstone((index + 1) % 5), place, stage.dice.uniform(-20, 20))
    stage.zombie((-0.95, 4.2, -0.7), 165, 1, SLOUCH.but(right_hand=(0.5, 0.3, 1.8), jaw=1))
    stage.put(landmarks.dug_earth(), (-0.95, 4.0), 90, 1.4)
    stage.horde([(0.2, 10), (-3, 11), (5, 11)])
    stage.put(nature.dead_tree(1), (5.5, 11), size=1.2)
    for variety, place in enumerate(((1, 14, 5.5), (2.5, 16, 7), (-1, 18, 6), (3.6, 13, 4.6))):
        stage.put(things.crow(variety), place, 150, 1.8)


def stand_to(stage):
    stage.camera(1.25, 4, 32, roll=2)
    stage.hour("day", (55, 22), key=(120, 26))
    stage.land(yards=((-2, 5, 4),))
    stage.farm((-7, 14), -30)
    stage.put(sandbag_wall(9), (0.3, 5.6), 98)
    stage.man_pointing(HALE, (4, 0, -32), "shout", (-0.45, 3.7), 100)
    stage.man(TIBBS, READY.but(head=(4, 0, -10)), "afraid", (-1.75, 4.4), 135)
    stage.man(WREN, KNEEL_AIM, "grim", (0, 7.6), 82)
    stage.horde([(3.1, 6.6), (4.3, 8.6), (3.3, 10.5), (5.9, 11.5), (4.6, 15)], (-2, 4))
    stage.put(landmarks.church(), (19, 52), 10)
    stage.put(nature.dead_tree(2), (10, 22))
    stage.put(landmarks.fence(6), (8, 18), 5)
