"""The bathroom's walls, floor, window, mat and what hangs on the walls."""

from drawkit.room import hangings, joinery, plants, props, rugs, shabby, shell, surfaces
from drawkit.room.geometry import arc, arch, oblong, oval, scalloped, spaced, star
from drawkit.room.paint import (BRASS, CHINA, CORAL, DENIM, IRON, IVORY, LILAC, MARBLE, MINT, MUSTARD, NAVY, OAK, ROSE,
                                SKY, STEEL, TEAL, tone)

DOOR = 500
WINDOW = oblong(0, 112, 130, 104)


def old_wall(d):
    def old_tiles(s):
        surfaces.bricks(s, (0, 0, 670, 130), ("#c4d2c8",) * 6 + ("#8f9088",), "#98a098", (22, 22), 0)

    shabby.old_walls(d, "#b8c8c8", seed=14, dado=old_tiles)
    hangings.door(d, DOOR, shabby.OLD_WOOD, "#cbbca9")


def mermaid_wall(d):
    def decorate(s):
        surfaces.plain(s, "#cdf3ee")
        for x, z, column, row in surfaces.grid(50, 38, stagger=0.5):
            s.line(oval(x, z, 3 + (column + row) % 3 * 2), "#f6fffc", 1.2, closed=True)
        for x, z, column, row in reversed(list(surfaces.grid(26, 13, height=118, start=-13, stagger=0.5))):
            colour = ("#5cc4c4", "#7ad4cc", "#4ab2c0", "#8fdcd4")[(column * 3 + row * row) % 4]
            s.dot(x, z + 8, 13, (tone(colour, 0.15), colour), edge="#f2fbf8")

    shell.walls(d, decorate, CHINA)
    hangings.door(d, DOOR, "#5cc4c4", CHINA)


def blush_wall(d):
    def decorate(s):
        surfaces.wallpaper(s, "#fdf0e4", lambda s: s.shape(scalloped(0, 0, 7, 7, 9, 0.2)[:28] + [(0, -6)], "#f8d2c0"),
                           38)
        surfaces.tiled_dado(s, 142, ("#f6b4aa", "#f8c0b4"), IVORY, (30, 14), TEAL)

    shell.walls(d, decorate, CHINA)
    hangings.door(d, DOOR, CHINA, CHINA)


def seaside_wall(d):
    def decorate(s):
        surfaces.plain(s, "#9fd3f2")
        for z in range(150, 275, 24):
            s.curve([(x, z + 3 * (-1) ** (x // 16)) for x in range(0, shell.WALL_LENGTH + 16, 16)], "#c9e9fa", 2.4)
        surfaces.boarding(s, CHINA, 128, 16)
        shell.moulding(s, 126, 7, NAVY)

    shell.walls(d, decorate, CHINA)
    hangings.door(d, DOOR, DENIM, CHINA, glazed=True)


def old_floor(d):
    shabby.old_floor(d, 15, lambda s: surfaces.tiles(s, ("#b4b8ac", "#aab0a8"), "#7f8078", 38))


def star_floor(d):
    def motif(s):
        s.shape(star(0, 0, 19, 9, 8), "#bcd8f0")
        s.dot(0, 0, 5, CHINA)

    shell.floor(d, lambda s: surfaces.tiles(s, ("#f8f1e6",), "#d6d2d6", 54, motif))


def terrazzo_floor(d):
    shell.floor(d, lambda s: surfaces.terrazzo(s, "#f6e6d4", (CORAL, TEAL, MUSTARD, "#ffffff", ROSE)))


def honeycomb_floor(d):
    shell.floor(d, lambda s: surfaces.hexagons(s, ("#8fd0c8", "#a2dad0", "#7cc4c0", "#c4e8de"), CHINA, 21))


def old_window(d):
    shabby.boarded_window(d, WINDOW)


def shuttered_window(d):
    hangings.window(d, WINDOW, CHINA)
    for u in (-32, 134):
        hangings.shutter(d, u, 110, 28, 108, CORAL)


def portholes(d):
    for u in (22, 108):
        hangings.window(d, oval(u, 168, 35, count=40), BRASS, 1, 1, sill=False)
        for x, z in oval(u, 168, 35, count=10):
            d.front(2).dot(x, z, 1.4, tone(BRASS, -0.5))


def fanlight_window(d):
    hangings.window(d, arch(0, 112, 130, 118, 50), OAK, columns=3, rows=1)
    s = d.front(1, lit=False)
    for i, colour in enumerate((SKY, ROSE, MUSTARD, MINT, LILAC)):
        s.shape([(65, 181), *arc(65, 181, 62, 46, 36 * i, 36 * i + 36, 5)], (tone(colour, 0.4), colour), edge=IRON)
    hangings.frame_line(s, [(2, 180), (128, 180)], OAK, 4)
    props.small_plant(d, 112, 7, 111, CHINA, 6)


def old_mirror(d):
    hangings.mirror(d, oblong(32, 120, 52, 62), shabby.RUST, 2)
    for tip in ((34, 170), (50, 181), (83, 164), (76, 121), (38, 124)):
        d.front(2).line([(64, 150), tip], "#6f8498", 0.8)


def round_mirror(d):
    hangings.mirror(d, oval(58, 160, 36, count=44), BRASS)


def shell_mirror(d):
    hangings.mirror(d, scalloped(58, 162, 36, 46, 12, 0.13), CORAL, 5)


def mirror_cabinet(d):
    d.wall_shadow(oblong(24, 114, 72, 78))
    d.box(22, 0, 126, 70, 11, 74, OAK)
    for u in (25, 58):
        hangings.looking_glass(d.front(11, lit=False), oblong(u, 130, 31, 66), OAK, 2)
    d.box(19, 0, 200, 76, 14, 4, OAK)


def sconces(d, sconce):
    for u in (2, 114):
        d.glow(u, 10, 172, 36)
        sconce(d.at(u, 0, 160))


def globe_sconce(d):
    d.front(1).dot(0, -6, 6, BRASS, edge=True)
    d.rod([(0, 1, -6), (0, 11, -8), (0, 12, 2)], 1.2, BRASS, curved=True)
    d.ball(0, 12, 11, 8.5, "#fff0bd")


def fan_sconce(d):
    for angle in (-48, 48, -24, 24, 0):
        d.front(5, lit=False).at(0, -6, angle).blob([(0, 0), (5, 20), (0, 27), (-5, 20)], ("#fff6d6", "#ffd98f"),
                                                    edge=BRASS)
    d.ball(0, 6, -6, 3.4, BRASS)


def lantern_sconce(d):
    d.front(1).rect(-4, 14, 8, 18, IRON, 2)
    d.rod([(0, 1, 24), (0, 8, 31), (0, 13, 22)], 0.9, IRON, curved=True)
    props.lantern(d, 0, 13, -8, IRON, 26, standing=False)


def _toiletries(d, z):
    props.bottle(d, 12, 10, z, ROSE, 18)
    props.bottle(d, 24, 10, z, MINT, 14)
    props.jar(d, 40, 10, z, LILAC, 9, 5.5)


def glass_shelves(d):
    for z in (128, 168):
        joinery.wall_shelf(d, 0, z, 68, MARBLE, 18, BRASS)
    _toiletries(d, 128)
    props.towel_stack(d, 4, 1, 168, (CORAL, CHINA), 30, 16)
    plants.trailing(plants.pot(d, 56, 10, 168, 7, TEAL), 40)


def boat_shelf(d):
    def fill(d, index):
        if index:
            d.front(10).shape(star(16, 9, 10, 4), CORAL, edge=True)
            props.crystal(d, 38, 12, 0, SKY)
        else:
            _toiletries(d, 0)

    d.wall_shadow(oblong(6, 110, 60, 76))
    joinery.shelving(d, 4, 122, 58, 18, (0, 32, 62), DENIM, fill, back=IVORY)
    d.panel([(0, 187), (66, 187), (33, 210)], 0, 20, CHINA)
    d.front(20).dot(33, 196, 4, SKY, edge=BRASS)


def print_and_basket(d):
    hangings.picture(d, oblong(8, 158, 54, 44), hangings.sailing_boat, OAK)
    d.wall_shadow(oblong(6, 108, 60, 22))
    for u, colour in zip(spaced(16, 52, 3), (CHINA, MINT, ROSE)):
        d.cylinder(u, 10, 122, 7, 22, colour, inside=tone(colour, -0.1))
    joinery.cane(d.side(63), oblong(0, 118, 19, 16))
    joinery.cane(d.front(19), oblong(5, 118, 58, 16))


def cloud_mat(d):
    rugs.blossom(d, 170, 110, "#f8b0a4", CHINA)


def striped_mat(d):
    rugs.striped(d, 156, 84, (CHINA, NAVY, CHINA, SKY))


def fish_mat(d):
    rugs.base(d, [(-48, 0), (-92, -36), (-80, 0), (-92, 36)], "#f59a42")
    s = rugs.base(d, oval(10, 0, 72, 46), MUSTARD)
    for u in spaced(-34, 22, 4):
        for v in spaced(-20, 20, 3):
            s.line(arc(u, v, 10, 9, 90, 270, 8), "#f59a42", 2.6)
    s.dot(54, -10, 9, CHINA)
    s.dot(56, -10, 4.5, IRON)


def heated_rail(d):
    d.wall_shadow(oblong(8, 50, 56, 96))
    d.rod([(2, 7, 36), (2, 7, 160)], 1.7, STEEL)
    for z in spaced(46, 152, 7):
        d.rod([(2, 7, z), (68, 7, z)], 1.2, STEEL)
    for u, z, colour in ((10, 117, CORAL), (22, 154, CHINA)):
        props.drape(d, u, 38, [(5, z), (8, z + 2), (11, z - 3), (11, z - 50)], colour, TEAL if u > 10 else CHINA)
    d.rod([(68, 7, 36), (68, 7, 160)], 1.7, STEEL)


def towel_ladder(d):
    d.shadow(2, 0, 58, 28, strength=0.2)
    d.rod([(4, 30, 0), (4, 3, 172)], 2.1, OAK)
    for z, colour in ((34, None), (150, MUSTARD), (88, TEAL)):
        v = 30 - z * 0.157
        d.rod([(4, v, z), (62, v, z)], 1.5, OAK)
        if colour:
            props.drape(d, 12, 42, [(v - 2, z), (v + 1, z + 2.5), (v + 4, z - 3), (v + 4, z - 42)], colour)
    d.rod([(62, 30, 0), (62, 3, 172)], 2.1, OAK)


def robe_hooks(d):
    d.box(0, 0, 158, 72, 3, 12, OAK)
    robe = [(-5, 0), (5, 0), (18, -10), (24, -56), (15, -58), (19, -104), (-19, -104), (-15, -58), (-24, -56),
            (-18, -10)]
    d.wall_shadow([(u + 22, z + 160) for u, z in robe])
    s = d.front(7).at(22, 162)
    s.shape(robe, (tone(ROSE, 0.3), ROSE), edge=True)
    s.line([(-7, -3), (3, -44), (3, -102)], CHINA, 4)
    s.line([(7, -3), (0, -30)], CHINA, 4)
    s.line([(-14, -48), (14, -48), (4, -50), (8, -72)], tone(ROSE, -0.2), 3)
    towel = d.front(7).at(58, 162)
    towel.shape([(0, 0), (11, -22), (12, -66), (0, -60), (-10, -72), (-10, -22)], (tone(MINT, 0.2), MINT), edge=True)
    towel.line([(0, -6), (0, -58)], tone(MINT, -0.25))
    for u in (22, 58):
        d.ball(u, 9, 164, 2.4, BRASS)
