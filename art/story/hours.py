"""The light of each time of day: what the lamps in Blender and the painted sky have to agree on."""

from dataclasses import dataclass, replace
from math import cos, radians, sin

import numpy as np


def linear(colour):
    """A hex colour as linear light."""
    shown = np.array([int(colour[at : at + 2], 16) / 255 for at in (0, 2, 4)], np.float32)
    return shown**2.2


def bearing(azimuth, elevation):
    """A unit vector; azimuth is in degrees to the right of +y, the way the camera usually looks."""
    across, up = radians(azimuth), radians(elevation)
    return np.array([sin(across) * cos(up), cos(across) * cos(up), sin(up)], np.float32)


@dataclass(frozen=True)
class Hour:
    sky: tuple[str, str, str, str]  # from the horizon to the zenith
    glow: str  # the sky around the sun or moon
    clouds: tuple[str, str]  # lit edge, shaded body
    cover: float
    haze: str
    sunlight: tuple[str, float]
    fill: tuple[str, float]  # from beside the camera, so that faces read against the light
    ambient: tuple[str, float]
    shadows: str  # what the grade lifts the blacks to
    visibility: float  # how far off things are two thirds lost in haze
    mist: float  # how much thicker the haze lies along the ground
    moon: bool = False


DAY = Hour(
    sky=("e6ead8", "b2d6e0", "6aa8d4", "3c74b8"), glow="fff0c8", clouds=("fffaf0", "a9bcd4"), cover=0.46,
    haze="b4ccd4", sunlight=("ffe8c4", 4.8), fill=("ffeedd", 0.9), ambient=("a8c4f0", 0.62), shadows="10161f",
    visibility=280, mist=0.3,
)
OVERCAST = Hour(
    sky=("e4dcae", "aab49a", "66807e", "3a5058"), glow="fff0b0", clouds=("d8d8b8", "4c5e64"), cover=0.62,
    haze="a0ae98", sunlight=("ffe6b0", 3.6), fill=("dce8e4", 1.2), ambient=("a0bcc4", 0.52), shadows="0e1716",
    visibility=120, mist=1.0,
)
DUSK = Hour(
    sky=("ffb060", "e8704c", "84406a", "262450"), glow="ffb050", clouds=("ff9a5c", "4a2c52"), cover=0.5,
    haze="8e5670", sunlight=("ff9c50", 5.5), fill=("e8d0d0", 1.7), ambient=("8480c8", 0.5), shadows="170e20",
    visibility=125, mist=1.0,
)
SUNSET = replace(
    DUSK, sky=("ff9c48", "d8583c", "5c3060", "101c40"), glow="ff9038", clouds=("f07c48", "242448"), cover=0.47,
    haze="58446c", sunlight=("ff9848", 9), fill=("88b0f0", 1.3), ambient=("5870b8", 0.42), shadows="0a0c1c",
    visibility=75,
)
NIGHT = Hour(
    sky=("3e6484", "24426a", "14264a", "080e26"), glow="6890b8", clouds=("7e9cc0", "141f3a"), cover=0.42,
    haze="2a4668", sunlight=("a0c8ff", 2.2), fill=("88acf0", 1.0), ambient=("4c6cb8", 0.32), shadows="060b18",
    visibility=65, mist=1.8, moon=True,
)
DAWN = Hour(
    sky=("ffdca4", "f4a890", "9a8cb4", "3e5690"), glow="ffd088", clouds=("ffd0a8", "7a6c98"), cover=0.45,
    haze="c09ca4", sunlight=("ffc088", 5.0), fill=("f4e0d8", 1.8), ambient=("98a0dc", 0.52), shadows="151226",
    visibility=140, mist=1.8,
)
MORNING = Hour(
    sky=("fff0c0", "f4dcb0", "9cc4d4", "5088c0"), glow="ffe0a0", clouds=("fff4d8", "b8b0c4"), cover=0.4,
    haze="dcd0b4", sunlight=("ffd498", 5.0), fill=("ffe8d4", 1.2), ambient=("a8bce8", 0.58), shadows="1a1418",
    visibility=210, mist=1.0,
)
INFERNO = Hour(
    sky=("c84820", "70201c", "30121c", "100812"), glow="e06028", clouds=("b04424", "1c0e14"), cover=0.6,
    haze="54201e", sunlight=("ff8848", 4.2), fill=("a0acd8", 1.5), ambient=("6c5c90", 0.3), shadows="120608",
    visibility=55, mist=1.4,
)
ASHES = replace(
    NIGHT, sky=("70808c", "46545f", "28323e", "10161e"), glow="8898a4", clouds=("8c98a4", "1e2630"), cover=0.6,
    haze="48565f", sunlight=("c8dcf0", 2.4), fill=("b0c4dc", 1.3), ambient=("70849c", 0.36), shadows="090c10",
)

HOURS = {
    "day": DAY, "overcast": OVERCAST, "dusk": DUSK, "night": NIGHT, "dawn": DAWN, "morning": MORNING,
    "sunset": SUNSET, "inferno": INFERNO, "ashes": ASHES,
}
