"""Paints the sky behind a shot, and the colour of its haze, from the direction in which each pixel looks."""

import numpy as np
from scipy import ndimage

from story.hours import linear

SKY_STOPS = (0.0, 0.07, 0.2, 0.48)  # the sine of the elevation at which each of an hour's four colours lies


def smoothstep(low, high, value):
    share = np.clip((value - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def mix(first, second, share):
    return first + (second - first) * share[..., None]


def fractal(x, y, lattice, octaves=5):
    """Cloudy noise between 0 and 1."""
    total = 0
    for octave in range(octaves):
        at = [x * 2.1**octave + 17 * octave, y * 2.1**octave]
        eased = [np.floor(axis) + smoothstep(0, 1, axis % 1) for axis in at]
        total += ndimage.map_coordinates(lattice, eased, order=1, mode="grid-wrap") / 2 ** (octave + 1)
    return total / (1 - 0.5**octaves)


def angle_from(rays, direction):
    return np.degrees(np.arccos(np.clip(rays @ direction, -1, 1)))


def gradient(rays, hour):
    colours = np.array([linear(colour) for colour in hour.sky]) ** (1 / 2.2)
    return np.dstack([np.interp(rays[..., 2], SKY_STOPS, channel) for channel in colours.T]) ** 2.2


def stars(rays, random):
    sparks = (random.random(rays.shape[:2]) > 0.9988) * random.random(rays.shape[:2]) ** 4
    return (ndimage.gaussian_filter(sparks, 0.6) * 2.5 * smoothstep(0.04, 0.25, rays[..., 2]))[..., None]


def with_disc(sky, rays, hour, sun, radius, lattice):
    """Adds the sun, or the moon with its seas."""
    inside = smoothstep(radius * 1.02, radius * 0.97, angle_from(rays, sun))
    if not hour.moon:
        # A large sun is kept dim, and reddens towards its foot, or its glare would swallow whoever stands before it.
        crown = smoothstep(-1.2, 1, (rays[..., 2] - sun[2]) / np.radians(radius))
        return mix(sky, mix(linear(hour.glow) * 1.15, linear("ffe49c") * 1.1, crown) * (0.7 + 1.8 / radius), inside)
    seas = fractal(rays[..., 0] * 110 / radius, rays[..., 2] * 110 / radius, lattice, 4)
    return mix(sky, linear("e4eef4") * (0.95 - 0.36 * smoothstep(0.45, 0.62, seas))[..., None], inside)


def with_clouds(sky, rays, hour, sun, lattice):
    """A flat layer seen in perspective, bright wherever it thins towards the horizon's light."""
    reach = 1 / (np.maximum(rays[..., 2], 0) + 0.13)
    x, y = rays[..., 0] * reach * 0.95, rays[..., 1] * reach * 1.1
    depth = fractal(x, y, lattice)
    edge = 1 - hour.cover
    body = smoothstep(edge, edge + 0.06, depth) * smoothstep(0.015, 0.09, rays[..., 2])
    thinning = depth - fractal(x + sun[0] * 0.14, y + sun[1] * 0.14, lattice)
    near_sun = np.exp(-angle_from(rays, sun) / 26)
    lit = np.clip(smoothstep(-0.04, 0.13, thinning) * (0.55 + near_sun) + 0.25 * near_sun, 0, 1.2)
    return mix(sky, mix(linear(hour.clouds[1]), linear(hour.clouds[0]), lit), body * 0.88)


def paint_sky(rays, hour, sun, disc_radius, seed):
    random = np.random.default_rng(seed)
    lattice = random.random((64, 64))
    away = angle_from(rays, sun)
    sky = gradient(rays, hour) + linear(hour.glow) * (0.5 * np.exp(-away / 7) + 0.16 * np.exp(-away / 24))[..., None]
    if hour.moon:
        sky += stars(rays, random)
    sky = with_clouds(sky, rays, hour, sun, lattice)
    if disc_radius:
        sky = with_disc(sky, rays, hour, sun, disc_radius, lattice)
    return sky


def paint_haze(rays, hour, sun):
    return linear(hour.haze) + linear(hour.glow) * 0.55 * np.exp(-angle_from(rays, sun) / 15)[..., None]
