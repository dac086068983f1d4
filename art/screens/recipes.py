"""The screens around the battles, drawn with the interface's kit over the other groups' pictures."""

from screens import campaign, hints, menus, opening, results

RECIPES = [*opening.RECIPES, *menus.RECIPES, *results.RECIPES, *campaign.RECIPES, *hints.RECIPES]
