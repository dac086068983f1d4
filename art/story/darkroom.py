"""Turns the passes that Blender exposed into a picture: denoising, sky, haze, sunbeams, bloom and the grade."""

import numpy as np
from PIL import Image
from scipy import ndimage

from story.hours import HOURS, linear
from story.sky import paint_haze, paint_sky, smoothstep

LUMA = np.array([0.25, 0.65, 0.1], np.float32)
NEIGHBOURS = [(down, across) for down in (-1, 0, 1) for across in (-1, 0, 1) if down or across]


def blur(picture, radius):
    """A Gaussian blur; the radius is a share of the picture's width."""
    sigma = radius * picture.shape[1]
    return ndimage.gaussian_filter(picture, (sigma, sigma, 0)[: picture.ndim], truncate=3)


def denoise(light, normal, depth, strides, tolerance):
    """Averages light between pixels on the same flat face, over ever longer strides, but not across a shadow's edge."""
    guide = np.dstack([normal * 5, np.log(depth + 1e-4) * 22])
    for stride in strides:
        level = np.sqrt(ndimage.gaussian_filter(light @ LUMA, 0.8) + 0.01)
        total, weights = light.copy(), np.ones(level.shape, np.float32)
        for down, across in NEIGHBOURS:
            shift = (down * stride, across * stride)
            apart = np.square(np.roll(guide, shift, (0, 1)) - guide).sum(2)
            apart += np.square((np.roll(level, shift, (0, 1)) - level) * stride**0.7 / tolerance)
            weight = np.exp(-apart)
            total += np.roll(light, shift, (0, 1)) * weight[..., None]
            weights += weight
        light = total / weights[..., None]
    return light


def view_rays(camera, focal, height, width):
    """The direction in the world of every pixel; `focal` is in picture widths."""
    down, across = np.mgrid[:height, :width].astype(np.float32) + 0.5
    rays = np.dstack([across - width / 2, height / 2 - down, np.full_like(down, -focal * width)]) @ camera.T
    return rays / np.linalg.norm(rays, axis=2, keepdims=True)


def sunbeams(open_sky, rays, sun, camera, focal):
    """Smears the bright sky away from the sun, so that whatever stands before it throws shafts."""
    right, up, back = sun @ camera
    if back > -0.5:
        return np.zeros_like(open_sky)
    height, width = open_sky.shape
    centre = np.array([height / 2 + up / back * focal * width, width / 2 - right / back * focal * width])
    beams = open_sky * smoothstep(0.955, 1, rays @ sun)
    for step in range(6):
        shrink = 0.5 ** (0.5**step)
        beams = (beams + ndimage.affine_transform(beams, np.eye(2) * shrink, centre * (1 - shrink), order=1)) / 2
    return beams * (1 - 0.8 * open_sky)


def bloom(picture):
    bright = np.clip(picture - 0.9, 0, 8)
    return picture + 0.22 * blur(bright, 0.004) + 0.3 * blur(bright, 0.014) + 0.4 * blur(bright, 0.045)


def grade(picture, hour):
    """From light to screen: highlights roll off towards white, corners darken, blacks take the hour's colour."""
    down, across = np.mgrid[-1 : 1 : picture.shape[0] * 1j, -1 : 1 : picture.shape[1] * 1j]
    picture = picture * 1.1 * (1 - 0.55 * ((across**2 + down**2) / 2) ** 1.25)[..., None]
    picture += 0.1 * np.maximum(picture.max(2, keepdims=True) - 1, 0)
    picture = np.where(picture < 0.6, picture, 0.6 + 0.4 * np.tanh((picture - 0.6) / 0.4))
    shown = np.clip(picture, 0, 1) ** (1 / 2.2)
    shown += 0.45 * (smoothstep(0, 1, shown) - shown)
    floor = linear(hour.shadows) ** (1 / 2.2)
    return shown + floor * (1 - shown) ** 3


def develop(negative):
    """The finished, unlettered picture from what `exposure.py` saved."""
    direct, bounced, colour, glow, normal, depth, haze, alpha = (
        negative[name].astype(np.float32)
        for name in ("direct", "bounced", "colour", "glow", "normal", "depth", "haze", "alpha")
    )
    hour, sun, camera, focal = HOURS[str(negative["hour"])], negative["sun"], negative["camera"], negative["focal"]
    light = denoise(direct, normal, depth, (1, 2, 4), 0.2) + denoise(bounced, normal, depth, (1, 2, 4, 8), 0.6)
    rays = view_rays(camera, focal, *alpha.shape)
    sky = paint_sky(rays, hour, sun, float(negative["disc"]), int(negative["seed"]))
    picture = light * colour + glow + paint_haze(rays, hour, sun) * haze[..., None] + sky * (1 - alpha)[..., None]
    beams = sunbeams(1 - alpha, rays, sun, camera, focal) * np.minimum(0.07 + haze, 0.3)
    picture += linear(hour.glow) * beams[..., None]
    return Image.fromarray((grade(bloom(picture), hour) * 255 + 0.5).astype(np.uint8))
