"""Leaves, flowers and pots. A plant takes an upright sheet whose origin is where it leaves the soil."""

import math
import random

from .geometry import add, arc, scalloped, smooth, spaced
from .paint import CLAY, LEAF, MUSTARD, RATTAN, SOIL, WALNUT, tone

DEEP_LEAF = "#2f8f5b"
YOUNG_LEAF = "#7cc653"
GREENS = (DEEP_LEAF, LEAF, YOUNG_LEAF)
_LEAF_HALF = smooth([(0, 0), (0.75, 0.2), (1, 0.48), (0.62, 0.8), (0, 1)], 3)


def leaf(s, x, y, angle, length, width, colour=LEAF, veins=False):
    """`angle` is 0 for a leaf that points up, and grows to the left."""
    s = s.at(x, y, angle)
    right = [(across * width / 2, up * length) for across, up in _LEAF_HALF]
    left = [(-across, up) for across, up in right]
    s.shape(right + left[::-1], colour, edge=True, width=0.9 if length > 12 else 0.6)
    s.shape(left, tone(colour, 0.2), opacity=0.8)
    if length > 14:
        s.line([(0, 0), (0, length * 0.85)], tone(colour, 0.5), 0.7)
    for up in spaced(0.2, 0.62, 3) if veins else ():
        reach, tip = width * 0.33, (up + 0.14) * length
        s.line([(-reach, tip), (0, up * length), (reach, tip)], tone(colour, 0.45), 0.5)


def _heading(angle):
    return -math.sin(math.radians(angle)), math.cos(math.radians(angle))


def _outside_in(angles):
    return enumerate(sorted(angles, key=lambda angle: -abs(angle)))


def rosette(s, size=20, colour=LEAF, spread=70, width=0.36, count=9):
    for i, angle in _outside_in(spaced(-spread, spread, count)):
        leaf(s, 0, 0, angle, size * (1 - abs(angle) / 330), size * width, tone(colour, -0.16 if i % 4 < 2 else 0.04))
    for angle in (-28, 30, 2):
        leaf(s, 0, -1, angle, size * 0.58, size * width * 0.9, tone(colour, 0.16))


def snake_plant(s, height=80):
    for angle, share in ((-17, 0.72), (16, 0.8), (-8, 0.95), (5, 1), (-24, 0.5), (23, 0.55), (-3, 0.66), (10, 0.5)):
        leaf(s, -angle * 0.3, -2, angle, height * share, height * 0.15, "#d9d766")
        leaf(s, -angle * 0.3, -2, angle, height * share * 0.95, height * 0.1, DEEP_LEAF if share > 0.7 else LEAF)


def _monstera_leaf(s, colour):
    half = [(0, 2), (5, -3), (12, -1), (15, 5), (6, 8), (16, 8), (16, 15), (5, 14), (15, 18), (11, 25), (4, 20),
            (9, 27), (0, 34)]
    right = smooth(half, 3)
    left = [(-x, y) for x, y in right]
    s.shape(right + left[::-1], colour, edge=True)
    s.shape(left, tone(colour, 0.18), opacity=0.8)
    s.line([(0, 2), (0, 30)], tone(colour, 0.5), 0.8)


def monstera(s, height=100):
    s = s.at(0, 0, scale=height / 100)
    leaves = ((-22, 58, 35, 0), (20, 62, -30, 0), (-2, 68, 4, 1), (-30, 32, 85, 1), (30, 36, -80, 1), (-12, 44, 40, 2),
              (12, 40, -35, 1), (-14, 22, 125, 1), (15, 22, -120, 2))
    for x, y, _, _ in leaves:
        s.curve([(x * 0.1, -2), (x * 0.35, y * 0.65), (x, y)], DEEP_LEAF, 1.6)
    for x, y, angle, green in leaves:
        _monstera_leaf(s.at(x, y, angle, 0.6 + y / 150), GREENS[green])


def frond(s, angle, length, colour, leaflet=0.24):
    """A stem that arches over, with leaflets on either side."""
    spine, heading = [(0, 0)], []
    for step in range(13):
        heading.append(angle * (0.35 + step / 8))
        spine.append(add(spine[-1], _heading(heading[-1]), length / 13))
    s.line(spine, tone(colour, -0.25), 1.1)
    for step in range(12, 3, -1):
        size = length * leaflet * (1.15 - abs(step - 7) / 10)
        for side in (-48, 48):
            leaf(s, *spine[step], heading[step] + side, size, size * 0.24 + 1, colour)
    leaf(s, *spine[-2], heading[-1], length * leaflet * 0.7, length * 0.04, colour)


def palm(s, height=110):
    for angle, share, green in ((-26, 0.95, 0), (22, 1, 0), (-3, 0.96, 1), (52, 0.74, 1), (-55, 0.72, 1), (12, 0.6, 2)):
        frond(s, angle, height * share, GREENS[green])


def fern(s, size=40):
    for i, angle in _outside_in(spaced(-88, 88, 8)):
        frond(s, angle, size * (0.85 + abs(angle) / 400), GREENS[i // 3], 0.19)


def fig(s, height=120):
    s.curve([(0, -2), (2, height * 0.3), (-1, height * 0.55), (1, height * 0.78)], WALNUT, 2.6, edge=True)
    for i, up in enumerate(spaced(0.78, 0.3, 11)):
        angle = (-1) ** i * (8 + i * 9 + i % 3 * 9)
        leaf(s, 0, height * up, angle, height * 0.27, height * 0.18, GREENS[(0, 1, 1, 0, 2)[i % 5]], veins=True)


def bush(s, x, y, across, up, colour=LEAF, blooms=(), seed=1):
    """A leafy mass about (x, y), dotted with flowers or fruit in the colours of `blooms`."""
    rng = random.Random(seed)
    s.shape(scalloped(x, y, across, up, 11, 0.14), (tone(colour, -0.1), tone(colour, -0.4)), edge=True)

    def scatter(count, reach):
        for i in range(count):
            distance, angle = reach * math.sqrt((i + 0.5) / count), i * 2.4 + rng.uniform(-0.3, 0.3)
            yield distance * math.cos(angle), distance * math.sin(angle)

    size = min(12, 5 + across / 5)
    for dx, dy in reversed(list(scatter(int(6 + across * up * 4 / size**2), 0.84))):
        lit = tone(colour, round((dy - dx) * 0.17 + rng.uniform(-0.08, 0.08), 2))
        leaf(s, x + dx * across, y + dy * up, math.degrees(math.atan2(-dx, dy)) + rng.uniform(-40, 40), size,
             size * 0.62, lit)
    for dx, dy in scatter(int(3 + across * up / 75), 0.86) if blooms else ():
        flower(s, x + dx * across, y + dy * up, rng.uniform(3, 4.4), rng.choice(blooms))


def flower(s, x, y, radius, colour, heart=MUSTARD):
    s.shape(scalloped(x, y, radius, radius, 5, 0.34), (tone(colour, 0.25), colour), edge=tone(colour, -0.45), width=0.6)
    s.dot(x, y, radius * 0.3, heart)


def tree(s, height=110, crown=34, colour=LEAF, fruit=None):
    s.curve([(0, -2), (-1.5, height * 0.3), (1, height - crown)], WALNUT, 3.4, edge=True)
    bush(s, 0, height - crown * 0.9, crown, crown * 0.9, colour)
    for i in range(9) if fruit else ():
        x, y = add((0, height - crown * 0.9), _heading(i * 137), crown * 0.27 * math.sqrt(i + 0.4))
        s.oval(x, y, 3.6, 4.1, (tone(fruit, 0.35), fruit), edge=True)


def bouquet(s, colours, size=26, count=7):
    for angle in (-62, 58, -25, 28):
        leaf(s, 0, 0, angle, size * 0.7, size * 0.24)
    heads = [add((0, 0), _heading(angle), size * (1 - 0.3 * (i % 2))) for i, angle in enumerate(spaced(-38, 38, count))]
    for head in heads:
        s.line([(0, -1), head], DEEP_LEAF, 0.9)
    for i, head in enumerate(heads):
        flower(s, *head, size * 0.19, colours[i % len(colours)])


def spikes(s, colour, size=34, count=11):
    """Lavender, lupins and other flowers that grow in tall spires."""
    for i, angle in _outside_in(spaced(-34, 34, count)):
        stem = s.at(-angle * 0.12, 0, angle, size / 34 * (1 - i % 3 * 0.13))
        stem.line([(0, 0), (0, 24)], LEAF, 0.9)
        stem.shape(scalloped(0, 27, 2.7, 8.5, 7, 0.25), (tone(colour, 0.3), colour), edge=tone(colour, -0.45),
                   width=0.6)
    rosette(s, size * 0.45, "#6fb27c", width=0.25)


def vine(s, points, colour=LEAF, size=8, blooms=()):
    """A trailing or climbing stem through the points."""
    stem = smooth(points, 4)
    s.line(stem, tone(colour, -0.35), 0.9)
    for i, (x, y) in enumerate(stem):
        leaf(s, x, y, (-1) ** i * (95 + i * 37 % 50), size, size * 0.72, tone(colour, (0.14, -0.12, 0)[i % 3]))
    for i, (x, y) in enumerate(stem[1::3]) if blooms else ():
        flower(s, x + (-1) ** i * 2, y, size * 0.48, blooms[i % len(blooms)])


def trailing(s, drop=40):
    rosette(s, 14, width=0.6, spread=85)
    vine(s, [(-6, 3), (-12, -drop * 0.25), (-10, -drop * 0.65)], size=6.5)
    vine(s, [(4, 2), (9, -drop * 0.3), (6, -drop * 0.65), (9, -drop)], YOUNG_LEAF, 6.5)


def cactus(s, height=30):
    s = s.at(0, 0, scale=height / 30)
    s.curve([(0, 10), (-8, 12), (-9, 21)], LEAF, 5, edge=True)
    s.curve([(0, 14), (8, 16), (9, 24)], DEEP_LEAF, 5, edge=True)
    s.shape([(-5, -1), (5, -1), *arc(0, 25, 5, 5)], (YOUNG_LEAF, LEAF), edge=True)
    for x in (-2, 2):
        s.line([(x, 1), (x, 26)], DEEP_LEAF, 0.6)
    flower(s, 1, 30, 3, "#f57c9c")


# Pots stand at (u, v, z) and return the sheet to plant in.


def pot(d, u, v, z, radius, colour=CLAY):
    height = radius * 1.6
    d.round_shadow(u, v, radius * 0.9, z)
    d.lathe(u, v, z, [(radius * 0.68, 0), (radius * 0.94, height * 0.78)], colour)
    d.cylinder(u, v, z + height * 0.76, radius, height * 0.24, colour, inside=SOIL)
    return d.upright(u, v, z + height)


def bowl_pot(d, u, v, z, radius, colour):
    profile = [(radius * 0.55, 0), (radius * 0.95, radius * 0.55), (radius, radius), (radius * 0.82, radius * 1.5)]
    d.round_shadow(u, v, radius * 0.9, z)
    d.lathe(u, v, z, profile, colour, curved=True, inside=SOIL)
    return d.upright(u, v, z + radius * 1.5)


def basket(d, u, v, z, radius, height, colour=RATTAN, inside=SOIL):
    d.round_shadow(u, v, radius, z)
    rows = max(3, round(height / 5))
    for row in range(rows):
        own = radius * (0.86 + 0.14 * math.sin(math.pi * (row + 1) / (rows + 2)))
        d.cylinder(u, v, z + height * row / rows, own, height / rows, tone(colour, -0.1 * (row % 2)), inside=inside)
        for x, y in arc(u, v, own, own, -35 + row % 2 * 9, 118 + row % 2 * 9, 9):
            d.upright(x, y, z + height * row / rows).line([(0, 0.8), (0, height / rows - 0.8)], tone(colour, -0.4), 0.7)
    return d.upright(u, v, z + height)
