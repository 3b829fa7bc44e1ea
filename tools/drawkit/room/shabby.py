"""How a room looks before: cracked plaster, bare boards, dust sheets and clutter."""

import random

from ..colour import PLUM
from . import shell, surfaces
from .geometry import arc, between, bounds, oblong, smooth, spaced
from .hangings import frame_line, window
from .paint import IRON, SOOT, STEEL, tone

OLD_WOOD = "#b5946f"
SHEET = "#e6dfda"
CARDBOARD = "#cfa26f"
RUST = "#b0714c"


def ragged(x, y, across, up, rng, count=14):
    return [between((x, y), point, rng.uniform(0.68, 1.1)) for point in arc(x, y, across, up, 0, 360, count + 1)[:-1]]


def crack(s, x, y, length, rng, colour="#7d6a68"):
    points = [(x, y)]
    for _ in range(6):
        points.append((points[-1][0] + rng.uniform(-9, 9), points[-1][1] - length / 6))
    s.line(points, colour, 1.2)
    for bx, by in points[2:5:2]:
        side = rng.choice((-1, 1))
        s.line([(bx, by), (bx + side * 9, by - 4), (bx + side * 13, by - 15)], colour, 0.8)


def cobweb(s, x, y, size):
    """A web that fills the corner below and beside (x, y)."""
    for tip in arc(x, y, size, size, 270, 360, 5):
        s.line([(x, y), tip], "#f6f1ea", 0.7, opacity=0.8)
    for share in (0.3, 0.55, 0.8):
        ring = arc(x, y, size * share, size * share, 270, 360, 9)
        s.line([between((x, y), point, 0.88 if i % 2 else 1) for i, point in enumerate(ring)], "#f6f1ea", 0.7,
               opacity=0.8)


def bare_bricks(s, x, z, size, rng):
    """A patch where the plaster has fallen off."""
    s.shape(ragged(x, z, size * 1.45, size * 1.1, rng), "#e4d9c8", edge="#a89890")
    hole = ragged(x, z, size, size * 0.68, rng)
    with s.clip(hole):
        surfaces.bricks(s, bounds(hole), "#c98a6c", "#84706c", (21, 9))
    s.line(hole, "#8f7c72", 1.3, closed=True)
    crack(s, x + 5, z - size * 0.7, 55, rng)


def old_walls(d, faded, seed, dado=None):
    """Stained walls in the colour `faded`, the plaster gone in places. `dado(s)` paints what is left lower down."""
    rng = random.Random(seed)

    def decorate(s):
        surfaces.stripes(s, faded, tone(faded, -0.045), 34, 16)
        if dado:
            dado(s)
        for x in range(30, shell.WALL_LENGTH, 70):
            s.blob(ragged(x, rng.choice((12, 270)), 50, rng.uniform(25, 70), rng, 9), "#8d7a5c", opacity=0.13)
        for x, z in ((90, 190), (235, 60), (350, 205), (500, 110), (610, 200)):
            bare_bricks(s, x + rng.uniform(-25, 25), z + rng.uniform(-20, 20), rng.uniform(24, 42), rng)
        for x in (165, 290, 440, 560):
            crack(s, x, 274, rng.uniform(50, 100), rng)
            if rng.random() < 0.6:
                s.shape([(x + 22, 274), (x + 52, 274), (x + 52, 232)], "#e4d9c8")
                s.shape([(x + 22, 274), (x + 52, 232), (x + 24, 240)], (tone(faded, 0.4), faded), edge=True)
        cobweb(s, 0, 225, 52)

    shell.walls(d, decorate, "#cbbca9")


def old_floor(d, seed, covering=None):
    """Worn boards, or a worn `covering(s)`, with holes, stains and litter."""
    rng = random.Random(seed)

    def decorate(s):
        if covering:
            covering(s)
        else:
            surfaces.planks(s, OLD_WOOD, 190, 27)
        for x, y, _, _ in surfaces.floor_grid(135, 135):
            x, y = x + rng.uniform(0, 100), y + 27 * rng.randrange(4)
            s.blob(ragged(x + 30, y + 40, 52, 36, rng, 8), rng.choice(("#e9dfd0", "#5f4a4a")), opacity=0.15)
            if rng.random() < 0.3:
                hole = [(x, y), (x + 62, y), (x + 50, y + 7), (x + 68, y + 13), (x + 48, y + 19), (x + 56, y + 27),
                        (x - 8, y + 27), (x + 7, y + 18), (x - 12, y + 11)]
                if covering:
                    s.shape(ragged(x, y, 30, 26, rng, 7), ("#7d6c68", "#97867a"), edge="#e0d6c4")
                else:
                    s.shape(hole, ("#4f3c48", "#75605c"), edge="#d2bfa4")
            elif rng.random() < 0.6:
                crack(s, x, y, 50, rng, "#6d5852")
            for _ in range(3):
                s.shape(ragged(x + rng.uniform(-40, 40), y + rng.uniform(-40, 40), 4, 3, rng, 5), "#ddd2c2",
                        edge="#8f7c72")

    shell.floor(d, decorate)


def dust_sheet(d, u, v, width, depth, height, back=0):
    """Something under a sheet; `back` is the height of a backrest or headboard beneath it."""
    d.shadow(u - 3, v, width + 6, depth + 5)
    if back:
        d.profile([(v, 0), (v, back), (v + 18, back), (v + 44, height - 12), (v + 44, 0)], u, width, SHEET, soft=8)
        for x in spaced(u + 18, u + width - 18, max(2, round(width / 45))):
            d.plane((x, v + 18, back), (1, 0, 0), (0, 26, height - 12 - back)).shape(
                [(0, 0.1), (4, 0.8), (-4, 0.8)], tone(SHEET, -0.16))
    near = v + (30 if back else 0)
    d.box(u, near, 0, width, v + depth - near, height, SHEET, soft=8)
    for s, start, length in ((d.side(u + width), near, v + depth - near), (d.front(v + depth), u, width)):
        for i, x in enumerate(spaced(start + 9, start + length - 9, max(2, round(length / 24)))):
            tip = height * (0.9 - i % 3 * 0.14)
            s.shape([(x + i % 2 * 3, tip), *arc(x, 0, 7, 3, 180, 360, 7)], (SHEET, tone(SHEET, 0.3)))
            s.shape([(x + i % 2 * 3, tip), (x + 7, 0), (x + 11, 2)], PLUM, opacity=0.16)
            s.line(arc(x, 0, 7, 3, 180, 360, 7), tone(SHEET, -0.6), 0.9)
    d.top(height).curve([(u + 12, near + 12), (u + width * 0.4, v + depth - 20), (u + width - 14, near + 16)],
                        tone(SHEET, -0.1), 1.6)


def carton(d, u, v, z=0, size=44, turn=0):
    d = d.at(u, v, z, turn=turn, scale=size / 44)
    d.shadow(-22, -18, 44, 36)
    d.box(-22, -18, 0, 44, 36, 32, CARDBOARD)
    d.top(32).rect(-22, -3.5, 44, 7, "#ead6ac")
    d.side(22).rect(-3.5, 20, 7, 12, "#ead6ac")
    d.front(18).rect(-15, 7, 16, 10, "#f6eedd", edge=tone(CARDBOARD, -0.2))


def cartons(d, u, v):
    carton(d, u, v, size=54)
    carton(d, u - 2, v, 39, 40, 12)
    carton(d, u + 52, v + 8, size=38, turn=-10)


def crate(d, u, v, width=60, depth=44, height=38):
    d.shadow(u, v, width, depth)
    d.box(u, v, 0, width, depth, height, OLD_WOOD)
    for s, start, length in ((d.front(v + depth), u, width), (d.side(u + width), v, depth)):
        for z in spaced(0, height, 4)[1:-1]:
            s.line([(start, z), (start + length, z)], tone(OLD_WOOD, -0.5), 1.4)
        s.line([(start + 3, 3), (start + length - 3, height - 3)], tone(OLD_WOOD, 0.2), 4, edge=True)
        frame_line(s, oblong(start + 2.5, 2.5, length - 5, height - 5), tone(OLD_WOOD, 0.12), 4)
    for across in spaced(v, v + depth, 5)[1:-1]:
        d.top(height).line([(u, across), (u + width, across)], tone(OLD_WOOD, -0.3))


def bucket(d, u, v, z=0, paint="#8fb7bd"):
    d.round_shadow(u, v, 12, z)
    d.lathe(u, v, z, [(10, 0), (13, 23)], STEEL, inside=paint)
    d.upright(u, v, z + 22).line(arc(0, 0, 15, 17, 180, 360), IRON, 1)


def ladder(d, u, v, height=140):
    d.shadow(u, v, 42, 62, strength=0.2)
    for x in (u, u + 40):
        d.rod([(x, v, 0), (x, v + 28, height)], 2, tone(OLD_WOOD, -0.15))
    d.rod([(u, v + 62, 0), (u, v + 32, height)], 2.2, OLD_WOOD)
    for z in spaced(25, height - 25, 4):
        d.box(u, v + 57 - 30 * z / height, z, 40, 9, 2.5, tone(OLD_WOOD, 0.2))
    d.rod([(u + 40, v + 62, 0), (u + 40, v + 32, height)], 2.2, OLD_WOOD)
    d.box(u - 3, v + 22, height, 46, 17, 3, tone(OLD_WOOD, 0.2))


def boarded_window(d, outline, sill=True):
    x, z, width, height = bounds(outline)
    window(d, outline, "#bfb09c", sill=sill, view=lambda s: s.rect(-2, -2, 104, 104, ("#93aebd", "#c5d0c8")))
    s = d.front(3)
    s.shape(ragged(x + width * 0.72, z + height * 0.8, 13, 14, random.Random(1), 9), "#6f86a0", edge="#eef6f8")
    for share, angle in ((0.25, -7), (0.56, 11)):
        board = s.at(x + width / 2, z + height * share, angle)
        board.rect(-width / 2 - 9, -12, width + 20, 18, PLUM, opacity=0.2)
        board.rect(-width / 2 - 10, -9, width + 20, 18, (tone(OLD_WOOD, 0.2), OLD_WOOD), edge=True)
        board.line([(-width / 3, 2), (width / 5, 2)], tone(OLD_WOOD, -0.2))
        for end in (-1, 1):
            board.dot(end * (width / 2 + 3), 0, 1.4, IRON)


def crooked_frame(d, u, z, width=70, height=52):
    s = d.front(1).at(u, z, -11)
    rim = oblong(-width / 2, -height / 2, width, height)
    s.line([(-width / 4, height / 2), (4, height / 2 + 18), (width / 4, height / 2)], SOOT, 0.8)
    s.shape(rim, ("#cfc6b2", "#b3ab98"))
    s.shape(smooth([(-12, 12), (0, 2), (16, 8), (6, -4), (8, -14), (-3, -5)], 2), "#7d6f6c")
    frame_line(s, rim, OLD_WOOD, 4.5)


def dead_plant(d, u, v):
    d.round_shadow(u, v, 15)
    d.lathe(u, v, 0, [(11, 0), (16, 26)], "#b3866e", inside="#6b564c")
    s = d.upright(u, v, 26)
    crack(s.at(4, -9, scale=0.4), 0, 0, 48, random.Random(4), "#6d4c44")
    for stem in ([(0, 0), (-2, 26), (-14, 44), (-24, 36)], [(0, 0), (4, 30), (12, 56), (22, 52)],
                 [(2, 16), (14, 26), (22, 18)]):
        s.curve(stem, "#84684c", 1.6)
        s.at(*stem[-1]).blob([(0, 0), (4, -6), (0, -14), (-3, -6)], "#b89a58", edge=True)
