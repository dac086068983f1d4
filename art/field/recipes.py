"""Everything that is seen on the battlefield, and the soldiers' portraits."""

from functools import partial

from field import effects, ground, plans, portraits, stills
from field.finish import save_sprite
from field.layout import SHEETS
from field.sheets import make_figure_sheet
from workshop import Recipe, save_picture

PAINTED = {
    "shadow.png": effects.shadow,
    "nightLightFX.png": effects.night_light,
    "impactRing.png": effects.impact_ring,
    "muzzleFlash.png": effects.muzzle_flash,
    **{f"muzzleGlow{number}.png": partial(effects.muzzle_glow, number) for number in (1, 2, 3)},
    "bloodSplatterGreen.png": partial(effects.splatter, effects.GREEN_BLOOD, seed=1),
    "bloodSplatterRed.png": partial(effects.splatter, effects.RED_BLOOD, seed=2),
    "zombieBloodGlob.png": partial(effects.glob, effects.GREEN_BLOOD),
    "humanBloodGlob.png": partial(effects.glob, effects.RED_BLOOD),
    "defenceTile.png": partial(effects.tile, "ffffff"),
    "enemyGoalTile.png": partial(effects.tile, "e8382c"),
    "fakeGround.png": plans.staff_map,
    "farmhouseInterior.png": plans.floor_plan,
}
PICKUP_HALOS = {"healthPotionPickup": "#ffb0a0", "fatiguePotionPickup": "#b0f8ff", "moneyPickup": "#ffe890"}


def sheet(name, make):
    return Recipe((f"{name}.png", f"{name}.json"), make)


def still(name, make, *arguments):
    return Recipe((f"{name}.png",), partial(make, name, *arguments))


def painted(name, paint):
    return Recipe((name,), lambda: save_sprite(name, paint()))


RECIPES = [
    *(sheet(name, partial(make_figure_sheet, figures)) for name, figures in SHEETS.items()),
    sheet("barricadeFrames", stills.make_barricades),
    sheet("obstacleFrames", stills.make_obstacles),
    Recipe(("farmhouse.png", "farmhouseRoof.png"), partial(stills.make_building, "farmhouse", "farmhouse", 7)),
    Recipe(("outHouse.png", "outHouseRoof.png"), partial(stills.make_building, "well", "outHouse", 4)),
    Recipe(("outHouseIcon.png",), stills.make_well_icon),
    *(still(name, stills.make_decal) for name in ("damagedGoalTile", "damagedGoalTile2", "damageHole")),
    *(still(name, stills.make_debris) for name in ("debrisStone", "debrisPlank")),
    *(still(name, stills.make_pickup, halo) for name, halo in PICKUP_HALOS.items()),
    Recipe(portraits.NAMES, portraits.make_portraits),
    Recipe(("groundV3.jpg", "groundCentre.png"), ground.make_ground),
    Recipe(("rubbleTexture.jpg",), lambda: save_picture("rubbleTexture.jpg", ground.grit())),
    *(painted(name, paint) for name, paint in PAINTED.items()),
]
