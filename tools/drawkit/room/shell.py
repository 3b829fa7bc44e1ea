"""The two walls and the floor, with the garden that shows above them and the room's light baked in."""

import random

from ..colour import PLUM
from .geometry import oblong, path, project, scalloped
from .layout import HALF_HEIGHT, HALF_WIDTH, SIXTEEN_NINE, WIDEST
from .paint import IVORY, tone
from .sheet import Sheet

WALL_LENGTH = 670
WALL_HEIGHT = 285
WALL_THICKNESS = 13
FLOOR_REACH = 960  # the largest x + y on any screen
FLOOR = [(0, 0), (WALL_LENGTH, 0), (815, 145), (145, 815), (0, WALL_LENGTH)]
WALL_DETAIL = (250, -75, 200)
FLOOR_DETAIL = (0, 130, 190)


def screen(d):
    """The screen itself as a sheet: pixels from the room's centre, y up."""
    return Sheet(d.canvas, (0, 0), (1, 0), (0, -1))


def in_sight(x, y, margin=0):
    return min(x, y) > -margin and x + y < FLOOR_REACH + margin and abs(x - y) < HALF_WIDTH + margin


def vignette(d, corners):
    stops = [(0.5, PLUM, 0), (0.8, PLUM, 0.08), (1, PLUM, 0.22)]
    area = 'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="860" gradientTransform="scale(1 .66)"'
    paint = d.canvas.gradient(stops, area, "radial")
    d.canvas.add(f'<path d="{path([project(corner) for corner in corners])}" fill="{paint}"/>')


def cloud(s, x, y, size, colour="#ffffff", opacity=0.9):
    outline = [(-2, 0), (-1.9, 0.45), (-1.2, 0.6), (-0.7, 1.15), (0.1, 1.2), (0.6, 0.8), (1.3, 0.8), (1.9, 0.35),
               (1.8, 0)]
    s.at(x, y, scale=size).blob(outline, colour, opacity=opacity)


def treetop(s, x, y, size, colour, rng):
    """A distant tree's crown, without an outline so that it stays in the background."""
    s.shape(scalloped(x, y, size, size * 0.9, 11, 0.12), (colour, tone(colour, -0.22)))
    for _ in range(5):
        across, up, radius = rng.uniform(-0.5, 0.3) * size, rng.uniform(0, 0.5) * size, size * rng.uniform(0.2, 0.34)
        s.shape(scalloped(x + across, y + up, radius, radius * 0.75, 7, 0.2), tone(colour, 0.22), opacity=0.6)


TREES = (("#a9dcb0", 40, 52), ("#7cc885", -8, 46))  # the colour, lift and size of the far row and of the near one


def _garden(d, half_width=HALF_WIDTH):
    s, rng = screen(d), random.Random(3)
    s.rect(-half_width, 70, 2 * half_width, HALF_HEIGHT - 70, ("#7cc8f5", "#d9f2fb"))
    for side in (-1, 1):
        cloud(s, side * 500 + 25, 332 + side * 8, 22)
        for colour, lift, size in TREES:
            for x in range(262, 760, 64):
                treetop(s, side * (x + rng.uniform(-14, 14)), 392 - x * 0.4 + lift + rng.uniform(-22, 6), size, colour,
                        rng)


def beyond(d, trim=IVORY):
    """What a screen wider than 16:9 sees past the sides of a room: the garden above the walls going on, the cut ends
    of the walls, and the lawn and the trees beyond them."""
    _garden(d, WIDEST)
    beyond_the_walls(screen(d))
    for wall in (d.swapped(), d):
        wall.box(HALF_WIDTH - 1, -WALL_THICKNESS, -6, 1, WALL_THICKNESS, WALL_HEIGHT + 5, trim)


def beyond_the_walls(s, sides=(-1, 1), sky=None):
    """The lawn past the end of the walls on the left (-1) or the right (1), the trees going on along it and, given
    its colours, the sky above it."""
    rng = random.Random(4)
    for side in sides:
        if sky:
            s.rect(min(side * SIXTEEN_NINE, side * WIDEST), 0, WIDEST - SIXTEEN_NINE, HALF_HEIGHT, sky)
        top = [(side * x, 392 - x * 0.4 - 16) for x in (SIXTEEN_NINE, WIDEST)]
        s.shape([*top, (side * WIDEST, -HALF_HEIGHT), (side * SIXTEEN_NINE, -HALF_HEIGHT)], ("#8fd18a", "#6fbf73"))
        for _ in range(26):
            x, y = rng.uniform(HALF_WIDTH + 10, WIDEST), rng.uniform(-HALF_HEIGHT, 0)
            s.shape([(side * (x - 4), y), (side * x, y + 9), (side * (x + 4), y)], "#5aae62", opacity=0.5)
        for colour, lift, size in TREES:
            for x in range(774, WIDEST + 60, 64):
                treetop(s, side * (x + rng.uniform(-14, 14)), 392 - x * 0.4 + lift + rng.uniform(-22, 6), size, colour,
                        rng)


def walls(d, decorate, trim=IVORY, skirting=13):
    """Both walls. `decorate(s)` paints one of them head-on, WALL_LENGTH by WALL_HEIGHT, from the corner."""
    _garden(d)
    face = oblong(-0.6, -6, WALL_LENGTH, WALL_HEIGHT + 6)
    for wall in (d.swapped(), d):
        s = wall.front()
        with s.clip(face):
            decorate(s)
            moulding(s, 0, skirting, trim)
            moulding(s, WALL_HEIGHT - 11, 11, trim)
            s.fade(face, PLUM, (0, 0), (75, 0), 0.2)
            s.fade(face, PLUM, (0, WALL_HEIGHT), (0, WALL_HEIGHT - 60), 0.14)
        vignette(d, [(u, 0, z) if wall is d else (0, u, z) for u, z in face])
    back, end = -WALL_THICKNESS, WALL_LENGTH
    cap = [(back, back), (end, back), (end, 2), (2, 2), (2, end), (back, end)]
    d.slab(cap, WALL_HEIGHT - 1, 3, trim)


def moulding(s, z, height, colour):
    """A rail or skirting board along the whole wall."""
    s.rect(0, z - 2.5, WALL_LENGTH, 3, PLUM, opacity=0.16)
    s.rect(-2, z, WALL_LENGTH + 2, height, (colour, tone(colour, -0.08)), edge=tone(colour, -0.4))
    s.rect(0, z + height - 2.2, WALL_LENGTH, 1.8, tone(colour, 0.55))
    if height > 8:
        s.line([(0, z + height - 4), (WALL_LENGTH, z + height - 4)], tone(colour, -0.2), 0.8)


def floor(d, decorate):
    """The floor. `decorate(s)` paints it from above."""
    s = d.top()
    with s.clip(FLOOR):
        decorate(s)
        s.fade(FLOOR, PLUM, (0, 0), (52, 0), 0.36)
        s.fade(FLOOR, PLUM, (0, 0), (0, 40), 0.3)
        vignette(d, [(x, y, 0) for x, y in FLOOR])
