"""What effects are made of. Most are white or grey, to be tinted."""

import random

from art.board.common import COLOURS
from drawkit.picture import Picture, centred
from drawkit.toon import (
    at,
    blurred,
    clipped,
    crescent,
    fill,
    glow,
    graded,
    line,
    oval,
    polar,
    polygon,
    radial,
    rect,
    shine,
    solid,
    sparkle,
    star,
)

PURE = "#ffffff"
SHARDS = (
    [(0, -13), (9, 3), (-1, 12), (-8, 2)],
    [(-10, -8), (12, -4), (-3, 12)],
    [(-4, -12), (8, -8), (11, 5), (0, 11), (-10, 1)],
)
SPLINTERS = ("M-15-3L11-4L15-1L11 0L14 3L-13 4L-10 1z", "M-14-1L-4-4L15-2L2 3L-11 3z")


def effect(name, size, *parts, **fields):
    return Picture(f"fx/{name}", centred(*size) if isinstance(size, tuple) else centred(size), "".join(parts), **fields)


def shard(points):
    tones = (PURE, "#d0d0d0", "#a8a8a8", "#e8e8e8", "#f6f6f6")
    facets = "".join(fill(polygon([(-1, -1), points[i - 1], point]), tones[i]) for i, point in enumerate(points))
    return line(polygon(points), "#8a8a8a", 1.4) + facets


def chunk(path):
    return (
        line(path, "#777", 2)
        + fill(path, "#ececec")
        + clipped(path, crescent(path, -2, -2.5, "#aaa"), crescent(path, 1, 1.2, PURE))
    )


def puff():
    lumps = "".join(oval(x, y, r) for x, y, r in ((-12, 5, 14), (11, 7, 14), (-3, -10, 16), (14, -7, 11), (0, 12, 13)))
    return blurred(0.8, fill(lumps, "#d9d2e6"), clipped(lumps, at(-2.5, -3.5, fill(lumps, PURE))))


def splat():
    chance = random.Random(4)
    points = [polar(chance.uniform(31, 40) if i % 2 else chance.uniform(15, 19), i * 20) for i in range(18)]
    specks = "".join(fill(oval(*polar(chance.uniform(30, 35), i * 80), chance.uniform(2, 3.4)), PURE) for i in range(5))
    return chunk(polygon(points, 30)) + specks


def beam():
    """Brightest along its middle, and soft at both ends."""
    return radial(oval(0, 0, 128, 32), (0, PURE, 1), (0.3, PURE, 0.85), (0.6, PURE, 0.3), (1, PURE, 0))


def comet():
    """Flies to the right; the pivot is in its head."""
    tail = graded("M-120 0Q-40-13 0-13A13 13 0 0 1 0 13Q-40 13-120 0z", (0, PURE, 0), (1, PURE, 1), to=(1, 0))
    return Picture("fx/comet", (-124, -28, 152, 56), blurred(2.5, tail) + glow(0, 0, 27, PURE))


def feather():
    return chunk("M-14 2Q-4-9 15-3Q4 9-14 2z") + line("M-16 3Q-2-1 11-2", "#999", 1)


def pictures():
    for index, points in enumerate(SHARDS, 1):
        yield effect(f"shard_{index}", 28, shard(points))
        yield effect(f"chunk_{index}", 28, chunk(polygon(points, 3)))
    for index, path in enumerate(SPLINTERS, 1):
        yield effect(f"splinter_{index}", (34, 12), chunk(path))
    yield effect("glow", 96, glow(0, 0, 48, PURE))
    yield effect("spark", 48, glow(0, 0, 14, PURE, 0.7), sparkle(0, 0, 23, PURE))
    yield effect("streak", (48, 10), fill("M-23 0Q14-6 23 0Q14 6-23 0z", PURE))
    yield effect("flash", 128, glow(0, 0, 56, PURE, 0.8), blurred(0.8, fill(star(62, 17, 8), PURE)))
    band = rect(-4, -24, 8, 48)
    yield effect(
        "band", (8, 48), graded(band, (0, PURE, 0), (0.14, PURE, 1), (0.3, PURE, 1), (0.5, PURE, 0.3), (1, PURE, 0))
    )
    stripes = [(0.12 + 0.14 * i, colour) for i, colour in enumerate(COLOURS.values())]
    yield effect("rainbow_band", (8, 48), graded(band, (0, PURE, 0), *stripes, (1, COLOURS["purple"], 0)))
    yield effect("rays", 192, clipped(star(150, 14, 12), glow(0, 0, 96, PURE)))
    yield effect("beam", (256, 64), beam())
    yield effect(
        "ribbon", (8, 32), graded(rect(-4, -16, 8, 32), (0, PURE, 0), (0.4, PURE, 1), (0.6, PURE, 1), (1, PURE, 0))
    )
    yield comet()
    yield effect("puff", 64, puff())
    yield effect("drop", 24, chunk(oval(0, 0, 9.5)), shine(-3, -4, 3, 2, opacity=1))
    yield effect(
        "bubble", 24, fill(oval(0, 0, 10), PURE, 0.2), line(oval(0, 0, 10), PURE, 1.6), shine(-4, -4, 3, 2, opacity=1)
    )
    yield effect("splat", 84, splat())
    yield effect("feather", (36, 16), feather())
    yield effect(
        "link", (20, 14), line(rect(-7, -4, 14, 8, 4), "#43406f", 5), line(rect(-7, -4, 14, 8, 4), "#dfe6f6", 2.6)
    )
    yield effect("star", 28, solid(star(12, 6, 5, 1.5), "#ffd42a", depth=1.5, edge=1))
