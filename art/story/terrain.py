"""The ground of a shot: level where the action is, with a patchwork of fields rolling away to the hills."""

from dataclasses import dataclass

import numpy as np

from models.shapes import Mesh, Shape
from story.hours import linear
from story.sky import fractal, mix, smoothstep

LATTICE = np.random.default_rng(7).random((64, 64))
FIELD = 26
CROPS = np.array([linear(code) for code in ("647c38", "b49c50", "7c8c40", "7a5c3c", "587038", "98984a", "6c8440")])
GRID = 340


def noise(x, y, size):
    return fractal(np.atleast_1d(x) / size, np.atleast_1d(y) / size, LATTICE, 3)


def to_fields(x, y):
    """Coordinates in which the hedges run along whole numbers."""
    return (0.87 * x + 0.5 * y + 4 * np.sin(y / 23)) / FIELD, (0.87 * y - 0.5 * x + 4 * np.sin(x / 19)) / FIELD


def curve(points):
    """Rounds off the corners of a path."""
    points = np.array(points, float)
    for _ in range(3):
        cut = np.stack([0.75 * points[:-1] + 0.25 * points[1:], 0.25 * points[:-1] + 0.75 * points[1:]], 1)
        points = np.vstack([points[:1], cut.reshape(-1, 2), points[-1:]])
    return points


def distance_to(path, x, y):
    nearest = np.full(np.shape(x), 1e9)
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        along = np.clip(((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / ((x1 - x0) ** 2 + (y1 - y0) ** 2), 0, 1)
        nearest = np.minimum(nearest, np.hypot(x - x0 - along * (x1 - x0), y - y0 - along * (y1 - y0)))
    return nearest


@dataclass(frozen=True)
class Terrain:
    yards: tuple = ()  # trodden earth: x, y, radius
    mounds: tuple = ()  # x, y, half width, half depth, height
    road: tuple = ()
    river: tuple = ()
    level: float = 45  # how far off the hills begin

    def height(self, x, y):
        rise = smoothstep(self.level, self.level + 260, np.hypot(x, y)) * (noise(x, y, 95) - 0.22) * 52
        for across, along, width, depth, height in self.mounds:
            rise += height * np.exp(-(((x - across) / width) ** 2) - ((y - along) / depth) ** 2)
        return rise

    def _off(self, path, x, y):
        return distance_to(curve(path), x, y) if path else np.full(np.shape(x), 1e9)

    def bareness(self, x, y):
        """From 0 on grass to 1 on bare earth or water."""
        inside = np.maximum(1.7 - self._off(self.road, x, y), 9 - self._off(self.river, x, y))
        for across, along, radius in self.yards:
            inside = np.maximum(inside, radius - np.hypot(x - across, y - along))
        return smoothstep(-0.3, 0.3, inside + (noise(x, y, 1.3) - 0.5) * 2)

    def _colours(self, x, y):
        across, along = to_fields(x, y)
        crops = CROPS[(np.floor(across) * 3 + np.floor(along) * 5).astype(int) % len(CROPS)]
        pasture = mix(linear("4c6630"), linear("84884a"), smoothstep(0.3, 0.7, noise(x, y, 5)))
        green = mix(pasture, crops, smoothstep(24, 34, np.hypot(x, y)))
        earth = mix(linear("6a5038"), linear("9c7e56"), smoothstep(0.25, 0.75, noise(x, y, 0.9)))
        earth *= 1 - 0.4 * smoothstep(0.3, 0.1, abs(self._off(self.road, x, y) - 0.7))[:, None]
        water = smoothstep(8, 7, self._off(self.river, x, y))
        colours = mix(mix(green, earth, self.bareness(x, y)), linear("7cb0cc"), water)
        return np.c_[colours, water * 0.2, water]

    def mesh(self):
        """A grid that is fine at the camera's feet and coarse on the horizon."""
        x, y = np.meshgrid(3 * np.sinh(np.linspace(-5.4, 5.4, GRID)), 4 + 3 * np.sinh(np.linspace(-3, 5.7, GRID)))
        x, y = x.ravel(), y.ravel()
        first = (np.arange(GRID - 1)[:, None] * GRID + np.arange(GRID - 1)).ravel()
        corners = np.c_[first, first + 1, first + GRID + 1, first + GRID].ravel()
        points = np.c_[x, y, self.height(x, y) + (noise(x, y, 0.35) - 0.6) * 0.07]
        mesh = Mesh()
        mesh.add(Shape(points, corners, np.full(len(first), 4)), self._colours(x, y))
        return mesh
