"""The stage on which a shot is set. The camera stands over the origin and looks along +y, so x is to its right.

A place is (x, y) on the ground, (x, y, lift) above it, or a Vector anywhere. A facing is in degrees clockwise:
0 is away from the camera, 90 to its right and 180 towards it.
"""

from math import atan2, degrees, radians
from random import Random
from typing import NamedTuple
from zlib import crc32

import bpy
import numpy as np
from mathutils import Matrix, Vector

from models import zombie_poses
from models.buildings import farmhouse
from models.paint import paint
from models.pose import RIGHT, Pose, Skeleton
from models.props import lantern
from models.shapes import Mesh, move, put, scale, turn
from models.soldier import muzzle, soldier
from models.soldier_poses import POINT
from models.zombies import shambler
from story import effects, nature
from story.air import thicken_air
from story.hours import HOURS, bearing, linear
from story.terrain import Terrain, noise, to_fields

SENSOR = 36
LAMPLIGHT, FIRELIGHT = "ffc07c", "ffa04c"


class Figure(NamedTuple):
    """A soldier on the stage, for handing things to."""

    at: Matrix
    pose: Pose

    def hand(self, side=RIGHT, drop=0.0):
        return self.at @ Skeleton(self.pose).arm(side).tip @ Vector((0, 0.07, -0.03)) - Vector((0, 0, drop))

    def head(self):
        skeleton = Skeleton(self.pose)
        return self.at @ skeleton.whole @ skeleton.head


class Stage:
    def __init__(self, shot):
        self.seed = crc32(shot.encode())
        self.dice = Random(self.seed)
        self.terrain = Terrain(level=1000)
        self.heads = {}
        self.shared = {}

    # Camera and light

    def camera(self, height, pitch=0, lens=35, roll=0, focus=None, blur=1.0):
        """`focus` is the distance that is sharp; without it, everything is."""
        data = bpy.data.cameras.new("camera")
        data.lens, data.sensor_width, data.clip_end = lens, SENSOR, 2000
        if focus:
            data.dof.use_dof, data.dof.focus_distance, data.dof.aperture_fstop = True, focus, 2 / blur
        self.view, self.focal = move(0, 0, height) @ turn(90 + pitch) @ turn(yaw=roll), lens / SENSOR
        bpy.context.scene.camera = put(data, self.view)

    def hour(self, name, sun, disc=0, key=None, fill=1.0, clarity=1.0, indoors=False):
        """`sun` and `key` are (azimuth, elevation): where the sky is brightest, and whence the light really comes."""
        hour = HOURS[name]
        self.sky = {"hour": name, "sun": bearing(*sun), "disc": disc}
        key = key or (sun[0], max(sun[1], 14))
        self._sunlight(key, *hour.sunlight, spread=2.5)
        opposite = (-145 if key[0] > 0 else 145, 20)
        self._sunlight(opposite, hour.fill[0], hour.fill[1] * fill, spread=35).cycles.cast_shadow = not indoors
        world = bpy.context.scene.world = bpy.data.worlds.new("sky")
        world.color = linear(hour.ambient[0]) * hour.ambient[1]
        thicken_air(hour.visibility * clarity, hour.mist)

    def _sunlight(self, direction, colour, strength, spread):
        light = bpy.data.lights.new("sun", "SUN")
        light.color, light.energy, light.angle = linear(colour), strength, radians(spread)
        light.cycles.use_multiple_importance_sampling = False
        put(light, Vector(bearing(*direction)).to_track_quat("Z", "Y").to_matrix().to_4x4())
        return light

    def light(self, place, watts, colour=LAMPLIGHT):
        light = bpy.data.lights.new("lamp", "POINT")
        light.color, light.energy, light.shadow_soft_size = linear(colour), watts, 0.08
        light.cycles.use_multiple_importance_sampling = False
        # A true inverse square would burn out whoever holds the lantern.
        light.use_nodes = True
        falloff = light.node_tree.nodes.new("ShaderNodeLightFalloff")
        falloff.inputs["Strength"].default_value, falloff.inputs["Smooth"].default_value = 1.5, 0.12 * watts**0.5
        light.node_tree.links.new(falloff.outputs["Quadratic"], light.node_tree.nodes["Emission"].inputs["Strength"])
        put(light, move(self.point(place)))

    def slate(self):
        """What the darkroom and the letterer need to know of the shot."""
        heads = []
        for head in self.heads.values():
            x, y, z = self.view.inverted() @ head
            pixels = 1136 * self.focal / -z
            heads.append((568 + x * pixels, 320 - y * pixels, 0.36 * pixels))
        camera = np.array(self.view.to_3x3(), np.float32)
        return dict(self.sky, camera=camera, focal=self.focal, seed=self.seed, speakers=list(self.heads), heads=heads)

    # Things

    def point(self, place):
        if isinstance(place, Vector):
            return place
        x, y, *lift = place
        return Vector((x, y, self.terrain.height(x, y)[0] + sum(lift)))

    def put(self, mesh, place, facing=0, size=1.0, tilt=(0, 0), shadow=True):
        """Stands a mesh somewhere and returns its frame."""
        return self.attach(mesh, move(self.point(place)) @ turn(*tilt, -facing) @ scale(size), shadow)

    def attach(self, mesh, at, shadow=True):
        if mesh not in self.shared:
            self.shared[mesh] = mesh.data()
        put(self.shared[mesh], at).visible_shadow = shadow
        return at

    def places(self, count, xs, ys):
        return [(self.dice.uniform(*xs), self.dice.uniform(*ys)) for _ in range(count)]

    def ring(self, count, centre, radii):
        spokes = [turn(yaw=self.dice.uniform(0, 360)) @ Vector((self.dice.uniform(*radii), 0, 0)) for _ in range(count)]
        return [(centre[0] + spoke.x, centre[1] + spoke.y) for spoke in spokes]

    def plant(self, kind, places, size=1.0):
        """One of the five varieties of something from `nature` at each place."""
        if len(places):
            x, y = np.array(places, float).T
            for spot in zip(x, y, self.terrain.height(x, y)):
                variety = self.dice.choices(range(5), (3, 3, 3, 2, 1))[0]
                self.put(kind(variety), Vector(spot), self.dice.uniform(0, 360), size * self.dice.uniform(0.75, 1.25))

    def land(self, hedges=40, grass=(1.5, 26), **features):
        """Lays a `Terrain`, with grass between two distances and hedgerows beyond a third."""
        self.terrain = Terrain(**features)
        self.terrain.mesh().place()
        x, y = self._in_view(2600, *grass)
        bare = self.terrain.bareness(x, y)
        self.plant(nature.grass, np.c_[x, y][(bare < 0.3) & (noise(x, y, 2.5) > 0.36)])
        self.plant(nature.pebbles, np.c_[x, y][bare > 0.8][::4])

        x, y = self._in_view(24000, hedges, 300)
        across, along = to_fields(x, y)
        hedgerow = np.c_[x, y][(np.minimum(across % 1, along % 1) < 0.035) & (self.terrain.bareness(x, y) < 0.1)]
        self.plant(nature.bush, hedgerow)
        self.plant(nature.oak, hedgerow[::17])
        self.plant(nature.poplar, hedgerow[1::45])

    def _in_view(self, count, near, far):
        random = np.random.default_rng(self.seed)
        y = near + (far - near) * random.random(count) ** 1.4
        return random.uniform(-1, 1, count) * (y + self.view.translation.z) * 0.58 / self.focal, y

    def farm(self, place, facing=0, lit=True, watts=0):
        """The farmhouse; `watts` spills its light over the yard."""
        for part in farmhouse(lit):
            at = self.put(part, place, facing)
        if watts:
            self.light(at @ Vector((0.9, -4.3, 1.9)), watts)
        return at

    def lantern(self, place, watts=40, size=1.0):
        at = self.put(lantern(), place, size=size, shadow=False)
        self.light(at @ Vector((0, 0, 0.16)), watts)

    def fire(self, place, size=1.0, watts=0):
        at = self.put(effects.flames(self.dice.randrange(4)), place, self.dice.uniform(0, 360), size, shadow=False)
        if watts:
            self.light(at @ Vector((0, 0, 0.6)), watts, FIRELIGHT)

    # Figures

    def man(self, actor, pose, mood, place, facing):
        figure = Figure(self.put(soldier(pose, actor.look, mood), place, facing), pose)
        self.heads[actor.name] = figure.head().translation
        return figure

    def man_pointing(self, actor, head, mood, place, facing):
        """The models' hands curl as one, so the forefinger is added to a fist. `head` is as in a `Pose`."""
        pose = POINT.but(head=head, fists=(0.6, 1), right_hand=(0.3, 0.9, 1.25))
        finger = Mesh()
        finger.tube([(-0.05, 0.05, 0.012), (-0.05, 0.2, 0.02)], (0.028, 0.023), paint(actor.look.skin, gloss=0.15))
        self.attach(finger, self.man(actor, pose, mood, place, facing).at @ Skeleton(pose).arm(RIGHT).tip)

    def shot_from(self, figure, watts=30):
        at = self.attach(effects.muzzle_flash(), figure.at @ muzzle(figure.pose), shadow=False)
        self.light(at @ Vector((0, 0.2, 0.1)), watts)

    def zombie(self, place, facing, outfit=0, pose=None):
        return self.put(shambler(pose or zombie_poses.shamble(self.dice.random()), outfit), place, facing)

    def horde(self, places, goal=(0, 0)):
        """Shamblers, all making for one place."""
        walkers = [shambler(zombie_poses.shamble(step / 7), step) for step in range(7)]
        walkers.append(shambler(zombie_poses.claw(0.24), 3))
        for x, y in places:
            facing = degrees(atan2(goal[0] - x, goal[1] - y)) + self.dice.uniform(-18, 18)
            self.put(self.dice.choice(walkers), (x, y), facing, self.dice.uniform(0.92, 1.1))

    def corpses(self, places):
        sprawl = zombie_poses.SLOUCH.but(
            tumble=(-90, 0, 0), shift=(0, -0.8, 0.2), chest=(0, 8, 0), head=(0, 0, 20),
            left_hand=(-0.6, 0.15, 1.7), right_hand=(0.7, 0.15, 0.9),
        )
        bodies = [shambler(sprawl, outfit) for outfit in range(4)]
        for place in places:
            self.put(self.dice.choice(bodies), place, self.dice.uniform(0, 360))
