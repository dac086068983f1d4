"""Renders the named things that do not move, each with the silhouette of its shadow. Runs in Blender."""

import sys
from functools import partial
from pathlib import Path
from typing import Callable, NamedTuple

from mathutils import Matrix

from field.layout import ELEVATION, PIXELS_PER_UNIT
from field.studio import open_studio, shoot
from models import litter
from models.buildings import Building, farmhouse, well
from models.defences import barricade, obstacle
from models.shapes import turn

OVERHEAD = 90

# Lays a model flat on the ground, leaning a little away from the sun.
FLATTEN = Matrix(((1, 0, 0.26, 0.03), (0, 1, 0.04, -0.1), (0, 0, 0.001, 0), (0, 0, 0, 1)))


class Still(NamedTuple):
    model: Callable
    size: tuple[int, int]
    centre: tuple = (0, 0, 0)
    pixels_per_unit: float = PIXELS_PER_UNIT
    yaw: float = 0
    elevation: float = ELEVATION


STILLS = {
    "farmhouse": Still(farmhouse, (400, 340), (0.45, 0, 2.05), yaw=-8),
    "well": Still(well, (100, 110), (0, 0, 1.0), 37, yaw=-14),
    "wellPlan": Still(lambda: well().base, (110, 110), pixels_per_unit=46, elevation=OVERHEAD),
    **{f"barricade{level}": Still(partial(barricade, level), (80, 80), (0, 0, 0.6), 34.5, -9) for level in range(5)},
    **{f"obstacle{kind}": Still(partial(obstacle, kind), (80, 80), (0, 0, 0.52), 37) for kind in range(3)},
    "damagedGoalTile": Still(partial(litter.rubble, False), (160, 160), elevation=OVERHEAD),
    "damagedGoalTile2": Still(partial(litter.rubble, True), (160, 160), elevation=OVERHEAD),
    "damageHole": Still(litter.crater, (128, 128), elevation=OVERHEAD),
    "debrisStone": Still(litter.stone_chip, (24, 24), pixels_per_unit=35),
    "debrisPlank": Still(litter.splintered_plank, (48, 16), elevation=OVERHEAD),
    "healthPotionPickup": Still(litter.health_potions, (160, 160), (0, 0, 0.64), 84, elevation=18),
    "fatiguePotionPickup": Still(litter.fatigue_potions, (160, 160), (0, 0, 0.64), 84, elevation=18),
    "moneyPickup": Still(litter.purse, (160, 160), (0, 0, 0.5), 84, elevation=18),
}


def shoot_still(name, folder):
    """Writes NAME.png and NAME-shadow.png; for a building, also NAME-cover.png."""
    still = STILLS[name]
    open_studio(still.size, still.pixels_per_unit, still.centre, samples=48, elevation=still.elevation)
    model = still.model()
    is_building = isinstance(model, Building)
    parts = [part.place(turn(yaw=still.yaw)) for part in (model if is_building else [model])]
    shoot(folder / f"{name}.png")
    if is_building:
        parts[0].is_holdout = True
        shoot(folder / f"{name}-cover.png")
        parts[0].is_holdout = False
    for part in parts:
        part.data.transform(FLATTEN @ part.matrix_world)
        part.matrix_world = turn()
    shoot(folder / f"{name}-shadow.png")


def main(folder, *names):
    for name in names:
        shoot_still(name, Path(folder))


if __name__ == "__main__":
    main(*sys.argv[sys.argv.index("--") + 1:])
