"""Light, blood, shadow and the plan view's tiles. Each function paints one picture."""

from random import Random

import numpy as np
from scipy import ndimage

from field.finish import outlined, reduced
from field.painting import grid, mix, noise, picture, ramp, rgb

WHITE = rgb("ffffff")
RED_BLOOD = (rgb("5a0a0e"), rgb("b01c1e"))
GREEN_BLOOD = (rgb("2c5410"), rgb("8cc828"))


def shadow():
    """Darkest at the lower left: the game lays it up and to the right of a figure's feet."""
    x, y = grid((64, 32))
    return picture(rgb("0c1014"), 0.5 * ramp(np.hypot(x, y), 1, 0.45) * (0.85 - 0.3 * x + 0.15 * y))


def night_light():
    distance = np.hypot(*grid((512, 512)))
    return picture(mix(rgb("ffc040"), rgb("f09010"), distance), 0.42 * ramp(distance, 1, 0) ** 3.5)


def impact_ring():
    distance = np.hypot(*grid((64, 64)))
    wake = 0.7 * ramp(distance, 0.62, 0.82) + 0.3 * ramp(distance, 0.2, 0.8)
    return picture(WHITE, ramp(distance, 0.97, 0.82) * wake)


def muzzle_flash():
    size = (200, 80)
    x, y = grid(size)
    ahead, aside = (x + 1) / 2, y * 0.2

    def tongue(angle, length, width):
        along = np.clip((ahead * np.cos(angle) + aside * np.sin(angle)) / length, 0, 1)
        across = aside * np.cos(angle) - ahead * np.sin(angle)
        return np.clip(3.4 * along**0.6 * (1 - along) ** 1.5 - np.abs(across) / width, 0, None) * (1 - 0.4 * along)

    tongues = ((0, 1.0, 0.095), (0.42, 0.46, 0.04), (-0.45, 0.43, 0.04), (1.0, 0.21, 0.03), (-1.0, 0.22, 0.03))
    heat = np.maximum.reduce([tongue(*shape) for shape in tongues]) * (1 + 0.12 * noise(size, 14, seed=2))
    colour = mix(mix(rgb("ff6410"), rgb("ffc838"), ramp(heat, 0.05, 0.4)), rgb("fffce8"), ramp(heat, 0.4, 0.8))
    halo = ndimage.gaussian_filter(ramp(heat, 0, 0.2), 5) * ramp(np.abs(y), 1, 0.7) * ramp(x, 1, 0.9)
    return reduced(picture(colour, np.maximum(ramp(heat, 0, 0.22), 0.6 * halo)))


def muzzle_glow(seed):
    x, y = ((axis + 1) / 2 for axis in grid((128, 128)))
    angle, dice = np.arctan2(y, x), Random(seed)
    rays = sum(np.sin(angle * rate + dice.uniform(0, 6)) for rate in (9, 17, 29)) / 3
    reach = ramp(np.hypot(x, y) / (0.86 + 0.14 * rays), 1, 0)
    return picture(mix(rgb("ff9838"), rgb("ffe8a8"), reach), reach * np.sin(2 * angle) ** 1.3 * (0.8 + 0.2 * rays))


def _liquid(size, drops, colours):
    """Drops of (x, y, radius) that run together into one glossy pool."""
    x, y = grid(size)
    depth = sum(np.exp(-((x - at_x) ** 2 + (y - at_y) ** 2) / radius**2) for at_x, at_y, radius in drops)
    cover = ramp(depth, 0.36, 0.46)
    down, right = np.gradient(ndimage.gaussian_filter(cover, 5))
    colour = mix(*colours, 0.55 + 5 * (down + right) + 0.12 * noise(size, 40, seed=3))
    return picture(mix(colour, WHITE, 0.4 * ramp(down + right, 0.07, 0.11) * ramp(depth, 0.6, 0.9)), cover)


def splatter(colours, seed):
    dice, drops = Random(seed), []

    def drop(angle, distance, radius):
        drops.append((distance * np.cos(angle), distance * np.sin(angle), radius))

    for _ in range(9):
        drop(dice.uniform(0, 7), dice.uniform(0, 0.28), dice.uniform(0.1, 0.2))
    for streak in range(11):
        angle, length = streak * 0.57 + dice.uniform(-0.25, 0.25), dice.uniform(0.42, 0.8)
        for share in np.linspace(0.3, 1, 14):
            drop(angle, share * length, 0.062 - 0.045 * share)
        drop(angle, length + dice.uniform(0, 0.08), dice.uniform(0.03, 0.055))
    for _ in range(34):
        drop(dice.uniform(0, 7), dice.uniform(0.45, 0.92), dice.uniform(0.012, 0.035))
    return reduced(_liquid((256, 256), drops, colours))


def glob(colours):
    drops = ((-0.12, 0.12, 0.56), (0.32, -0.28, 0.26), (0.58, -0.56, 0.17))
    return reduced(outlined(_liquid((96, 96), drops, colours), 3), 4)


def tile(colour):
    """A square with round corners and a bevel lit from the upper left."""
    size = (128, 128)
    x, y = grid(size)
    inside = 0.12 - np.hypot(np.maximum(np.abs(x) - 0.84, 0), np.maximum(np.abs(y) - 0.84, 0))
    inside = np.where(inside >= 0.119, 0.96 - np.maximum(np.abs(x), np.abs(y)), inside)
    down, right = np.gradient(np.clip(inside, 0, 0.13) * 64)
    light = 0.86 + 0.2 * (down + right) - 0.04 * (x + y) + 0.008 * noise(size, 9, seed=4)
    return picture(rgb(colour) * light[..., None], ramp(inside, 0, 0.02))
