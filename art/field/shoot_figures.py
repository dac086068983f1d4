"""Renders each action of a sheet as a grid: a row for each facing, a column for each frame. Runs in Blender."""

import sys
from math import atan2, cos, degrees, pi, radians, sin
from pathlib import Path

from field.layout import ELEVATION, FACINGS, FRAMES_PER_ACTION, PIXELS_PER_UNIT, SHEETS
from field.studio import open_studio, shoot
from models import soldier_poses, zombie_poses, zombies
from models.shapes import move, put, turn
from models.soldier import soldier

FORESHORTENING = sin(radians(ELEVATION))
CHIN_UP = 13  # degrees; from so high a camera, a level head shows no face


def figure(sheet, action, time):
    is_soldier = sheet.model == "soldier"
    pose = getattr(soldier_poses if is_soldier else zombie_poses, action.motion)(time)
    pitch, roll, yaw = pose.head
    pose = pose.but(head=(pitch + CHIN_UP * cos(radians(pose.tumble[0])), roll, yaw))
    return soldier(pose, mood=action.mood) if is_soldier else getattr(zombies, sheet.model)(pose)


def heading(facing):
    """The yaw at which a figure seems to face that way on the screen, where the ground is foreshortened."""
    clockwise = 2 * pi * facing / len(FACINGS)
    return degrees(atan2(-sin(clockwise) / FORESHORTENING, cos(clockwise))) - 90


def shoot_action(sheet, action, path):
    pixels_per_unit = PIXELS_PER_UNIT / sheet.shrink
    size = (FRAMES_PER_ACTION * sheet.cell, len(FACINGS) * sheet.cell)
    open_studio(size, pixels_per_unit, (0, 0, sheet.middle), samples=8)
    pitch = sheet.cell / pixels_per_unit
    for frame in range(FRAMES_PER_ACTION):
        data = figure(sheet, action, frame / (FRAMES_PER_ACTION - (not action.loops))).data()
        for facing in range(len(FACINGS)):
            x = (frame - (FRAMES_PER_ACTION - 1) / 2) * pitch
            y = ((len(FACINGS) - 1) / 2 - facing) * pitch / FORESHORTENING
            put(data, move(x, y, 0) @ turn(yaw=heading(facing)))
    shoot(path)


def main(name, folder):
    for action in SHEETS[name].actions:
        shoot_action(SHEETS[name], action, Path(folder) / f"{action.name}.png")


if __name__ == "__main__":
    main(*sys.argv[sys.argv.index("--") + 1:])
