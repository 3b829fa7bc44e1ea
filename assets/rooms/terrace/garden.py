"""What grows and splashes on the terrace."""

from drawkit.room import joinery, plants, props, shabby, surfaces
from drawkit.room.geometry import arc, oval, spaced
from drawkit.room.paint import (CHINA, CLAY, CORAL, DENIM, IRON, IVORY, LEAF, MUSTARD, OAK, ORANGE, RED, ROSE, SKY,
                                SOIL, SOOT, STONE, TEAL, WALNUT, WATER, tone)

PALE_STONE = "#e9dccf"
SPRAY = "#e2f8ff"


def _pool(d, z, radius, water=WATER):
    s = d.top(z)
    s.dot(0, 0, radius, (tone(water, -0.12), tone(water, 0.35)), edge=True)
    for share in (0.45, 0.75):
        s.line(oval(0, 0, radius * share), SPRAY, 1, opacity=0.6, closed=True, dash="14 9")


def _streams(d, radius, top, bottom):
    for u, v in arc(0, 0, 1, 1, -40, 130, 5):
        fall = [(u * radius * reach, v * radius * reach, z) for reach, z in ((1, top), (1.25, top - 7), (1.4, bottom))]
        d.rod(fall, 0.5, "#a8e8fa", curved=True)


def _round_basin(d, colour):
    d.round_shadow(0, 0, 56)
    d.lathe(0, 0, 0, [(56, 0), (53, 5), (53, 20), (58, 23), (58, 28)], colour)


def dry_fountain(d):
    _round_basin(d, "#aaa298")
    d.top(28).dot(0, 0, 48, ("#6f7458", "#8f9468"))
    d.lathe(0, 0, 24, [(13, 0), (7, 10), (9, 26), (7, 36)], "#aaa298")
    plants.vine(d.upright(20, 50, 0), [(-20, 0), (-8, 20), (14, 28), (34, 34)], "#8fa858")


def tiered_fountain(d):
    _round_basin(d, PALE_STONE)
    _pool(d, 28, 49)
    d.lathe(0, 0, 27, [(12, 0), (6, 10), (9, 24), (6, 36), (22, 44), (30, 54)], PALE_STONE, curved=True)
    _pool(d, 81, 26)
    d.lathe(0, 0, 81, [(6, 0), (4, 14), (12, 22), (16, 29)], PALE_STONE, curved=True)
    _pool(d, 110, 13)
    props.gem(d.upright(0, 0, 110), 0, 0, 11, "#f5707f")
    _streams(d, 16, 109, 82)
    _streams(d, 30, 80, 28)


def lily_pond(d):
    d.round_shadow(0, 0, 56)
    plants.snake_plant(d.upright(-44, -30, 4), 70)
    plants.spikes(d.upright(-22, -50, 4), DENIM, 64, 7)
    _pool(d, 6, 54)
    for i, (u, v) in enumerate(d.far_to_near(oval(0, 0, 55, count=17))):
        d.puff(u, v, 0, 10 + i % 3 * 1.5, 11 + i * 5 % 6, tone(STONE, 0.1 + i % 3 * 0.14))
    for u, v, colour in ((-20, 8, ROSE), (10, -22, CHINA)):
        d.top(7).shape([(u, v), *arc(u, v, 13, 13, 70, 400)], LEAF, edge=True)
        plants.rosette(d.upright(u, v, 8), 10, colour, 75, 0.5, 5)
    for u, v, angle in ((14, 12, 110), (-14, -18, 200)):
        fish = d.top(6).at(u, v, angle)
        fish.blob([(9, 0), (2, 4), (-7, 0), (-13, 5), (-12, -5), (-7, 0), (2, -4)], ORANGE)
        fish.dot(2, 0, 2.2, CHINA)


def tiled_fountain(d):
    d.shadow(-50, -50, 98, 98)
    rim = [(-52, -24), (-24, -52), (24, -52), (52, -24), (52, 24), (24, 52), (-24, 52), (-52, 24)]
    d.slab(rim, 0, 26, DENIM)
    for u, v in ((52, -12), (52, 12), (44, 32), (32, 44), (12, 52), (-12, 52)):
        d.upright(u, v, 13).shape(oval(0, 0, 6, 8, 4), CHINA)
    d.slab([(u * 1.06, v * 1.06) for u, v in rim], 26, 5, CHINA)
    _pool(d, 31, 44)
    d.lathe(0, 0, 30, [(10, 0), (19, 20), (16, 40), (8, 52), (12, 60)], TEAL, curved=True, inside=WATER)
    for u, v in d.far_to_near(oval(0, 0, 1, count=7)):
        d.rod([(0, 0, 90), (u * 10, v * 10, 116), (u * 26, v * 26, 100), (u * 36, v * 36, 32)], 0.5, "#a8e8fa",
              curved=True)


def weeds(d):
    for i, u in enumerate(spaced(10, 170, 6)):
        plants.rosette(d.upright(u, 20 + i % 2 * 12), 30 + i * 11 % 24, "#9aa860", 50, 0.14)
    shabby.dead_plant(d, 96, 54)


def rose_bed(d):
    d.shadow(0, 0, 178, 46)
    d.box(0, 0, 0, 180, 48, 22, IVORY)
    surfaces.bricks(d.front(48), (0, 0, 180, 21), CLAY, IVORY, (20, 7))
    surfaces.bricks(d.side(180), (0, 0, 48, 21), CLAY, IVORY, (20, 7))
    d.top(22).rect(5, 5, 170, 38, SOIL)
    for i, u in enumerate(spaced(24, 156, 4)):
        blooms = (("#f0607c", ROSE), (CHINA, MUSTARD))[i % 2]
        plants.bush(d.upright(u, 24, 22), 0, 20, 26, 24, plants.DEEP_LEAF, blooms, seed=i)


def vegetable_trough(d):
    d.shadow(0, 0, 178, 46)
    d.box(0, 0, 0, 180, 48, 32, OAK)
    joinery.grain(d.front(48), 0, 0, 180, 32, OAK, 3)
    d.top(32).rect(4, 4, 172, 40, SOIL)
    for u, height in ((20, 74), (52, 58)):
        s = d.upright(u, 20, 32)
        s.line([(0, 0), (0, height)], plants.DEEP_LEAF, 2.4)
        for up, angle in ((16, 60), (28, -60), (38, 55)):
            plants.leaf(s, 0, up, angle, 19, 12)
        for angle in range(0, 360, 30):
            plants.leaf(s, 0, height, angle, 17, 7, "#ffd23e")
        s.dot(0, height, 7, WALNUT, edge=True)
    plants.bush(d.upright(92, 22, 32), 0, 20, 18, 23)
    for x, y in ((-8, 12), (6, 18), (-3, 30), (9, 32)):
        d.upright(92, 22, 32).dot(x, y, 3.8, (tone(RED, 0.3), RED), edge=True)
    for u in (130, 160):
        plants.rosette(d.upright(u, 28, 32), 20, plants.YOUNG_LEAF, 85, 0.7)


def potted_lavender(d):
    for u, v, radius, colour in ((16, 22, 19, CLAY), (60, 26, 15, DENIM), (104, 22, 20, CHINA), (146, 28, 15, CLAY)):
        s = plants.pot(d, u, v, 0, radius, colour)
        if radius > 16:
            plants.spikes(s, "#9f7ce0", 56, 13)
        else:
            plants.bush(s, 0, 12, 20, 16, blooms=(CORAL, ROSE) if colour == DENIM else (SKY, CHINA))
    can = d.upright(184, 40)
    d.round_shadow(184, 40, 11)
    can.line(arc(10, 12, 10, 8, -80, 100), TEAL, 2, edge=True)
    can.line([(-8, 4), (-24, 22)], TEAL, 3, edge=True)
    d.cylinder(184, 40, 0, 10, 21, TEAL, inside=WATER)


def dead_shrub(d):
    shabby.dead_plant(d.at(scale=1.3), 0, 0)


def lemon_tree(d):
    plants.tree(plants.pot(d, 0, 0, 0, 24), 112, 40, fruit="#fbd63e")


def topiary(d):
    d.shadow(-20, -20, 40, 40)
    d.box(-20, -20, 0, 40, 40, 36, CHINA)
    for s in (d.front(20), d.side(20)):
        surfaces.sunken_panel(s, -14, 6, 28, 24, CHINA)
    d.top(36).rect(-16, -16, 32, 32, SOIL)
    s = d.upright(0, 0, 36)
    s.line([(0, 0), (0, 96)], WALNUT, 3.4, edge=True)
    for up, radius in ((32, 26), (74, 19), (105, 12)):
        plants.bush(s, 0, up, radius, radius * 0.86, plants.DEEP_LEAF)


def cherry_tree(d):
    s = plants.bowl_pot(d, 0, 0, 0, 24, DENIM)
    for branch in ([(0, -2), (-4, 30), (2, 56), (4, 84)], [(-3, 30), (-14, 48), (-28, 58)],
                   [(0, 46), (16, 54), (28, 66)]):
        s.curve(branch, WALNUT, 3.6, edge=True)
    for x, y, size in ((2, 92, 28), (-28, 66, 21), (28, 72, 22)):
        plants.bush(s, x, y, size, size * 0.76, "#f9b8cc", (CHINA,), seed=size)


def birdhouse(d):
    d.round_shadow(0, 0, 10)
    d.box(-3, -3, 0, 6, 6, 104, CHINA)
    d.box(-18, -15, 102, 36, 36, 3, OAK)
    d.panel([(-13, 105), (13, 105), (15, 128), (0, 144), (-15, 128)], -12, 24, SKY)
    d.panel([(-20, 125), (0, 145), (20, 125), (20, 130), (0, 151), (-20, 130)], -15, 30, CORAL)
    d.front(12).dot(0, 123, 5.4, SOOT, edge=CHINA)
    props.bird(d.upright(-8, 20, 105), 0, 0, MUSTARD)
    plants.vine(d.upright(), [(0, 4), (-4, 30), (4, 56), (-2, 82)], blooms=(ROSE,))


def bird_bath(d):
    d.round_shadow(0, 0, 20)
    d.lathe(0, 0, 0, [(17, 0), (14, 5), (6, 12), (9, 30), (5, 50), (20, 58), (28, 68)], PALE_STONE, curved=True)
    _pool(d, 68, 23)
    props.bird(d.upright(16, -20, 68), 0, 0, CORAL, 1.2)
    props.bird(d.upright(-18, 18, 68), 0, 0, DENIM, 1.2, flip=True)


def bird_feeder(d):
    d.round_shadow(0, 0, 12)
    d.cylinder(0, 0, 0, 11, 3, IRON)
    for side, z, colour in ((1, 128, RED), (-1, 104, TEAL)):
        reach = 18 * side
        d.rod([(0, 0, 3), (0, 0, z - 10), (reach * 0.3, -reach * 0.3, z + 8), (reach, -reach, z + 4),
               (reach, -reach, z - 8)], 1.1, IRON)
        d.cylinder(reach, -reach, z - 42, 12, 2.5, colour)
        d.cylinder(reach, -reach, z - 40, 6.5, 22, "#efcf8f")
        d.lathe(reach, -reach, z - 19, [(13, 0), (1, 11)], colour)
    props.bird(d.upright(-16, 32, 66), 0, 0, SKY, flip=True)
