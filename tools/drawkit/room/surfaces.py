"""Coverings for walls and floors, painted on a sheet."""

import math
import random

from ..colour import mix
from .geometry import oblong, oval, spaced
from .paint import tone
from .shell import FLOOR, WALL_HEIGHT, WALL_LENGTH, in_sight, moulding

FLOOR_SPAN = 830


def vary(colour, rng, amount=0.08):
    return tone(colour, round(rng.uniform(-amount, amount * 1.4), 2))


def grid(step_x, step_y, width=WALL_LENGTH, height=WALL_HEIGHT, start=0, stagger=0.0):
    """(x, y, column, row) over an area, every other row shifted by `stagger` of a step."""
    for row in range(math.ceil((height - start) / step_y)):
        for column in range(-1, math.ceil(width / step_x) + 1):
            yield (column + stagger * (row % 2)) * step_x, start + row * step_y, column, row


def floor_grid(step_x, step_y, stagger=0.0):
    cells = grid(step_x, step_y, FLOOR_SPAN, FLOOR_SPAN, -step_y, stagger)
    return (cell for cell in cells if in_sight(*cell[:2], margin=2 * max(step_x, step_y)))


# Walls


def plain(s, colour, bottom=-6, top=WALL_HEIGHT):
    s.rect(-1, bottom, WALL_LENGTH + 1, top - bottom, colour)


def stripes(s, colour, stripe, step=26, width=11):
    plain(s, colour)
    for x in range(6, WALL_LENGTH, step):
        s.rect(x, 0, width, WALL_HEIGHT, stripe)
        s.rect(x + (step + width) / 2 - 0.5, 0, 1, WALL_HEIGHT, stripe)


def wallpaper(s, colour, motif, step=44):
    """`motif(s)` draws one repeat about the origin."""
    plain(s, colour)
    for x, z, column, row in grid(step, step * 0.7, height=WALL_HEIGHT + step, stagger=0.5):
        motif(s.at(x, z, flip=(column + row) % 2 == 1))


def wainscot(s, colour, height=78, step=62):
    plain(s, colour, top=height)
    for x in range(9, WALL_LENGTH, step):
        sunken_panel(s, x, 22, step - 12, height - 33, colour)
    moulding(s, height - 2, 6, colour)


def sunken_panel(s, x, y, width, height, colour):
    s.rect(x, y, width, height, tone(colour, -0.07))
    s.line([(x, y), (x, y + height), (x + width, y + height)], tone(colour, -0.3), 1.2)
    s.line([(x, y), (x + width, y), (x + width, y + height)], tone(colour, 0.45), 1.2)
    if min(width, height) > 16:
        s.rect(x + 4.5, y + 4.5, width - 9, height - 9, tone(colour, 0.05), edge=tone(colour, -0.13))


def boarding(s, colour, height=WALL_HEIGHT, step=14, variety=0.03):
    """Upright tongue-and-groove boards."""
    rng = random.Random(step)
    for x in range(-1, WALL_LENGTH, step):
        s.rect(x, -6, step, height + 6, vary(colour, rng, variety), edge=tone(colour, -0.2))
        s.rect(x + 1, 0, 1, height, tone(colour, 0.3))


def bricks(s, area, colour, mortar, size=(26, 10), stagger=0.5, gloss=False, variety=0.09):
    """Bricks or tiles over an (x, y, width, height) area. `colour` may be a tuple to pick from."""
    left, bottom, width, height = area
    rng, (long, tall) = random.Random(size[0]), size
    with s.clip(oblong(*area)):
        s.rect(*area, mortar)
        for x, y, _, _ in grid(long, tall, width, height, stagger=stagger):
            own = vary(colour if isinstance(colour, str) else rng.choice(colour), rng, variety)
            s.rect(left + x + 0.55, bottom + y + 0.55, long - 1.1, tall - 1.1, own)
            if gloss:
                s.rect(left + x + 2, bottom + y + tall - 3.2, long * 0.5, 1.1, "#ffffff", opacity=0.4)


def tiled_dado(s, height, colour, grout, size, rail, stagger=0.5):
    bricks(s, (-1, -6, WALL_LENGTH, height + 6), colour, grout, size, stagger, gloss=True, variety=0.05)
    moulding(s, height, 5, rail)


# Floors


def _board(s, x, y, long, wide, colour, rng):
    s.rect(x, y, long, wide, vary(colour, rng, 0.1), edge=tone(colour, -0.3))
    s.line([(x + 1, y + 1.2), (x + long - 1, y + 1.2)], tone(colour, 0.4), 0.8, opacity=0.5)
    for _ in range(1 + int(long * wide) // 1100):
        start, across = x + rng.uniform(0.05, 0.5) * long, y + rng.uniform(0.25, 0.85) * wide
        s.line([(start, across), (start + long * rng.uniform(0.2, 0.45), across)], tone(colour, -0.25), 0.7,
               opacity=0.4)


def planks(s, colour, long=130, wide=21):
    rng = random.Random(wide)
    for y in range(0, FLOOR_SPAN, wide):
        for x in range(-rng.randrange(long), FLOOR_SPAN, long):
            if in_sight(x, y, margin=long + wide):
                _board(s, x, y, long, wide, colour, rng)


def herringbone(s, colour, wide=16, boards=4):
    rng, long = random.Random(wide), wide * boards
    bands = FLOOR_SPAN // (2 * long) + 2
    for band in range(-bands, bands + 1):
        for step in range(-boards, FLOOR_SPAN * 2 // (3 * wide) + boards):
            x, y = step * wide + band * long, step * wide - band * long
            if in_sight(x, y, margin=2 * long):
                _board(s, x, y, long, wide, colour, rng)
                _board(s.at(x, y + wide, angle=90, scale=1), 0, -wide, long, wide, tone(colour, -0.07), rng)


def parquet(s, colour, size=60, strips=4):
    """Squares of short boards, laid crosswise like a basket's weave."""
    rng = random.Random(size)
    for x, y, column, row in floor_grid(size, size):
        crosswise = (column + row) % 2
        square = s.at(x + size / 2, y + size / 2, angle=90 * crosswise)
        for strip in range(strips):
            _board(square, -size / 2, size * (strip / strips - 0.5), size, size / strips,
                   tone(colour, -0.08 * crosswise), rng)


def tiles(s, colours, grout, size=42, motif=None):
    """Square tiles in a chequer of `colours`; `motif(s)` decorates each about its middle."""
    rng = random.Random(size)
    s.shape(FLOOR, grout)
    for x, y, column, row in floor_grid(size, size):
        colour = colours[(column + row) % len(colours)]
        s.rect(x + 0.7, y + 0.7, size - 1.4, size - 1.4, vary(colour, rng, 0.035))
        s.line([(x + 2, y + size - 3), (x + 2, y + 2), (x + size - 3, y + 2)], tone(colour, 0.5), 0.9, opacity=0.6)
        if motif:
            motif(s.at(x + size / 2, y + size / 2))


def hexagons(s, colours, grout, radius=22):
    rng = random.Random(radius)
    s.shape(FLOOR, grout)
    for x, y, _, _ in floor_grid(radius * math.sqrt(3), radius * 1.5, stagger=0.5):
        s.at(x, y, angle=30).shape(oval(0, 0, radius - 1, count=6), vary(rng.choice(colours), rng, 0.05))


def terrazzo(s, colour, chips):
    rng = random.Random(5)
    tiles(s, (colour,), tone(colour, -0.14), 120)
    for x, y, _, _ in floor_grid(17, 17):
        chip = s.at(x + rng.uniform(0, 17), y + rng.uniform(0, 17), rng.uniform(0, 360), rng.uniform(1.2, 4.4))
        chip.shape([(-1, -0.6), (0.8, -0.9), (1.1, 0.4), (-0.2, 1)], mix(rng.choice(chips), colour, 0.3))


def flagstones(s, colours, joint, size=58):
    """Uneven stones: a grid whose corners have been nudged."""
    rng = random.Random(size)

    def corner(column, row):
        nudge = random.Random(column * 101 + row)
        return (column + nudge.uniform(-0.26, 0.26)) * size, (row - 1 + nudge.uniform(-0.26, 0.26)) * size

    s.shape(FLOOR, joint)
    for _, _, column, row in floor_grid(size, size):
        corners = [corner(column + i, row + j) for i, j in ((0, 0), (1, 0), (1, 1), (0, 1))]
        x, y = (sum(axis) / 4 for axis in zip(*corners))
        rim = [(ax + (bx - ax) * t - x, ay + (by - ay) * t - y)
               for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]) for t in spaced(0.1, 0.9, 2)]
        colour = vary(rng.choice(colours), rng, 0.06)
        s.at(x + 1.2, y + 1.2, scale=0.94).shape(rim, tone(colour, -0.28))
        s.at(x, y, scale=0.94).shape(rim, (tone(colour, 0.12), colour))


def carpet(s, colour, motif, step=56):
    s.shape(FLOOR, colour)
    for x, y, _, _ in floor_grid(step, step):
        motif(s.at(x, y))
