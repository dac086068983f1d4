"""What is written over a panel: slips from Tibbs's diary, speech balloons, noises and titles."""

import random
from dataclasses import dataclass
from math import hypot

from PIL import Image, ImageDraw, ImageFilter, ImageFont, ImageOps

SIZE = (1136, 640)
SAFE = (92, 63, 1044, 586)  # the game zooms into a panel, and what lies outside this is lost
FINE = 3  # letters are drawn this many times too large, for smooth edges

TYPEWRITER, HAND, STENCIL = "GNUTypewriter.ttf", "LeagueSpartan-Medium.otf", "allerta_stencil.otf"
POSTER, HEAVY = "BebasNeue-Bold.otf", "LeagueSpartan-Black.otf"
INK, PAPER, BALLOON, OLIVE, BRASS = "#251c14", "#eadbb2", "#fbf5e4", "#3f4a2a", "#f2c75c"

TOP_LEFT, TOP_RIGHT = (0, 0), (1136, 0)
BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT = (0, 640), (568, 640), (1136, 640)


def font(name, size):
    return ImageFont.truetype(name, size * FINE)


def fine(*numbers):
    return [number * FINE for number in numbers]


def blank():
    layer = Image.new("RGBA", fine(*SIZE))
    return layer, ImageDraw.Draw(layer)


def box_for(text, face, leading, margins, at):
    """The box around some lines, centred as near to `at` as the safe area allows."""
    lines = text.split("\n")
    width = max(map(face.getlength, lines)) / FINE + 2 * margins[0]
    height = leading * len(lines) + 2 * margins[1]
    left = min(max(at[0] - width / 2, SAFE[0]), SAFE[2] - width)
    top = min(max(at[1] - height / 2, SAFE[1]), SAFE[3] - height)
    return left, top, left + width, top + height


@dataclass(frozen=True)
class Diary:
    """A typed slip of paper with torn ends."""

    text: str
    at: tuple[int, int] = TOP_LEFT

    def draw(self, _heads):
        layer, pen = blank()
        face, tear = font(TYPEWRITER, 24), random.Random(self.text)
        left, top, right, bottom = box_for(self.text, face, 30, (20, 11), self.at)
        rows = [top + (bottom - top) * step / 12 for step in range(13)]
        ends = [(right, y) for y in rows] + [(left, y) for y in reversed(rows)]
        pen.polygon([tuple(fine(x + tear.uniform(-2.2, 2.2), y)) for x, y in ends], PAPER)
        for row, line in enumerate(self.text.split("\n")):
            pen.text(fine(left + 20, top + 34 + 30 * row), line, INK, face, "ls")
        return layer.rotate(tear.uniform(-0.7, 0.7), Image.BICUBIC, center=fine((left + right) / 2, top))


@dataclass(frozen=True)
class Says:
    """A balloon, tagged with the speaker's name, whose tail finds his head in the shot."""

    who: str
    text: str
    at: tuple[int, int]

    def draw(self, heads):
        layer, pen = blank()
        face = font(HAND, 27)
        box = left, top, right, bottom = box_for(self.text, face, 28, (20, 14), self.at)
        tail = [tuple(fine(*corner)) for corner in self.tail(box, *heads[self.who])]
        pen.line(tail, INK, 5 * FINE, "curve")
        pen.rounded_rectangle(fine(left - 2.5, top - 2.5, right + 2.5, bottom + 2.5), 20 * FINE, INK)
        pen.rounded_rectangle(fine(*box), 18 * FINE, BALLOON)
        pen.polygon(tail, BALLOON)
        for row, line in enumerate(self.text.split("\n")):
            pen.text(fine((left + right) / 2, top + 38 + 28 * row), line, INK, face, "ms")
        tag = font(POSTER, 19)
        tag_right = left + 32 + tag.getlength(self.who) / FINE
        pen.rounded_rectangle(fine(left + 16, top - 13, tag_right, top + 8), 4 * FINE, OLIVE, INK, 4)
        pen.text(fine(left + 24, top + 4), self.who, PAPER, tag, "ls")
        return layer

    @staticmethod
    def tail(box, x, y, radius):
        left, top, right, bottom = box
        root_x, root_y = min(max(x, left + 40), right - 40), min(max(y, top + 24), bottom - 24)
        gap = hypot(x - root_x, y - root_y)
        along_x, along_y = (x - root_x) / gap, (y - root_y) / gap
        length = min(max(gap - radius, 56), 105)
        return [
            (root_x - 16 * along_y, root_y + 16 * along_x),
            (root_x + along_x * length, root_y + along_y * length),
            (root_x + 16 * along_y, root_y - 16 * along_x),
        ]


@dataclass(frozen=True)
class Noise:
    text: str
    at: tuple[int, int]
    tilt: float = 8
    size: int = 92

    def draw(self, _heads):
        layer, pen = blank()
        for drop, colour in ((6, INK), (0, BRASS)):
            at = fine(self.at[0] + drop / 2, self.at[1] + drop)
            pen.text(at, self.text, colour, font(HEAVY, self.size), "mm", stroke_width=5 * FINE, stroke_fill=INK)
        return layer.rotate(self.tilt, Image.BICUBIC, center=fine(*self.at))


@dataclass(frozen=True)
class Plain:
    """Pale words straight on the picture, for when nobody is left to keep the diary."""

    text: str
    at: tuple[int, int]
    size: int = 27
    face: str = TYPEWRITER

    def draw(self, _heads):
        layer, pen = blank()
        pen.text(fine(*self.at), self.text, BALLOON, font(self.face, self.size), "mm", stroke_width=1)
        shade = Image.new("RGBA", layer.size, "black")
        shade.putalpha(layer.getchannel("A").filter(ImageFilter.GaussianBlur(9 * FINE)).point(lambda a: a * 3))
        return Image.alpha_composite(shade, layer)


class Eyepieces:
    """The view through a pair of field glasses."""

    def draw(self, _heads):
        layer, pen = blank()
        dark = Image.new("L", SIZE, 255)
        for x in (385, 751):
            ImageDraw.Draw(dark).ellipse((x - 290, 30, x + 290, 610), 0)
        layer.putalpha(dark.filter(ImageFilter.GaussianBlur(10)).resize(layer.size, Image.BILINEAR))
        pen.line(fine(408, 320, 728, 320), INK, FINE)
        for tick in range(-4, 5):
            reach = 6 if tick else 40
            pen.line(fine(568 + 40 * tick, 320 - reach, 568 + 40 * tick, 320 + reach), INK, FINE)
        return layer


@dataclass(frozen=True)
class Title:
    """The game's name in deep stencilled letters, over a ruled motto; the foot is darkened for the menu's buttons."""

    name: str
    motto: str

    def draw(self, _heads):
        layer, pen = blank()
        face, centre, baseline, height = font(STENCIL, 158), 568, 152, 120
        foot = Image.linear_gradient("L").resize(fine(SIZE[0], 200)).point(lambda a: a * 0.7)
        layer.paste("#0a0c1c", fine(0, 480), foot)
        for depth in range(9, -1, -1):
            at = fine(centre, baseline + depth)
            pen.text(at, self.name, "#241018", face, "ms", stroke_width=6 * FINE)
        letters = Image.new("L", layer.size)
        ImageDraw.Draw(letters).text(fine(centre, baseline), self.name, 255, face, "ms", stroke_width=FINE)
        fall = Image.new("L", layer.size)
        fall.paste(Image.linear_gradient("L").resize(fine(SIZE[0], height + 4)), fine(0, baseline - height))
        layer.paste(ImageOps.colorize(fall, "#fffbe8", "#f09430", "#fbdc8c"), mask=letters)

        small, spaced = font(POSTER, 29), " ".join(self.motto)
        pen.text(fine(centre, baseline + 40), spaced, PAPER, small, "mm", stroke_width=2 * FINE, stroke_fill="#241018")
        gap = small.getlength(spaced) / FINE / 2 + 20
        for side in (-1, 1):
            rule = ((gap, -2), (gap + 170, 0), (gap, 2))
            pen.polygon([tuple(fine(centre + side * x, baseline + 39 + y)) for x, y in rule], BRASS)
        return layer


def letter(picture, captions, heads):
    """Lays the captions over a picture, each with a soft shadow. `heads` gives each speaker's x, y and radius."""
    picture = picture.convert("RGB").resize(SIZE, Image.LANCZOS)
    for caption in captions:
        layer = caption.draw(heads).resize(SIZE, Image.LANCZOS)
        picture.paste("black", (2, 5), layer.getchannel("A").filter(ImageFilter.GaussianBlur(5)).point(lambda a: a / 2))
        picture.paste(layer, mask=layer)
    return picture
