"""The story's small props and its two birds, each with its foot on the origin and its front towards +Y."""

from functools import cache
from math import cos, sin
from random import Random

import bpy
import numpy as np
from PIL import ImageFont

from models.paint import BLACK, BONE, BRASS, GUNMETAL, LEATHER, PLANK, STEEL, paint
from models.pose import SIDES
from models.shapes import Mesh, move, scale, shape, turn
from story.lettering import HAND, POSTER

ENAMEL, COMB, BEAK = paint("ece8dc", gloss=0.7), paint("d8281c"), paint("e8b038")


def writing(text, size, colour=BLACK, face=POSTER):
    """Words lying flat, centred on the origin."""
    curve = bpy.data.curves.new("words", "FONT")
    curve.body, curve.size, curve.align_x, curve.align_y = text, size, "CENTER", "CENTER"
    curve.font = bpy.data.fonts.load(ImageFont.truetype(face).path, check_existing=True)
    holder = bpy.data.objects.new("words", curve)
    letters, mesh = holder.to_mesh(), Mesh()
    form = shape([vertex.co for vertex in letters.vertices], [list(face.vertices) for face in letters.polygons])
    mesh.add(form, colour, smooth=False)
    return mesh


def _bird_head(mesh, centre, radius, colour, beak):
    at = move(centre) @ scale(radius)
    mesh.ball((0, 0, 0), 1, colour, at)
    mesh.rod((0, 0.8, -0.05), (0, 1.75, -0.25), (0.36, 0.02), beak, at)
    for side in SIDES:
        mesh.ball((side * 0.68, 0.52, 0.2), 0.28, paint("f8d878"), at)
        mesh.ball((side * 0.8, 0.64, 0.2), 0.15, BLACK, at)


def _bird_legs(mesh, height, colour):
    for side in SIDES:
        foot = (side * height * 0.3, 0, 0.008)
        mesh.rod(foot, (foot[0], -0.01, height), height * 0.06, colour)
        for toe in (-1, 0, 1):
            mesh.tube([foot, (foot[0] + toe * height * 0.2, height * 0.36, 0.008)], height * 0.045, colour, sides=6)


@cache
def hen():
    """The Brigadier."""
    mesh, dice, russet = Mesh(), Random(1), paint("b8602a")
    _bird_legs(mesh, 0.17, BEAK)
    mesh.ball((0, 0, 0.28), (0.15, 0.2, 0.15), russet, tilt=(14, 0, 0))
    mesh.tube([(0, 0.09, 0.32), (0, 0.14, 0.43), (0, 0.15, 0.52)], (0.105, 0.07, 0.052), paint("d89040"))
    for hackle in range(14):
        at = move(0, 0.125, 0.45) @ turn(yaw=hackle * 26)
        path = [(0, 0.04, 0.02), (0, 0.085, -0.05), (0, 0.115, -0.12)]
        mesh.tube(path, (0.02, 0.026, 0.004), paint("e0a04c").vary(dice), at)
    _bird_head(mesh, (0, 0.165, 0.54), 0.06, paint("d89040"), BEAK)
    for y, z in ((0.205, 0.595), (0.175, 0.615), (0.14, 0.612), (0.11, 0.59)):
        mesh.ball((0, y, z), (0.012, 0.021, 0.034), COMB)
    for side in SIDES:
        mesh.ball((side * 0.015, 0.215, 0.485), (0.012, 0.017, 0.032), COMB)
        mesh.tube([(side * 0.025, 0.218, 0.562), (side * 0.058, 0.185, 0.578)], 0.007, russet.shade(0.3))
        for quill in range(4):
            centre = (side * (0.14 - quill * 0.004), -0.02 - quill * 0.012, 0.33 - quill * 0.032)
            radii = (0.025, 0.15 - quill * 0.015, 0.034)
            mesh.ball(centre, radii, russet.shade(0.6).vary(dice), tilt=(8, 0, -side * 8))
    for quill in range(7):
        at = move(0, -0.13, 0.3) @ turn(-32 - quill % 4 * 14, 0, (quill - 3) * 5)
        mesh.ball((0, -0.13, 0), (0.018, 0.14, 0.036), paint("3c3028").mix(russet, dice.random() / 2), at)
    return mesh


def _spread_wings(mesh, colour, lift):
    for side in SIDES:
        for quill in range(9):
            at = move(0, 0.03, 0.14) @ turn(roll=-side * lift) @ move(side * 0.024 * quill, 0, 0)
            reach = 0.07 + quill * 0.006
            feather = at @ turn(yaw=side * quill * 10.5)
            mesh.ball((0, -reach * 0.7, 0), (0.024, reach, 0.007), colour.shade(1.2 - quill * 0.09), feather)


@cache
def pigeon(flying=False):
    mesh, grey = Mesh(), paint("a8b0c0")
    mesh.ball((0, 0, 0.125), (0.065, 0.115, 0.068), grey, tilt=(20, 0, 0))
    mesh.tube([(0, 0.05, 0.15), (0, 0.08, 0.22)], (0.05, 0.03), paint("588c84", gloss=0.7))
    _bird_head(mesh, (0, 0.088, 0.24), 0.033, grey.shade(0.7), paint("d8a090"))
    for quill in range(-2, 3):
        mesh.ball((0, -0.14, 0), (0.018, 0.08, 0.007), grey.shade(0.4), move(0, 0, 0.11) @ turn(12, 0, quill * 7))
    _bird_legs(mesh, 0.08, paint("d86c60"))
    mesh.rod((0.036, 0.005, 0.015), (0.036, 0.005, 0.06), 0.012, COMB)
    if flying:
        _spread_wings(mesh, grey, 38)
        return mesh
    for side in SIDES:
        mesh.ball((side * 0.055, -0.035, 0.125), (0.02, 0.105, 0.045), grey.shade(0.6), tilt=(20, 0, -side * 12))
    return mesh


@cache
def crow(variety):
    mesh = Mesh()
    mesh.tube([(0, -0.17, 0.13), (0, 0, 0.13), (0, 0.12, 0.15), (0, 0.18, 0.14)], (0.02, 0.05, 0.03, 0.003), BLACK)
    _spread_wings(mesh, BLACK, 50 - variety * 18)
    return mesh


@cache
def mug(ripples=0):
    mesh, tea = Mesh(), paint("a86428", gloss=0.8)
    mesh.lathe([(0.062, 0), (0.07, 0.01), (0.072, 0.14), (0.065, 0.14), (0.064, 0.1)], ENAMEL, sides=32)
    mesh.lathe([(0.065, 0.1), (0.065, 0.122)], tea, sides=32)
    mesh.hoop(0.069, 0.006, paint("28487c", gloss=0.7), move(0, 0, 0.14))
    mesh.hoop(0.036, 0.008, ENAMEL, move(0.1, 0, 0.075) @ turn(90))
    for ripple in range(ripples):
        mesh.hoop(0.013 + 0.018 * ripple, 0.0035, tea.shade(1.7), move(0, 0, 0.122))
    if ripples:
        mesh.tube([(0, 0, 0.12), (0, 0, 0.145), (0, 0, 0.16)], (0.006, 0.002, 0.005), tea)
    return mesh


@cache
def kettle():
    mesh, copper = Mesh(), paint("c8703c", gloss=0.9)
    mesh.lathe([(0.14, 0), (0.165, 0.05), (0.15, 0.14), (0.09, 0.21), (0.02, 0.235), (0.025, 0.265)], copper)
    mesh.tube([(0.13, 0, 0.07), (0.21, 0, 0.12), (0.25, 0, 0.21)], (0.035, 0.024, 0.015), copper)
    mesh.tube([(0.12 * cos(a), 0, 0.18 + 0.17 * sin(a)) for a in np.linspace(0, 3.14, 9)], 0.012, BLACK)
    return mesh


@cache
def bugle():
    """In the frame of the head that blows it."""
    mesh, at = Mesh(), move(0, 0.2, -0.13) @ turn(-90)
    mesh.lathe([(0.022, 0), (0.012, 0.03), (0.018, 0.3), (0.04, 0.42), (0.11, 0.5), (0.02, 0.44)], BRASS, at)
    mesh.hoop(0.06, 0.013, BRASS, at @ move(0, 0.06, 0.2) @ scale(1, 1, 2) @ turn(roll=90))
    mesh.tube([(0, 0.42, -0.25), (0, 0.42, -0.38)], (0.008, 0.026), COMB)
    return mesh


@cache
def binoculars():
    """In the frame of the head that looks through them."""
    mesh = Mesh()
    mesh.box((0, 0.33, 0.01), (0.12, 0.05, 0.03), BRASS)
    for side in SIDES:
        at = move(side * 0.085, 0.22, 0.012) @ turn(-90)
        mesh.lathe([(0.04, 0), (0.04, 0.06), (0.06, 0.08), (0.068, 0.22)], LEATHER, at)
        mesh.hoop(0.066, 0.011, BRASS, at @ move(0, 0, 0.22))
        mesh.ball((0, 0, 0.22), (0.06, 0.06, 0.014), paint("5890b0", glow=0.08, gloss=1), at)
    return mesh


@cache
def bayonet():
    """In the frame of a rifle's muzzle."""
    mesh = Mesh()
    mesh.slab([(-0.08, -0.06), (0.3, -0.06), (0.42, -0.025), (-0.08, -0.02)], 0.012, STEEL.shade(1.5), turn(yaw=90))
    return mesh


@cache
def brazier():
    mesh = Mesh()
    mesh.lathe([(0.25, 0), (0.3, 0.55), (0.26, 0.55), (0.25, 0.45)], paint("4c3830"))
    for hole in range(20):
        row = hole % 2
        centre = (0, 0.268 + row * 0.015, 0.22 + row * 0.17)
        mesh.ball(centre, (0.025, 0.01, 0.025), paint("ff7820", glow=0.8), turn(yaw=hole * 18))
    return mesh


@cache
def cartridge():
    mesh = Mesh()
    mesh.lathe([(0.016, 0), (0.014, 0.008), (0.013, 0.08), (0.009, 0.092)], BRASS.shade(1.2))
    mesh.lathe([(0.009, 0.092), (0.007, 0.115), (0.001, 0.135)], paint("c87848", gloss=0.8))
    return mesh


@cache
def telephone():
    mesh = Mesh()
    mesh.box((0, 0, 0.11), (0.42, 0.24, 0.22), paint("6c4428"), chamfer=0.05)
    mesh.ball((0, 0.12, 0.12), (0.06, 0.03, 0.06), BRASS)
    mesh.tube([(0.2, 0.1, 0.1), (0.24, 0.3, 0.06), (0.22, 0.42, -0.04), (0.2, 0.43, -0.2)], 0.008, BLACK)
    receiver = [(0.2, 0.48, -0.2), (0.2, 0.43, -0.24), (0.2, 0.43, -0.42), (0.2, 0.48, -0.46)]
    mesh.tube(receiver, (0.05, 0.02, 0.02, 0.05), BLACK)
    return mesh


@cache
def bowler():
    mesh, felt = Mesh(), paint("302c30", gloss=0.3)
    mesh.lathe([(0.3, 0.02), (0.29, 0), (0.2, 0.02), (0.205, 0.12), (0.16, 0.21), (0.03, 0.25)], felt)
    return mesh


@cache
def egg():
    mesh = Mesh()
    profile = [(0.055 * sin(a) * (1 + 0.16 * cos(a)), 0.075 * (1 - cos(a))) for a in np.linspace(0.05, 3.1, 12)]
    mesh.lathe(profile, BONE.shade(1.15))
    return mesh


@cache
def planks(count=1):
    """Boards along Y, about their middle."""
    mesh, dice = Mesh(), Random(count)
    for board in range(count):
        tilt = (0, 0, dice.uniform(-5, 5))
        mesh.box((0, dice.uniform(-0.2, 0.2), board * 0.055), (0.22, 2, 0.05), PLANK.vary(dice, 0.3), tilt=tilt)
    return mesh


@cache
def spade():
    mesh = Mesh()
    mesh.slab([(-0.12, 0.25), (-0.1, -0.1), (0.1, -0.1), (0.12, 0.25)], 0.02, GUNMETAL)
    mesh.rod((0, 0, 0.2), (0, 0, 1.05), 0.025, PLANK)
    mesh.tube([(-0.09, 0, 1.05), (0.09, 0, 1.05)], 0.025, PLANK)
    return mesh


def note(text, width, height, size):
    mesh = Mesh()
    mesh.box((0, 0, 0), (width, height, 0.002), paint("f0e8d0"))
    mesh.include(writing(text, size, face=HAND), move(0, 0, 0.0015))
    return mesh
