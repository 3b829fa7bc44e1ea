"""The living room's tables, lamps and plants."""

from drawkit.room import joinery, plants, props, shabby
from drawkit.room.geometry import oblong, oval, spaced
from drawkit.room.paint import (BRASS, CHERRY, CHINA, CORAL, DENIM, GLASS, IRON, IVORY, MARBLE, MUSTARD, NAVY, OAK,
                                ROSE, SOOT, TEAL, WALNUT, tone)


def old_crate(d):
    shabby.crate(d, -36, -24, 72, 48, 36)
    shabby.bucket(d, -10, 0, 36, "#d9a79a")


def oak_table(d):
    wood = "#c98b52"
    d.shadow(-56, -30, 112, 60)
    joinery.turned_legs(d, -54, -29, 108, 58, 30, wood, 4, lambda: d.box(-50, -25, 10, 100, 50, 3, tone(wood, -0.15)))
    d.box(-53, -28, 27, 106, 56, 10, wood)
    joinery.drawers(d.front(28), -44, 28, 88, 8, 1, wood, columns=2)
    d.slab(oblong(-58, -32, 116, 64, 5), 37, 4, wood)
    joinery.grain(d.top(41), -57, -32, 114, 64, wood)
    props.vase(d, -30, -6, 41, CHINA, 17, (CORAL, MUSTARD, IVORY))
    props.cup(d, -2, 16, 41)
    props.book_stack(d, 28, -2, 41, size=28)


def marble_tables(d):
    for u, v, radius, height, colour in ((-16, -4, 38, 40, MARBLE), (40, 14, 24, 28, TEAL)):
        d.round_shadow(u, v, radius, strength=0.3)
        joinery.tripod(d, u, v, radius * 0.9, height - 3, BRASS, 1.5, 0.7)
        d.cylinder(u, v, height - 5, radius + 0.5, 2, BRASS)
        d.cylinder(u, v, height - 3, radius, 3, colour)
    joinery.veins(d.top(40), oval(-16, -4, 37))
    props.teapot(d, -24, -12, 40, CORAL, 1.2)
    props.cup(d, -26, 15, 40)
    props.cup(d, 4, -8, 40)
    props.small_plant(d, 42, 15, 28, CHINA, 6)


def glass_table(d):
    d.shadow(-50, -28, 100, 56, strength=0.22)
    for u in (-38, 32):
        d.profile([(-26, 0), (-14, 0), (0, 15), (14, 0), (26, 0), (7, 20), (24, 37), (12, 37), (0, 25), (-12, 37),
                   (-24, 37), (-7, 20)], u, 6, WALNUT)
        if u < 0:
            d.rod([(-32, 0, 20), (32, 0, 20)], 2.2, WALNUT)
    rim = oblong(-60, -33, 120, 66, 28)
    d.top(37).line(rim, "#5fb9c0", 2.4, closed=True)
    d.top(39).shape(rim, ("#e9fbfb", GLASS), edge="#4f9faa", opacity=0.68)
    with d.top(39).clip(rim):
        props.glints(d.top(39), -50, -33, 80, 66, 0.45)
    props.candle(d, -32, -6, 39, 13, 4)
    props.fruit_bowl(d, 14, 0, 39, DENIM)


def shaded_lamp(d):
    d.round_shadow(0, 0, 17)
    d.lathe(0, 0, 0, [(16, 0), (15, 3), (4, 8), (1.7, 16), (1.7, 60), (4, 66), (1.7, 72), (1.7, 130)], BRASS)
    props.lampshade(d, 0, 0, 126, 27, 38, trim=CORAL, taper=0.55)


def tripod_lamp(d):
    d.round_shadow(0, 0, 24, strength=0.25)
    joinery.tripod(d, 0, 0, 26, 126, WALNUT, 1.9, 0.1)
    d.cylinder(0, 0, 100, 7, 3, BRASS)
    props.lampshade(d, 0, 0, 122, 25, 34, "#ffd98f", taper=0.96, trim=IVORY)


def globe_lamp(d):
    d.round_shadow(0, 0, 16)
    d.cylinder(0, 0, 0, 15, 6, MARBLE)
    d.rod([(0, 0, 6), (0, 0, 152)], 1.4, IRON)
    for reach, z in ((-15, 104), (15, 126), (0, 152)):
        d.rod([(0, 0, z - 22), (reach * 0.8, -reach * 0.8, z - 14), (reach, -reach, z)], 1.1, IRON, curved=True)
        d.glow(reach, -reach, z + 10, 42)
        d.lathe(reach, -reach, z - 2, [(2, 0), (5, 4)], BRASS)
        d.ball(reach, -reach, z + 12, 11, "#fff0bd")


def pedestal_table(d):
    d.round_shadow(25, 28, 22)
    d.lathe(25, 28, 0, [(17, 0), (15, 3), (4, 9), (7, 22), (3, 36), (5, 46), (8, 52)], CHERRY, curved=True)
    d.cylinder(25, 28, 51, 26, 4, CHERRY)
    d.top(55).dot(25, 28, 18, IVORY)
    props.table_lamp(d, 22, 24, 55, TEAL)
    props.cup(d, 34, 42, 55)


def record_cabinet(d):
    d.shadow(0, 4, 58, 42)
    joinery.splayed_legs(d, 0, 4, 58, 42, 18, WALNUT)
    d.box(0, 4, 17, 58, 42, 38, OAK)
    d.front(46).rect(3, 20, 25, 32, tone(OAK, -0.65))
    for u, colour in zip(spaced(5, 22, 6), (CORAL, IVORY, TEAL, MUSTARD, NAVY, ROSE)):
        d.front(46).rect(u, 20, 2.8, 27, colour)
    joinery.doors(d.front(46), 29, 20, 27, 32, 1, OAK, "cane")
    d.box(10, 10, 55, 36, 32, 8, WALNUT)
    d.top(63).dot(28, 27, 13, SOOT)
    d.top(63).dot(28, 27, 4, CORAL)
    d.rod([(40, 14, 63), (42, 12, 76), (34, 18, 86)], 2, BRASS, curved=True)
    for v, radius in ((20, 6), (24, 9), (28, 13), (31, 18)):
        d.front(v).dot(31, 84 + v / 3, radius, (tone(BRASS, 0.3), BRASS), edge=True)
    d.front(31).dot(32, 94, 14.5, (tone(BRASS, -0.4), tone(BRASS, 0.2)))
    d.front(31).dot(34, 93, 4.5, tone(BRASS, -0.75))


def tea_trolley(d):
    d.shadow(0, 6, 58, 40, strength=0.26)
    posts = joinery.corners(0, 6, 58, 40)
    for u, v in posts:
        d.front(v).dot(u, 4.5, 4.5, IRON, edge=True)
    d.rod([(0, 6, 6), (0, 6, 68)], 1.2, BRASS)
    d.box(0, 6, 16, 58, 40, 3, NAVY)
    props.towel_stack(d, 16, 20, 19, (ROSE, IVORY))
    d.box(0, 6, 56, 58, 40, 3, NAVY)
    props.teapot(d, 20, 22, 59, CHINA, 1.25)
    props.cup(d, 44, 30, 59, ROSE)
    for u, v in posts[1:]:
        d.rod([(u, v, 6), (u, v, 68)], 1.2, BRASS)
    d.rod([(u, v, 68) for u, v in [*oblong(0, 6, 58, 40), (0, 6)]], 0.9, BRASS)


def withered_plant(d):
    shabby.dead_plant(d, 0, 0)


def monstera(d):
    plants.monstera(plants.bowl_pot(d, 0, 0, 0, 22, TEAL), 98)


def parlour_palm(d):
    plants.palm(plants.basket(d, 0, 0, 0, 20, 34), 104)


def fiddle_fig(d):
    d.round_shadow(0, 0, 19)
    joinery.tripod(d, 0, 0, 19, 24, WALNUT, 1.8, 0.85)
    d.cylinder(0, 0, 14, 17, 30, CHINA, inside="#64402f")
    plants.fig(d.upright(0, 0, 44), 98)
