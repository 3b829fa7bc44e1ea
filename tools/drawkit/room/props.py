"""The small things that make a room lived in. Each stands at (u, v, z)."""

import random

from . import plants
from .geometry import arc, oblong, oval, smooth, spaced
from .paint import (BERRY, BRASS, CHINA, CORAL, DENIM, IVORY, LAMPLIGHT, LEAF, MUSTARD, NAVY, ORANGE, RED, SOOT, TEAL,
                    tone)

BOOK_COLOURS = (CORAL, TEAL, MUSTARD, DENIM, IVORY, BERRY, NAVY)
SHADE = "#ffeab0"


def books(d, u, v, z, width, height=24, depth=16, colours=BOOK_COLOURS):
    """A row of books with their spines to the front."""
    rng, end = random.Random(round(u * 7 + z * 13 + width)), u + width
    start = rng.randrange(len(colours))
    for index in range(start, 99):
        thick, tall = rng.uniform(4, 7), height * rng.uniform(0.74, 1)
        if u + thick > end:
            break
        colour = colours[index * 3 % len(colours) if len(colours) % 3 else index % len(colours)]
        d.box(u, v, z, thick - 0.6, depth, tall, colour)
        for band in (0.2, 0.76):
            d.front(v + depth).rect(u + 0.6, z + tall * band, thick - 1.8, 1.4, tone(colour, 0.7))
        u += thick


def book_stack(d, u, v, z, colours=(TEAL, CORAL), size=24):
    """Books lying flat about (u, v). Returns the height of the top one."""
    d.round_shadow(u, v, size * 0.55, z, 0.25)
    for i, colour in enumerate(colours):
        book, long, wide = d.at(u, v, z + 4.4 * i, turn=(-6, 12, -2)[i % 3]), size - 2 * i, size * 0.72 - i
        book.box(-long / 2, -wide / 2, 0, long, wide, 4.2, colour)
        book.side(long / 2).rect(-wide / 2 + 0.5, 0.9, wide - 1.5, 2.4, CHINA)
        book.top(4.2).rect(-long / 4, -wide / 4, long / 2, wide / 5, tone(colour, 0.65))
    return z + 4.4 * len(colours)


def vase(d, u, v, z, colour, height=20, flowers=None):
    profile = [(0.18, 0), (0.32, 0.3), (0.27, 0.58), (0.13, 0.82), (0.18, 1)]
    d.round_shadow(u, v, height * 0.26, z, 0.28)
    d.lathe(u, v, z, [(radius * height, up * height) for radius, up in profile], colour, curved=True, inside=colour)
    if flowers:
        plants.bouquet(d.upright(u, v, z + height), flowers, height * 1.15)


def jar(d, u, v, z, colour, height=14, radius=5, lid=IVORY):
    d.cylinder(u, v, z, radius, height, colour)
    d.upright(u, v, z).rect(-radius * 0.6, height * 0.1 - radius * 0.2, radius * 1.1, height * 0.42, CHINA, 1,
                            opacity=0.9)
    d.cylinder(u, v, z + height, radius * 0.9, 2.2, lid)


def bottle(d, u, v, z, colour, height=20):
    radius = height * 0.17
    d.lathe(u, v, z, [(radius, 0), (radius, height * 0.55), (radius * 0.4, height * 0.75), (radius * 0.4, height)],
            colour)
    d.cylinder(u, v, z + height * 0.92, radius * 0.5, height * 0.12, BRASS)


def cup(d, u, v, z, colour=CHINA, drink="#a9653a"):
    d.cylinder(u, v, z, 6.5, 0.7, CHINA)
    d.upright(u, v, z).line(arc(4.6, 4, 2.8, 2, -90, 90, 7), colour, 1, edge=True)
    d.lathe(u, v, z + 0.7, [(2.6, 0), (3.9, 2.6), (4.3, 6)], colour, inside=drink)


def teapot(d, u, v, z, colour, scale=1):
    d = d.at(u, v, z, scale=scale)
    s = d.upright()
    d.round_shadow(0, 0, 7, 0, 0.28)
    s.line(arc(8, 7.5, 5.5, 4.5, -80, 100, 9), colour, 1.6, edge=True)
    s.curve([(-7, 5), (-11.5, 7), (-14, 13)], colour, 2.4, edge=True)
    d.lathe(0, 0, 0, [(4.5, 0), (7.8, 4.5), (7, 10), (3.5, 13)], colour, curved=True)
    d.ball(0, 0, 15, 1.5, BRASS)


def fruit_bowl(d, u, v, z, colour=CHINA, fruit=(RED, ORANGE, "#b5d34f", MUSTARD)):
    d.round_shadow(u, v, 10, z, 0.28)
    d.lathe(u, v, z, [(5, 0), (10.5, 3.5), (13, 8)], colour, curved=True, inside=colour)
    for i, (du, dv, up) in enumerate(((-4, -3, 10), (4, -4, 10), (-4, 4, 10), (3, 3, 10), (-1, -1, 15))):
        d.ball(u + du, v + dv, z + up, 3.9, fruit[i % len(fruit)])


def flame(s, x, y, size):
    tongue = [(0, 0), (0.34, 0.22), (0.24, 0.6), (0.02, 1), (-0.12, 0.62), (-0.34, 0.26)]
    for colour, share in (("#f4683c", 1), ("#ffab3d", 0.76), ("#fff0a0", 0.46)):
        s.at(x, y, scale=size * share).blob(tongue, colour)


def candle(d, u, v, z, height=12, radius=2.8, holder=None):
    if holder:
        d.lathe(u, v, z, [(4, 0), (1.2, 2.5), (1.8, 6), (1, 9), (3, 12)], holder)
        z, radius = z + 12, 1.5
    d.glow(u, v, z + height + 3, 11)
    d.cylinder(u, v, z, radius, height, IVORY)
    flame(d.upright(u, v, z + height), 0, 0.5, 6.5)


def lampshade(d, u, v, z, radius, height, colour=SHADE, taper=0.62, trim=None):
    d.glow(u, v, z + height * 0.3, radius * 3.1)
    if trim:
        d.cylinder(u, v, z - 2, radius + 0.2, 2.5, trim)
    d.lathe(u, v, z, [(radius, 0), (radius * taper, height)], colour, inside=LAMPLIGHT)
    for (x0, y0), (x1, y1) in zip(*(arc(0, 0, r * 1.15, r * 0.58, 205, 335, 6) for r in (radius, radius * taper))):
        d.upright(u, v, z).line([(x0, y0), (x1, y1 + height)], tone(colour, -0.2), 0.6, opacity=0.6)


def table_lamp(d, u, v, z, colour, shade=SHADE, scale=1):
    d = d.at(u, v, z, scale=scale)
    d.round_shadow(0, 0, 8, 0, 0.28)
    d.lathe(0, 0, 0, [(5, 0), (8.5, 7), (6, 15), (2, 20), (1.5, 28)], colour, curved=True)
    lampshade(d, 0, 0, 27, 14, 19, shade)


def pillow(d, u, v, z, colour, size=34, turn=0, pattern=None, wide=1, lean=0.35):
    """A scatter cushion that leans back, its lower edge centred on (u, v, z)."""
    d = d.at(u, v, z, turn=turn, scale=size / 34)
    corners = [(-17, 0), (0, 1.2), (17, 0), (16, 15), (17, 30), (0, 28.6), (-17, 30), (-16, 15)]
    rim = smooth([(x * wide, y) for x, y in corners], 4, closed=True)
    d.plane((0, -4, 0.5), (1, 0, 0), (0, -lean, 0.94)).shape(rim, tone(colour, -0.14), edge=True)
    s = d.plane((0, 0, 0), (1, 0, 0), (0, -lean, 0.94))
    s.shape(rim, (tone(colour, 0.22), colour, tone(colour, -0.16)), edge=True)
    if pattern:
        for x in (-9, 0, 9):
            s.curve([(x * wide, 2.5), (x * wide * 1.12, 15), (x * wide, 27.5)], pattern, 2.4, opacity=0.85)
    else:
        s.oval(-2, 17, 10 * wide, 8, tone(colour, 0.3), opacity=0.35)
        for x, y in oval(0, 0, 6, 5, 8)[1::2]:
            s.line([(0, 15), (x, 15 + y)], tone(colour, -0.25), 0.7)
        s.dot(0, 15, 1.7, tone(colour, -0.2), edge=True)


def drape(d, u, width, fold, colour, stripe=IVORY):
    """A blanket or towel that follows `fold`, a list of (v, z) points ending with the hem."""
    line = smooth(fold, 3)
    d.profile(line + [(v - 0.8, z - 0.8) for v, z in reversed(line)], u, width, colour)
    hem_v, hem_z = fold[-1]
    for up in (3, 7):
        d.front(hem_v).rect(u, hem_z + up, width, 1.7, stripe)


def towel_stack(d, u, v, z, colours, width=26, depth=20):
    for i, colour in enumerate(colours):
        d.box(u + i % 2, v, z + 6 * i, width, depth, 6.5, colour, soft=2.6)


def photo(d, u, v, z, frame=BRASS, height=17):
    s = d.plane((u, v, z), (1, 0, 0), (0, -0.2, 1)).at(0, 0, scale=height / 17)
    s.rect(-7, 0, 14, 17, frame, edge=True)
    s.rect(-5, 2, 10, 13, "#cfeaf3")
    s.shape(arc(0, 2, 4.2, 5), CORAL)
    s.dot(0, 9.6, 2.7, "#f3c29b", edge="#94583a")


def clock_face(s, x, y, radius, rim=BRASS):
    s.dot(x, y, radius, rim, edge=True)
    s.dot(x, y, radius * 0.82, CHINA, edge=tone(rim, -0.3))
    for mark in oval(x, y, radius * 0.66, count=12):
        s.dot(*mark, radius * 0.045, SOOT)
    s.line([(x - radius * 0.34, y + radius * 0.2), (x, y), (x + radius * 0.36, y + radius * 0.46)], SOOT, radius * 0.08)


def crystal(d, u, v, z, colour, height=16):
    s = d.upright(u, v, z, height / 16)
    for x, angle, size in ((-2, 32, 0.66), (2, -28, 0.76), (0, 2, 1)):
        shard = s.at(x, 0, angle, size)
        shard.shape([(-2.5, 0), (2.5, 0), (3.6, 11), (0, 16), (-3.6, 11)], tone(colour, -0.1), edge=True)
        shard.shape([(-2.2, 0.4), (0.2, 0.4), (0.4, 11), (0, 15.4), (-3.2, 11)], tone(colour, 0.45))


def plate(s, x, y, radius, colour):
    s.dot(x, y, radius, CHINA, edge=True)
    s.line(oval(x, y, radius * 0.78), colour, radius * 0.17, closed=True)
    s.dot(x, y, radius * 0.26, colour)


def glints(s, x, y, width, height, opacity=0.4):
    """The slanting streaks that make a pane read as glass."""
    with s.clip(oblong(x, y, width, height)):
        for start, thick in ((0.05, 0.2), (0.33, 0.07)):
            left, right, lean = x + width * start, x + width * (start + thick), width * 0.55
            s.shape([(left, y), (right, y), (right + lean, y + height), (left + lean, y + height)], "#ffffff",
                    opacity=opacity)


def sleeping_cat(s):
    """Biscuit, curled up about the sheet's origin."""
    fur, stripe = "#f5a352", "#d6762f"
    s.blob([(-16, 1), (-13, 13), (2, 19), (17, 14), (21, 3), (12, -4), (-6, -4)], (tone(fur, 0.2), fur), edge=True)
    for x in spaced(1, 14, 3):
        s.curve([(x, 18.5 - x * x / 60), (x + 2, 14 - x / 5), (x + 1, 10 - x / 5)], stripe, 1.8)
    s.curve([(19, 3), (15, -4), (4, -6), (-3, -4.5)], fur, 5, edge=True)
    s.line([(-1, -5), (-3, -4.5)], IVORY, 5)
    s.oval(-11, -3, 4.5, 2.4, IVORY, edge=True)
    head = s.at(-12, 6, 10)
    for flip in (False, True):
        ear = head.at(0, 0, flip=flip)
        ear.shape([(2, 6), (8, 12), (9, 2)], fur, edge=True)
        ear.shape([(5, 6), (7.4, 9.4), (7.8, 5)], "#f7a8a8")
    head.oval(0, 0, 10, 7.8, (tone(fur, 0.25), fur), edge=True)
    head.oval(0, -3.4, 5, 3.4, IVORY)
    for x in (-4.4, 4.4):
        head.line(arc(x, 0.6, 2, 1.4, 200, 340, 6), SOOT, 0.9)
        head.line([(x * 0.4, 7), (x * 0.35, 4.4)], stripe, 1.2)
    head.shape([(-1.3, -1.4), (1.3, -1.4), (0, -3)], "#e9707c")


def small_plant(d, u, v, z, colour=CHINA, size=7):
    plants.rosette(plants.pot(d, u, v, z, size, colour), size * 2.9, LEAF)


def lantern(d, u, v, z, colour, height=34, standing=True):
    d = d.at(u, v, z, scale=height / 34)
    if standing:
        d.round_shadow(0, 0, 10, strength=0.25)
    d.glow(0, 0, 14, 34)
    d.box(-8, -8, 0, 16, 16, 2.5, colour)
    for s in (d.side(7), d.front(7)):
        s.rect(-7, 2.5, 14, 22, ("#fff6d6", LAMPLIGHT))
        s.line(oblong(-7, 2.5, 14, 22), colour, 1.5, closed=True)
    flame(d.upright(-3, 3, 5), 0, 0, 12)
    d.loft([(oblong(-9, -9, 18, 18), 25), (oblong(-2, -2, 4, 4), 34)], colour)
    d.upright(0, 0, 37).line(oval(0, 0, 3, count=12), colour, 1.2, closed=True)


def gem(s, x, y, size, colour):
    """A cut stone standing on its point at (x, y)."""
    s = s.at(x, y, scale=size)
    s.shape([(0, 0), (1, 1), (0.55, 1.55), (-0.55, 1.55), (-1, 1)], tone(colour, -0.15), edge=True)
    s.shape([(0, 0.1), (0.35, 1), (-0.9, 1)], colour)
    s.shape([(-0.9, 1), (0.35, 1), (0.45, 1.5), (-0.5, 1.5)], tone(colour, 0.55))


def bird(s, x, y, colour, scale=1, flip=False):
    s = s.at(x, y, scale=scale, flip=flip)
    s.shape([(-6, 9), (-10, 8), (-6, 7)], ORANGE, edge=True, width=0.5)
    s.blob([(-6, 6), (-4, 12), (0, 10), (4, 6), (11, 7), (6, 2), (0, 0), (-4, 1)], (colour, tone(colour, 0.5)),
           edge=True)
    s.blob([(-1, 6), (6, 5), (2, 2.5)], tone(colour, -0.25))
    s.dot(-3.6, 9, 0.8, SOOT)
