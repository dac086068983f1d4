"""Finishes the rendered things that do not move: buildings, barricades, obstacles, rubble and pickups."""

from pathlib import Path

from PIL import Image, ImageFilter

from field.finish import flat, outlined, paled, reduced, save_sprite, shadowed
from field.plans import boulder
from field.sheets import frame_record, save_frame_table
from workshop import blender, scratch

STRUCTURE_FRAME, STRUCTURE_GAP = 80, 2
BARRICADE_LEVELS = range(5)


def render(*names):
    """The renders of the stills with those names, by file name without its ending."""
    with scratch() as folder:
        blender(Path(__file__).with_name("shoot_stills.py"), folder, *names)
        return {path.stem: Image.open(path).copy() for path in folder.glob("*.png")}


def standing(renders, name, blur=3):
    return reduced(shadowed(outlined(renders[name]), renders[f"{name}-shadow"], blur))


def plan_icon(picture):
    return reduced(outlined(paled(picture), 4))


def make_building(model, name, shadow_blur):
    renders = render(model)
    save_sprite(f"{name}.png", standing(renders, model, shadow_blur))
    save_sprite(f"{name}Roof.png", reduced(outlined(renders[f"{model}-cover"])))


def make_well_icon():
    save_sprite("outHouseIcon.png", plan_icon(render("wellPlan")["wellPlan"]))


def save_row(name, frames):
    """Saves a one-row sheet from {frame name: (slot in the row, picture, rows trimmed off the top)}."""
    step = STRUCTURE_FRAME + STRUCTURE_GAP
    sheet, records = Image.new("RGBA", (len(frames) * step + STRUCTURE_GAP, step + STRUCTURE_GAP)), {}
    for frame, (slot, picture, trimmed) in frames.items():
        corner, stored = (STRUCTURE_GAP + slot * step, STRUCTURE_GAP), picture.crop((0, trimmed, *picture.size))
        sheet.paste(stored, corner)
        records[frame] = frame_record(corner, stored.size, (0, trimmed, *picture.size) if trimmed else None)
    save_sprite(f"{name}.png", sheet)
    save_frame_table(name, sheet.size, records)


def make_barricades():
    renders, frames = render(*(f"barricade{level}" for level in BARRICADE_LEVELS)), {}
    for level in BARRICADE_LEVELS:
        frames[f"barricade-{level}-icon"] = (2 * level, plan_icon(renders[f"barricade{level}"]), 0)
        frames[f"barricade-{level}"] = (2 * level + 1, standing(renders, f"barricade{level}"), 0)
    save_row("barricadeFrames", frames)


def make_obstacles():
    renders = render("obstacle0", "obstacle1", "obstacle2")
    save_row("obstacleFrames", {
        "obstacle1": (3, standing(renders, "obstacle0"), 4),
        "obstacle2": (0, standing(renders, "obstacle1"), 0),
        "obstacle3": (1, standing(renders, "obstacle2"), 0),
        "obstacleGreyIcon": (2, boulder(), 0),
    })


def make_decal(name):
    """Rubble or a crater, on a stain of dark earth."""
    picture = render(name)[name]
    stain = picture.getchannel("A").filter(ImageFilter.GaussianBlur(9)).point(lambda alpha: min(alpha * 1.9 - 12, 215))
    save_sprite(f"{name}.png", reduced(Image.alpha_composite(flat((44, 33, 24), stain), outlined(picture, 1))))


def make_debris(name):
    save_sprite(f"{name}.png", reduced(outlined(render(name)[name])))


def make_pickup(name, halo):
    """Shown small and among the fighting, so it gets a heavy line and a halo."""
    picture = outlined(render(name)[name], 6)
    glow = picture.getchannel("A").filter(ImageFilter.GaussianBlur(10)).point(lambda alpha: min(alpha * 2.2 - 10, 230))
    save_sprite(f"{name}.png", reduced(Image.alpha_composite(flat(halo, glow), picture)))
