"""Exposes and develops the shots of `scenery.py`, for screens to be drawn over."""

from functools import cache
from pathlib import Path

import numpy as np

from interface.svg import bitmap
from screens.stationery import HEIGHT, MIDDLE, WIDTH, wash
from story.darkroom import develop
from workshop import blender, scratch

SAMPLES = 24


@cache
def still(shot):
    with scratch() as folder:
        negative = folder / "negative.npz"
        blender(Path(__file__).with_name("shoot.py"), f"scenery.{shot}", negative, WIDTH, SAMPLES)
        with np.load(negative) as passes:
            return develop(passes)


def backdrop(shot, dimming=0.0):
    """A little larger than the screen, to fill the margin that a stretched picture shows."""
    return [bitmap(still(shot), MIDDLE, HEIGHT / 2, 1.004), wash("#000000", opacity=dimming)]
