"""Icons, the HUD and the panels, all drawn as SVG."""

from interface import hud, markers, panels

RECIPES = [*markers.RECIPES, *hud.RECIPES, *panels.RECIPES]
