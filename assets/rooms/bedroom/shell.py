"""The bedroom's walls, floor, window and what hangs around them."""

from drawkit.room import hangings, plants, rugs, shabby, shell, surfaces
from drawkit.room.geometry import arc, arch, oblong, oval, spaced, star
from drawkit.room.paint import (BERRY, BRASS, IVORY, LAMPLIGHT, LILAC, MUSTARD, NAVY, OAK, PINE, ROSE, SAGE, TEAL,
                                WALNUT, tone)

DOOR = 505
WINDOW = oblong(0, 84, 116, 128)


def old_wall(d):
    shabby.old_walls(d, "#cdbfc4", seed=9)
    hangings.door(d, DOOR, shabby.OLD_WOOD, "#cbbca9")


def lilac_wall(d):
    def decorate(s):
        surfaces.wallpaper(s, "#d3bdee", lambda s: s.line(oval(0, 0, 19, 26.6, 4), "#e6d7f7", 1.6, closed=True), 38)
        for x, z, _, _ in surfaces.grid(38, 26.6, stagger=0.5):
            s.shape(star(x, z, 4.5, 1.6, 4), "#f7eeff")
        surfaces.wainscot(s, IVORY, 70, 48)

    shell.walls(d, decorate)
    hangings.door(d, DOOR, "#b59bdc")


def starry_wall(d):
    def stars(s):
        s.shape(star(0, 0, 4.4, 1.9), "#ffe9a3")
        s.dot(17, 9, 1.1, IVORY)

    def decorate(s):
        surfaces.wallpaper(s, "#7186cf", stars, 52)
        for colour, z, shift in (("#a3b3ea", 78, 26), ("#e9e6fa", 58, 0)):
            surfaces.plain(s, colour, top=z)
            for x in range(shift, shell.WALL_LENGTH + 30, 52):
                s.shape(arc(x, z - 1, 28, 21), colour)

    shell.walls(d, decorate)
    hangings.door(d, DOOR, IVORY)


def blossom_wall(d):
    def decorate(s):
        surfaces.plain(s, "#fbdcd8")
        for x in range(30, shell.WALL_LENGTH, 84):
            stem = [(x + 11 * (-1) ** i, z) for i, z in enumerate(spaced(60, 280, 7))]
            s.curve(stem, "#dfb4a8", 1.6)
            for i, (u, z) in enumerate(stem):
                s.at(u, z, (-1) ** i * 30, flip=i % 2 == 1).oval(9, 3, 8, 3.4, "#c5d6ae")
                plants.flower(s, u - 4 * (-1) ** i, z + 14, 5, "#fff4ee", "#f6b8b0")
        surfaces.boarding(s, "#b4d2b4", 74, 11)
        shell.moulding(s, 72, 6, IVORY)

    shell.walls(d, decorate)
    hangings.door(d, DOOR, SAGE)


def old_floor(d):
    shabby.old_floor(d, seed=11)


def pale_floor(d):
    shell.floor(d, lambda s: surfaces.herringbone(s, "#f0d0a4", 18, 5))


def carpeted_floor(d):
    def motif(s):
        s.line(oval(0, 0, 28), "#f8ead8", 2, closed=True)
        s.shape(star(0, 0, 6, 3, 4), "#dfc3b4")

    shell.floor(d, lambda s: surfaces.carpet(s, "#ecd7c4", motif))


def cherry_floor(d):
    shell.floor(d, lambda s: surfaces.planks(s, "#c4825c", 150, 18))


def old_window(d):
    shabby.boarded_window(d, WINDOW)


def cottage_window(d):
    hangings.sunlight(d.at(0, 30), 0, 116)
    hangings.window(d, WINDOW, columns=4, rows=3, bar=1.8)


def round_window(d):
    hangings.sunlight(d.at(0, 30), 0, 116)
    hangings.window(d, oval(58, 148, 58, 60, 44), OAK, sill=False)
    d.front(1).line(oval(58, 148, 20), OAK, 2.6, closed=True, edge=True)


def twin_windows(d):
    hangings.sunlight(d.at(0, 30), 0, 116)
    for u in (0, 64):
        hangings.window(d, arch(u, 84, 52, 130), IVORY, columns=1, rows=2)


def velvet_curtains(d):
    for u, flip in ((-22, False), (138, True)):
        hangings.curtain(d, u, 226, 52, 46, "#c8608c", flip, tie=BRASS)
    hangings.valance(d, -24, 164, 234, "#c8608c", 3, 24, BRASS)


def voile_and_lights(d):
    for u, flip in ((-22, False), (138, True)):
        hangings.curtain(d, u, 228, 52, 40, "#ffffff", flip, opacity=0.75)
    hangings.curtain_pole(d, -26, 168, 230, PINE)
    for start in (-22, 58):
        hangings.string_lights(d, (start, 13, 228), (start + 80, 13, 228), 16, 5, size=1.9)


def linen_curtains(d):
    hangings.blind(d, -6, 128, 218, 26, IVORY, 9)
    for u, flip in ((-24, False), (140, True)):
        hangings.curtain(d, u, 228, 52, 32, "#62b5ac", flip, hem=MUSTARD)
    hangings.curtain_pole(d, -26, 168, 230, WALNUT)


def old_picture(d):
    shabby.crooked_frame(d, 80, 178)


def three_prints(d):
    for u, scene in ((2, hangings.botanical), (58, hangings.moonrise), (114, hangings.abstract)):
        hangings.picture(d, oblong(u, 152, 44, 58), scene, BRASS, 3)


def moon_and_stars(d):
    moon = [*arc(80, 190, 30, 30, 70, 340), *arc(92, 198, 23, 23, 315, 95)]
    d.wall_shadow(moon)
    d.glow(76, 2, 188, 44)
    d.panel(moon, 0, 4, "#ffdf7c")
    for u, z, size in ((8, 176, 9), (32, 204, 12), (128, 172, 12), (152, 202, 8)):
        d.glow(u, 2, z, size * 2)
        d.panel(star(u, z, size, size * 0.5), 0, 3, LAMPLIGHT)


def flower_hoops(d):
    for u, z, radius, blooms in ((24, 178, 17, (MUSTARD, IVORY)), (80, 190, 27, (ROSE, IVORY, BERRY)),
                                 (136, 178, 17, (LILAC, IVORY))):
        s = d.front(2, lit=False)
        s.line([(u, z + radius), (u, 236)], tone(BRASS, -0.2), 0.8)
        s.line(oval(u, z, radius), BRASS, 1.8, closed=True, edge=True)
        plants.vine(s, arc(u, z, radius, radius, 160, 370, 6), size=radius * 0.42, blooms=blooms)


def blossom_rug(d):
    rugs.blossom(d, 320, 290, "#f4b4c0", "#fbe3a0")


def striped_rug(d):
    rugs.striped(d, 290, 230, (IVORY, "#9fcfc6", IVORY, "#c9b2e8", "#c9b2e8"))


def persian_rug(d):
    rugs.medallion(d, 290, 240, "#f6e2cc", tone(NAVY, 0.2), tone(TEAL, 0.3))
