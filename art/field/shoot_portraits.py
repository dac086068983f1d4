"""Renders the four faces of the soldier's card, head and shoulders. Runs in Blender."""

import sys
from pathlib import Path

import bpy

from field.studio import open_studio, shoot
from models import faces
from models.pose import Pose
from models.shapes import turn
from models.soldier import soldier

# Who, in what mood, and how far he is turned from the camera.
SITTERS = (
    (faces.SERGEANT, "grim", 16),
    (faces.YOUNGSTER, "smile", -15),
    (faces.SHARPSHOOTER, "calm", 13),
    (faces.SIGNALLER._replace(stubble=True), "calm", -17),
)
SIZE = 320


def main(folder):
    for number, (look, mood, yaw) in enumerate(SITTERS, 1):
        open_studio((SIZE, SIZE), SIZE / 0.86, (0, 0, 1.5), samples=32, elevation=2)
        # The sun is lowered so that it reaches the eyes under the brim.
        bpy.data.objects["sun"].matrix_world = turn(72, 0, -32)
        pose = Pose(head=(1, yaw / 5, -yaw / 3))
        soldier(pose, look._replace(stripes=0), mood).place(turn(yaw=180 + 1.5 * yaw))
        shoot(Path(folder) / f"{number}.png")


if __name__ == "__main__":
    main(*sys.argv[sys.argv.index("--") + 1:])
