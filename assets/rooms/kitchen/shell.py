"""The kitchen's walls, floor, window and wall decor."""

from drawkit.room import hangings, joinery, plants, props, rugs, shabby, shell, surfaces
from drawkit.room.geometry import arc, arch, oblong, oval, spaced, star
from drawkit.room.paint import (BRASS, CHINA, CLAY, COPPER, CORAL, DENIM, IRON, IVORY, MUSTARD, OAK, RED, SAGE, TEAL,
                                WALNUT, tone)

DOOR = 470
WINDOW = oblong(0, 112, 104, 104)


def _back_door(d, colour, trim=IVORY):
    hangings.door(d.swapped(), DOOR, colour, trim, glazed=True)


def old_wall(d):
    def old_tiles(s):
        surfaces.bricks(s, (0, 0, 670, 120), ("#d9d2bb",) * 6 + ("#9a8c7c",), "#a89c88", (20, 20), 0)

    shabby.old_walls(d, "#d8c9a0", seed=5, dado=old_tiles)
    _back_door(d, shabby.OLD_WOOD, "#cbbca9")


def buttercup_wall(d):
    def decorate(s):
        surfaces.plain(s, "#fde291")
        for x, z, _, _ in surfaces.grid(26, 20, stagger=0.5):
            s.dot(x, z, 1.8, "#fff3c6")
        surfaces.tiled_dado(s, 138, CHINA, "#dfd2c6", (26, 13), TEAL)

    shell.walls(d, decorate)
    _back_door(d, TEAL)


def lemon_wall(d):
    def lemon(s):
        plants.leaf(s, 1, 3, -50, 8, 4.5, "#9fd09a")
        s.at(0, 0, 25).oval(0, 0, 5.4, 4, "#fbd95e")

    def decorate(s):
        surfaces.wallpaper(s, "#fdf5dc", lemon, 40)
        surfaces.tiled_dado(s, 136, ("#8fd0b5", "#a6ddc4", "#7cc4aa"), IVORY, (12, 34), IVORY, stagger=0)

    shell.walls(d, decorate)
    _back_door(d, MUSTARD)


def brick_wall(d):
    def decorate(s):
        surfaces.bricks(s, (-1, 130, 670, 155), ("#f0b596", "#eba586", "#f4c2a2"), "#fbe6d0", (34, 13), variety=0.04)
        surfaces.tiled_dado(s, 132, CHINA, "#cfd6e6", (23, 23), DENIM, stagger=0)
        for x, z, column, row in surfaces.grid(23, 23, height=132):
            s.shape(star(x + 10.5, z + 5.5, *((8, 3) if (column + row) % 2 else (3, 2)), 4), "#7fa3e2")

    shell.walls(d, decorate)
    _back_door(d, DENIM)


def old_floor(d):
    shabby.old_floor(d, 6, lambda s: surfaces.tiles(s, ("#c4b69e", "#a59886"), "#857668", 52))


def chequered_floor(d):
    shell.floor(d, lambda s: surfaces.tiles(s, ("#fbf0dc", "#8cc9bf"), "#d8ccb8", 46))


def terracotta_floor(d):
    shell.floor(d, lambda s: surfaces.hexagons(s, ("#e59468", "#dd8760", "#eba478"), "#f5dcc0", 27))


def plank_floor(d):
    shell.floor(d, lambda s: surfaces.planks(s, "#e8bd82", 170, 28))


def old_window(d):
    shabby.boarded_window(d, WINDOW)


def cafe_window(d):
    hangings.window(d, WINDOW)
    for u, flip in ((-10, False), (114, True)):
        hangings.curtain(d, u, 216, 116, 34, CORAL, flip, tie=IVORY)
    hangings.valance(d, -12, 128, 224, CORAL, 6)


def herb_window(d):
    hangings.window(d, arch(0, 112, 104, 116), OAK, columns=2, rows=3)
    for u in (12, 92):
        props.small_plant(d, u, 7, 111, CLAY, 6)


def blind_window(d):
    hangings.window(d, WINDOW, TEAL, columns=3, rows=1)
    hangings.blind(d, -4, 112, 220, 34, IVORY, 11, tapes=MUSTARD)
    props.vase(d, 92, 7, 111, DENIM, 14, (MUSTARD, IVORY))


def rag_rug(d):
    rugs.striped(d, 170, 100, (CORAL, IVORY, MUSTARD, IVORY, TEAL))


def braided_rug(d):
    rugs.braided(d, 180, 116, (DENIM, IVORY, "#a9c4f0", IVORY))


def lemon_rug(d):
    s = rugs.base(d, oval(0, 0, 68), "#f7c93e")
    s.dot(0, 0, 61, "#fff6d0")
    for angle in range(0, 360, 45):
        s.at(0, 0, angle).shape([(7, 0), *arc(0, 0, 56, 56, -19, 19, 6)], "#fbdf6a")


def pan_rail(d):
    props.clock_face(d.front(2), 50, 205, 19, RED)
    d.rod([(0, 4, 168), (100, 4, 168)], 1.2, IRON)
    s = d.front(6)
    for u, radius in ((16, 15), (48, 12), (74, 9)):
        d.wall_shadow(oval(u, 146 - radius, radius))
        s.line([(u, 168), (u, 146)], IRON, 3, edge=True)
        s.dot(u, 146 - radius, radius, (tone(COPPER, 0.35), COPPER), edge=True)
        s.dot(u, 146 - radius, radius * 0.72, (tone(COPPER, -0.15), tone(COPPER, 0.3)))
    s.line([(93, 168), (93, 136)], OAK, 2, edge=True)
    s.oval(93, 131, 4, 6, OAK, edge=True)


def chalkboard(d):
    def menu(s):
        s.rect(-2, -2, 104, 104, ("#4d6a68", "#3c5258"))
        s.shape([(38, 56), (62, 56), (66, 72), (34, 72)], MUSTARD)
        s.shape(arc(50, 72, 19, 15), "#f9b9c4")
        s.dot(50, 88, 3.5, RED)
        for z, length in ((42, 11), (30, 8), (18, 10)):
            s.dot(22, z, 2, "#f9b9c4")
            s.curve([(30 + i * 4.6, z + (-1) ** i * 1.6) for i in range(length)], IVORY, 1.3)

    hangings.picture(d, arch(12, 128, 76, 96, 14), menu, OAK, 5)
    d.box(10, 0, 123, 80, 8, 3, OAK)


def plate_rack(d):
    for z, colours in ((186, (DENIM, CORAL, DENIM)), (138, (SAGE, MUSTARD))):
        joinery.wall_shelf(d, 0, z, 100, WALNUT, 14, BRASS)
        for u, colour in zip(spaced(18, 82, 3), colours):
            props.plate(d.front(5), u, z + 14, 14, colour)
    plants.trailing(plants.pot(d, 84, 8, 138, 7, CHINA), 34)
