"""Haze. The material fades with distance and reports by how much, and the darkroom fills in the air's colour."""

import bpy

from models.paint import material

CLEAR_FOREGROUND = 6


def thicken_air(visibility, mist):
    tree = material().node_tree

    def node(kind, *inputs, **settings):
        made = tree.nodes.new(f"ShaderNode{kind}")
        for name, value in settings.items():
            setattr(made, name, value)
        for socket, value in zip(made.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, socket)
            else:
                socket.default_value = value
        return made.outputs

    def math(operation, *operands):
        return node("Math", *operands, operation=operation)[0]

    position = node("NewGeometry")["Position"]
    height = math("MAXIMUM", node("SeparateXYZ", position)["Z"], 0)
    drifts = node("TexNoise", node("VectorMath", position, (0.02, 0.03, 0.1), operation="MULTIPLY")[0])[0]
    on_ground = math("MULTIPLY", math("POWER", 0.45, height), node("MapRange", drifts, 0.35, 0.65, 0.2 * mist, mist)[0])
    distance = math("MAXIMUM", math("SUBTRACT", node("CameraData")["View Distance"], CLEAR_FOREGROUND), 0)
    crossed = math("MULTIPLY", math("ADD", on_ground, 0.7), distance)
    lost = math("SUBTRACT", 1, math("EXPONENT", math("DIVIDE", crossed, -visibility)))
    haze = math("MULTIPLY", lost, node("LightPath")["Is Camera Ray"])
    node("OutputAOV", (0, 0, 0, 1), haze, name="haze")
    faded = node("MixShader", haze, tree.nodes["Principled BSDF"].outputs[0])[0]
    tree.links.new(faded, tree.nodes["Material Output"].inputs["Surface"])
