"""The drawings of the plan view: the staff map, the farmhouse's floor plan and the boulder."""

import numpy as np
from PIL import Image, ImageDraw

from field import farm
from field.finish import INK, outlined, reduced
from field.painting import mix, noise, picture, ramp, rgb

MAP_EXTENT = 3200
MAP_GRID = 320
MAP_SHADE = np.array((0.68, 0.73, 0.66))  # dark enough for the yellow messages that are written across it
MAP_INK = rgb("4c5240")
MAP_CROPS = {"plough": "8c7c60", "stubble": "9c9468", "greens": "788860"}

BEDS = [(x, y) for y in (170, 231) for x in (78, 139, 200, 261)]
WALL, WOOD, BLANKET = ((grey,) * 3 for grey in (240, 205, 150))
FLOOR, BOARDS = (20, 18, 14, 110), (10, 8, 6, 160)  # see-through, for the red tile beneath

BOULDER_FOOT = ((7, 36), (15, 15), (37, 6), (61, 13), (73, 35), (65, 61), (41, 73), (16, 62))
BOULDER_TOP = ((20, 35), (25, 22), (37, 17), (51, 22), (57, 35), (51, 48), (38, 53), (24, 47))


def staff_map():
    """Soft and sparse, since the game shows it five times enlarged under its icons."""
    size = (1280, 1280)
    survey = farm.Survey(size, (MAP_EXTENT, MAP_EXTENT))

    def line(distance, width):
        return ramp(np.abs(distance), width / 2 + 2, width / 2 - 2)

    def repeating(value, step):
        return (value + step / 2) % step - step / 2

    paper = mix(rgb("7e8a6a"), rgb("8c9474"), 0.5 + 0.2 * noise(size, 200, seed=1))
    relief = noise(size, 420, seed=5, octaves=2) + 3 * survey.from_point(farm.CENTRE, (1500, 1300))
    slope = np.hypot(*np.gradient(relief)) / survey.unit + 1e-5
    paper = mix(paper, rgb("7a6444"), 0.45 * line(repeating(relief, 0.55) / slope, 5))
    for field in farm.FIELDS:
        depth = survey.within(field)
        hatched = mix(rgb(MAP_CROPS[field.crop]), MAP_INK, 0.25 * line(repeating(survey.across_furrows(field), 45), 6))
        paper = mix(mix(paper, hatched, ramp(depth, -2, 2)), MAP_INK, 0.6 * line(depth, 8))

    yard = (survey.from_point(farm.YARD_CENTRE, farm.YARD_RADII) - 1) * 260
    road = np.minimum.reduce([survey.from_routes(farm.TRACKS) - 26, survey.from_routes(farm.PATHS) - 9, yard])
    paper = mix(mix(paper, rgb("a09a7a"), ramp(road, 2, -2)), MAP_INK, 0.45 * line(road, 6))
    for x, y, radius in farm.SHELL_HOLES:
        paper = mix(paper, MAP_INK, 0.5 * line((survey.from_point((x, y), (radius, radius)) - 1) * radius, 7))
    # The grid runs along the edges of the defence tiles.
    for axis in (survey.x, survey.y):
        paper = mix(paper, rgb("44586c"), 0.4 * line(repeating(axis - 32, MAP_GRID), 5))
    return reduced(picture(paper * MAP_SHADE))


def floor_plan():
    zoom = 4
    plan = Image.new("RGBA", (400 * zoom, 340 * zoom))
    pen = ImageDraw.Draw(plan)

    def block(left, top, right, bottom, fill, radius=0, line=1.5):
        box = [edge * zoom for edge in (left, top, right, bottom)]
        pen.rounded_rectangle(box, radius * zoom, fill, INK, round(line * zoom))

    def disc(x, y, radius, fill):
        block(x - radius, y - radius, x + radius, y + radius, fill, radius)

    block(22, 62, 322, 304, WALL, 3, line=2.5)
    block(35, 75, 309, 291, FLOOR, line=2)
    for y in range(91, 290, 15):
        block(37, y, 307, y + 0.75, BOARDS, line=0)
    for x in (62, 238):
        for y in (64, 292):
            block(x, y, x + 44, y + 10, BLANKET)
    block(148, 288, 196, 305, FLOOR)
    block(140, 304, 204, 318, WOOD, 2)

    block(56, 75, 116, 102, WALL, 2)
    block(70, 82, 102, 102, (70, 70, 70))
    block(160, 92, 232, 120, WOOD, 3)
    for x in (148, 244):
        disc(x, 106, 7, WOOD)
    for x, y in ((290, 94), (290, 120)):
        disc(x, y, 12, WOOD)
        disc(x, y, 8, FLOOR)

    for x, y in BEDS:
        block(x - 21, y - 27, x + 21, y + 27, WALL, 4, line=2)
        block(x - 14, y - 22, x + 14, y - 11, WOOD, 4, line=1)
        block(x - 21, y - 6, x + 21, y + 27, BLANKET, 3)
        block(x - 21, y - 7, x + 21, y + 1, WOOD, 1)
    return reduced(plan, zoom)


def boulder():
    """Cut like a stone, with a flat top and sides lit from the upper left."""
    zoom = 4
    icon = Image.new("RGBA", (80 * zoom, 80 * zoom))
    pen = ImageDraw.Draw(icon)
    foot, top = ([(x * zoom, y * zoom) for x, y in corners] for corners in (BOULDER_FOOT, BOULDER_TOP))
    for side, grey in enumerate((204, 232, 216, 170, 134, 112, 128, 162)):
        pen.polygon([foot[side - 1], foot[side], top[side], top[side - 1]], fill=(grey,) * 3)
    pen.polygon(top, fill=(196,) * 3)
    for crack in (((51, 22), (42, 31), (44, 38), (37, 43)), ((24, 47), (29, 40)), ((38, 53), (43, 62), (41, 68))):
        pen.line([(x * zoom, y * zoom) for x, y in crack], fill=(96,) * 3, width=5, joint="curve")
    return reduced(outlined(icon, 2 * zoom), zoom)
