"""Runs inside Blender: stages one shot and saves its light, colour and haze for the darkroom.

Arguments: the shot's name, the file to write, the width in pixels and the number of samples.
"""

import importlib
import sys
from pathlib import Path

import bpy
import numpy as np

from story.stage import Stage

PASSES = (
    "DiffDir", "DiffInd", "DiffCol", "GlossDir", "GlossInd", "GlossCol", "Emit", "Normal", "Mist", "haze", "Alpha",
)


def set_up_cycles(scene, width, samples):
    scene.render.engine = "CYCLES"
    scene.render.resolution_x, scene.render.resolution_y = width, round(width * 640 / 1136)
    scene.render.film_transparent = True
    cycles = scene.cycles
    cycles.samples, cycles.use_adaptive_sampling, cycles.use_denoising = samples, False, False
    cycles.max_bounces, cycles.diffuse_bounces, cycles.glossy_bounces = 1, 1, 1
    cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.sample_clamp_indirect, cycles.filter_width = 2.5, 1.3
    mist = scene.world.mist_settings
    mist.start, mist.depth, mist.falloff = 0, 1000, "LINEAR"


def write_passes_to(scene, folder):
    layer = scene.view_layers[0]
    for kind in ("diffuse", "glossy"):
        for part in ("direct", "indirect", "color"):
            setattr(layer, f"use_pass_{kind}_{part}", True)
    layer.use_pass_emit = layer.use_pass_normal = layer.use_pass_mist = True
    haze = layer.aovs.add()
    haze.name, haze.type = "haze", "VALUE"

    scene.use_nodes = True
    tree = scene.node_tree
    files = tree.nodes.new("CompositorNodeOutputFile")
    files.base_path, files.format.file_format, files.format.color_depth = str(folder), "OPEN_EXR", "32"
    for name in PASSES:
        tree.links.new(tree.nodes["Render Layers"].outputs[name], files.file_slots.new(name))


def read_pass(folder, name):
    image = bpy.data.images.load(str(folder / f"{name}0001.exr"))
    pixels = np.empty(len(image.pixels), np.float32)
    image.pixels.foreach_get(pixels)
    return pixels.reshape(image.size[1], image.size[0], 4)[::-1, :, :3]


def expose(shot, path, width, samples):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    chapter, name = shot.split(".")
    stage = Stage(shot)
    getattr(importlib.import_module(f"story.shots.{chapter}"), name)(stage)
    set_up_cycles(bpy.context.scene, width, samples)
    write_passes_to(bpy.context.scene, path.parent)
    bpy.ops.render.render()

    seen = {name: read_pass(path.parent, name) for name in PASSES}
    colour = seen["DiffCol"] + seen["GlossCol"] + 1e-4

    def light(route):
        return (seen[f"Diff{route}"] * seen["DiffCol"] + seen[f"Gloss{route}"] * seen["GlossCol"]) / colour

    np.savez(
        path, direct=light("Dir"), bounced=light("Ind"), colour=colour, glow=seen["Emit"], normal=seen["Normal"],
        depth=seen["Mist"][..., 0], haze=seen["haze"][..., 0], alpha=seen["Alpha"][..., 0], **stage.slate(),
    )


if __name__ == "__main__":
    shot_name, file_name, *numbers = sys.argv[sys.argv.index("--") + 1 :]
    expose(shot_name, Path(file_name), *map(int, numbers))
