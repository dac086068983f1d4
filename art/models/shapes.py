"""Transforms, and a mesh that is built up out of painted primitives."""

from functools import cache
from math import pi, radians
from typing import NamedTuple

import bmesh
import bpy
import numpy as np
from mathutils import Euler, Matrix, Vector

from models.paint import material

HERE = Matrix.Identity(4)
ORIGIN = (0, 0, 0)


def move(*offset):
    """A translation, given as x, y, z or as one point."""
    return Matrix.Translation(offset if len(offset) == 3 else offset[0])


def turn(pitch=0, roll=0, yaw=0):
    """A rotation. For something that faces +Y, pitch looks up, roll leans right and yaw turns left."""
    return Euler((radians(pitch), radians(roll), radians(yaw)), "YXZ").to_matrix().to_4x4()


def scale(*factors):
    """A scaling, given as one factor or as three."""
    return Matrix.Diagonal((*(factors if len(factors) == 3 else factors * 3), 1))


def towards(start, end):
    """The frame at `start` whose +Y points at `end`, kept as upright as it can be."""
    return move(start) @ (Vector(end) - Vector(start)).to_track_quat("Y", "Z").to_matrix().to_4x4()


class Shape(NamedTuple):
    """Points, the point of every face corner, and the number of corners of every face."""

    points: np.ndarray
    corners: np.ndarray
    face_sizes: np.ndarray


def shape(points, faces):
    return Shape(np.array(points, float), np.concatenate(faces), np.array([len(face) for face in faces]))


@cache
def _skin_faces(rings, sides):
    faces = [
        [ring * sides + side, ring * sides + (side + 1) % sides,
         (ring + 1) * sides + (side + 1) % sides, (ring + 1) * sides + side]
        for ring in range(rings - 1) for side in range(sides)
    ]
    faces += [list(range(sides))[::-1], list(range((rings - 1) * sides, rings * sides))]
    return shape([], faces)


def skin(rings):
    """The closed surface over a stack of rings of points."""
    rings = np.asarray(rings, float)
    return _skin_faces(*rings.shape[:2])._replace(points=rings.reshape(-1, 3))


def _circle(sides):
    angles = (np.arange(sides) + 0.5) * 2 * pi / sides
    return np.cos(angles), np.sin(angles)


@cache
def globe(squareness=0.0, sides=16):
    """A unit ball that becomes a cushion, and then a cube, as `squareness` goes from 0 to 1."""
    across, along = _circle(sides)
    latitudes = np.linspace(-pi / 2 + 0.04, pi / 2 - 0.04, sides * 2 // 3 + 1)
    rings = np.array([np.c_[across * np.cos(a), along * np.cos(a), np.full(sides, np.sin(a))] for a in latitudes])
    power = 2 / (1 - squareness)
    return skin(rings / (np.abs(rings) ** power).sum(axis=2, keepdims=True) ** (1 / power))


def _from_bmesh(mesh):
    mesh.verts.index_update()
    made = shape([vertex.co for vertex in mesh.verts], [[v.index for v in face.verts] for face in mesh.faces])
    mesh.free()
    return made


@cache
def _cube(chamfer):
    mesh = bmesh.new()
    bmesh.ops.create_cube(mesh, size=1)
    if chamfer:
        bmesh.ops.bevel(mesh, geom=mesh.edges[:], offset=chamfer, segments=1, affect="EDGES")
    return _from_bmesh(mesh)


@cache
def _geodesic():
    mesh = bmesh.new()
    bmesh.ops.create_icosphere(mesh, subdivisions=2, radius=1)
    return _from_bmesh(mesh)


def hewn(points, chamfer):
    """The convex solid round some points, with its edges knocked off."""
    mesh = bmesh.new()
    hull = bmesh.ops.convex_hull(mesh, input=[mesh.verts.new(point) for point in points])
    bmesh.ops.delete(mesh, geom=hull["geom_interior"], context="VERTS")
    bmesh.ops.dissolve_limit(mesh, angle_limit=0.12, verts=mesh.verts[:], edges=mesh.edges[:])
    bmesh.ops.bevel(mesh, geom=mesh.edges[:], offset=chamfer, segments=1, affect="EDGES")
    return _from_bmesh(mesh)


def _radii(size):
    return np.broadcast_to(np.array(size, float), 3)


def _transformed(points, matrix):
    matrix = np.array(matrix)
    return points @ matrix[:3, :3].T + matrix[:3, 3]


class Mesh:
    """A heap of painted parts. Every method takes `at`, the frame that its coordinates are measured in."""

    def __init__(self):
        self.parts = []

    def add(self, form, colour, at=HERE, smooth=True):
        """Adds a `Shape`, in one `Paint` or with a row of paint for each point."""
        colours = np.broadcast_to(np.array(colour, float), (len(form.points), 5))
        self.parts.append((form._replace(points=_transformed(form.points, at)), colours, smooth))

    def include(self, other, at=HERE):
        """Adds a copy of another mesh."""
        at = np.array(at)
        for form, colours, smooth in other.parts:
            self.add(form, colours, at, smooth)

    def _fit(self, form, centre, size, colour, at, tilt, smooth):
        self.add(form._replace(points=form.points * _radii(size)), colour, at @ move(centre) @ turn(*tilt), smooth)

    def box(self, centre, size, colour, at=HERE, tilt=ORIGIN, chamfer=0.0):
        """A box; `chamfer` is the share of its size that is cut off its edges."""
        self._fit(_cube(chamfer), centre, size, colour, at, tilt, False)

    def ball(self, centre, radii, colour, at=HERE, tilt=ORIGIN, square=0.0):
        """An ellipsoid of one radius or three; `square` makes a cushion of it."""
        self._fit(globe(square), centre, radii, colour, at, tilt, True)

    def rock(self, centre, radii, colour, dice, at=HERE):
        """A faceted lump: a ball with slices taken off by throws of `dice`."""
        points = _geodesic().points.copy()
        for _ in range(9):
            normal = np.array(Vector([dice.gauss(0, 1) for _ in range(3)]).normalized())
            points -= np.outer(np.maximum(points @ normal - dice.uniform(0.62, 0.85), 0), normal)
        self._fit(_geodesic()._replace(points=points * 1.12), centre, radii, colour, at, ORIGIN, False)

    def lathe(self, profile, colour, at=HERE, sides=18, smooth=True):
        """A solid of revolution about Z, from (radius, height) pairs going up the outside."""
        across, along = _circle(sides)
        self.add(skin([np.c_[across * r, along * r, np.full(sides, z)] for r, z in profile]), colour, at, smooth)

    def tube(self, path, radii, colour, at=HERE, sides=10, rounded=True):
        """A sausage along a path of points, with one radius or one for each point."""
        path = [Vector(point) for point in path]
        radii = np.broadcast_to(radii, len(path))
        across, along = _circle(sides)
        rings, side = [], None
        for index, (point, radius) in enumerate(zip(path, radii)):
            ahead = (path[min(index + 1, len(path) - 1)] - path[max(index - 1, 0)]).normalized()
            side = (ahead.orthogonal() if side is None else side - ahead * side.dot(ahead)).normalized()
            hoop = np.outer(across, side) + np.outer(along, ahead.cross(side))
            cap = {0: (-1.35, -0.7, 0), len(path) - 1: (0, 0.7, 1.35)}.get(index, (0,)) if rounded else (0,)
            rings += [np.array(point) + radius * (hoop * np.cos(a) + np.array(ahead) * np.sin(a)) for a in cap]
        self.add(skin(rings), colour, at)

    def rod(self, start, end, radius, colour, at=HERE, sides=10):
        """A cylinder with flat ends, of one radius or two."""
        self.tube((start, end), radius, colour, at, sides, rounded=False)

    def beam(self, start, end, section, colour, at=HERE):
        """A sawn timber between two points, with a (width, height) section."""
        length = (Vector(end) - Vector(start)).length
        self.box((0, length / 2, 0), (section[0], length, section[1]), colour, at @ towards(start, end))

    def hoop(self, radius, thickness, colour, at=HERE):
        """A ring about Z."""
        path = [(radius * np.cos(a), radius * np.sin(a), 0) for a in np.linspace(0, 2 * pi, 19)]
        self.tube(path, thickness, colour, at, sides=7)

    def slab(self, outline, thickness, colour, at=HERE):
        """A flat piece cut to an outline of (x, z) points, with its thickness along Y."""
        faces = [[(x, y, z) for x, z in outline] for y in (thickness / 2, -thickness / 2)]
        self.add(skin(faces), colour, at, smooth=False)

    def data(self):
        """The Blender mesh, which any number of objects may share through `put`."""
        forms, colours, smooth = zip(*self.parts)
        firsts = np.cumsum([0] + [len(form.points) for form in forms])
        corners = np.concatenate([form.corners + first for form, first in zip(forms, firsts)])
        sizes = np.concatenate([form.face_sizes for form in forms])
        colours = np.concatenate(colours)

        mesh = bpy.data.meshes.new("model")
        mesh.vertices.add(firsts[-1])
        mesh.vertices.foreach_set("co", np.concatenate([form.points for form in forms]).astype("f").ravel())
        mesh.loops.add(len(corners))
        mesh.loops.foreach_set("vertex_index", corners.astype("i"))
        mesh.polygons.add(len(sizes))
        mesh.polygons.foreach_set("loop_start", (np.cumsum(sizes) - sizes).astype("i"))
        mesh.polygons.foreach_set("loop_total", sizes.astype("i"))
        mesh.polygons.foreach_set("use_smooth", np.repeat(smooth, [len(form.face_sizes) for form in forms]))
        mesh.update(calc_edges=True)
        mesh.use_auto_smooth, mesh.auto_smooth_angle = True, radians(62)

        opaque = np.c_[colours[:, :3], np.ones(len(colours))]
        mesh.attributes.new("colour", "FLOAT_COLOR", "POINT").data.foreach_set("color", opaque.astype("f").ravel())
        for name, column in (("glow", 3), ("gloss", 4)):
            mesh.attributes.new(name, "FLOAT", "POINT").data.foreach_set("value", colours[:, column].astype("f"))
        mesh.materials.append(material())
        return mesh

    def place(self, at=HERE):
        """Puts the mesh into the scene and returns its object."""
        return put(self.data(), at)


def put(data, at=HERE):
    """Puts a Blender mesh, light or camera into the scene and returns its object."""
    thing = bpy.data.objects.new(data.name, data)
    thing.matrix_world = at
    bpy.context.scene.collection.objects.link(thing)
    return thing
