"""From an oversampled render to a finished sprite: outline, shadow, pale copies and clean edges."""

import io

import numpy as np
from PIL import Image, ImageFilter
from scipy import ndimage

from field.layout import OVERSAMPLING
from workshop import run, save_bytes, save_picture

INK = (26, 19, 16)


def flat(colour, alpha):
    """One colour, seen through a greyscale picture."""
    picture = Image.new("RGBA", alpha.size, colour)
    picture.putalpha(alpha)
    return picture


def outlined(render, width=2):
    """The render with a dark line `width` of its own pixels wide around it."""
    y, x = np.mgrid[-width:width + 1, -width:width + 1]
    spread = ndimage.grey_dilation(np.array(render.getchannel("A")), footprint=x * x + y * y <= width * width + 1)
    return Image.alpha_composite(flat(INK, Image.fromarray((spread * 0.92).astype("u1"))), render)


def reduced(picture, factor=OVERSAMPLING):
    return picture.resize((picture.width // factor, picture.height // factor), Image.BICUBIC)


def shadowed(sprite, silhouette, blur):
    """The sprite over the blurred silhouette of its shadow, which fades out before the picture ends."""
    shade = np.array(silhouette.getchannel("A").filter(ImageFilter.GaussianBlur(blur)), float)
    y, x = np.indices(shade.shape)
    margin = np.minimum.reduce([x, y, x[:, ::-1], y[::-1]])
    shade *= 0.42 * np.clip(margin / (3 * blur), 0, 1)
    return Image.alpha_composite(flat((14, 16, 20), Image.fromarray(shade.astype("u1"))), sprite)


def paled(render):
    """Light greys only, for the plan view to tint."""
    grey, alpha = np.array(render.convert("L"), float), render.getchannel("A")
    dark, light = np.percentile(grey[np.array(alpha) > 200], (3, 85))
    levels = 105 + 150 * np.clip((grey - dark) / (light - dark), 0, 1) ** 0.7
    return Image.merge("LA", (Image.fromarray(levels.astype("u1")), alpha)).convert("RGBA")


def save_sprite(name, picture):
    """Saves with the edge colours spread under the clear pixels, so that filtering shows no fringe."""
    pixels = np.array(picture.convert("RGBA"))
    rows, columns = ndimage.distance_transform_edt(pixels[..., 3] == 0, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[rows, columns, :3]
    save_picture(name, Image.fromarray(pixels))


def save_outlined_sheet(name, sheet):
    """Saves with a palette. Every edge is ink, so making the clear entry ink too keeps fringes away."""
    plain = io.BytesIO()
    sheet.save(plain, "PNG", compress_level=1)
    indexed = Image.open(io.BytesIO(run("pngquant", "--nofs", "--strip", "--speed", 1, "-", stdin=plain.getvalue())))
    alphas = indexed.info["transparency"]
    palette = indexed.getpalette()
    for entry, alpha in enumerate(alphas):
        if alpha == 0:
            palette[3 * entry:3 * entry + 3] = INK
    indexed.putpalette(palette)
    encoded = io.BytesIO()
    indexed.save(encoded, "PNG", optimize=True, transparency=alphas)
    save_bytes(name, encoded.getvalue())
