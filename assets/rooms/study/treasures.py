"""The study's books, gems, instruments and couch."""

from drawkit.room import hangings, joinery, plants, props, shabby, surfaces
from drawkit.room.geometry import arc, arch, oblong, oval, spaced, star
from drawkit.room.paint import (BERRY, BRASS, CHERRY, CHINA, COPPER, CORAL, DENIM, GLASS, IRON, IVORY, LEAF, LILAC,
                                MUSTARD, NAVY, OAK, PINE, RED, SKY, SOOT, TEAL, WALNUT, tone)

STONES = (LILAC, "#5fd6a8", "#f5707f", MUSTARD, "#62b4f5")


def _fill(width, shift):
    def fill(d, index):
        kind = (index + shift) % 4
        if kind in (0, 2):
            props.books(d, 1, 10, 0, width - 2, 27, 19)
        elif kind == 1:
            props.books(d, 1, 10, 0, width * 0.55, 26, 19)
            props.vase(d, width * 0.72, 22, 0, CHINA)
        else:
            props.photo(d, 14, 26, 0)
            props.book_stack(d, width * 0.62, 20, 0, (BERRY, IVORY, TEAL), 26)

    return fill


def empty_shelves(d):
    d.shadow(0, 0, 130, 30)
    joinery.shelving(d, 0, 0, 130, 30, (0, 55, 110, 165), shabby.OLD_WOOD,
                     lambda d, index: props.book_stack(d, 30 + index * 34, 18, 0, ("#a89888", "#8f9490")))
    shabby.cobweb(d.front(30), 3, 165, 40)
    shabby.carton(d, 166, 26)


def grand_library(d):
    d.shadow(0, 0, 198, 38)
    d.box(0, 0, 0, 201, 38, 52, WALNUT)
    joinery.doors(d.front(38), 2, 6, 197, 43, 6, WALNUT)
    for bay in range(3):
        joinery.shelving(d, bay * 67, 52, 67, 32, (0, 38, 76, 114, 152), WALNUT, _fill(61, bay))
    d.box(-2, 0, 207, 206, 37, 6, WALNUT)
    d.rod([(2, 37, 168), (199, 37, 168)], 1, BRASS)
    d.rod([(138, 72, 0), (138, 38, 172)], 1.8, OAK)
    for z in spaced(22, 146, 6):
        d.rod([(138, 72 - z * 0.198, z), (168, 72 - z * 0.198, z)], 1.5, OAK)
    d.rod([(168, 72, 0), (168, 38, 172)], 1.8, OAK)


def stepped_shelves(d):
    d.shadow(0, 0, 198, 34)
    for bay, count in enumerate((5, 4, 2)):
        joinery.shelving(d, bay * 67, 0, 67, 33, range(0, count * 39 + 1, 39), PINE, _fill(61, bay * 3),
                         back=(TEAL, CORAL, MUSTARD)[bay])
        if bay == 1:
            plants.trailing(plants.pot(d, 112, 20, 159, 10, CHINA), 46)
    props.table_lamp(d, 170, 17, 81, DENIM)


def arched_library(d):
    d.shadow(0, 0, 198, 34)
    for bay, u in enumerate((0, 101)):
        d.panel(arch(u, 0, 100, 212), 0, 32, NAVY)
        s, niche = d.front(32), arch(u + 6, 46, 88, 160)
        with s.clip(niche):
            s.shape(niche, ("#b98f5c", "#f0d2a0"))
            for index, z in enumerate((46, 86, 126, 166)):
                d.box(u, 8, z - 3, 100, 24, 3, OAK)
                _fill(84, bay)(d.at(u + 8, 0, z), index)
        s.line(niche, BRASS, 1.4, closed=True)
        joinery.drawers(s, u + 5, 6, 90, 34, 2, NAVY, "flat", columns=2)


def covered_cabinet(d):
    shabby.dust_sheet(d, 4, 0, 80, 42, 120)


def vitrine(d):
    def fill(d, index):
        d.glow(38, 20, 14, 34)
        for i, u in enumerate(spaced(12, 58, 3)):
            props.crystal(d, u, 26, 0, STONES[(i + 2 * index) % 5], 20)

    d.shadow(0, 0, 84, 38)
    joinery.turned_legs(d, 0, 0, 86, 38, 26, CHERRY)
    d.box(0, 0, 24, 86, 38, 18, CHERRY)
    joinery.drawers(d.front(38), 3, 26, 80, 14, 1, CHERRY, columns=2)
    joinery.shelving(d, 0, 42, 86, 36, (0, 40, 80, 120), CHERRY, fill, back=NAVY)
    props.glints(d.front(36), 3, 45, 80, 116, 0.18)
    d.panel([(0, 165), (86, 165), (43, 182)], 30, 6, CHERRY)
    props.gem(d.front(36), 43, 167, 5.5, STONES[1])


def specimen_drawers(d):
    d.shadow(0, 0, 88, 42)
    d.box(0, 0, 0, 90, 42, 92, OAK)
    joinery.drawers(d.front(42), 3, 7, 84, 82, 6, OAK, columns=4)
    d.box(-2, 0, 92, 94, 45, 4, WALNUT)
    for u, colour, height in ((20, STONES[2], 24), (64, STONES[4], 32)):
        d.cylinder(u, 22, 96, 15, 3, BRASS)
        props.crystal(d, u, 22, 99, colour, height)
        dome = d.upright(u, 22, 99)
        dome.shape([*arc(0, 0, 16, 8, 180, 360), *arc(0, height - 4, 16, 16)], GLASS, edge="#6fb4c4", opacity=0.3)
        dome.line(arc(0, height - 4, 12, 12, 110, 170, 5), "#ffffff", 1.8)


def geode_plinths(d):
    for u, v, height in ((24, 22, 84), (68, 26, 52)):
        d.round_shadow(u, v, 19)
        d.lathe(u, v, 0, [(19, 0), (19, 6), (14, 10), (14, height - 9), (19, height - 5), (19, height)], IVORY)
    d.glow(24, 22, 112, 44, "#e6c8ff")
    s = d.upright(24, 22, 82)
    rock = [(-17, 0), (-22, 24), (-10, 54), (8, 58), (21, 30), (17, 0)]
    s.blob(rock, ("#b4a8b0", "#8f8494"), edge=True)
    for share, colour in ((0.84, CHINA), (0.72, LILAC), (0.48, "#7f54c4")):
        s.at(0, 27 * (1 - share), scale=share).blob(rock, colour)
    for x, y in oval(0, 26, 10, 17, 9):
        s.shape(star(x, y, 4.4, 2, 3), "#dcc4fa")
    d.glow(68, 26, 68, 32)
    props.gem(d.upright(68, 26, 52), 0, 0, 15, STONES[1])


def old_crates(d):
    shabby.crate(d, 20, 6, 70, 48, 42)
    shabby.carton(d, 122, 34, turn=-8)


def leather_couch(d):
    leather = "#e8a64c"
    d.shadow(0, 0, 148, 68)
    joinery.turned_legs(d, 2, 2, 146, 66, 10, WALNUT, 4.5)
    d.box(4, 0, 9, 142, 18, 66, leather, soft=6)
    joinery.tufting(d.front(18), 20, 44, 110, 26, leather, 6)
    joinery.rolled_arm(d.at(scale=0.85), 0, 82, 72, leather)
    d.box(19, 18, 9, 112, 50, 18, leather, soft=3)
    for u in (20, 75):
        d.box(u, 18, 26, 55, 53, 14, tone(leather, 0.12), soft=5)
    props.pillow(d, 44, 34, 40, TEAL, 30, pattern=IVORY)
    joinery.rolled_arm(d.at(129, scale=0.85), 0, 82, 72, leather)


def fainting_couch(d):
    velvet = "#8a66bc"
    d.shadow(0, 2, 148, 62, strength=0.32)
    joinery.turned_legs(d, 2, 2, 146, 62, 20, BRASS)
    d.panel([(2, 20), (118, 20), (118, 46), (70, 72), (30, 90), (2, 84)], 0, 12, velvet, soft=6)
    joinery.tufting(d.front(12), 16, 44, 60, 28, velvet, 4)
    d.box(0, 8, 18, 150, 58, 22, velvet, soft=7)
    d.panel(oval(13, 54, 16, 17), 10, 56, velvet, soft=4)
    d.front(66).dot(13, 54, 3, BRASS, edge=True)
    props.pillow(d, 46, 32, 40, MUSTARD, 28)
    props.sleeping_cat(d.upright(108, 40, 42))


def reading_bench(d):
    d.shadow(0, 2, 148, 62, strength=0.3)
    joinery.splayed_legs(d, 0, 2, 150, 64, 26, OAK, 2.2)
    for u in spaced(4, 146, 12):
        d.rod([(u, 6, 28), (u, 2, 76)], 1.2, OAK)
    d.rod([(2, 2, 77), (148, 2, 77)], 2.2, OAK)
    d.box(0, 2, 24, 150, 64, 5, OAK)
    d.box(3, 8, 29, 104, 58, 12, TEAL, soft=5)
    for u, colour in ((28, IVORY), (66, CORAL)):
        props.pillow(d, u, 22, 41, colour, 36)
    props.cup(d, 128, 38, props.book_stack(d, 128, 38, 29, (NAVY, MUSTARD, BERRY), 28))


def grandfather_clock(d):
    d.shadow(0, 0, 44, 28)
    d.box(0, 0, 0, 46, 30, 42, CHERRY)
    surfaces.sunken_panel(d.front(30), 6, 9, 34, 26, CHERRY)
    d.box(5, 0, 42, 36, 25, 92, CHERRY)
    s = d.front(25)
    s.shape(arch(11, 50, 24, 78), (SOOT, "#7a4c44"), edge=BRASS)
    s.line([(23, 126), (25, 70)], BRASS, 1.4)
    s.dot(25, 66, 7.5, (tone(BRASS, 0.4), BRASS), edge=True)
    d.panel(arch(0, 134, 46, 58, 16), 0, 30, CHERRY)
    props.clock_face(d.front(30), 23, 160, 18)
    d.ball(23, 26, 196, 3.4, BRASS)


def cuckoo_clock(d):
    d.wall_shadow(oblong(2, 128, 46, 50))
    for u, z in ((15, 86), (31, 66)):
        d.front(8).line([(u, 138), (u, z)], BRASS, 1.1, dash="1 2.2")
        d.lathe(u, 8, z - 16, [(0.6, 0), (3.6, 8), (2, 16)], WALNUT, curved=True)
    d.panel([(2, 136), (44, 136), (44, 176), (23, 196), (2, 176)], 0, 16, OAK)
    d.panel([(-5, 173), (23, 198), (51, 173), (51, 179), (23, 205), (-5, 179)], 0, 20, RED)
    props.clock_face(d.front(16), 23, 155, 14, WALNUT)
    d.front(16).shape(arch(17, 173, 12, 14), SOOT)
    props.bird(d.upright(23, 22, 174), 0, 0, SKY, 0.8)
    plants.vine(d.front(17), [(2, 138), (23, 133), (44, 138)], size=6)


def station_clock(d):
    d.wall_shadow(oval(23, 160, 34))
    d.panel(oval(23, 162, 33, count=40), 0, 6, IRON)
    props.clock_face(d.front(6), 23, 162, 31, COPPER)
    for u, z, radius in ((2, 116, 13), (24, 108, 9), (42, 120, 10)):
        d.front(2).shape(star(u, z, radius, radius * 0.74, 10), BRASS, edge=True)
        d.front(2).dot(u, z, radius * 0.3, IRON)


def _earth(d, z, radius, sea, land):
    d.ball(0, 0, z, radius, sea)
    s = d.upright(0, 0, z, radius / 20)
    for shape in ([(-16, 10), (-6, 17), (-2, 8), (-8, 2), (-4, -12), (-11, -8), (-13, 2)],
                  [(4, 14), (15, 12), (19, 1), (11, -1), (8, -13), (3, -2)]):
        s.blob(shape, land, edge=True)


def classic_globe(d):
    d.round_shadow(0, 0, 20)
    d.lathe(0, 0, 0, [(19, 0), (16, 4), (4, 10), (7, 22), (3, 36), (5, 46)], WALNUT, curved=True)
    _earth(d, 78, 23, "#62bce0", "#a8d67c")
    d.upright(0, 0, 78).line(arc(0, 0, 31, 31, -115, 70), BRASS, 2.6, edge=True)


def antique_globe(d):
    d.round_shadow(0, 0, 26)
    joinery.tripod(d, 0, 0, 27, 52, CHERRY, 2.4, 0.98)
    d.rod([(u, v, 54) for u, v in arc(0, 0, 29, 29, 135, 315)], 2.6, CHERRY)
    _earth(d, 60, 24, "#efd7a4", "#c9905c")
    d.rod([(u, v, 54) for u, v in arc(0, 0, 29, 29, -45, 135)], 2.6, CHERRY)


def orrery(d):
    d.round_shadow(0, 0, 20)
    d.lathe(0, 0, 0, [(18, 0), (18, 5), (9, 10), (9, 40), (20, 46), (20, 50)], NAVY)
    d.rod([(0, 0, 50), (0, 0, 84)], 1.3, BRASS)
    for u, v, z, radius, colour in ((-22, -4, 68, 4.4, CORAL), (12, -26, 62, 6, LILAC), (-8, 30, 58, 5.4, SKY),
                                    (20, 10, 54, 3.4, LEAF)):
        d.rod([(0, 0, z), (u, v, z), (u, v, z + 14)], 0.6, BRASS)
        d.ball(u, v, z + 17, radius, colour)
    d.glow(0, 0, 92, 30)
    d.ball(0, 0, 92, 10, "#ffd35c")


def _tube(d, start, end, radii, colours):
    """A telescope's sections, from the far end to the eyepiece."""
    stops = [tuple(a + (b - a) * t for a, b in zip(start, end)) for t in spaced(0, 1, len(radii) + 1)]
    for a, b, radius, colour in zip(stops, stops[1:], radii, colours):
        d.solid([(a[0] + x, a[1] + z * 0.45, a[2] + z * 0.9) for x, z in oval(0, 0, radius, count=18)],
                [q - p for p, q in zip(a, b)], colour)


def brass_telescope(d):
    d.round_shadow(0, 0, 24, strength=0.26)
    joinery.tripod(d, 0, 0, 28, 92, WALNUT, 1.8, 0.08)
    d.ball(0, 0, 95, 4.5, IRON)
    _tube(d, (0, -38, 122), (0, 42, 84), (8, 6.5, 6.5, 4.5, 2.6), (BRASS, WALNUT, WALNUT, BRASS, BRASS))


def reflector(d):
    d.round_shadow(0, 0, 24)
    d.cylinder(0, 0, 0, 24, 6, IRON)
    d.profile([(-16, 6), (16, 6), (7, 56), (-7, 56)], -19, 4, OAK)
    _tube(d, (0, -38, 86), (0, 24, 40), (15, 14, 14, 14, 15), (NAVY, CHINA, CHINA, CHINA, NAVY))
    d.profile([(-16, 6), (16, 6), (7, 56), (-7, 56)], 15, 4, OAK)
    d.side(19).shape(star(0, 44, 7, 3), BRASS, edge=True)


def easel(d):
    d.round_shadow(0, 0, 24, strength=0.26)
    d.rod([(0, -26, 0), (0, 0, 140)], 1.6, OAK)
    for u in (-24, 24):
        d.rod([(u, 16, 0), (u * 0.12, 0, 146)], 1.8, OAK)
    s = d.plane((-32, 13, 62), (1, 0, 0), (0, -0.1, 1))
    with s.clip(oblong(0, 0, 64, 64)):
        hangings.moonrise(s.at(0, 0, scale=0.64))
    hangings.frame_line(s, oblong(0, 0, 64, 64), IVORY, 2.4)
    d.box(-34, 11, 57, 68, 8, 3, OAK)
