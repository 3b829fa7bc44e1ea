"""The kitchen's island, dresser and breakfast corner."""

from drawkit.room import joinery, plants, props, shabby, surfaces
from drawkit.room.geometry import arc, oblong, oval, spaced
from drawkit.room.paint import (BRASS, CHERRY, CHINA, CORAL, DENIM, IRON, IVORY, MARBLE, MINT, MUSTARD, OAK, ORANGE,
                                PINE, RATTAN, RED, ROSE, STEEL, TEAL, WALNUT, tone)

ISLAND_TOP = 78
TABLE_TOP = 68


def old_boxes(d):
    shabby.cartons(d, 40, 30)


def _pie(d, u, v, z):
    d.round_shadow(u, v, 14, z, 0.25)
    d.lathe(u, v, z, [(12, 0), (15, 5)], "#e8b26a", inside="#c8445a")
    with d.top(z + 5).clip(oval(u, v, 13.5)):
        for step in spaced(-9, 9, 4):
            d.top(z + 5).line([(u + step, v - 15), (u + step, v + 15)], "#f3cb88", 2.4)
            d.top(z + 5).line([(u - 15, v + step), (u + 15, v + step)], "#f3cb88", 2.4)


def panelled_island(d):
    d.shadow(2, 2, 126, 56)
    d.box(4, 2, 0, 122, 52, ISLAND_TOP - 6, IVORY)
    for u in spaced(10, 87, 3):
        surfaces.sunken_panel(d.front(54), u, 12, 33, 52, IVORY)
    surfaces.sunken_panel(d.side(126), 9, 12, 38, 52, IVORY)
    d.box(0, 0, ISLAND_TOP - 6, 130, 66, 6, OAK)
    joinery.grain(d.top(ISLAND_TOP), 0, 0, 130, 66, OAK, 6)
    props.vase(d, 24, 26, ISLAND_TOP, TEAL, 17, (MUSTARD, IVORY))
    _pie(d, 66, 36, ISLAND_TOP)
    d.rod([(92, 44, ISLAND_TOP + 3), (120, 22, ISLAND_TOP + 3)], 1.2, WALNUT)
    d.rod([(97, 40, ISLAND_TOP + 3), (115, 26, ISLAND_TOP + 3)], 3, PINE)


def rounded_island(d):
    d.shadow(4, 2, 120, 56)
    d.slab(oblong(4, 2, 122, 54, 26), 0, 5, BRASS)
    d.slab(oblong(4, 2, 122, 54, 26), 5, ISLAND_TOP - 10, TEAL)
    for u, v in [(u, 56) for u in spaced(16, 96, 12)] + arc(100, 30, 26, 26, -35, 82, 8):
        d.upright(u, v, 6).line([(0, 0), (0, ISLAND_TOP - 12)], tone(TEAL, -0.35), 0.9)
    top = oblong(-2, -2, 134, 68, 32)
    d.slab(top, ISLAND_TOP - 5, 5, MARBLE)
    joinery.veins(d.top(ISLAND_TOP), top)
    props.fruit_bowl(d, 36, 30, ISLAND_TOP, DENIM)
    props.bottle(d, 76, 22, ISLAND_TOP, ORANGE, 24)
    props.cup(d, 98, 40, ISLAND_TOP)


def butchers_table(d):
    def shelf():
        d.box(4, 4, 12, 122, 52, 4, CORAL)
        for u, colour in ((36, ORANGE), (86, "#a9c25a")):
            plants.basket(d, u, 38, 16, 17, 16, inside=colour)

    d.shadow(0, 0, 126, 58, strength=0.3)
    joinery.turned_legs(d, 1, 1, 128, 58, 56, CORAL, 4.6, shelf)
    d.box(2, 2, 54, 126, 56, 15, CORAL)
    joinery.drawers(d.front(58), 10, 55, 110, 13, 1, CORAL, columns=3)
    d.box(-1, -1, 68, 132, 64, ISLAND_TOP - 68, PINE)
    surfaces.bricks(d.top(ISLAND_TOP), (0, 0, 130, 62), (PINE, "#e2b074"), OAK, (22, 10.4))
    props.small_plant(d, 22, 22, ISLAND_TOP, CHINA, 8)
    d.panel([(48, ISLAND_TOP), *arc(66, ISLAND_TOP + 4, 18, 10)[::-1], (84, ISLAND_TOP)], 24, 16, "#d9964e", soft=4)
    d.slab([(106, 30), *arc(106, 30, 15, 15, 80, 380, 12)], ISLAND_TOP, 8, MUSTARD)


def round_stools(d):
    for u in (0, 62):
        joinery.stool(d, u, 0, 58, OAK, CORAL, 16)


def diner_stools(d):
    for u in (0, 62):
        d.round_shadow(u, 0, 16)
        d.lathe(u, 0, 0, [(15, 0), (13, 3), (2.6, 7), (2.6, 46)], STEEL)
        d.cylinder(u, 0, 45, 16, 5, STEEL)
        d.puff(u, 0, 49, 17, 10, RED)


def cane_stools(d):
    for u in (0, 62):
        d.round_shadow(u, 0, 17, strength=0.28)
        joinery.splayed_legs(d, u - 18, -18, 36, 36, 52, IRON, 1.2, 3)
        d.slab(oblong(u - 16, -16, 32, 32, 6), 51, 4, RATTAN)
        back = oblong(u - 16, 58, 32, 17, 5)
        for x in (u - 13, u + 13):
            d.rod([(x, 16, 52), (x, 17, 60)], 1.1, IRON)
        joinery.cane(d.front(17), back)
        d.front(17).line(back, OAK, 2.6, closed=True, edge=True)


def old_ladder(d):
    shabby.ladder(d, 30, 10)
    shabby.bucket(d, 96, 44, paint="#e6cf8a")


def _crockery(d, index):
    for u, colour in zip(spaced(16, 82, 3), (DENIM, CORAL, DENIM) if index else (CORAL,)):
        props.plate(d.front(12), u, 14, 13, colour)
    if not index:
        props.teapot(d, 52, 16, 0, CHINA, 1.2)
        props.cup(d, 80, 16, 0, MINT)


def _preserves(d, index):
    for i, u in enumerate(spaced(14, 86, 5)):
        colour = (RED, MUSTARD, "#a9c25a", ORANGE, "#9a5aa8")[(i + 2 * index) % 5]
        props.jar(d, u, 26, 0, colour, 13 + (i + index) % 3 * 3, 6, (IVORY, BRASS)[i % 2])


def welsh_dresser(d):
    blue = "#86b4e0"
    d.shadow(0, 0, 104, 44)
    d.box(0, 0, 0, 106, 44, 76, blue)
    joinery.doors(d.front(44), 3, 7, 100, 48, 2, blue)
    joinery.drawers(d.front(44), 3, 58, 100, 15, 1, blue, columns=3)
    d.box(-2, 0, 76, 110, 47, 4, OAK)
    joinery.shelving(d, 0, 80, 106, 22, (0, 37, 74, 110), blue, _crockery, back=tone(IVORY, -0.1))
    d.panel([(0, 192), (106, 192), *arc(53, 196, 53, 10)], 17, 5, blue)


def pantry_shelves(d):
    d.shadow(0, 0, 104, 38)
    d.box(0, 0, 0, 106, 38, 44, CHERRY)
    joinery.drawers(d.front(38), 3, 5, 100, 37, 2, CHERRY, columns=3)
    joinery.shelving(d, 0, 44, 106, 36, (0, 44, 88, 130), CHERRY, _preserves)
    plants.basket(d, 32, 18, 177, 15, 14, inside=IVORY)
    plants.trailing(plants.pot(d, 90, 24, 177, 9, CHINA), 48)


def retro_larder(d):
    d.shadow(0, 0, 104, 42)
    joinery.splayed_legs(d, 0, 0, 106, 42, 16, WALNUT, 2.2)
    d.box(0, 0, 14, 106, 42, 66, IVORY, soft=3)
    joinery.doors(d.front(42), 5, 20, 64, 54, 2, MUSTARD, "flat", STEEL)
    joinery.drawers(d.front(42), 70, 19.5, 31, 55, 3, MINT, "flat", STEEL)
    d.box(0, 0, 80, 106, 4, 40, MINT)
    d.box(14, 10, 80, 38, 18, 22, CORAL, soft=4)
    joinery.cane(d.front(28), oblong(18, 84, 18, 14, 3), step=3)
    props.clock_face(d.front(28), 44, 91, 4.5)
    props.jar(d, 80, 22, 80, ROSE, 14, 7)
    d.panel(oblong(0, 118, 106, 60, 9), 0, 28, IVORY, soft=2.5)
    joinery.doors(d.front(28), 7, 125, 92, 46, 2, MINT, "glass", STEEL, 0.3)


def _breakfast(d, z):
    props.vase(d, -10, -12, z, CHINA, 14, (CORAL, MUSTARD))
    props.teapot(d, 20, -14, z, DENIM)
    props.cup(d, -24, 14, z)
    d.cylinder(12, 18, z, 13, 1, CHINA)
    for i in range(3):
        d.puff(12, 18, z + 1 + 2.6 * i, 9.5, 3, "#e8b26a")
    d.box(10, 16, z + 9, 4.5, 4.5, 2, "#fff0a0")


def covered_table(d):
    shabby.dust_sheet(d, -42, -38, 84, 76, 62)


def pedestal_table(d):
    d.round_shadow(0, 0, 38, strength=0.3)
    d.lathe(0, 0, 0, [(24, 0), (20, 4), (6, 12), (4.5, 40), (10, 62)], CHINA, curved=True)
    d.cylinder(0, 0, TABLE_TOP - 4, 45, 4, OAK)
    _breakfast(d, TABLE_TOP)


def gingham_table(d):
    d.shadow(-40, -40, 78, 78, strength=0.3)
    joinery.turned_legs(d, -39, -39, 78, 78, 50, WALNUT)
    d.box(-42, -42, 46, 84, 84, TABLE_TOP - 46, CHINA)
    for s, low, high in ((d.top(TABLE_TOP), -42, 42), (d.front(42), 46, TABLE_TOP), (d.side(42), 46, TABLE_TOP)):
        for u in spaced(-42, 35.5, 7):
            s.rect(u, low, 6.5, high - low, RED, opacity=0.42)
        for v in range(low, high - 5, 13):
            s.rect(-42, v, 84, 6.5, RED, opacity=0.42)
    _breakfast(d, TABLE_TOP)


def bistro_table(d):
    d.round_shadow(0, 0, 36, strength=0.28)
    for u, v in d.far_to_near(oval(0, 0, 1, count=4)):
        d.rod([(u * 32, v * 32, 1), (u * 22, v * 22, 12), (u * 6, v * 6, 30), (u * 26, v * 26, 63)], 1.6, IRON,
              curved=True)
    top = oval(0, 0, 47, count=8)
    d.slab(top, TABLE_TOP - 4, 4, MINT)
    d.top(TABLE_TOP).line(oval(0, 0, 41, count=8), CHINA, 2.5, closed=True)
    _breakfast(d, TABLE_TOP)


def spindle_chair(d):
    joinery.spindle_chair(d, OAK, MUSTARD)


def padded_chair(d):
    joinery.padded_chair(d, WALNUT, TEAL)


def bistro_chair(d):
    joinery.bistro_chair(d, CORAL, IVORY)


def far_chairs(d, chair):
    chair(d.at(0, -58, scale=0.95))
    chair(d.at(-58, 0, turn=-90, scale=0.95))


def near_chair(d, chair):
    chair(d.at(0, 62, turn=180, scale=0.95))
