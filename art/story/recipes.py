"""The story panels and the title picture: each is exposed in Blender, developed, and lettered from the script."""

from functools import partial
from pathlib import Path

import numpy as np
from PIL import Image

from story.darkroom import develop
from story.lettering import letter
from story.script import PANELS
from workshop import Recipe, blender, save_picture, scratch

EXPOSURE = Path(__file__).with_name("exposure.py")
WIDTH, SAMPLES = 1704, 14  # half as wide again as a panel, for clean edges
TITLE_PICTURE, TITLE_SIZE = "SplashScreen-default.png", (960, 540)


def finish(name, picture, negative):
    _shot, *captions = PANELS[name]
    picture = letter(picture, captions, heads=dict(zip(negative["speakers"], negative["heads"])))
    save_picture(name, picture.resize(TITLE_SIZE, Image.LANCZOS) if name == TITLE_PICTURE else picture, quality=86)


def make_panel(name):
    shot, *_captions = PANELS[name]
    with scratch() as folder:
        blender(EXPOSURE, shot, folder / "negative.npz", WIDTH, SAMPLES)
        with np.load(folder / "negative.npz") as negative:
            finish(name, develop(negative), negative)


RECIPES = [Recipe((name,), partial(make_panel, name)) for name in PANELS]
