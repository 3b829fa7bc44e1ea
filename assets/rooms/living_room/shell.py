"""The living room's walls, floor, window and what hangs around them."""

from drawkit.room import hangings, plants, props, rugs, shabby, shell, surfaces
from drawkit.room.geometry import arch, oblong, oval, scalloped, star
from drawkit.room.paint import (BRASS, CHINA, CORAL, DENIM, IRON, IVORY, LILAC, MUSTARD, NAVY, OAK, PINE, RATTAN, ROSE,
                                TEAL, WALNUT, tone)

DOOR = 462
WINDOW = oblong(0, 88, 116, 122)


def old_wall(d):
    shabby.old_walls(d, "#c9ccb2", seed=1)
    hangings.door(d, DOOR, shabby.OLD_WOOD, "#cbbca9")


def striped_wall(d):
    def decorate(s):
        surfaces.stripes(s, "#a3dccd", "#b9e8d9")
        surfaces.wainscot(s, IVORY)

    shell.walls(d, decorate)
    hangings.door(d, DOOR, "#5fb3a6", glazed=True)


def floral_wall(d):
    def sprig(s):
        for angle in (-55, 40):
            plants.leaf(s, 0, -6, angle, 9, 4, "#cfd6a2")
        s.shape(scalloped(0, 2, 5, 5, 5, 0.35), "#fff0e2")
        s.dot(0, 2, 1.5, "#f3b483")

    def decorate(s):
        surfaces.wallpaper(s, "#fac8ac", sprig)
        surfaces.boarding(s, IVORY, 92)
        shell.moulding(s, 90, 6, IVORY)

    shell.walls(d, decorate)
    hangings.door(d, DOOR, IVORY)


def panelled_wall(d):
    blue = "#a5c4ec"

    def decorate(s):
        surfaces.plain(s, blue)
        for x in range(9, shell.WALL_LENGTH, 93):
            surfaces.sunken_panel(s, x, 92, 79, 140, blue)
        surfaces.wainscot(s, "#7c9fda", 72, 93)
        surfaces.plain(s, IVORY, bottom=245)
        for x in range(8, shell.WALL_LENGTH, 22):
            s.shape(star(x, 261, 6, 2.5, 4), BRASS)
        shell.moulding(s, 243, 5, IVORY)

    shell.walls(d, decorate)
    hangings.door(d, DOOR, OAK)


def old_floor(d):
    shabby.old_floor(d, seed=2)


def oak_floor(d):
    shell.floor(d, lambda s: surfaces.planks(s, "#e0a868"))


def herringbone_floor(d):
    shell.floor(d, lambda s: surfaces.herringbone(s, "#c2804f"))


def parquet_floor(d):
    shell.floor(d, lambda s: surfaces.parquet(s, "#efcb94"))


def old_window(d):
    shabby.boarded_window(d, WINDOW)


def sash_window(d):
    hangings.sunlight(d, 0, 116)
    hangings.window(d, WINDOW)
    props.small_plant(d, 58, 7, 87, CORAL, 5.5)


def arched_window(d):
    hangings.sunlight(d, 0, 116)
    hangings.window(d, arch(0, 88, 116, 126, 44), OAK, columns=3, rows=3, bar=2)
    props.vase(d, 58, 7, 87, CHINA, 14, (ROSE, MUSTARD))


def stained_window(d):
    hangings.sunlight(d, 0, 116)
    hangings.window(d, WINDOW, IRON, columns=4, rows=1, bar=1.4)
    s = d.front(1, lit=False)
    for i, colour in enumerate((CORAL, MUSTARD, TEAL, LILAC)):
        s.rect(3 + i * 27.5, 172, 27.5, 35, tone(colour, 0.55), edge=IRON)
        s.shape(oval(16.7 + i * 27.5, 189.5, 12, 16, 4), (tone(colour, 0.2), colour), edge=IRON)
    props.crystal(d, 58, 7, 87, LILAC)


# The curtains hang beside the frame, so that no pane is hidden, and stop below the sill, above the plant's leaves.
HEM = 74


def tied_curtains(d):
    for u, flip in ((-38, False), (154, True)):
        hangings.curtain(d, u, 224, HEM, 36, CORAL, flip, tie=BRASS)
    hangings.curtain_pole(d, -42, 200, 226)


def pelmet_curtains(d):
    for u, flip in ((-38, False), (154, True)):
        hangings.curtain(d, u, 224, HEM, 34, MUSTARD, flip, hem=IVORY)
    hangings.valance(d, -41, 198, 230, TEAL, 7, 24)


def blind_and_voile(d):
    hangings.blind(d, -4, 124, 226, 14, RATTAN, 5, tapes=NAVY)
    for u, flip in ((-40, False), (156, True)):
        hangings.curtain(d, u, 230, HEM, 36, "#ffffff", flip, tie=DENIM, opacity=0.8)
    hangings.curtain_pole(d, -42, 200, 232, WALNUT)


def old_painting(d):
    shabby.crooked_frame(d, 70, 165)


def landscape(d):
    hangings.picture(d, oblong(0, 128, 140, 74), hangings.mountains, BRASS, 6)


def gallery(d):
    hangings.picture(d, oblong(-8, 140, 44, 56), hangings.botanical, PINE)
    hangings.picture(d, oblong(47, 126, 56, 78), hangings.abstract, WALNUT)
    hangings.picture(d, oval(136, 182, 21), hangings.moonrise, BRASS, 3)
    hangings.picture(d, oblong(115, 122, 42, 30), hangings.sailing_boat, IVORY, 3)


def picture_shelf(d):
    d.wall_shadow(oblong(-6, 120, 156, 12))
    d.box(-6, 0, 130, 156, 18, 4, OAK)
    hangings.picture(d, arch(18, 137, 62, 72), hangings.sailing_boat, IVORY)
    props.photo(d, 78, 12, 134, WALNUT, 28)
    props.candle(d, 6, 10, 134)
    props.books(d, 96, 1, 134, 24, 22, 14)
    plants.trailing(plants.pot(d, 136, 10, 134, 8, CORAL), 40)


def persian_rug(d):
    rugs.medallion(d, 290, 260, "#e8806e", NAVY, MUSTARD)


def braided_rug(d):
    rugs.braided(d, 320, 290, ("#58b0a8", "#f6e3bd", "#f6e3bd", "#f3c667", "#f6e3bd", "#f2a18c", "#f6e3bd"))


def star_rug(d):
    rugs.stars(d, 290, 250, "#fbeed8", ("#79a0e0", "#f4c668", "#f09a88"))
