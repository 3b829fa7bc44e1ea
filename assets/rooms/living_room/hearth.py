"""The living room's fireplace, what stands on its mantel, and the bookcase beside it."""

from drawkit.room import hangings, joinery, plants, props, shabby, surfaces
from drawkit.room.geometry import arch, oblong, oval, spaced, star
from drawkit.room.paint import (BRASS, CHINA, CLAY, CORAL, DENIM, IRON, IVORY, LILAC, MARBLE, MINT, MUSTARD, OAK, PINE,
                                ROSE, SOOT, STONE, TEAL, WALNUT, tone)

MANTEL = 108  # every fireplace has its shelf at this height


def _fire(d, u, v, z, size=1):
    s = d.front(v, lit=False).at(u, z, scale=size)
    for x, height in ((-12, 26), (12, 30), (0, 42)):
        props.flame(s, x, 6, height)
    for start, end in (((-20, 4), (14, 9)), ((20, 4), (-8, 8))):
        s.line([start, end], WALNUT, 7, edge=True)
        s.dot(*start, 3, PINE)
    d.glow(u, v + 8, z + 16, 48 * size, "#ffc36b")


def _firebox(d, outline, v):
    s = d.front(v, lit=False)
    s.shape(outline, (SOOT, "#8a4438"), edge=True)
    with s.clip(outline):
        s.line([(u + 5, z - 2) for u, z in outline], "#33233c", 9, opacity=0.5)


def _hearthstone(d, colour):
    d.shadow(-4, 0, 134, 56)
    d.wall_shadow(oblong(0, 10, 134, MANTEL - 10))
    d.box(-4, 0, 0, 138, 56, 5, colour)


def _brickwork(d, u, width, depth, colour, mortar, size):
    d.box(u, 0, 5, width, depth, MANTEL - 12, mortar)
    surfaces.bricks(d.front(depth), (u, 5, width, MANTEL - 12), colour, mortar, size)
    surfaces.bricks(d.side(u + width), (0, 5, depth, MANTEL - 12), colour, mortar, size)


def old_fireplace(d):
    _hearthstone(d, "#a09690")
    _brickwork(d, 6, 118, 28, ("#ab8672", "#9c8a80"), "#857670", (20, 9))
    s = d.front(28)
    s.shape(arch(34, 5, 62, 66, 14), (SOOT, "#5c4c58"))
    for z, angle in ((26, 9), (50, -8)):
        s.at(65, z, angle).rect(-42, -6, 84, 12, shabby.OLD_WOOD, edge=True)
    d.box(2, 0, MANTEL - 7, 96, 32, 6, shabby.OLD_WOOD)


def marble_fireplace(d):
    _hearthstone(d, "#8d86a3")
    d.box(6, 0, 5, 118, 26, MANTEL - 12, MARBLE)
    _firebox(d, oblong(32, 5, 66, 66), 26)
    d.front(26).line([(32, 6), (32, 71), (98, 71), (98, 6)], BRASS, 2.4)
    for u in (6, 104):
        d.box(u - 1, 26, 5, 22, 7, 12, MARBLE)
        d.box(u + 1, 26, 17, 18, 5, 62, MARBLE)
        for x in spaced(u + 5, u + 15, 3):
            d.front(31).line([(x, 22), (x, 74)], tone(MARBLE, -0.22), 1.3)
    d.box(4, 26, 79, 122, 7, 22, MARBLE)
    surfaces.sunken_panel(d.front(33), 28, 83, 74, 14, MARBLE)
    for u in (15, 65, 115):
        d.front(33).shape(star(u, 90, 5.5, 3, 8), BRASS, edge=True)
    d.box(-2, 0, MANTEL - 7, 134, 38, 7, MARBLE)
    joinery.veins(d.top(MANTEL), oblong(-2, 0, 134, 38))
    _fire(d, 65, 27, 6)


def brick_fireplace(d):
    _hearthstone(d, STONE)
    _brickwork(d, 4, 122, 30, ("#d9764f", "#c96348", "#e28d60"), "#efd9c0", (20, 9))
    opening = arch(32, 5, 66, 70, 26)
    _firebox(d, opening, 30)
    d.front(30).line(opening[2:], "#efd9c0", 11)
    for i, (u, z) in enumerate(opening[2::2]):
        d.front(30).at(u, z, i * 20).rect(-5, -4.2, 11, 8.4, "#c05a40", edge=True)
    d.box(-2, 0, MANTEL - 11, 134, 38, 11, WALNUT)
    joinery.grain(d.front(38), -2, MANTEL - 11, 134, 11, WALNUT, 2)
    _fire(d, 65, 31, 6)
    for u, z in ((110, 10), (121, 10), (115.5, 19)):
        d.panel(oval(u, z, 5.4, count=12), 33, 20, WALNUT)
        d.front(53).dot(u, z, 4.2, PINE)


def tiled_stove(d):
    _hearthstone(d, CLAY)
    d.box(4, 0, 5, 122, 12, MANTEL - 11, IVORY)
    surfaces.bricks(d.front(12), (14, 5, 102, 88), (TEAL, "#4db8ac"), IVORY, (17, 17), 0, gloss=True)
    d.cylinder(65, 24, 60, 7, 42, IRON)
    joinery.square_legs(d.at(z=5), 41, 16, 48, 28, 9, IRON)
    d.box(38, 14, 13, 54, 32, 50, IRON, soft=3)
    d.box(35, 12, 62, 60, 36, 4, IRON)
    _firebox(d, arch(45, 21, 40, 36, 10), 46)
    d.front(46).line(arch(45, 21, 40, 36, 10), BRASS, 1.6, closed=True)
    _fire(d, 65, 46, 22, 0.66)
    for u in (4, 118):
        d.profile([(12, 78), (30, 101), (12, 101)], u, 8, OAK)
    d.box(-2, 0, MANTEL - 7, 134, 34, 7, OAK)


def gilt_mirror(d):
    d.front(1).shape(star(65, 207, 13, 7, 7), BRASS, edge=True)
    hangings.mirror(d, arch(26, 124, 78, 80, 30), BRASS, 6)
    for u, height in ((10, 12), (21, 7)):
        props.candle(d, u, 20, MANTEL, height, holder=BRASS)
    props.photo(d, 70, 22, MANTEL)
    props.vase(d, 114, 18, MANTEL, DENIM, 18, (ROSE, IVORY))


def sunburst_clock(d):
    d.wall_shadow(oval(65, 176, 34))
    d.front(1).shape(star(65, 176, 46, 21, 16), (tone(BRASS, 0.3), BRASS), edge=True)
    props.clock_face(d.front(3), 65, 176, 25, TEAL)
    plants.trailing(plants.pot(d, 12, 22, MANTEL, 7, CHINA), 36)
    for u, colour, height in ((84, LILAC, 20), (102, MINT, 14), (117, ROSE, 17)):
        props.crystal(d, u, 20, MANTEL, colour, height)


def wreath_and_garland(d):
    d.wall_shadow(oval(65, 174, 34))
    hangings.mirror(d, oval(65, 174, 27), OAK)
    hangings.wreath(d.front(4, lit=False), 65, 174, 29, (CORAL, IVORY, MUSTARD))
    for u, height in ((12, 20), (24, 13), (104, 11), (116, 18)):
        props.candle(d, u, 18, MANTEL, height, 3.6)
    props.book_stack(d, 62, 19, MANTEL, (CORAL, IVORY), 22)
    hangings.bunting(d, (2, 39, MANTEL - 1), (128, 39, MANTEL - 1), (MUSTARD, TEAL, CORAL), 8)


def _fill_shelf(d, index, width=100):
    if index % 3 == 0:
        props.books(d, 1, 12, 0, width * 0.62, 26, 19)
        props.vase(d, width * 0.78, 22, 0, CHINA if index else CORAL)
    elif index % 3 == 1:
        props.crystal(d, width * 0.2, 24, 0, LILAC, 20)
        props.books(d, width * 0.38, 12, 0, width * 0.61, 26, 19)
    else:
        props.books(d, 1, 12, 0, width * 0.4, 25, 19)
        props.photo(d, width * 0.54, 26, 0)
        props.book_stack(d, width * 0.8, 21, 0, (DENIM, MUSTARD, CORAL))


def old_ladder(d):
    shabby.ladder(d, 30, 14)
    shabby.bucket(d, 96, 62)


def oak_bookcase(d):
    d.shadow(0, 0, 106, 38)
    d.box(0, 0, 0, 106, 38, 58, "#bf8250")
    joinery.doors(d.front(38), 3, 7, 100, 48, 2, "#bf8250")
    joinery.shelving(d, 0, 58, 106, 34, (0, 40, 80, 120), "#bf8250", _fill_shelf)
    d.box(-3, 0, 181, 112, 39, 5, "#bf8250")
    plants.trailing(plants.pot(d, 88, 24, 186, 9, CHINA), 50)


def arched_bookcase(d):
    d.shadow(0, 0, 106, 36)
    d.panel(arch(0, 0, 106, 200, 44), 0, 34, IVORY)
    s, niche = d.front(34), arch(7, 52, 92, 141, 38)
    with s.clip(niche):
        s.shape(niche, (tone(CORAL, -0.3), tone(CORAL, 0.2)))
        for index, z in enumerate((52, 92, 132)):
            d.box(0, 10, z - 3, 106, 24, 3, IVORY)
            _fill_shelf(d.at(8, 0, z), index + 1, 88)
        d.box(0, 24, 165, 106, 10, 3, IVORY)
    s.line(niche, tone(IVORY, -0.35), 1.2, closed=True)
    joinery.drawers(s, 6, 7, 94, 39, 2, IVORY, columns=2)


def ladder_shelves(d):
    def rail(u):
        d.rod([(u, 2, 0), (u, 2, 190)], 1.6, IRON)
        d.rod([(u, 50, 0), (u, 16, 190), (u, 2, 190)], 1.6, IRON)

    d.shadow(0, 0, 106, 46, strength=0.25)
    rail(1)
    for index, z in enumerate((18, 62, 104, 146)):
        d.wall_shadow(oblong(2, z - 12, 102, 12))
        d.box(2, 0, z - 4, 102, 47 - z * 0.17, 4, PINE)
        if index == 0:
            for u in (28, 74):
                plants.basket(d, u, 26, z, 17, 20, inside=ROSE if u < 50 else IVORY)
        else:
            _fill_shelf(d.at(3, -8, z), index)
    rail(105)
