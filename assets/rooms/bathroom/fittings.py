"""The bath, shower, washstand and toilet."""

from drawkit.room import joinery, plants, props, shabby, surfaces
from drawkit.room.geometry import arc, arch, bounds, oblong, oval, spaced
from drawkit.room.paint import (BRASS, CHERRY, CHINA, COPPER, CORAL, GLASS, IRON, IVORY, MARBLE, MINT, MUSTARD, NAVY,
                                OAK, ORANGE, ROSE, SKY, SOOT, STEEL, TEAL, WALNUT, WATER, tone)

WASHSTAND = 78


def _stadium(length, width):
    return [*arc(length / 2 - width / 2, 0, width / 2, width / 2, -90, 90, 15),
            *arc(width / 2 - length / 2, 0, width / 2, width / 2, 90, 270, 15)]


def _basin(d, rim, z, lining, water=WATER, level=13):
    s = d.top(z)
    s.shape(rim, (tone(lining, -0.26), tone(lining, -0.06)))
    with s.clip(rim):
        d.top(z - level).shape(rim, (tone(water, 0.5), water), edge=tone(water, 0.7))


def _foam(d, u, v, z):
    for du, dv, up, radius in ((-14, -8, 0, 8), (0, -12, 2, 9), (-6, -2, 7, 9), (-16, 7, 0, 7), (10, -2, 0, 7),
                               (-2, 9, 0, 7), (-8, -8, 28, 3.4), (8, -12, 40, 2.4)):
        d.ball(u + du, v + dv, z + up, radius, "#ffffff" if up < 20 else "#dff5ff")


def _duck(d, u, v, z):
    s = d.upright(u, v, z)
    s.blob([(-8, 1), (0, -3), (8, 0), (11, 8), (3, 6), (-5, 7)], (tone(MUSTARD, 0.4), MUSTARD), edge=True)
    s.oval(-10, 10, 3.2, 1.5, ORANGE, edge=True)
    s.dot(-4.5, 11, 4.6, "#fbd562", edge=True)
    s.dot(-6, 12, 0.9, SOOT)


def _bath_tap(d, u, colour, height=84):
    d.cylinder(u, 0, 0, 6, 2, colour)
    d.rod([(x, 0, z) for x, z in [(u, 2), *arc(u + 12, height, 12, 12, 180, -10, 9)]], 2, colour)
    d.rod([(u, -8, height - 10), (u, 8, height - 10)], 1.4, colour)


def _roll_top(d, colour, lining, water):
    d.shadow(-82, -36, 164, 74)
    for u, v in d.far_to_near(joinery.corners(-56, -30, 112, 60)):
        d.lathe(u, v, 0, [(6, 0), (6, 4), (3.5, 8), (8, 20)], BRASS if water == WATER else shabby.RUST, curved=True)
    rings = ((118, 48, 13), (146, 70, 20), (162, 80, 36), (172, 84, 60))
    d.loft([(_stadium(length, width), z) for length, width, z in rings], colour)
    rim = _stadium(172, 84)
    _basin(d, rim, 60, lining, water)
    d.rod([(u, v, 60) for u, v in [*rim, rim[0]]], 3, lining)


def old_bath(d):
    _roll_top(d, "#c9c2ae", "#d9d3c0", "#9c9478")
    for u, z in ((-30, 36), (34, 44)):
        d.front(41).blob([(u, z + 12), (u + 12, z + 8), (u + 7, z - 8), (u + 2, z + 2), (u - 6, z - 4)], shabby.RUST,
                         opacity=0.7)


def claw_foot_bath(d):
    _bath_tap(d, -96, BRASS)
    _roll_top(d, "#f58f84", CHINA, WATER)
    _foam(d, -34, 2, 54)
    _duck(d, 28, -4, 50)


def copper_bath(d):
    _bath_tap(d, -94, IRON, 90)
    d.shadow(-76, -36, 152, 74)
    rings = ((150, 72, 0), (134, 60, 9), (146, 74, 26), (164, 82, 52), (178, 86, 66))
    d.loft([(oval(0, 0, length / 2, width / 2, 44), z) for length, width, z in rings], COPPER)
    rim = oval(0, 0, 89, 43, 44)
    _basin(d, rim, 66, "#f6e6d8")
    d.rod([(u, v, 66) for u, v in [*rim, rim[0]]], 2, tone(COPPER, 0.2))
    for u, v in ((-48, -6), (-32, 8), (-26, -16), (34, -18), (44, -4)):
        plants.flower(d.top(54), u, v, 6, ROSE)
    d.box(-6, -46, 67, 24, 92, 2.5, OAK)
    props.candle(d, 6, -22, 70, 9, 4)
    props.book_stack(d, 6, 16, 70, (TEAL,), 20)


def wooden_tub(d):
    _bath_tap(d, -92, STEEL)
    d.shadow(-82, -42, 164, 84)
    outer = oblong(-82, -44, 164, 88, 26)
    d.slab(outer, 0, 62, OAK)
    near_side = [(u, 44) for u in spaced(-68, 50, 10)] + arc(56, 18, 26, 26, 70, 10, 3) + [(82, 6), (82, -10)]
    for u, v in near_side:
        d.upright(u, v).line([(0, 2), (0, 60)], tone(OAK, -0.4), 0.8)
    hoop = [*arc(-56, 18, 26.5, 26.5, 135, 90, 4), *arc(56, 18, 26.5, 26.5, 90, 0, 6),
            *arc(56, -18, 26.5, 26.5, 0, -45, 4)]
    for z in (13, 47):
        d.rod([(u, v, z) for u, v in hoop], 1.3, IRON)
    _basin(d, oblong(-75, -37, 150, 74, 21), 62, OAK, level=10)
    _foam(d, 36, 0, 56)
    _duck(d, -34, 0, 54)


def _rose(d, colour):
    d.rod([(56, 3, 96), (56, 3, 186), (56, 12, 198), (56, 36, 196), (56, 38, 188)], 1.5, colour)
    d.lathe(56, 38, 180, [(13, 0), (12, 2), (2, 8)], colour)
    d.front(3).dot(56, 98, 6, colour, edge=True)


def _pane(s, outline, frame, width=2.4):
    s.shape(outline, ("#e9fbfb", GLASS), opacity=0.36)
    with s.clip(outline):
        props.glints(s, *bounds(outline), 0.26)
    s.line(outline, frame, width, closed=True, edge=True)


def _tiled_corner(d, colours, size, stagger):
    for wall in (d, d.swapped()):
        surfaces.bricks(wall.front(0.5), (0, 0, 108, 214), colours, CHINA, size, stagger, gloss=True)


def old_pipes(d):
    d.rod([(40, 4, 0), (40, 4, 170), (44, 20, 182), (52, 30, 166)], 2, shabby.RUST)
    d.lathe(52, 30, 158, [(8, 0), (2, 8)], "#9a9490")
    shabby.ladder(d.swapped(), 62, 8, 120)
    shabby.bucket(d, 66, 36)


def framed_shower(d):
    _tiled_corner(d, (TEAL, "#4db8ac", "#2f9498"), (12, 30), 0)
    d.shadow(0, 0, 106, 106)
    d.box(0, 0, 0, 108, 108, 8, CHINA)
    d.top(8).rect(8, 8, 92, 92, tone(CHINA, -0.08), 6)
    d.top(8).dot(54, 54, 5, BRASS, edge=True)
    _rose(d, BRASS)
    for s in (d.side(106), d.front(106)):
        _pane(s, oblong(1, 9, 105, 190), BRASS)
        s.line([(54, 9), (54, 199)], BRASS, 1.6, edge=True)
    d.rod([(62, 109, 88), (62, 109, 118)], 1.3, BRASS)


def curtained_shower(d):
    _tiled_corner(d, "#b4dcf2", (27, 13.4), 0.5)
    d.round_shadow(48, 48, 54)
    d.slab([(0, 0), *arc(0, 0, 108, 108, 0, 90, 15)], 0, 12, CHINA)
    d.top(12).shape([(6, 6), *arc(6, 6, 92, 92, 0, 90)], tone(SKY, 0.55))
    _rose(d, STEEL)
    ring = arc(0, 0, 106, 106, 0, 90, 25)
    for index in (*range(0, 5), *range(23, 14, -1)):
        (u0, v0), (u1, v1) = ring[index : index + 2]
        fold = d.plane((u0, v0, 0), (u1 - u0, v1 - v0, 0), (0, 0, 1))
        colour = MUSTARD if index % 2 else IVORY
        fold.shape([(0, 198), *arc(0.5, 24, 0.5, 3, 180, 360, 6), (1, 198)], (colour, tone(colour, -0.12)),
                   edge=tone(colour, -0.4))
    d.rod([(u, v, 200) for u, v in ring], 1.3, STEEL)


def garden_shower(d):
    for wall in (d, d.swapped()):
        with wall.front(0.5).clip(oblong(0, 0, 108, 214)):
            surfaces.boarding(wall.front(0.5), "#c98f58", 214, 9, 0.07)
    d.shadow(0, 0, 106, 106)
    d.box(0, 0, 0, 108, 108, 6, "#8d86a3")
    for u, v, column, row in surfaces.grid(12, 11, 84, 92, 9, 0.5):
        if 0 < u < 96:
            d.top(6).oval(u + 4, v, 5, 4.2, (MARBLE, "#c9c0cc", "#e2d4c0")[(column + row * row) % 3])
    _rose(d, IRON)
    joinery.wall_shelf(d.swapped(), 30, 120, 52, MARBLE, 14)
    props.bottle(d, 8, 44, 120, MINT)
    plants.trailing(plants.pot(d, 8, 68, 120, 7, CHINA), 50)
    _pane(d.side(106), arch(2, 7, 86, 196), IRON, 2)


def _tap(d, u, colour, height=16):
    d.rod([(u, v, z) for v, z in [(7, WASHSTAND), *arc(14, WASHSTAND + height, 7, 7, 180, -10, 8)]], 1.4, colour)


def _toothbrushes(d, u, v):
    for lean, colour in ((-3, CORAL), (3, TEAL)):
        d.rod([(u, v, WASHSTAND + 4), (u + lean, v - lean, WASHSTAND + 19)], 0.7, colour)
    d.cylinder(u, v, WASHSTAND, 4, 9, MUSTARD, inside=MUSTARD)


def _pedestal_basin(d, colour, water):
    d.round_shadow(58, 22, 20)
    d.lathe(58, 20, 0, [(15, 0), (10, 8), (8, 34), (12, 58)], colour, curved=True)
    d.loft([(oval(58, 22, 16, 12), 54), (oval(58, 25, 33, 22), 64), (oblong(18, 0, 80, 52, 18), WASHSTAND)], colour)
    d.slab(oblong(18, 0, 80, 52, 18), WASHSTAND - 3, 3, colour)
    _basin(d, oval(58, 31, 27, 16), WASHSTAND, colour, water, 7)


def old_basin(d):
    _pedestal_basin(d, "#d2cbb8", "#9c9478")
    _tap(d, 58, shabby.RUST, 6)


def painted_washstand(d):
    d.shadow(0, 0, 114, 50)
    joinery.turned_legs(d, 0, 0, 116, 50, 12, NAVY, 4)
    d.box(0, 0, 11, 116, 50, WASHSTAND - 16, "#5677bd")
    joinery.doors(d.front(50), 28, 15, 60, 55, 2, "#5677bd")
    for u in (2, 89):
        joinery.drawers(d.front(50), u, 14.5, 25, 56, 3, "#5677bd", "flat")
    d.box(-2, 0, WASHSTAND - 5, 120, 53, 5, MARBLE)
    joinery.veins(d.top(WASHSTAND), oblong(-2, 0, 120, 53))
    _basin(d, oval(58, 31, 26, 16), WASHSTAND, CHINA, level=7)
    _tap(d, 58, BRASS)
    props.vase(d, 14, 16, WASHSTAND, CHINA, 14, (CORAL, IVORY))
    _toothbrushes(d, 102, 20)


def oak_washstand(d):
    def shelf():
        d.box(2, 2, 12, 112, 44, 3, OAK)
        props.towel_stack(d, 16, 22, 15, (MINT, CHINA, CORAL), 34)
        plants.basket(d, 82, 32, 15, 15, 18, inside=CHINA)

    d.shadow(0, 0, 114, 48, strength=0.3)
    joinery.square_legs(d, 0, 0, 116, 48, 56, OAK, shelf=shelf)
    d.box(0, 0, 54, 116, 48, WASHSTAND - 54, OAK)
    joinery.drawers(d.front(48), 3, 57, 110, 18, 1, OAK, "cane", IRON, 2)
    _tap(d, 58, IRON, 24)
    d.lathe(58, 29, WASHSTAND, [(10, 0), (17, 5), (20, 13)], TEAL, curved=True, inside=tone(WATER, 0.4))
    props.small_plant(d, 14, 16, WASHSTAND, CHINA, 6)
    _toothbrushes(d, 102, 22)


def pedestal_basin(d):
    _pedestal_basin(d, "#fbd0cc", WATER)
    _tap(d, 58, BRASS, 12)
    props.bottle(d, 32, 11, WASHSTAND, MINT, 14)
    _toothbrushes(d, 86, 12)


def _pan(d, colour, lid):
    d.shadow(8, 4, 32, 54, strength=0.3)
    rings = ((14, 22, 30, 0), (11, 18, 30, 12), (18, 25, 37, 28), (20, 27, 39, 38))
    d.loft([(oval(24, middle, across, along), z) for across, along, middle, z in rings], colour)
    d.slab(oval(24, 39, 20.5, 27), 38, 4, lid, soft=1.6)


def old_toilet(d):
    d.box(4, 0, 34, 40, 17, 40, "#d2cbb8", soft=3)
    _pan(d, "#d2cbb8", shabby.OLD_WOOD)
    d.at(2, 2, 74, turn=14).box(0, -3, 0, 44, 19, 4, "#c4bca8")


def _paper(d, colour):
    d.rod([(58, 1, 66), (58, 8, 66), (76, 8, 66)], 0.8, colour)
    d.profile(oval(8, 65, 6, count=16), 61, 12, CHINA)
    d.front(14).rect(61, 50, 12, 15, CHINA, edge=True)
    d.side(73).dot(8, 65, 2, "#c9a070")


def classic_toilet(d):
    d.box(3, 0, 34, 42, 18, 42, CHINA, soft=3)
    d.box(1, 0, 75, 46, 20, 5, CHINA, soft=1.6)
    d.rod([(8, 20, 68), (16, 21, 67)], 1, BRASS)
    _pan(d, CHINA, CHERRY)
    _paper(d, BRASS)


def chain_toilet(d):
    d.rod([(24, 6, 34), (24, 6, 80)], 2.2, COPPER)
    d.wall_shadow(oblong(2, 66, 46, 30))
    d.box(2, 0, 76, 44, 17, 24, MINT, soft=2.5)
    d.box(0, 0, 99, 48, 19, 3, WALNUT)
    d.front(14).line([(50, 96), (50, 62)], BRASS, 1.2, dash="1 2.4")
    d.ball(50, 14, 59, 2.2, CHINA)
    _pan(d, MINT, CHINA)


def floating_toilet(d):
    d.shadow(-4, 0, 56, 14)
    d.round_shadow(24, 38, 18, strength=0.25)
    d.box(-4, 0, 0, 58, 14, 88, OAK)
    joinery.front(d.front(14), -3, 1, 56, 86, OAK, "slats")
    d.front(14).rect(15, 66, 18, 11, IRON, 3)
    d.loft([(oblong(13, 14, 22, 26, 9), 14), (oblong(5, 14, 38, 50, 17), 36)], CHINA)
    d.slab(oblong(5, 14, 38, 50, 17), 36, 4, CHINA, soft=1.6)
    plants.cactus(plants.pot(d, 40, 7, 88, 5, CORAL), 16)
