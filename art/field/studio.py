"""The camera, the lights and the inking that every battlefield picture is shot with. Runs in Blender."""

import bpy
from mathutils import Vector

from field.layout import ELEVATION, OVERSAMPLING
from models.shapes import move, put, turn

SKY = (0.5, 0.55, 0.68)
CAMERA_DISTANCE = 100
CREASE_DEPTHS = (0.07, 0.2)  # a step in depth starts to be inked at the first, and is fully inked at the second


def _sun(source, colour, strength, shadows):
    light = bpy.data.lights.new("sun", "SUN")
    light.color, light.energy, light.angle = colour, strength, 0.2
    light.cycles.cast_shadow = shadows
    put(light, Vector(source).to_track_quat("Z", "Y").to_matrix().to_4x4())


def _ink_creases(scene):
    """Darkens whatever lies just behind an edge, so that an arm still reads against a tunic of the same colour."""
    scene.view_layers[0].use_pass_z = True
    scene.use_nodes = True
    nodes, link = scene.node_tree.nodes, scene.node_tree.links.new
    shot = nodes["Render Layers"].outputs
    nearest = nodes.new("CompositorNodeDilateErode")
    nearest.distance = -1
    link(shot["Depth"], nearest.inputs[0])
    step = nodes.new("CompositorNodeMath")
    step.operation = "SUBTRACT"
    link(shot["Depth"], step.inputs[0])
    link(nearest.outputs[0], step.inputs[1])
    strength = nodes.new("CompositorNodeMapRange")
    strength.use_clamp = True
    link(step.outputs[0], strength.inputs[0])
    strength.inputs[1].default_value, strength.inputs[2].default_value = CREASE_DEPTHS
    inked = nodes.new("CompositorNodeMixRGB")
    inked.blend_type = "MULTIPLY"
    inked.inputs[2].default_value = (0.14, 0.11, 0.1, 1)
    link(strength.outputs[0], inked.inputs[0])
    link(shot["Image"], inked.inputs[1])
    link(inked.outputs[0], nodes["Composite"].inputs[0])


def open_studio(size, pixels_per_unit, centre, *, samples, elevation=ELEVATION):
    """An empty, lit scene, for a picture of `size` finished pixels with the point `centre` in its middle."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.render.resolution_x, scene.render.resolution_y = (side * OVERSAMPLING for side in size)
    scene.render.film_transparent = True
    scene.render.dither_intensity = 0
    scene.view_settings.view_transform = "Standard"
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.filter_width = samples, 1, 1.0
    scene.cycles.use_denoising = scene.cycles.use_adaptive_sampling = False
    scene.cycles.caustics_reflective = False

    scene.world = bpy.data.worlds.new("sky")
    scene.world.color = SKY
    _sun((-0.6, -0.62, 0.85), (1, 0.92, 0.78), 3.2, shadows=True)
    _sun((0.9, 0.7, 0.3), (0.65, 0.8, 1), 2.2, shadows=False)

    camera = bpy.data.cameras.new("camera")
    camera.type, camera.sensor_fit, camera.ortho_scale = "ORTHO", "HORIZONTAL", size[0] / pixels_per_unit
    scene.camera = put(camera, move(centre) @ turn(90 - elevation) @ move(0, 0, CAMERA_DISTANCE))
    _ink_creases(scene)


def shoot(path):
    bpy.context.scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
