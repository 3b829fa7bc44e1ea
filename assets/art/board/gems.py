"""The default skin: six cut gems, each with a silhouette of its own."""

import math

from art.board.common import COLOURS, standing
from drawkit.colour import mix
from drawkit.picture import centred
from drawkit.toon import WHITE, clipped, crescent, deepen, fill, glow, graded, line, polar, polygon, sparkle

# The outline's corners, clockwise, and the middle of the table.
CUTS = {
    "red": ([(-13, -24), (13, -24), (24, -13), (24, 13), (13, 24), (-13, 24), (-24, 13), (-24, -13)], (0, -1)),
    "orange": ([(-14, -23.5), (14, -23.5), (27.5, 0), (14, 23.5), (-14, 23.5), (-27.5, 0)], (0, -1)),
    "yellow": ([(0, -28), (14, -16), (22.5, 0), (14, 16), (0, 28), (-14, 16), (-22.5, 0), (-14, -16)], (0, -1)),
    "green": ([(-6, -25), (6, -25), (27, 13), (21, 23), (-21, 23), (-27, 13)], (0, 3)),
    "blue": ([polar(26, 36 * i) for i in range(10)], (0, -1)),
    "purple": ([(-15, -22), (15, -22), (27.5, -7), (0, 27), (-27.5, -7)], (0, -9)),
}
GLINTS = {"red": "#ffc4b4", "orange": "#fff3b8", "yellow": "#fffbe0", "green": "#efffd0", "blue": "#bdf4ff"}
LIGHT_FROM = math.atan2(-1, -0.75)


def between(first, second, amount=0.5):
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


def gem(name, glint=True):
    corners, middle = CUTS[name]
    colour, pale = COLOURS[name], GLINTS.get(name, "#fbe6ff")
    table = [between(middle, corner, 0.56) for corner in corners]

    def facet(points, facing, bias):
        lit = math.cos(facing - LIGHT_FROM) * 0.56 + bias
        tone = mix(colour, pale, lit) if lit > 0 else deepen(colour, -lit * (0.7 if name == "yellow" else 1))
        return fill(polygon(points), tone) + line(polygon(points), tone, 0.3)

    facets = edges = ""
    for i, start in enumerate(corners):
        end, inner_start, inner_end = corners[i - 1], table[i], table[i - 1]
        facing = math.atan2(end[0] - start[0], start[1] - end[1])
        half = between(start, end)
        facets += facet([start, half, inner_start], facing + 0.3, 0.14)
        facets += facet([half, end, inner_end], facing - 0.3, 0.08)
        facets += facet([half, inner_end, inner_start], facing, -0.16)
        edges += line(polygon([start, inner_start]), pale, 0.5, 0.45)

    outline, top = polygon(corners, 1.5), polygon(table)
    depths = "".join(fill(polygon([middle, table[i], table[i - 1]]), pale, 0.12) for i in range(0, len(table), 2))
    gloss = fill("M-24 8L12-26H-2L-24-5z", WHITE, 0.3) + fill("M-22 11L16-25H19L-22 14z", WHITE, 0.28)
    return (
        line(outline, deepen(colour, 0.92 if name != "yellow" else 0.8), 3.4)
        + clipped(outline, facets, glow(11, 15, 16, pale, 0.3), edges, crescent(outline, 0.7, 1, WHITE, 0.6))
        + graded(top, mix(colour, pale, 0.3), deepen(colour, 0.06), mix(colour, pale, 0.28), to=(1, 1))
        + clipped(top, depths, gloss)
        + line(top, pale, 0.8, 0.85)
        + (glow(*table[0], 7, WHITE, 0.6) + sparkle(*table[0], 7) if glint else "")
    )


def pictures():
    for name in COLOURS:
        yield standing(f"jp/{name}", gem(name), box=centred(64), density=1.75)
