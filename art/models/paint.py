"""Colours, and the one material that shows them."""

from typing import NamedTuple

import bpy

MATERIAL = "painted"


class Paint(NamedTuple):
    """A linear colour, how much it glows (0 to 1) and how polished it is (0 to 1)."""

    red: float
    green: float
    blue: float
    glow: float = 0.0
    gloss: float = 0.0

    def shade(self, factor):
        return self._replace(red=self.red * factor, green=self.green * factor, blue=self.blue * factor)

    def mix(self, other, share):
        return Paint(*(mine + (theirs - mine) * share for mine, theirs in zip(self, other)))

    def vary(self, dice, spread=0.15):
        """A little lighter or darker, by a throw of a `random.Random`."""
        return self.shade(dice.uniform(1 - spread, 1 + spread))


def paint(code, glow=0.0, gloss=0.0):
    """The paint for an sRGB code such as "b8985a"."""
    channels = (byte / 255 for byte in bytes.fromhex(code))
    return Paint(*(c / 12.92 if c < 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels), glow, gloss)


BLACK = paint("17120f")
BLOOD = paint("8c1519", gloss=0.6)
BONE = paint("ece2c4")
BRASS = paint("dcaa38", gloss=0.8)
GUNMETAL = paint("454b55", gloss=0.7)
STEEL = paint("b4bec6", gloss=0.8)
LEATHER = paint("48301f", gloss=0.35)
GULLET = paint("3a0c10")
PLANK = paint("a67a48")
TIMBER = paint("54392a")
STONE = paint("969084")
MOSS = paint("667538")
ROPE = paint("c2a870")


def material():
    """The material of every model, made on first use. Its shader node is called "Principled BSDF"."""
    if MATERIAL in bpy.data.materials:
        return bpy.data.materials[MATERIAL]
    made = bpy.data.materials.new(MATERIAL)
    made.use_nodes = True
    made.cycles.sample_as_light = False
    nodes, link = made.node_tree.nodes, made.node_tree.links.new
    shader = nodes["Principled BSDF"].inputs

    def attribute(name):
        node = nodes.new("ShaderNodeAttribute")
        node.attribute_name = name
        return node.outputs

    def spread(value, low, high):
        node = nodes.new("ShaderNodeMapRange")
        link(value, node.inputs["Value"])
        node.inputs["To Min"].default_value, node.inputs["To Max"].default_value = low, high
        return node.outputs["Result"]

    # A faint mottle keeps large faces from looking like plastic.
    mottle = nodes.new("ShaderNodeTexNoise")
    mottle.inputs["Scale"].default_value = 4.5
    mottle.inputs["Detail"].default_value = 3
    link(nodes.new("ShaderNodeTexCoord").outputs["Object"], mottle.inputs["Vector"])
    worn = nodes.new("ShaderNodeVectorMath")
    worn.operation = "SCALE"
    colour = attribute("colour")["Color"]
    link(colour, worn.inputs[0])
    link(spread(mottle.outputs["Fac"], 0.72, 1.28), worn.inputs["Scale"])

    gloss = attribute("gloss")["Fac"]
    link(worn.outputs[0], shader["Base Color"])
    link(colour, shader["Emission"])
    link(spread(attribute("glow")["Fac"], 0, 3), shader["Emission Strength"])
    link(spread(gloss, 0.8, 0.22), shader["Roughness"])
    link(spread(gloss, 0.08, 0.55), shader["Specular"])
    return made
