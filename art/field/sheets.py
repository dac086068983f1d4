"""Cuts rendered figures into frames, packs them, and writes each sheet with its frame table."""

import json
from pathlib import Path

from PIL import Image

from field.finish import outlined, reduced, save_outlined_sheet
from field.layout import FACINGS, FRAMES_PER_ACTION
from workshop import blender, save_bytes, scratch

SHEET_WIDTH = 2048
PADDING = 1


def frame_record(corner, size, trim=None):
    """An entry of a frame table. `trim` is where the stored pixels lie in the whole frame, and that frame's size."""
    record = dict(zip(("x", "y", "width", "height"), (*corner, *size)))
    return record | dict(zip(("sourceX", "sourceY", "sourceWidth", "sourceHeight"), trim or ()))


def save_frame_table(name, size, records):
    """Writes the table for a dictionary of named records, which is in the order of the frame numbers."""
    table = {
        "sheet": {"frames": list(records.values()), "sheetContentWidth": size[0], "sheetContentHeight": size[1]},
        "frameIndex": {frame: number for number, frame in enumerate(records, 1)},
    }
    save_bytes(f"{name}.json", json.dumps(table, separators=(",", ":")).replace("},", "},\n").encode() + b"\n")


def cut(sheet, action, grid):
    """Yields the name, the trimmed picture and the trim of each frame in an action's grid."""
    margin = (sheet.cell - sheet.frame) // 2
    for row, facing in enumerate(FACINGS):
        for column in range(FRAMES_PER_ACTION):
            name = f"{action.name}{facing}-{column + 1:02}"
            cell = grid.crop([sheet.cell * edge for edge in (column, row, column + 1, row + 1)])
            bounds = cell.getchannel("A").point(lambda alpha: alpha > 8).getbbox()
            if min(bounds) < margin or max(bounds) > margin + sheet.frame:
                raise ValueError(f"{sheet.name}: {name} does not fit its frame")
            yield name, cell.crop(bounds), (bounds[0] - margin, bounds[1] - margin, sheet.frame, sheet.frame)


def pack(pictures):
    """Lays the pictures on shelves, tallest first. Returns the sheet and the corner of each."""
    corners = [None] * len(pictures)
    x = y = bottom = PADDING
    for index in sorted(range(len(pictures)), key=lambda index: -pictures[index].height):
        width, height = pictures[index].size
        if x + width + PADDING > SHEET_WIDTH:
            x, y = PADDING, bottom
        corners[index] = (x, y)
        x, bottom = x + width + PADDING, max(bottom, y + height + PADDING)
    packed = Image.new("RGBA", (SHEET_WIDTH, bottom))
    for picture, corner in zip(pictures, corners):
        packed.paste(picture, corner)
    return packed, corners


def make_figure_sheet(sheet):
    frames = []
    with scratch() as folder:
        blender(Path(__file__).with_name("shoot_figures.py"), sheet.name, folder)
        for action in sheet.actions:
            frames += cut(sheet, action, reduced(outlined(Image.open(folder / f"{action.name}.png"))))
    packed, corners = pack([picture for _, picture, _ in frames])
    save_outlined_sheet(f"{sheet.name}.png", packed)
    records = {name: frame_record(at, picture.size, trim) for (name, picture, trim), at in zip(frames, corners)}
    save_frame_table(sheet.name, packed.size, records)
