"""A few SVG elements as functions that return text, and the way from such text to a file in assets/."""

import base64
import io
import math
import os
import re
from pathlib import Path
from xml.sax.saxutils import escape

from PIL import Image

from interface.palette import INK
from workshop import ASSETS, Recipe, run, save_picture

OVERSAMPLING = 2

STENCIL = {"font_family": "Allerta Stencil"}
POSTER = {"font_family": "Bebas Heavy"}
PLAIN = {"font_family": "League Spartan", "font_weight": 500}
HEAVY = {"font_family": "League Spartan", "font_weight": 800}
TYPED = {"font_family": "GNUTypewriter"}

# A capital's height in ems, by which a line is centred on its y.
CAPITAL_HEIGHT = {"Allerta Stencil": 0.73, "Bebas Heavy": 0.7, "League Spartan": 0.66, "GNUTypewriter": 0.66}


def flatten(parts):
    return parts if isinstance(parts, str) else "".join(flatten(part) for part in parts)


def tag(name, *children, **attributes):
    """An element. `stroke_width` is written stroke-width, and `in_` is written in."""
    written = "".join(f' {key.rstrip("_").replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name}{written}>{flatten(children)}</{name}>"


def group(*children, **style):
    return tag("g", *children, **style)


def at(x, y, *children, scale=1, turn=0, flip=False, **style):
    transform = f"translate({x} {y}) rotate({turn}) scale({-scale if flip else scale} {scale})"
    return group(group(*children, transform=transform), **style)


def inked(*children, width=4):
    """Shapes with the dark outline that everything in the game wears."""
    return group(*children, stroke=INK, stroke_width=width)


def rect(x, y, width, height, fill, radius=0, **style):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def box(x, y, width, height, fill, radius=0, **style):
    """A rectangle by its centre, which is how the game places things."""
    return rect(x - width / 2, y - height / 2, width, height, fill, radius, **style)


def circle(x, y, radius, fill, **style):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, across, down, fill, **style):
    return tag("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **style)


def path(outline, fill, **style):
    return tag("path", d=outline, fill=fill, **style)


def line(outline, colour, width, **style):
    return path(outline, "none", stroke=colour, stroke_width=width, **style)


def cord(outline, colour, width, edge=4):
    """A thick line with an ink edge."""
    return line(outline, INK, width + 2 * edge) + line(outline, colour, width)


def polygon(points):
    """The outline through some points, closed."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def polar(radius, degrees):
    """The point at a bearing, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def around(count, *children, start=0):
    """Copies of something, turned evenly about the origin."""
    return flatten(at(0, 0, *children, turn=start + 360 * step / count) for step in range(count))


def mirrored(*children):
    return flatten(children) + at(0, 0, *children, flip=True)


def clipped(name, shape, *children):
    return tag("clipPath", shape, id=name) + group(*children, clip_path=f"url(#{name})")


def text(x, y, words, size, fill, face=POSTER, anchor="middle", spacing=0, **style):
    """One line, its capitals centred on y."""
    baseline = y + size * CAPITAL_HEIGHT[face["font_family"]] / 2
    style = {"stroke": "none", "letter_spacing": spacing, **face, **style}
    return tag("text", escape(words), x=x, y=baseline, font_size=size, fill=fill, text_anchor=anchor, **style)


def asset(name):
    """A finished picture from assets/."""
    return Image.open(ASSETS / name).convert("RGBA")


def bitmap(picture, x, y, scale=1, **style):
    """A Pillow image by its centre."""
    encoded = io.BytesIO()
    picture.save(encoded, "PNG", compress_level=1)
    width, height = picture.width * scale, picture.height * scale
    source = "data:image/png;base64," + base64.b64encode(encoded.getvalue()).decode()
    return tag("image", href=source, x=x - width / 2, y=y - height / 2, width=width, height=height, **style)


# Gradients and blurs carry their settings in their ids, so a drawing uses them without declaring them.


def paint(kind, colours):
    return f"url(#{kind}-{'-'.join(colour.lstrip('#') for colour in colours)})"


def down(colours):
    """Evenly spaced colours from top to bottom; each is #rrggbb or #rrggbbaa."""
    return paint("down", colours)


def across(colours):
    return paint("across", colours)


def domed(colours):
    """As on a ball lit from the upper left."""
    return paint("domed", colours)


def outward(colours):
    """From the middle to the corners."""
    return paint("outward", colours)


def blur(radius):
    return f"url(#blur-{radius})"


def shadow(radius):
    return f"url(#shadow-{radius})"


GRADIENTS = {
    "down": ("linearGradient", {"x2": 0, "y2": 1}),
    "across": ("linearGradient", {}),
    "domed": ("radialGradient", {"cx": 0.4, "cy": 0.28, "r": 0.8}),
    "outward": ("radialGradient", {"r": 0.71}),
}


def gradient(name, kind, colours):
    element, geometry = GRADIENTS[kind]
    stops = [
        tag("stop", offset=step / (len(colours) - 1), stop_color=f"#{colour[:6]}",
            stop_opacity=int(colour[6:] or "ff", 16) / 255)
        for step, colour in enumerate(colours)
    ]
    return tag(element, stops, id=name, **geometry)


def effect(name, *steps, margin=0.0):
    region = {"x": -margin, "y": -margin, "width": 1 + 2 * margin, "height": 1 + 2 * margin}
    return tag("filter", steps, id=name, color_interpolation_filters="sRGB", **region)


def mottling(name, *layers):
    """Stains whatever it is put on. Each layer is noise of a frequency, and the depth of its stain."""
    steps, below = [], "SourceGraphic"
    for index, (frequency, depth) in enumerate(layers):
        steps += [
            tag("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=4, seed=index + 3),
            tag("feColorMatrix", values="1 0 0 0 0 " * 3 + "0 0 0 0 1", result="noise"),
            tag("feComposite", in_=below, in2="noise", operator="arithmetic", k1=2 * depth, k2=1 - depth,
                result=f"layer{index}"),
        ]
        below = f"layer{index}"
    return effect(name, steps, tag("feComposite", in_=below, in2="SourceGraphic", operator="atop"))


def tone_curve(levels):
    return tag("feComponentTransfer", [tag(f"feFunc{channel}", type="table", tableValues=levels) for channel in "RGB"])


WORN = "url(#worn)"
FOXED = "url(#foxed)"
BLEACHED = "url(#bleached)"
GREY = "url(#grey)"

DESATURATE = tag("feColorMatrix", type="saturate", values=0)
EFFECTS = (
    mottling("worn", (0.014, 0.2), (0.5, 0.09)),
    mottling("foxed", (0.011, 0.1), (0.6, 0.04)),
    effect("bleached", DESATURATE, tone_curve("0 0 .8 .88 .92 .96 1 1 1 1"), margin=0.3),
    effect("grey", DESATURATE, tone_curve("0 .15 .42 .78 1")),
)


def drop_shadow(name, radius):
    return effect(
        name,
        tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=radius),
        tag("feOffset", dy=radius),
        tag("feComponentTransfer", tag("feFuncA", type="linear", slope=0.55)),
        tag("feComposite", in_="SourceGraphic"),
        margin=0.3,
    )


def definition(kind, settings):
    name = f"{kind}-{settings}"
    if kind == "blur":
        return effect(name, tag("feGaussianBlur", stdDeviation=settings), margin=0.5)
    if kind == "shadow":
        return drop_shadow(name, settings)
    return gradient(name, kind, settings.split("-"))


def render(drawing, size, view):
    """Rasterises the part of a drawing within `view` (x, y, width, height), squeezed to fit `size`."""
    body = flatten(drawing)
    used = sorted(set(re.findall(rf"url\(#({'|'.join(GRADIENTS)}|blur|shadow)-([^)]+)\)", body)))
    # The squeezing is left to Pillow: rsvg misplaces centred text when its two axes are scaled unequally.
    zoom = OVERSAMPLING * size[1] / view[3]
    document = tag(
        "svg", tag("defs", EFFECTS, (definition(*use) for use in used)), body,
        xmlns="http://www.w3.org/2000/svg", width=round(view[2] * zoom), height=round(view[3] * zoom),
        viewBox=" ".join(map(str, view)), stroke_linejoin="round", stroke_linecap="round",
    )
    fonts = {**os.environ, "FONTCONFIG_FILE": str(Path(__file__).with_name("fonts.conf"))}
    large = run("rsvg-convert", "--unlimited", stdin=document.encode(), env=fonts)
    return Image.open(io.BytesIO(large)).convert("RGBA").resize(size, Image.LANCZOS)


def picture(name, size, draw, *arguments, view=None, palette=False):
    """The recipe for a picture that is drawn in pixels from its top-left corner, unless `view` says otherwise."""
    def make():
        save_picture(name, render(draw(*arguments), size, view or (0, 0, *size)), palette=palette, quality=90)

    return Recipe((name,), make)


def icon(name, side, draw, *arguments):
    """The recipe for a square picture that is drawn from -50 to 50, like the symbols."""
    return picture(name, (side, side), draw, *arguments, view=(-50, -50, 100, 100))
