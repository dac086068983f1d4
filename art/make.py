"""Finds the recipes for the wanted assets and runs them."""

import importlib
import sys
from fnmatch import fnmatchcase

from workshop import ASSETS

# In working order: a later group may paste in the finished pictures of an earlier one.
GROUPS = ("field", "interface", "story", "screens", "sound")


def main(patterns):
    recipes = [recipe for group in GROUPS for recipe in importlib.import_module(f"{group}.recipes").RECIPES]
    names = [name for recipe in recipes for name in recipe.outputs]
    for pattern in patterns:
        if not any(fnmatchcase(name, pattern) for name in names):
            sys.exit(f"No asset is called {pattern}")

    ASSETS.mkdir(exist_ok=True)
    for recipe in recipes:
        if any(fnmatchcase(name, pattern) for name in recipe.outputs for pattern in patterns):
            print(*recipe.outputs, flush=True)
            recipe.make()


if __name__ == "__main__":
    main(sys.argv[1:] or ["*"])
