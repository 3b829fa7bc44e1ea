"""The study's walls, floor, window, rug and what hangs on the walls."""

from drawkit.room import hangings, rugs, shabby, shell, surfaces
from drawkit.room.geometry import arc, arch, oblong, oval, star
from drawkit.room.paint import (BERRY, BRASS, CHERRY, CHINA, CORAL, DENIM, IRON, IVORY, LILAC, MINT, MUSTARD, NAVY, OAK,
                                PINE, RED, ROSE, TEAL, WALNUT, tone)

DOOR = 505
WINDOW = oblong(0, 88, 112, 126)


def old_wall(d):
    shabby.old_walls(d, "#c4b59c", seed=21, dado=lambda s: surfaces.boarding(s, "#9c8468", 84, 24, 0.14))
    hangings.door(d.swapped(), DOOR, shabby.OLD_WOOD, "#cbbca9")


def library_wall(d):
    def sprig(s):
        for angle in (-42, 42, 0):
            s.at(0, -8, angle).oval(0, 9, 2.8, 8, "#88c6a2")
        s.dot(0, -9, 1.8, "#e6cf8a")

    def decorate(s):
        surfaces.wallpaper(s, "#68b08f", sprig, 40)
        surfaces.wainscot(s, "#e9dcbc", 88, 56)

    shell.walls(d, decorate, "#c98f5c")
    hangings.door(d.swapped(), DOOR, "#b47649", "#c98f5c")


def deco_wall(d):
    def decorate(s):
        surfaces.plain(s, "#5f7ab6")
        for x, z, _, _ in surfaces.grid(52, 26, stagger=0.5):
            s.line(arc(x, z, 26, 26), "#c9b27c", 1, opacity=0.8)
            for tip in arc(x, z, 21, 21, 60, 120, 3):
                s.line([(x, z + 2), tip], "#8c9fcc", 0.9)
        surfaces.wainscot(s, IVORY, 72, 80)

    shell.walls(d, decorate)
    hangings.door(d.swapped(), DOOR, NAVY)


def parchment_wall(d):
    def decorate(s):
        surfaces.stripes(s, "#f5dfae", "#efcf94", 40, 6)
        surfaces.boarding(s, "#b85c60", 96, 20)
        shell.moulding(s, 94, 7, OAK)

    shell.walls(d, decorate, OAK)
    hangings.door(d.swapped(), DOOR, CHERRY, OAK, glazed=True)


def old_floor(d):
    shabby.old_floor(d, seed=23)


def parquet_floor(d):
    shell.floor(d, lambda s: surfaces.parquet(s, "#dca56a", 68))


def walnut_floor(d):
    shell.floor(d, lambda s: surfaces.herringbone(s, "#b47a54", 15, 5))


def stone_floor(d):
    def motif(s):
        s.shape(star(0, 0, 12, 5, 8), "#c4c9ac")

    shell.floor(d, lambda s: surfaces.tiles(s, ("#efdfc6", "#e8d4b8"), "#c9b69c", 66, motif))


def old_window(d):
    shabby.boarded_window(d, WINDOW)


def tall_window(d):
    hangings.sunlight(d, 0, 112)
    hangings.window(d, WINDOW, IVORY, columns=3, rows=3, bar=2)


def gothic_window(d):
    hangings.sunlight(d, 0, 112)
    pointed = [(0, 88), (112, 88), *arc(32, 150, 80, 70, 0, 72, 8), *arc(80, 150, 80, 70, 108, 180, 8)]
    hangings.window(d, pointed, WALNUT, columns=2, rows=1)
    s = d.front(1, lit=False)
    for (u, z), colour in zip(oval(56, 180, 11, count=4), (RED, MUSTARD, DENIM, MINT)):
        s.dot(u, z, 9.5, (tone(colour, 0.4), colour), edge=IRON)
    s.dot(56, 180, 5, BRASS, edge=IRON)


def leaded_window(d):
    def leading(s):
        hangings.garden_view(s)
        for x in range(-80, 100, 16):
            s.line([(x, 0), (x + 70, 100)], IRON, 0.6)
            s.line([(x + 70, 0), (x, 100)], IRON, 0.6)

    hangings.sunlight(d, 0, 112)
    hangings.window(d, arch(0, 88, 112, 126, 16), OAK, columns=2, rows=1, bar=4, view=leading)


def claret_drapes(d):
    for u, flip in ((-22, False), (134, True)):
        hangings.curtain(d, u, 226, 12, 48, "#bd4a5c", flip, tie=BRASS)
    hangings.curtain_pole(d, -26, 164, 228)


def wooden_blind(d):
    hangings.blind(d, -6, 124, 220, 48, OAK, 5, tapes=IVORY)
    d.front(7).line([(121, 218), (121, 130)], IVORY, 1)
    d.ball(121, 7, 128, 2, BRASS)


def ochre_drapes(d):
    for u, flip in ((-22, False), (134, True)):
        hangings.curtain(d, u, 226, 12, 32, "#e8ac48", flip, hem=NAVY)
    hangings.valance(d, -25, 162, 232, "#e8ac48", 2, 24, NAVY)


def old_picture(d):
    shabby.crooked_frame(d, 66, 160, 84, 60)


def old_map(d):
    def chart(s):
        s.rect(-2, -2, 104, 104, "#b9e0da")
        for land in ([(8, 62), (24, 72), (36, 62), (27, 52), (32, 36), (24, 27), (20, 48)],
                     [(46, 64), (66, 73), (92, 66), (82, 52), (66, 52), (58, 32), (50, 48)],
                     [(76, 38), (88, 40), (86, 30)]):
            s.blob(land, "#f3d9a0", edge=True)
        s.curve([(24, 60), (40, 44), (56, 56), (76, 62)], RED, 0.9, dash="2 3")
        s.shape(star(42, 31, 6, 1.8, 4), NAVY)

    hangings.picture(d, oblong(0, 124, 136, 78), chart, WALNUT, 5)


def portrait_of_rose(d):
    def rose(s):
        s.rect(-2, -2, 104, 104, ("#a9d8cc", "#5ea49c"))
        s.shape(arc(50, 0, 32, 34), BERRY, edge=True)
        s.dot(50, 82, 10, "#e9e4ee", edge=True)
        s.oval(50, 58, 21, 21, "#e9e4ee", edge=True)
        s.oval(50, 51, 16, 18, "#f3c29b", edge=True)
        for side in (-1, 1):
            s.at(50 + side * 9, 66, side * -28).oval(0, 0, 11, 6, "#e9e4ee")
            s.line(oval(50 + side * 7, 53, 5), WALNUT, 1.1, closed=True)
            s.line(arc(50 + side * 7, 52, 2.2, 2), WALNUT, 1.2)
            s.dot(50 + side * 10, 45, 3, ROSE, opacity=0.7)
        s.line(arc(50, 44, 5, 4, 200, 340), BERRY, 1.5)
        s.shape(oval(50, 23, 5, 6, 4), MINT, edge=BRASS)

    hangings.picture(d, oval(68, 166, 33, 43, 44), rose, BRASS, 6)
    for u, scene in ((-4, hangings.botanical), (112, hangings.mountains)):
        hangings.picture(d, oblong(u, 146, 28, 36), scene, WALNUT, 3)


def pinboard(d):
    hangings.picture(d, oblong(2, 124, 132, 80), lambda s: s.rect(-2, -2, 104, 104, "#d9a873"), PINE, 4)
    notes = ((22, 180, 6, LILAC), (56, 176, -5, CORAL), (106, 180, 4, TEAL), (36, 146, -4, MUSTARD),
             (86, 146, 7, DENIM))
    s = d.front(3, lit=False)
    for u, z, angle, colour in notes:
        note = s.at(u, z, angle)
        note.rect(-12, -15, 24, 30, CHINA, edge=tone(OAK, -0.3))
        note.shape([(-5, 5), (5, 5), (8, 0), (0, -10), (-8, 0)], (tone(colour, 0.4), colour), edge=True)
    s.line([(u, z + 13) for u, z, _, _ in sorted(notes)], RED, 0.9)
    for u, z, _, _ in notes:
        s.dot(u, z + 13, 2, RED, edge=True)


def persian_rug(d):
    rugs.medallion(d, 280, 240, "#bd4a5c", "#3f6f7c", "#f0c878")


def compass_rug(d):
    s = rugs.base(d, oval(0, 0, 150, count=72), NAVY)
    s.line(oval(0, 0, 140, count=72), BRASS, 3, closed=True)
    s.dot(0, 0, 122, "#f3e2c0")
    s.line(oval(0, 0, 131, count=72), IVORY, 3, closed=True, dash="1 12")
    s.at(0, 0, 22.5).shape(star(0, 0, 96, 36, 8), "#e8b860")
    s.shape(star(0, 0, 118, 34, 8), TEAL)


def tartan_rug(d):
    s = rugs.base(d, oblong(-140, -115, 280, 230, 6), "#e8d2a8")
    for colour, shift, width in (("#3f8f7c", 0, 24), (BERRY, 36, 5)):
        for u in range(-130 + shift, 130, 58):
            s.rect(u, -115, width, 230, colour, opacity=0.45)
        for v in range(-100 + shift, 100, 58):
            s.rect(-140, v, 280, width, colour, opacity=0.45)
