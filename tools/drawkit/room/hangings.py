"""What is set in or hung on a wall: windows, curtains, pictures, mirrors and strings of lights."""

import math
import random

from ..colour import PLUM
from . import plants
from .geometry import arc, bounds, oblong, oval, smooth, spaced
from .paint import BRASS, CORAL, DENIM, GLASS, IRON, IVORY, LAMPLIGHT, MUSTARD, NAVY, ROSE, TEAL, tone
from .props import glints
from .shell import cloud, treetop
from .surfaces import sunken_panel


def _unit_square(s, outline):
    """A sheet on which the outline's box is about 100 across and 100 high."""
    x, y, width, height = bounds(outline)
    return s.at(x + width / 2, y + height / 2, scale=max(width, height) / 100).at(-50, -50)


# Scenes fill a square of 100 by 100.


def garden_view(s):
    rng = random.Random(2)
    s.rect(-2, -2, 104, 104, ("#63bdf7", "#e3f6ff"))
    cloud(s, 30, 70, 8)
    cloud(s, 76, 60, 6)
    s.blob([(-20, 0), (-10, 38), (30, 44), (70, 34), (120, 44), (120, 0)], "#a8dc92")
    treetop(s, 74, 40, 13, "#5fba6c", rng)
    s.blob([(-20, -10), (-10, 24), (35, 27), (70, 31), (120, 20), (120, -10)], "#72c46a")
    treetop(s, 16, 22, 15, "#45a763", rng)


def mountains(s):
    s.rect(-2, -2, 104, 104, ("#ffc98f", "#ffefcf"))
    s.dot(72, 62, 9, "#ff9257")
    s.shape([(-2, 0), (-2, 42), (26, 70), (50, 42), (64, 54), (102, 28), (102, 0)], (DENIM, "#a5b6ea"))
    s.shape([(26, 70), (17, 61), (24, 62), (28, 58), (34, 60.5)], IVORY)
    s.blob([(-20, -10), (-5, 38), (35, 34), (70, 28), (115, 36), (110, -10)], TEAL)


def sailing_boat(s):
    s.rect(-2, -2, 104, 104, ("#9fd8f5", "#fdf0d2"))
    cloud(s, 22, 62, 6)
    s.rect(-2, -2, 104, 42, ("#4bb7d6", "#3a7fc4"))
    s.shape([(53, 42), (53, 76), (72, 42)], IVORY, edge=True)
    s.shape([(50, 42), (50, 70), (36, 42)], CORAL, edge=True)
    s.shape([(34, 39), (74, 39), (66, 31), (41, 31)], NAVY)
    for x, y in ((12, 32), (78, 27), (28, 22), (56, 14)):
        s.curve([(x, y), (x + 4, y + 2), (x + 8, y), (x + 12, y + 2)], IVORY, 1.4)


def botanical(s):
    s.rect(-2, -2, 104, 104, "#fdf3df")
    s.dot(56, 58, 22, "#fbd6b4")
    plants.bouquet(s.at(50, 16), (CORAL, ROSE, MUSTARD), 56, 5)


def abstract(s):
    s.rect(-2, -2, 104, 104, "#fbe9cf")
    for radius, colour in ((30, CORAL), (20, MUSTARD), (10, TEAL)):
        s.line([(50 + radius, 8), *arc(50, 42, radius, radius), (50 - radius, 8)], colour, 7.5)
    s.dot(70, 84, 7, NAVY)


def moonrise(s):
    s.rect(-2, -2, 104, 104, ("#454a96", "#c795cf"))
    s.dot(54, 60, 16, "#fff0b8")
    for x, y in ((22, 74), (30, 52), (78, 78), (80, 48), (44, 86), (12, 58)):
        s.dot(x, y, 1.5, IVORY)
    s.blob([(-20, -10), (-5, 34), (30, 40), (65, 28), (115, 38), (110, -10)], "#3d3c78")


def picture(d, outline, scene, frame=BRASS, border=4):
    d.wall_shadow(outline)
    s = d.front(2, lit=False)
    d.front().line(outline, tone(frame, -0.3), border, closed=True, edge=True)
    with s.clip(outline):
        scene(_unit_square(s, outline))
    frame_line(d.front(2), outline, frame, border)


def frame_line(s, outline, colour, width):
    s.line(outline, colour, width, closed=True, edge=True)
    s.line([(x - width * 0.12, y + width * 0.18) for x, y in outline], tone(colour, 0.45), width * 0.25, closed=True)


def looking_glass(s, outline, frame=BRASS, border=4):
    s.shape(outline, ("#e6f8fb", GLASS, "#9fc9e4"))
    with s.clip(outline):
        glints(s, *bounds(outline), 0.55)
    frame_line(s, outline, frame, border)


def mirror(d, outline, frame=BRASS, border=4):
    d.wall_shadow(outline)
    d.front().line(outline, tone(frame, -0.3), border, closed=True, edge=True)
    looking_glass(d.front(2, lit=False), outline, frame, border)


def window(d, outline, colour=IVORY, columns=2, rows=2, bar=2.6, sill=True, view=garden_view):
    x, z, width, height = bounds(outline)
    s = d.front(lit=False)
    d.wall_shadow(outline)
    with s.clip(outline):
        view(_unit_square(s, outline))
        glints(s, x, z, width, height, 0.2)
        s.line([(u + 3, up - 2) for u, up in outline], tone(colour, -0.35), 7, closed=True)
        for across in spaced(x, x + width, columns + 1)[1:-1]:
            s.line([(across, z), (across, z + height)], colour, bar, edge=True)
        for up in spaced(z, z + height, rows + 1)[1:-1]:
            s.line([(x, up), (x + width, up)], colour, bar, edge=True)
    frame_line(d.front(1), outline, colour, 6)
    if sill:
        d.wall_shadow(oblong(x - 6, z - 13, width + 12, 8))
        d.box(x - 8, 0, z - 6, width + 16, 13, 4.5, colour)


def sunlight(d, u, width):
    """The patches that a window lays on the floor in front of it."""
    for left in (u, u + width * 0.53):
        for near, far in ((55, 112), (120, 178)):
            right = left + width * 0.47
            patch = [(left - near / 5, near), (right - near / 5, near), (right - far / 5, far), (left - far / 5, far)]
            d.top().haze(patch, "#fff6c9", 0.22, 3)


def curtain_pole(d, u, width, z, colour=BRASS):
    d.ball(u - 3, 9, z, 3.2, colour)
    d.rod([(u, 9, z), (u + width, 9, z)], 1.4, colour)
    d.ball(u + width + 3, 9, z, 3.2, colour)


def curtain(d, u, top, bottom, width, colour, flip=False, tie=None, opacity=1, hem=None):
    """One curtain whose outer edge is at `u`; with a `tie` colour it is gathered to that side."""
    s = d.front(10).at(u, 0, flip=flip)
    waist = bottom + (top - bottom) * 0.36
    heights = (top, (top + waist) / 2, waist, (waist + bottom) / 2, bottom)
    widths = (1, 0.86, 0.34, 0.48, 0.55) if tie else (1, 0.96, 0.92, 0.95, 1)
    folds = [smooth([(share * width * part, z) for part, z in zip(widths, heights)]) for share in spaced(0, 1, 9)]
    rim = folds[0] + folds[-1][::-1]
    s.haze([(x + 2, z - 3) for x, z in rim], PLUM, 0.25 * opacity, 3)
    for i, (left, right) in enumerate(zip(folds, folds[1:])):
        dip = ((left[-1][0] + right[-1][0]) / 2, bottom + (1.5 if i % 2 else -2.5))
        shade = tone(colour, -0.18 if i % 2 else 0.1)
        s.shape([*left, dip, *right[::-1]], (tone(shade, 0.1), shade, tone(shade, -0.1)), opacity=opacity)
        if hem:
            s.shape([left[-3], left[-1], dip, right[-1], right[-3]], tone(hem, -0.18 if i % 2 else 0.1))
    for edge in (folds[0], folds[-1]):
        s.line(edge, tone(colour, -0.6), 0.9, opacity=opacity)
    if tie:
        s.curve([(-1, waist + 3), (width * 0.18, waist - 1), (width * 0.36, waist)], tie, 3.6, edge=True)


def valance(d, u, width, z, colour, scallops=5, drop=17, trim=IVORY):
    s, each = d.front(12), width / scallops
    middles = spaced(u + each / 2, u + width - each / 2, scallops)
    hem = [point for x in middles for point in arc(x, z - drop + 7, each / 2, 7, 180, 360, 8)]
    s.shape([(u, z), *hem, (u + width, z)], (tone(colour, 0.15), tone(colour, -0.1)), edge=True)
    s.line([(x, up + 1.6) for x, up in hem], trim, 1.5)
    d.box(u - 1, 0, z - 1, width + 2, 13, 3, colour)


def blind(d, u, width, top, drop, colour, pleat=9, tapes=None):
    d.wall_shadow(oblong(u, top - drop, width, drop))
    s = d.front(5)
    for z in spaced(top - drop, top - pleat, round(drop / pleat)):
        s.rect(u, z, width, pleat + 1, (tone(colour, 0.18), tone(colour, -0.1)), 1.5, edge=tone(colour, -0.45))
    for share in (0.18, 0.82) if tapes else ():
        s.rect(u + width * share - 2, top - drop, 4, drop, tapes)
    d.box(u - 2, 0, top, width + 4, 8, 5, tone(colour, -0.1))


def swag(start, end, sag, count):
    """Points on a string that hangs between two (u, v, z) points."""
    return [(*(a + (b - a) * t for a, b in zip(start[:2], end[:2])),
             start[2] + (end[2] - start[2]) * t - sag * math.sin(math.pi * t)) for t in spaced(0, 1, count)]


def string_lights(d, start, end, sag=16, bulbs=7, colours=(LAMPLIGHT,), size=2.6):
    string = swag(start, end, sag, 2 * bulbs + 1)
    d.rod(string, 0.15, IRON)
    for i, (u, v, z) in enumerate(string[1::2]):
        d.glow(u, v, z - size - 2, size * 4.6, colours[i % len(colours)])
        d.cylinder(u, v, z - 3, size * 0.4, 3, IRON)
        d.ball(u, v, z - size - 2.5, size, colours[i % len(colours)])


def bunting(d, start, end, colours, sag=16, flags=7):
    string = swag(start, end, sag, flags + 1)
    for i, (a, b) in enumerate(zip(string, string[1:])):
        d.plane(a, [q - p for p, q in zip(a, b)], (0, 0, 1)).shape([(0.08, 0), (0.92, 0), (0.5, -19)],
                                                                  colours[i % len(colours)], edge=True)
    d.rod(string, 0.4, IVORY)


def wreath(s, x, y, radius, blooms):
    ring = oval(x, y, radius, count=9)
    plants.vine(s, [*ring, ring[0]], plants.DEEP_LEAF, radius * 0.5)
    plants.vine(s, [*ring[3:], *ring[:4]], size=radius * 0.38, blooms=blooms)


def door(d, u, colour, trim=IVORY, glazed=False, width=84, height=200):
    d.wall_shadow(oblong(u - 6, 8, width + 12, height))
    d.box(u - 7, 0, 0, width + 14, 3, height + 7, trim)
    s = d.front(3)
    s.rect(u, 0, width, height, (tone(colour, 0.08), tone(colour, -0.08)), edge=True)
    for x in (u + 9, u + width / 2 + 4):
        sunken_panel(s, x, 14, width / 2 - 13, 62, colour)
        sunken_panel(s, x, 92, width / 2 - 13, height - 104, colour)
        if glazed:
            s.rect(x + 2, 94, width / 2 - 17, height - 108, (GLASS, "#eaf8f6"), edge=tone(colour, -0.4))
            glints(s, x + 2, 94, width / 2 - 17, height - 108)
    d.ball(u + 6, 6, 86, 2.8, BRASS)


def shutter(d, u, z, width, height, colour):
    d.wall_shadow(oblong(u, z, width, height))
    d.box(u, 0, z, width, 3, height, colour)
    for up in spaced(z + 6, z + height - 9, round(height / 8)):
        d.front(3).rect(u + 4, up, width - 8, 4.4, (tone(colour, -0.4), tone(colour, 0.15)))
