"""Legs, doors, drawers, shelves and chairs: what furniture is put together from."""

from ..colour import PLUM
from .geometry import arc, between, bounds, oblong, oval, spaced
from .paint import BRASS, GLASS, tone
from .props import glints
from .surfaces import sunken_panel


def corners(u, v, width, depth, inset=0):
    return [(x, y) for x in (u + inset, u + width - inset) for y in (v + inset, v + depth - inset)]


def _around(d, legs, shelf):
    """The legs in drawing order; `shelf()` draws what lies between them, in front of the farthest."""
    farthest, *others = d.far_to_near(legs)
    yield farthest
    if shelf:
        shelf()
    yield from others


def square_legs(d, u, v, width, depth, height, colour, size=5, shelf=None):
    for x, y in _around(d, corners(u, v, width - size, depth - size), shelf):
        d.box(x, y, 0, size, size, height, colour)


def turned_legs(d, u, v, width, depth, height, colour, radius=3.4, shelf=None):
    shape = ((0.5, 0), (0.75, 0.08), (0.5, 0.16), (1.05, 0.6), (0.6, 0.72), (1.1, 0.8), (1, 1))
    for x, y in _around(d, corners(u, v, width, depth, radius + 1), shelf):
        d.lathe(x, y, 0, [(share * radius, up * height) for share, up in shape], colour)


def splayed_legs(d, u, v, width, depth, height, colour, radius=1.8, splay=5):
    feet, hips = (corners(u, v, width, depth, inset) for inset in (3, 3 + splay))
    for x, y, hip in d.far_to_near([(*foot, hip) for foot, hip in zip(feet, hips)]):
        d.rod([(x, y, 1), (*hip, height)], radius, colour)


def tripod(d, u, v, spread, height, colour, radius=1.6, gather=0.3):
    for x, y in d.far_to_near(arc(u, v, spread, spread, 100, 340, 3)):
        d.rod([(x, y, 1), (*between((u, v), (x, y), gather), height)], radius, colour)


def knob(s, x, y, colour=BRASS):
    s.dot(x + 0.5, y - 0.9, 2, PLUM, opacity=0.25)
    s.dot(x, y, 1.9, (tone(colour, 0.4), colour), edge=True)


def front(s, x, y, width, height, colour, style="panel"):
    """A door's or drawer's face: "panel", "flat", "slats", "cane" or "glass"."""
    s.rect(x, y, width, height, (tone(colour, 0.1), tone(colour, -0.02)), 1, edge=tone(colour, -0.5))
    inner = (x + 4, y + 4, width - 8, height - 8)
    if style == "panel" and height > 13:
        sunken_panel(s, *inner, colour)
    elif style == "slats":
        for across in spaced(x, x + width, round(width / 6) + 1)[1:-1]:
            s.line([(across, y + 1), (across, y + height - 1)], tone(colour, -0.25), 0.8)
    elif style == "cane":
        cane(s, oblong(*inner, min(inner[2:]) / 4))
    elif style == "glass":
        s.rect(*inner, (GLASS, tone(GLASS, -0.16)), edge=tone(colour, -0.4))
        glints(s, *inner)


def cane(s, outline, colour="#f2d59c", step=4.5):
    """Woven cane inside an outline."""
    left, low, width, rise = bounds(outline)
    s.shape(outline, colour, edge=True)
    with s.clip(outline):
        for x in spaced(left - rise, left + width, round((width + rise) / step)):
            s.line([(x, low), (x + rise, low + rise)], tone(colour, -0.3), 0.6)
            s.line([(x, low + rise), (x + rise, low)], tone(colour, -0.3), 0.6)


def doors(s, x, y, width, height, count, colour, style="panel", handle=BRASS, grip=0.75):
    """`grip` is how far up the doors their handles are."""
    each = width / count
    for i in range(count):
        front(s, x + i * each + 0.8, y, each - 1.6, height, colour, style)
        across = x + i * each + (3.6 if i % 2 else each - 3.6)
        if style == "flat":
            s.line([(across, y + height * grip - 5), (across, y + height * grip + 5)], handle, 1.3, edge=True)
        else:
            knob(s, across, y + height * grip, handle)


def drawers(s, x, y, width, height, rows, colour, style="panel", handle=BRASS, columns=1):
    wide, tall = width / columns, height / rows
    for left in (x + column * wide for column in range(columns)):
        for low in (y + row * tall for row in range(rows)):
            front(s, left + 0.8, low + 0.6, wide - 1.6, tall - 1.2, colour, style)
            across, up = left + wide / 2, low + tall / 2
            if style == "flat":
                s.line([(across - 5, up), (across + 5, up)], handle, 1.3, edge=True)
            else:
                knob(s, across, up, handle)


def grain(s, x, y, width, height, colour, boards=4):
    """The joints and figure of boards that run along the width."""
    for i, up in enumerate(spaced(y, y + height, boards + 1)[:-1]):
        if i:
            s.line([(x + 1, up), (x + width - 1, up)], tone(colour, -0.2), 0.7, opacity=0.7)
        start, middle = x + width * (0.08 + i * 0.37 % 0.5), up + height / boards / 2
        s.line([(start, middle), (start + width * 0.33, middle)], tone(colour, -0.1), 0.7, opacity=0.6)


def veins(s, outline):
    """The figure of marble inside an outline."""
    left, low, width, rise = bounds(outline)
    with s.clip(outline):
        for i, x in enumerate(spaced(left - 10, left + width - 10, max(3, round(width / 24)))):
            bend = 5 + i * 7 % 9
            s.curve([(x, low), (x + bend, low + rise * 0.35), (x + 7, low + rise * 0.6), (x + 22, low + rise)],
                    "#b9a9bd",
                    0.5 + i % 2 * 0.4, opacity=0.55)


def shelving(d, u, z, width, depth, levels, colour, fill, back=None, board=3):
    """An open case against the wall with a shelf at each of `levels` above `z`, the last being its top.

    `fill(d, index)` draws what stands on a shelf, with the origin at the shelf's back corner.
    """
    height = levels[-1]
    d.box(u, 0, z, width, 2, height, back or tone(colour, -0.4))
    d.box(u, 0, z, board, depth, height, tone(colour, -0.12))
    for index, (level, above) in enumerate(zip(levels, levels[1:])):
        d.box(u + board, 2, z + level, width - 2 * board, depth - 2, board, colour)
        d.top(z + level + board).rect(u + board, 2, width - 2 * board, depth - 4, PLUM, opacity=0.25)
        fill(d.at(u + board, 0, z + level + board), index)
        opening = oblong(u + board, z + level + board, width - 2 * board, above - level - board)
        d.front(depth).fade(opening, PLUM, (0, z + above), (0, z + above - 18), 0.4)
    d.box(u + width - board, 0, z, board, depth, height, colour)
    d.front(depth).rect(u, z, board, height, colour, edge=True)
    d.box(u - 1, 0, z + height, width + 2, depth + 1, board, colour)


def wall_shelf(d, u, z, width, colour, depth=20, bracket=None):
    """A board on the wall whose top is at `z`."""
    d.wall_shadow(oblong(u, z - 13, width, 12))
    for x in (u + 8, u + width - 10) if bracket else ():
        d.profile([(0, z - 18), (3, z - 17), (depth - 4, z - 4), (0, z - 4)], x, 2.4, bracket)
    d.box(u, 0, z - 3.5, width, depth, 3.5, colour)


def tufting(s, x, y, width, height, colour, columns, rows=2):
    """Deep buttons and the creases between them."""
    across, up = width / columns, height / rows
    for row in range(rows):
        for column in range(columns - row % 2):
            bx, by = x + (column + 0.5 + row % 2 / 2) * across, y + (row + 0.5) * up
            for side in (-1, 1):
                s.line([(bx - across / 4, by - side * up / 2), (bx + across / 4, by + side * up / 2)],
                       tone(colour, -0.22), 0.8, opacity=0.7)
            s.dot(bx, by, 1.5, tone(colour, -0.42))


def rolled_arm(d, u, depth, height, colour):
    d.box(u + 3, 4, 10, 19, depth - 5, height - 14, colour, soft=3)
    d.panel(oval(u + 12, height - 8, 14, 11.5), 4, depth - 4, colour, soft=3)
    d.front(depth).line(oval(u + 12, height - 8, 8, 6.5), tone(colour, -0.25), 0.9, closed=True)


def spindle_chair(d, wood, cushion):
    """Chairs are centred on the origin and face along v; turn the drawing to point them elsewhere."""
    d.round_shadow(0, 0, 22, strength=0.28)
    splayed_legs(d, -21, -21, 42, 42, 42, wood)
    d.slab(oblong(-20, -20, 40, 40, 10), 41, 4, wood)
    d.puff(0, 2, 45, 16, 5, cushion)
    for x, up in d.far_to_near([(-10, 79), (-3.5, 85), (3.5, 85), (10, 79)]):
        d.rod([(x * 0.8, -17, 45), (x, -22, up)], 0.9, wood)
    d.rod([(x, -17 - (z - 45) / 8, z) for x, z in [(16, 45), *arc(0, 66, 17, 20, count=11), (-16, 45)]], 1.7, wood)


def _seat_and_back(d, seat, back):
    """Draws a chair's two halves in the order that its turn asks for."""
    for _, _, draw in d.far_to_near([(0, 0, seat), (0, -20, back)]):
        draw()


def padded_chair(d, wood, fabric):
    d.round_shadow(0, 0, 23, strength=0.28)
    splayed_legs(d, -21, -21, 42, 42, 38, wood, splay=3)
    _seat_and_back(d, lambda: d.slab(oblong(-21, -16, 42, 38, 8), 36, 11, fabric, soft=4),
                   lambda: d.panel(oblong(-21, 38, 42, 46, 13), -23, 8, fabric, soft=3.5))


def bistro_chair(d, metal, seat):
    d.round_shadow(0, 0, 20, strength=0.26)
    splayed_legs(d, -19, -19, 38, 38, 43, metal, 1.2)
    d.rod([(x, y, 22) for x, y in arc(0, 0, 18, 18, 0, 360, 21)], 0.7, metal)
    d.cylinder(0, 0, 42, 19, 2.5, metal)
    d.puff(0, 0, 44, 17, 4.5, seat)
    for across, top in ((15, 86), (7, 74)):
        hoop = [(across * 0.8, 45), *arc(0, top - across, across, across, count=11), (-across * 0.8, 45)]
        d.rod([(x, -15 - (z - 45) / 7, z) for x, z in hoop], 1.2, metal)


def stool(d, u, v, height, legs, seat, radius=17):
    d.round_shadow(u, v, radius + 1, strength=0.28)
    splayed_legs(d, u - radius, v - radius, 2 * radius, 2 * radius, height - 5, legs, 1.6)
    if height > 50:
        ring = oval(u, v, radius * 0.98, count=20)
        d.rod([(x, y, 22) for x, y in [*ring, ring[0]]], 0.8, legs)
    d.puff(u, v, height - 7, radius, 9, seat)
