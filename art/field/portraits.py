"""The portraits of the soldier's card, each against a painted backcloth."""

from pathlib import Path

from PIL import Image

from field.finish import outlined, reduced
from field.painting import grid, mix, noise, picture, rgb
from workshop import blender, save_picture, scratch

BACKCLOTHS = ("7f9aa4", "c2a468", "8ea878", "b08470")
NAMES = tuple(f"informationPanelPortraits{number}.png" for number in range(1, len(BACKCLOTHS) + 1))


def backcloth(size, colour):
    x, y = grid(size)
    gloom = 0.62 * (x * x + (y + 0.15) ** 2) + 0.04 * noise(size, 70, seed=1)
    return picture(mix(rgb(colour), rgb("23241e"), gloom))


def make_portraits():
    with scratch() as folder:
        blender(Path(__file__).with_name("shoot_portraits.py"), folder)
        for number, (name, colour) in enumerate(zip(NAMES, BACKCLOTHS), 1):
            sitter = outlined(Image.open(folder / f"{number}.png"), 5)
            save_picture(name, reduced(Image.alpha_composite(backcloth(sitter.size, colour), sitter), 4))
