"""The bathroom's loose furniture."""

from drawkit.room import joinery, plants, props, shabby
from drawkit.room.geometry import arc, oblong, spaced
from drawkit.room.paint import (BRASS, CHINA, CORAL, DENIM, IRON, IVORY, LILAC, MARBLE, MINT, MUSTARD, OAK, PINE, ROSE,
                                SKY, STEEL, TEAL, WALNUT, WATER, tone)


def old_boxes(d):
    shabby.cartons(d, 10, 26)


def _linen(d, index):
    if index % 2:
        props.bottle(d, 12, 24, 0, ROSE)
        props.bottle(d, 24, 26, 0, SKY, 16)
        props.jar(d, 44, 24, 0, MINT, 12, 7)
    else:
        props.towel_stack(d, 8, 10, 0, (CORAL, CHINA, MUSTARD) if index else (TEAL, CHINA, MINT), 42, 22)


def linen_cupboard(d):
    d.shadow(0, 0, 68, 38)
    d.box(0, 0, 0, 70, 38, 70, CHINA)
    joinery.doors(d.front(38), 2, 7, 66, 60, 2, CHINA)
    joinery.shelving(d, 0, 70, 70, 36, (0, 36, 70, 106), CHINA, _linen, back=tone(SKY, -0.1))


def cane_cabinet(d):
    d.shadow(0, 0, 72, 38)
    joinery.splayed_legs(d, 0, 0, 74, 38, 20, WALNUT, 2)
    d.panel(oblong(0, 18, 74, 100, 9), 0, 38, OAK)
    joinery.doors(d.front(38), 5, 24, 64, 88, 2, OAK, "cane", grip=0.5)
    props.towel_stack(d, 8, 8, 118, (ROSE, CHINA))
    plants.trailing(plants.pot(d, 58, 24, 118, 8, TEAL), 40)


def brass_etagere(d):
    d.shadow(0, 0, 68, 34, strength=0.25)
    d.rod([(0, 2, 0), (0, 2, 150)], 1.3, BRASS)
    for index, z in enumerate(spaced(14, 128, 4)):
        d.box(0, 2, z - 2.5, 66, 32, 2.5, MARBLE)
        if index < 3:
            _linen(d.at(2, 0, z), index)
    plants.fern(plants.bowl_pot(d, 33, 18, 128, 9, CORAL), 30)
    d.rod([(66, 2, 0), (66, 2, 150)], 1.3, BRASS)
    d.rod([(u, 34, z) for u, z in [(66, 0), *arc(33, 150, 33, 26), (0, 0)]], 1.3, BRASS)
    for u in (0, 66):
        d.rod([(u, 2, 150), (u, 34, 150)], 1.1, BRASS)


def wicker_hampers(d):
    plants.basket(d, 24, 26, 0, 23, 56)
    d.lathe(24, 26, 56, [(23, 0), (22, 3), (10, 9), (3, 10), (4, 15)], PINE)
    plants.basket(d, 70, 32, 0, 19, 30, inside=CHINA)
    for u, v, colour in ((64, 28, SKY), (76, 29, ROSE), (69, 38, CHINA)):
        d.puff(u, v, 28, 9, 9, colour)


def washing_machine(d):
    d.shadow(10, 0, 62, 54)
    d.box(10, 0, 0, 64, 56, 80, CHINA, soft=3)
    s = d.front(56)
    s.dot(42, 34, 23, STEEL, edge=True)
    s.dot(42, 34, 17, ("#dff5ff", WATER), edge=True)
    s.blob([(29, 28), (38, 35), (46, 29), (55, 32), (48, 20), (36, 19)], CORAL)
    s.line(arc(42, 34, 13, 13, 100, 160, 5), "#ffffff", 2.4)
    s.rect(16, 65, 20, 8, MINT, 2, edge=True)
    for u in (52, 64):
        s.dot(u, 69, 3.6, STEEL, edge=True)
    props.bottle(d, 24, 18, 80, LILAC, 26)
    props.towel_stack(d, 38, 18, 80, (MUSTARD, SKY))


def drying_rack(d):
    def legs(u):
        d.rod([(u, 4, 0), (u, 26, 96), (u, 50, 0)], 1.5, OAK)

    d.shadow(0, 4, 86, 44, strength=0.22)
    legs(0)
    for v, z in ((14, 44), (26, 96), (39, 44)):
        d.rod([(0, v, z), (88, v, z)], 1.1, OAK)
    for u, width, v, z, colour in ((8, 34, 26, 96, DENIM), (48, 32, 26, 96, CHINA), (24, 40, 39, 44, CORAL)):
        props.drape(d, u, width, [(v - 3, z - 2), (v, z + 2), (v + 3, z - 2), (v + 3, z - 34)], colour, MUSTARD)
    legs(88)


def towel_stool(d):
    d.round_shadow(0, 0, 20)
    joinery.tripod(d, 0, 0, 20, 40, OAK, 2.2, 0.55)
    d.cylinder(0, 0, 38, 20, 5, OAK)
    props.towel_stack(d, -13, -11, 43, (MINT, CHINA, ROSE))


def candle_table(d):
    d.round_shadow(0, 0, 19)
    d.lathe(0, 0, 0, [(15, 0), (13, 3), (2, 6), (2, 48), (20, 50), (21, 53)], BRASS)
    d.top(53).dot(0, 0, 19, MARBLE)
    for u, v, height in ((-6, -6, 20), (8, -4, 13), (-4, 9, 9)):
        props.candle(d, u, v, 53, height, 4)


def china_drum(d):
    d.round_shadow(0, 0, 19)
    d.lathe(0, 0, 0, [(14, 0), (19, 14), (19, 30), (15, 44)], DENIM, curved=True)
    for u, v in arc(0, 0, 19, 19, 0, 90, 3):
        plants.flower(d.upright(u, v, 22), 0, 0, 5.5, CHINA)
    props.vase(d, -4, -4, 44, CHINA, 15, (ROSE, IVORY))
    props.bottle(d, 7, 6, 44, tone(ROSE, -0.1), 14)


def withered_plant(d):
    shabby.dead_plant(d, 0, 0)


def palm(d):
    plants.palm(plants.bowl_pot(d, 0, 0, 0, 21, CHINA), 108)


def monstera(d):
    plants.monstera(plants.pot(d, 0, 0, 0, 21, CORAL), 92)


def orchid_stand(d):
    for u, v, height, colour in ((-14, -14, 62, ROSE), (16, 6, 34, LILAC)):
        d.round_shadow(u, v, 14)
        joinery.tripod(d, u, v, 15, height, IRON, 1, 0.7)
        d.cylinder(u, v, height - 2, 13, 2, OAK)
        s = plants.pot(d, u, v, height, 10, CHINA)
        plants.rosette(s, 20, plants.DEEP_LEAF, 80, 0.45, 5)
        s.curve([(0, 0), (-2, 28), (6, 44), (20, 42)], plants.DEEP_LEAF, 1.2)
        for x, y in ((-3, 26), (1, 37), (9, 45), (19, 41)):
            plants.flower(s, x, y, 5.6, colour)
