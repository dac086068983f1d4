"""The lie of the land, in battlefield units, from which both the ground and the staff map are painted."""

from typing import NamedTuple

import numpy as np
from PIL import Image, ImageDraw
from scipy import interpolate, ndimage

CENTRE = (1500, 1500)
YARD_CENTRE, YARD_RADII = (1490, 1590), (350, 215)
WELLS = ((1876, 1118), (1748, 2014))


class Field(NamedTuple):
    crop: str  # "plough", "stubble" or "greens"
    furrow_angle: float
    corners: tuple


FIELDS = (
    Field("plough", 8, ((150, 330), (1130, 430), (1170, 1000), (760, 1040), (110, 940))),
    Field("stubble", -82, ((2170, 620), (2950, 480), (3010, 1330), (2200, 1380))),
    Field("plough", -14, ((2130, 1840), (2980, 1720), (3040, 2520), (2230, 2680))),
    Field("greens", 4, ((330, 1900), (1060, 1980), (1130, 2440), (290, 2400))),
    Field("stubble", 6, ((240, 2520), (1160, 2560), (1240, 3020), (200, 3010))),
    Field("greens", -6, ((1620, 130), (2500, 10), (2540, 420), (1660, 600))),
)

# Cart tracks, then footpaths: the points that each curves through.
TRACKS = (
    ((1480, 1640), (1450, 1900), (1390, 2250), (1490, 2650), (1440, 3150)),
    ((1500, 1680), (1850, 1660), (2200, 1590), (2650, 1540), (3150, 1560)),
    ((1480, 1680), (1130, 1730), (780, 1640), (380, 1480), (-150, 1440)),
    ((1230, 1640), (1220, 1360), (1340, 1020), (1380, 500), (1290, -150)),
)
PATHS = (
    ((1700, 1600), (1770, 1420), (1800, 1250), WELLS[0]),
    ((1540, 1720), (1590, 1850), (1660, 1960), WELLS[1]),
)
PUDDLES = ((1236, 1668, 30), (1730, 1702, 36), (1448, 1925, 22), (1286, 1170, 20), (1985, 1652, 26))
SHELL_HOLES = ((560, 1220, 46), (690, 1330, 30), (2420, 2850, 52), (1900, 2500, 40), (1930, 760, 36), (2080, 1470, 24))


class Survey:
    """Measures the land for a picture of `size` pixels that shows `extent` units about the middle of the field."""

    def __init__(self, size, extent):
        self.size, self.unit = size, extent[0] / size[0]
        self.origin = np.array(CENTRE) - np.array(extent) / 2
        axes = (self.origin[axis] + (np.arange(size[axis]) + 0.5) * self.unit for axis in (0, 1))
        self.x, self.y = np.meshgrid(*(axis.astype("f") for axis in axes))

    def pixels(self, points):
        return [tuple(point) for point in (np.array(points) - self.origin) / self.unit]

    def curve(self, points):
        spline, _ = interpolate.splprep(np.transpose(points), s=0)
        return self.pixels(np.transpose(interpolate.splev(np.linspace(0, 1, 120), spline)))

    def from_routes(self, routes):
        """How far each pixel is from the nearest of the routes."""
        mask = Image.new("1", self.size, 1)
        for route in routes:
            ImageDraw.Draw(mask).line(self.curve(route), fill=0)
        return (ndimage.distance_transform_edt(np.array(mask)) * self.unit).astype("f")

    def within(self, field):
        """How far inside a field each pixel is; negative outside. The corners go round clockwise."""
        edges = zip(field.corners, field.corners[1:] + field.corners[:1])
        return np.minimum.reduce([
            ((x1 - x0) * (self.y - y0) - (y1 - y0) * (self.x - x0)) / float(np.hypot(x1 - x0, y1 - y0))
            for (x0, y0), (x1, y1) in edges
        ])

    def across_furrows(self, field):
        angle = np.radians(field.furrow_angle)
        return self.y * float(np.cos(angle)) - self.x * float(np.sin(angle))

    def from_point(self, centre, radii):
        """1 on the ellipse with those radii, 0 at its centre."""
        return np.hypot((self.x - centre[0]) / radii[0], (self.y - centre[1]) / radii[1])
