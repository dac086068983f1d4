"""The ground. It is painted once at full size; the whole field and the sharp farmyard are both cut from that."""

from random import Random

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from field import farm
from field.painting import grid, mix, noise, picture, ramp, rgb
from workshop import save_picture

EXTENT = (3174, 3072)  # what the game stretches groundV3 to
YARD_PATCH_CENTRE, YARD_PATCH_SIDE = (1500, 1520), 1126.4
EXPOSURE = 1.16  # most levels are fought under a dark wash, and figures must still stand out
DETAIL = 2  # small things are drawn this many times too large

CROPS = {  # furrow, ridge, spacing
    "plough": ("54402e", "6e563c", 30),
    "stubble": ("857a48", "9a8c52", 38),
    "greens": ("5e4c34", "5a7440", 44),
}
GRASS_BLADES = ((58, 82, 44), (70, 96, 48), (112, 136, 68), (130, 146, 76))
PETALS = ((226, 222, 196), (222, 194, 84), (186, 60, 46))


class Land(farm.Survey):
    """The painting in progress: `colour`, a `height` to light it by, and how `bare` of grass it is."""

    def __init__(self):
        super().__init__(EXTENT, EXTENT)
        self.ragged = self.noise(46, 1, octaves=4)
        self.height = 0.22 * self.noise(16, 2) + 3 * self.noise(260, 3, octaves=2)
        self.bare = np.zeros_like(self.height)
        self.wet = self.bare > 0
        self.colour = mix(rgb("506a40"), rgb("6b7e4a"), 0.5 + 0.3 * self.noise(330, 4))
        self.cover(rgb("7c8a4a"), 0.4 * ramp(self.noise(150, 5) + 0.4 * self.ragged, 0.7, 1.1), bare=0)
        self.cover(rgb("465e3e"), 0.45 * ramp(self.noise(110, 6) + 0.4 * self.ragged, 0.8, 1.1), bare=0)
        self.earth = mix(rgb("7a6044"), rgb("937856"), 0.5 + 0.24 * self.noise(120, 7, octaves=4))

    def noise(self, grain, seed, octaves=3):
        return noise(self.size, grain, seed, octaves)

    def cover(self, colour, mask, bare=1):
        self.colour = mix(self.colour, colour, mask)
        self.bare = np.maximum(self.bare, mask * bare)

    def wear(self, depth):
        """Treads the grass away wherever `depth` is above 0, leaving a yellowed verge and a lip of turf."""
        depth = depth + 7 * self.ragged
        self.cover(rgb("83844c"), 0.5 * ramp(depth, -42, 4), bare=0)
        worn = ramp(depth, -2.5, 2.5)
        self.cover(self.earth, worn * (0.72 + 0.28 * ramp(depth, 0, 30)))
        self.height -= 1.3 * worn

    def lit(self):
        down, right = np.gradient(self.height)
        return self.colour * np.clip(1 + 0.3 * right + 0.22 * down, 0.6, 1.3)[..., None]


def till(land):
    wobble, patchy = 1.6 * land.noise(170, 8, octaves=2), land.noise(22, 9, octaves=2)
    for field in farm.FIELDS:
        furrow, ridge, spacing = CROPS[field.crop]
        depth = land.within(field) + 4 * land.ragged
        rows = np.sin((land.across_furrows(field) + wobble) * (2 * np.pi / spacing))
        tilled = ramp(depth, 0, 12)
        land.cover(rgb("3e5a36"), 0.6 * ramp(np.abs(depth + 14), 22, 4), bare=0)
        land.cover(mix(rgb(furrow), rgb(ridge), 0.5 + 0.45 * rows + 0.16 * patchy), tilled)
        land.height += tilled * rows * 1.5


def tread(land):
    from_track = land.from_routes(farm.TRACKS)
    yard = (1 - land.from_point(farm.YARD_CENTRE, farm.YARD_RADII)) * 230 + 16 * land.noise(130, 10)
    wells = [(1 - land.from_point(well, (85, 60))) * 60 for well in farm.WELLS]
    wheelings = 19 - np.abs(from_track - 24)
    land.wear(np.maximum.reduce([yard, wheelings, 11 - land.from_routes(farm.PATHS), *wells]))
    ruts = ramp(np.abs(from_track - 24 + land.ragged), 8, 1) * ramp(yard + 25 * land.ragged, 130, 10)
    land.cover(rgb("5e4832"), 0.42 * ruts)
    land.height -= 1.6 * ndimage.gaussian_filter(ruts, 1.5)
    land.cover(rgb("65503a"), 0.35 * ramp(land.noise(90, 11) + 0.3 * land.ragged, 0.9, 1.2) * ramp(yard, 10, 50))


def flood(land):
    for x, y, radius in farm.PUDDLES:
        distance = land.from_point((x, y), (radius, radius * 0.45)) + 0.16 * land.ragged
        land.cover(rgb("54422e"), 0.75 * ramp(distance, 1.7, 0.9))
        water = ramp(distance, 1, 0.88)
        land.cover(mix(rgb("4c5654"), rgb("7c8e90"), 0.5 + (land.y - y) / radius), water)
        land.height += (land.height[distance < 1].mean() - 0.6 - land.height) * water
        land.wet |= distance < 1.2


def shell(land):
    for x, y, radius in farm.SHELL_HOLES:
        distance = land.from_point((x, y), (radius, radius * 0.7)) + 0.07 * land.ragged
        land.cover(mix(rgb("483828"), land.earth, distance * 0.8), ramp(distance, 1.55, 1.15))
        land.height += radius * 0.11 * (ramp(distance, 1.6, 1) - 2 * ramp(distance, 1, 0.2))


def tuft(pen, x, y, dice, colours, height=9):
    """A few blades, the dark ones behind."""
    for colour in colours:
        root, lean, tall = x + dice.uniform(-7, 7), dice.uniform(-5, 5), height * dice.uniform(1.1, 2.2)
        pen.polygon([(root - 2, y), (root + 2, y), (root + lean + (root - x) * 0.7, y - tall)], fill=colour)


def pebble(pen, x, y, dice, radius):
    grey, tall = dice.randint(112, 146), radius * dice.uniform(0.55, 0.75)
    pen.ellipse((x - radius + 1, y - tall + 2, x + radius + 3, y + tall + 2), fill=(36, 30, 22, 110))
    pen.ellipse((x - radius, y - tall, x + radius, y + tall), fill=(grey + 6, grey - 2, grey - 16))
    pen.ellipse((x - radius * 0.7, y - tall * 0.85, x + radius * 0.4, y + tall * 0.2), fill=(255, 246, 224, 40))


def straw(pen, x, y, dice):
    for _ in range(dice.randint(1, 4)):
        x, y = x + dice.uniform(-12, 12), y + dice.uniform(-8, 8)
        pen.line((x, y, x + dice.uniform(-16, 16), y + dice.uniform(-7, 7)), fill=(200, 176, 104, 150), width=2)


def boot_prints(pen, x, y, dice):
    heading = dice.uniform(0, 2 * np.pi)
    for step in range(dice.randint(3, 6)):
        ahead = np.array((np.cos(heading), 0.62 * np.sin(heading)))
        heel = (x, y) + ahead * 30 * step + ahead[::-1] * (7, -7) * (-1) ** step
        for start, end in ((0, 4), (7, 16)):
            pen.line((*(heel + ahead * start), *(heel + ahead * end)), fill=(56, 42, 28, 62), width=6)


def flowers(pen, x, y, dice):
    colour = dice.choice(PETALS)
    for _ in range(dice.randint(2, 6)):
        at_x, at_y = x + dice.gauss(0, 20), y + dice.gauss(0, 12)
        pen.line((at_x, at_y, at_x + 1, at_y + 10), fill=GRASS_BLADES[0], width=2)
        pen.ellipse((at_x - 3, at_y - 3, at_x + 3, at_y + 2), fill=colour)


def flagstones(pen, land, dice):
    """What is left of the paving before the farmhouse door."""
    for row in range(9):
        for column in range(-7, 8):
            across = column + row % 2 / 2
            if dice.random() > 1.35 - np.hypot(across / 6, row / 7.5):
                continue
            (x, y), = land.pixels([(1466 + across * 21 - row * 2, 1646 + row * 13 + across * 1.8)])
            x, y, grey = x * DETAIL + dice.uniform(-2, 2), y * DETAIL + dice.uniform(-2, 2), dice.randint(122, 146)
            pen.rounded_rectangle((x - 19, y - 10, x + 21, y + 14), 8, fill=(52, 42, 30, 130))
            pen.rounded_rectangle((x - 18, y - 11, x + 18, y + 10), 8, fill=(grey + 10, grey, grey - 20))


def strew(land):
    """The lit land, with grass, flowers, stones and straw drawn on it."""
    canvas = picture(land.lit()).convert("RGB").resize([side * DETAIL for side in land.size], Image.BICUBIC)
    pen, dice, lush = ImageDraw.Draw(canvas, "RGBA"), Random(1), land.noise(95, 12)
    flagstones(pen, land, dice)
    for _ in range(150_000):
        column, row, luck = dice.randrange(land.size[0]), dice.randrange(land.size[1]), dice.random()
        spot = (pen, column * DETAIL, row * DETAIL, dice)
        if land.wet[row, column]:
            continue
        if land.bare[row, column] > 0.5:
            if luck < 0.09:
                pebble(*spot, 2 + 7 * dice.random() ** 4)
            elif luck < 0.115:
                straw(*spot)
            elif luck < 0.125:
                boot_prints(*spot)
            elif luck > 0.9 and lush[row, column] > 0.6:
                tuft(*spot, [(*colour, 190) for colour in GRASS_BLADES], height=6)
        elif luck < 0.003:
            flowers(*spot)
        elif luck < 0.006:
            pebble(*spot, dice.uniform(4, 11))
        elif luck < 0.05 + 0.22 * lush[row, column] + land.bare[row, column]:
            tuft(*spot, [(*colour, 215) for colour in GRASS_BLADES])
        else:
            tuft(*spot, [(*dice.choice(GRASS_BLADES), 105)] * 3, height=5)
    return canvas


def make_ground():
    land = Land()
    for work in (till, tread, flood, shell):
        work(land)
    canvas = strew(land).point(lambda level: min(level * EXPOSURE, 255))
    save_picture("groundV3.jpg", canvas.resize((1024, 1024), Image.LANCZOS), quality=93)

    corners = land.pixels([np.array(YARD_PATCH_CENTRE) + way * YARD_PATCH_SIDE / 2 for way in (-1, 1)])
    yard = np.array(canvas.resize((1024, 1024), Image.LANCZOS, [edge * DETAIL for edge in np.ravel(corners)]), "f")
    # The game shows the patch at 0.7 over the blurred field, so its detail is overdone by as much.
    blurred = ndimage.gaussian_filter(yard, (2, 2, 0))
    x, y = grid((1024, 1024))
    feather = ramp((x**4 + y**4) ** 0.25, 1, 0.78)
    save_picture("groundCentre.png", picture(blurred + (yard - blurred) * 1.25, feather))


def grit():
    """Dark marks on white, repeating without a seam. The game multiplies it in faintly, so they are bold."""
    side = 512 * DETAIL
    canvas = Image.new("RGB", (side, side), "white")
    pen, dice = ImageDraw.Draw(canvas, "RGBA"), Random(2)
    for mark in range(3400):
        x, y, radius = dice.uniform(0, side), dice.uniform(0, side), dice.uniform(1, 3)
        ink = (30, 42, 20, dice.randint(70, 220))
        for at_x, at_y in ((x + across, y + down) for across in (-side, 0, side) for down in (-side, 0, side)):
            if mark % 4:
                pen.ellipse((at_x - radius, at_y - radius * 0.6, at_x + radius, at_y + radius * 0.6), fill=ink)
            else:
                tuft(pen, at_x, at_y, Random(mark), [ink] * 3, height=3 * radius)
    grain = ndimage.gaussian_filter(np.random.default_rng(3).standard_normal((512, 512)), (0.8, 0.6), mode="wrap")
    return picture(np.array(canvas.reduce(DETAIL)) * (0.95 + 0.11 * grain)[..., None])
