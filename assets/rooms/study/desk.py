"""The study's desk, its chair and what stands on it."""

from drawkit.room import joinery, plants, props, shabby, surfaces
from drawkit.room.geometry import arc, arch, oblong, oval, spaced
from drawkit.room.paint import (BERRY, BRASS, CHERRY, CHINA, CORAL, GLASS, IRON, IVORY, LAMPLIGHT, LILAC, MINT, MUSTARD,
                                NAVY, OAK, ROSE, SOOT, STEEL, TEAL, WALNUT, tone)

TOP = 70  # the height of every desk


def covered_desk(d):
    shabby.dust_sheet(d, 4, 0, 152, 70, 66)
    shabby.carton(d, 50, 34, 66, 40, 8)


def pedestal_desk(d):
    d.shadow(0, 0, 158, 70)
    for u in (2, 112):
        d.box(u - 2, 0, 0, 50, 70, 7, tone(CHERRY, -0.2))
        d.box(u, 2, 7, 46, 66, 46, CHERRY)
        joinery.drawers(d.front(68), u + 2, 9, 42, 43, 2, CHERRY)
    d.box(2, 2, 52, 156, 66, 14, CHERRY)
    surfaces.sunken_panel(d.side(158), 9, 13, 52, 47, CHERRY)
    joinery.drawers(d.front(68), 4, 53, 152, 12, 1, CHERRY, columns=3)
    d.box(-2, -2, TOP - 4, 164, 74, 4, CHERRY)
    d.top(TOP).rect(8, 7, 144, 56, "#3f8f70", 3, edge=BRASS)


def modern_desk(d):
    d.shadow(0, 2, 156, 66, strength=0.3)
    joinery.splayed_legs(d, 0, 0, 160, 70, 56, WALNUT, 2.4, 9)
    d.box(108, 8, 32, 44, 58, 22, OAK)
    joinery.drawers(d.front(66), 109, 33, 42, 20, 1, MUSTARD, "flat")
    d.panel(oblong(0, 52, 160, TOP - 52, 6), 0, 70, OAK)
    joinery.drawers(d.front(70), 7, 55, 146, 12, 1, TEAL, "flat", columns=3)
    joinery.grain(d.top(TOP), 6, 0, 148, 70, OAK, 5)


def writing_table(d):
    d.shadow(0, 2, 156, 66, strength=0.3)
    for u in (18, 138):
        d.profile([(2, 0), (68, 0), (68, 5), (44, 12), (40, 32), (48, 54), (62, 64), (8, 64), (22, 54), (30, 32),
                   (26, 12), (2, 5)], u, 6, NAVY)
        if u < 80:
            d.rod([(24, 35, 24), (138, 35, 24)], 2.4, BRASS)
    d.slab(oblong(-4, -2, 168, 76, 24), TOP - 6, 6, IVORY)
    d.top(TOP).line(oblong(3, 5, 154, 62, 18), BRASS, 1.2, closed=True)


def leather_chair(d):
    leather = "#a8483f"
    d.round_shadow(0, 0, 28)
    joinery.turned_legs(d, -26, -24, 52, 50, 32, WALNUT)
    d.panel(arch(-29, 32, 58, 90, 16), -28, 12, leather, soft=4.5)
    joinery.tufting(d.front(-16), -21, 66, 42, 46, leather, 3, 3)
    d.box(-34, -18, 32, 10, 44, 32, leather, soft=4)
    d.box(-25, -16, 30, 50, 44, 16, leather, soft=5)
    d.box(24, -18, 32, 10, 44, 32, leather, soft=4)


def swivel_chair(d):
    d.round_shadow(0, 0, 26)
    for u, v in d.far_to_near(oval(0, 0, 26, count=5)):
        d.ball(u, v, 3, 3, IRON)
        d.rod([(u, v, 6), (0, 0, 13)], 1.7, STEEL)
    d.rod([(0, 0, 12), (0, 0, 38)], 2.6, STEEL)
    d.panel(oblong(-26, 44, 52, 52, 14), -27, 10, MUSTARD, soft=4)
    d.panel(oblong(-18, 97, 36, 18, 8), -27, 10, MUSTARD, soft=3.5)
    for z in (60, 72, 84):
        d.front(-17).line([(-20, z), (20, z)], tone(MUSTARD, -0.25), 0.9)
    d.slab(oblong(-26, -20, 52, 48, 12), 36, 11, MUSTARD, soft=4.5)
    for u in (-28, 28):
        d.rod([(u, -20, 66), (u, 12, 64), (u, 14, 42)], 1.6, IRON)


def peacock_chair(d):
    plants.basket(d, 0, 2, 0, 24, 38)
    fan = [(-18, 38), (18, 38), *arc(0, 92, 42, 38, -35, 215, 21)]
    joinery.cane(d.front(-22), fan)
    d.front(-22).line(oval(0, 92, 22, 20), TEAL, 3, closed=True)
    d.rod([(u, -22, z) for u, z in [*fan[1:], fan[0]]], 2.2, OAK)
    d.puff(0, 2, 37, 25, 10, TEAL)


def bankers_lamp(d):
    d.round_shadow(22, 22, 9, TOP, 0.28)
    d.lathe(22, 20, TOP, [(9, 0), (8, 2), (1.5, 5), (1.5, 28)], BRASS)
    d.glow(22, 26, TOP + 18, 36)
    d.profile(arc(23, TOP + 26, 9, 11), 6, 32, "#3fb06c", soft=2)
    d.front(32).line([(7, TOP + 26), (37, TOP + 26)], LAMPLIGHT, 1.6)
    d.front(30).line([(32, TOP + 25), (32, TOP + 14)], BRASS, 1, dash="1 2")


def jointed_lamp(d):
    d.round_shadow(16, 22, 9, TOP, 0.28)
    d.cylinder(16, 22, TOP, 9, 3, CORAL)
    d.rod([(16, 22, TOP + 3), (6, 28, TOP + 28), (30, 22, TOP + 48)], 1.2, IRON)
    d.ball(6, 28, TOP + 28, 2, BRASS)
    d.glow(34, 22, TOP + 22, 34)
    d.ball(34, 22, TOP + 33, 4.5, LAMPLIGHT)
    d.lathe(34, 22, TOP + 35, [(11, 0), (8, 7), (4, 11), (3.5, 17)], CORAL, curved=True)


def glass_lamp(d):
    d.round_shadow(22, 22, 9, TOP, 0.28)
    d.lathe(22, 22, TOP, [(9, 0), (3, 4), (1.6, 14), (3, 22), (1.5, 30)], WALNUT, curved=True)
    d.glow(22, 22, TOP + 28, 42)
    d.lathe(22, 22, TOP + 28, arc(0, 0, 17, 16, 0, 86, 9), "#ffe09a")
    for (u, v), colour in zip(arc(22, 22, 15.5, 15.5, -20, 110, 5), (TEAL, CORAL, LILAC, CORAL, TEAL)):
        d.upright(u, v, TOP + 34).shape(oval(0, 0, 3.6, 5.4, 4), colour, edge=True)


def _papers(d, u, v):
    for turn in (-10, 9):
        s = d.at(u, v, turn=turn).top(TOP + 0.5)
        s.rect(-11, -14, 22, 28, CHINA, edge=tone(CHINA, -0.35))
        for line in spaced(-8, 8, 4):
            s.line([(-7, line), (7, line)], tone(STEEL, -0.2), 0.8)


def typewriter(d):
    d.shadow(62, 18, 42, 38, TOP, 0.25)
    d.front(20).rect(72, TOP + 14, 24, 24, CHINA, edge=True)
    d.profile([(18, TOP), (56, TOP), (56, TOP + 4), (36, TOP + 14), (18, TOP + 14)], 63, 42, MINT, soft=2)
    d.rod([(60, 23, TOP + 17), (108, 23, TOP + 17)], 2.6, IRON)
    for row in range(3):
        for u in spaced(69, 99, 7):
            d.top(TOP + 13 - row * 2.8).dot(u, 41 + row * 5.4, 1.8, CHINA, edge=IRON)
    _papers(d, 134, 42)
    props.cup(d, 136, 14, TOP, CORAL)


def gem_workbench(d):
    d.shadow(56, 24, 50, 34, TOP, 0.25)
    d.box(56, 24, TOP, 52, 36, 3, WALNUT)
    d.top(TOP + 3).rect(59, 27, 46, 30, NAVY)
    for (u, v), colour in zip(((68, 35), (84, 34), (98, 37), (72, 51), (92, 51)), (ROSE, MINT, MUSTARD, LILAC, CORAL)):
        props.gem(d.upright(u, v, TOP + 3), 0, 0, 5.5, colour)
    d.cylinder(136, 34, TOP, 8, 3, BRASS)
    d.rod([(136, 34, TOP + 3), (138, 32, TOP + 20), (130, 40, TOP + 28)], 1.1, BRASS)
    lens = d.upright(124, 46, TOP + 33)
    lens.dot(0, 0, 9, GLASS, opacity=0.7)
    lens.line(oval(0, 0, 9), BRASS, 1.8, closed=True, edge=True)


def letters_and_quill(d):
    d.shadow(60, 26, 46, 30, TOP, 0.25)
    d.box(58, 26, TOP, 50, 32, 2, BERRY)
    for u in (60, 83):
        d.panel(arch(u, TOP + 2, 23, 4, 2.5), 28, 28, CHINA)
        for v in spaced(34, 51, 4):
            d.top(TOP + 6).line([(u + 4, v), (u + 19, v)], tone(STEEL, -0.2), 0.8)
    props.book_stack(d, 138, 18, TOP, (NAVY, MUSTARD, TEAL), 28)
    d.lathe(130, 52, TOP, [(5, 0), (5, 5), (2.4, 8)], SOOT)
    plants.leaf(d.upright(130, 52, TOP + 8), 0, 0, -22, 28, 8, ROSE)
