"""Painting with arrays: a colour is three floats from 0 to 255, and a mask is a float from 0 to 1 for each pixel."""

import numpy as np
from PIL import Image


def rgb(code):
    return np.array(list(bytes.fromhex(code)), "f")


def grid(size):
    """The x and y of every pixel, from -1 to 1."""
    return np.meshgrid(*((np.arange(side, dtype="f") + 0.5) * 2 / side - 1 for side in size))


def ramp(value, start, end):
    """Goes smoothly from 0 to 1 as the value goes from start to end, upwards or downwards."""
    share = np.clip((value - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def mix(under, over, mask):
    return under + (over - under) * np.clip(mask, 0, 1)[..., None]


def noise(size, grain, seed, octaves=3):
    """Clouds about `grain` pixels across, with a mean of 0 and a deviation near 1."""
    dice, total = np.random.default_rng(seed), 0
    for octave in range(octaves):
        cells = [round(side / grain * 2**octave) + 2 for side in size]
        coarse = Image.fromarray(dice.standard_normal(cells[::-1]).astype("f"))
        total = total + np.array(coarse.resize(size, Image.BICUBIC)) * 0.55**octave
    return total


def picture(colour, alpha=1.0):
    """A Pillow picture, from a colour and an alpha of which at least one varies."""
    shape = np.broadcast_shapes(np.shape(colour)[:-1], np.shape(alpha))
    layers = np.dstack([np.broadcast_to(colour, (*shape, 3)), np.broadcast_to(alpha, shape) * 255])
    return Image.fromarray(np.clip(layers + 0.5, 0, 255).astype("u1"))
