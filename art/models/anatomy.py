"""What the living and the dead have in common: the skull that features are laid on, hands and boots."""

from functools import cache
from math import cos, radians, sin
from typing import NamedTuple

import numpy as np
from mathutils import Vector

from models.paint import BLACK, LEATHER
from models.shapes import Mesh, globe, move, scale

SQUARENESS = 0.24


class Skull(NamedTuple):
    """A rounded head about the origin, facing +Y. `taper` narrows the chin; a negative one makes jowls."""

    width: float = 0.225
    depth: float = 0.215
    height: float = 0.235
    taper: float = 0.16

    def _narrowing(self, z):
        return 1 - self.taper * np.clip(-z / self.height, 0, 1) ** 1.5

    def form(self):
        ball = globe(SQUARENESS, 36)
        points = ball.points * self[:3]
        points[:, 0] *= self._narrowing(points[:, 2])
        return ball._replace(points=points)

    def face(self, x, z, proud=0.0):
        """The point of the face at (x, z), standing `proud` of the skin."""
        power = 2 / (1 - SQUARENESS)
        left = 1 - abs(x / self._narrowing(z) / self.width) ** power - abs(z / self.height) ** power
        return Vector((x, self.depth * max(left, 0) ** (1 / power) + proud, z))

    def tinted(self, colour, patches):
        """Paint for `form`: `colour`, with soft patches given as (centre, radii, paint, strength)."""
        points = self.form().points
        colours = np.tile(np.array(colour), (len(points), 1))
        for centre, radii, tint, strength in patches:
            distance = np.linalg.norm((points - np.array(centre)) / radii, axis=1)
            colours += (np.array(tint) - colours) * (np.clip(2.2 * (1 - distance), 0, 1) * strength)[:, None]
        return colours


@cache
def hand(colour, side, fist, finger=0.05, nail=None):
    """A hand from the wrist along +Y, back upwards. `fist` curls it, 0 to 1; `nail` paints claws on it."""
    mesh = Mesh()
    mesh.ball((0, 0.025, 0), (0.07, 0.072, 0.046), colour, square=0.25)
    for across in (-1.5, -0.5, 0.5, 1.5):
        path = [Vector((across * 0.032, 0.078 - abs(across) * 0.006, 0.008))]
        for knuckle in (1, 2):
            curl = radians(knuckle * (8 + 66 * fist))
            path.append(path[-1] + Vector((across * 0.2 * (1 - fist), cos(curl), -sin(curl))) * finger)
        mesh.tube(path, (0.024, 0.023, 0.019), colour, sides=8)
        if nail:
            mesh.rod(path[2], path[2] + (path[2] - path[1]) * 0.8, (0.017, 0.002), nail, sides=6)
    thumb = [(0.045, 0.0, -0.012), (0.088, 0.045, -0.028), (0.1 - 0.06 * fist, 0.09, -0.035 - 0.03 * fist)]
    mesh.tube([(-side * x, y, z) for x, y, z in thumb], (0.032, 0.026, 0.022), colour, sides=8)
    return mesh


@cache
def boot():
    """An ankle boot below the ankle joint, toe towards +Y."""
    mesh = Mesh()
    mesh.ball((0, 0.0, -0.005), (0.088, 0.1, 0.095), LEATHER, square=0.3)
    mesh.ball((0, 0.11, -0.04), (0.09, 0.12, 0.064), LEATHER, square=0.25)
    mesh.lathe([(0.97, -0.11), (1, -0.075)], BLACK, move(0, 0.065, 0) @ scale(0.097, 0.175, 1))
    return mesh


@cache
def bare_foot(colour):
    mesh = Mesh()
    mesh.ball((0, 0, -0.035), (0.065, 0.08, 0.075), colour)
    mesh.ball((0, 0.09, -0.068), (0.082, 0.12, 0.044), colour, square=0.2)
    for across in (-0.055, -0.018, 0.018, 0.055):
        mesh.ball((across, 0.2, -0.08), (0.022, 0.04, 0.026), colour)
    return mesh
