"""The bedroom's wardrobe, dressing table, mirror and reading corner."""

from drawkit.room import hangings, joinery, plants, props, shabby, surfaces
from drawkit.room.geometry import arc, arch, oblong, oval, spaced, star
from drawkit.room.paint import (BERRY, BRASS, CHERRY, CHINA, CORAL, DENIM, IRON, IVORY, LAMPLIGHT, LILAC, MARBLE, MINT,
                                MUSTARD, OAK, PINE, RATTAN, ROSE, TEAL, WALNUT, tone)


def covered_wardrobe(d):
    shabby.dust_sheet(d, 6, 0, 100, 50, 176)


def _hat_box(d, u, v, z, colour, radius=16):
    d.cylinder(u, v, z, radius, 12, colour)
    d.cylinder(u, v, z + 11, radius + 1, 4, IVORY)


def armoire(d):
    d.shadow(0, 0, 114, 52)
    joinery.turned_legs(d, 0, 0, 116, 52, 12, IVORY, 5)
    d.panel(arch(0, 11, 116, 192, 20), 0, 52, IVORY)
    surfaces.sunken_panel(d.side(116), 8, 22, 36, 150, IVORY)
    s = d.front(52)
    joinery.drawers(s, 4, 16, 108, 26, 1, IVORY, columns=2)
    joinery.doors(s, 4, 45, 108, 134, 2, IVORY, grip=0.45)
    for u in (31, 85):
        s.shape(arch(u - 17, 56, 34, 112), tone(LILAC, 0.5), edge=BRASS)
        plants.bouquet(s.at(u, 100), (ROSE, IVORY), 22, 3)
    s.line(arc(58, 183, 59, 20), BRASS, 2.6, edge=True)
    s.shape(star(58, 190, 7, 3.5, 6), BRASS, edge=True)


def mirrored_wardrobe(d):
    d.shadow(0, 0, 118, 52)
    d.box(0, 0, 0, 120, 52, 190, CHERRY)
    s = d.front(52)
    for u, style in ((3, "slats"), (41.5, "glass"), (80, "slats")):
        joinery.front(s, u, 8, 37, 178, CHERRY, style)
    for u in (36, 84):
        s.line([(u, 84), (u, 112)], BRASS, 1.8, edge=True)
    _hat_box(d, 32, 26, 190, ROSE)
    d.box(62, 10, 190, 48, 32, 13, TEAL, soft=2.5)
    d.front(42).line(arc(86, 198, 7, 4, 180, 360, 7), WALNUT, 1.8)


def clothes_rail(d):
    d.shadow(0, 0, 118, 48)
    d.box(0, 0, 0, 120, 48, 34, PINE)
    joinery.drawers(d.front(48), 2, 4, 116, 28, 1, PINE, "cane", columns=3)
    d.rod([(3, 24, 34), (3, 24, 178)], 1.8, BRASS)
    for u, colour, length in zip(spaced(20, 100, 6), (CORAL, IVORY, DENIM, MUSTARD, MINT, BERRY),
                                 (108, 70, 96, 66, 84, 104)):
        s = d.side(u).at(24, 160)
        s.line([(0, 10), (0, 0)], IRON, 1)
        dress = [(-5, 0), (0, -5), (5, 0), (21, -7), (19, -22), (12, -20), (10, -40), (22, -length), (-22, -length),
                 (-10, -40), (-12, -20), (-19, -22), (-21, -7)]
        s.shape(dress, (tone(colour, 0.3), colour), edge=True)
        s.rect(-10, -42, 20, 4, IVORY)
    d.rod([(3, 24, 170), (117, 24, 170)], 1.3, BRASS)
    d.rod([(117, 24, 34), (117, 24, 178)], 1.8, BRASS)
    d.box(0, 4, 178, 120, 40, 4, PINE)
    _hat_box(d, 30, 24, 182, LILAC)
    plants.trailing(plants.pot(d, 100, 26, 182, 9, CHINA), 30)


def old_boxes(d):
    shabby.cartons(d, 30, 30)


def _cosmetics(d, z):
    props.bottle(d, 12, 26, z, ROSE, 14)
    props.bottle(d, 22, 32, z, LILAC, 11)
    d.box(50, 24, z, 17, 11, 7, BERRY)
    d.front(35).dot(58.5, z + 4, 1.2, BRASS)
    props.vase(d, 86, 22, z, CHINA, 14, (ROSE, IVORY))


def classic_vanity(d):
    d.shadow(0, 0, 96, 40, strength=0.3)
    joinery.turned_legs(d, 0, 0, 98, 40, 54, IVORY)
    d.box(0, 0, 52, 98, 40, 15, IVORY)
    joinery.drawers(d.front(40), 2, 53, 94, 13, 1, IVORY, columns=3)
    d.box(-2, 0, 67, 102, 43, 3, IVORY)
    for outline in (arch(2, 73, 20, 46), arch(76, 73, 20, 46), arch(26, 73, 46, 70)):
        hangings.mirror(d.at(0, 2), outline, BRASS, 3)
    _cosmetics(d, 70)
    joinery.stool(d, 50, 66, 40, BRASS, ROSE, 18)


def film_star_vanity(d):
    d.shadow(0, 0, 96, 40)
    for u in (0, 70):
        d.box(u, 0, 0, 28, 40, 66, "#f2a7b4")
        joinery.drawers(d.front(40), u + 1, 5, 26, 59, 3, "#f2a7b4", "flat")
    d.box(-1, 0, 66, 100, 42, 4, MARBLE)
    hangings.mirror(d, oblong(14, 80, 70, 66, 6), CHINA, 8)
    for u, z in [(u, z) for u in (14, 84) for z in spaced(86, 146, 4)] + [(37, 146), (61, 146)]:
        d.glow(u, 5, z, 11)
        d.ball(u, 5, z, 3, LAMPLIGHT)
    _cosmetics(d, 70)
    d.round_shadow(50, 66, 19)
    d.cylinder(50, 66, 0, 17, 8, BRASS)
    d.lathe(50, 66, 7, [(18, 0), (19, 24), (18, 29), (14, 32)], IVORY)


def round_mirror_vanity(d):
    d.shadow(0, 0, 96, 40, strength=0.3)
    joinery.splayed_legs(d, 0, 0, 98, 42, 54, WALNUT, 2)
    d.panel(oblong(0, 52, 98, 18, 6), 0, 40, OAK)
    joinery.drawers(d.front(40), 6, 54, 86, 14, 1, TEAL, "flat", columns=2)
    hangings.mirror(d, oval(49, 118, 35), WALNUT, 3.5)
    _cosmetics(d, 70)
    joinery.stool(d, 50, 66, 40, WALNUT, MUSTARD, 18)


def cheval_mirror(d):
    def post(u):
        d.rod([(u, 2, 2), (u, 18, 12), (u, 34, 2)], 2, WALNUT, curved=True)
        d.rod([(u, 18, 12), (u, 18, 100)], 2, WALNUT)
        d.ball(u, 18, 103, 3, BRASS)

    d.shadow(0, 4, 58, 28, strength=0.26)
    post(0)
    d.rod([(0, 18, 16), (60, 18, 16)], 1.5, WALNUT)
    hangings.looking_glass(d.front(18), oval(30, 92, 26, 66), WALNUT)
    post(60)


def leaning_mirror(d):
    d.shadow(0, 0, 60, 26, strength=0.3)
    d.wall_shadow(arch(4, 10, 60, 160))
    s = d.plane((0, 24, 2), (1, 0, 0), (0, -0.12, 1))
    hangings.looking_glass(s, arch(0, 0, 60, 170), BRASS, 5)
    plants.vine(s, [(-1, 110), *arc(30, 140, 31, 31, 180, 50, 5)], size=8, blooms=(ROSE, IVORY))


def folding_screen(d):
    d.shadow(-4, 6, 74, 24, strength=0.28)
    for index, (u, v, turn) in enumerate(((-10, 24, -22), (18, 13, 22), (46, 24, -22))):
        leaf, outline = d.at(u, v, turn=turn), arch(0, 5, 29, 152)
        if index == 1:
            hangings.looking_glass(leaf.front(), outline, OAK, 3)
        else:
            joinery.cane(leaf.front(), outline)
            hangings.frame_line(leaf.front(), outline, OAK, 3)
        for x in (0, 29):
            leaf.rod([(x, 0, 0), (x, 0, 8)], 1.3, OAK)


def tub_chair(d):
    d.round_shadow(0, 0, 38)
    joinery.splayed_legs(d, -30, -30, 60, 60, 18, OAK, 2.2)
    d.panel(oblong(-33, 16, 66, 66, 20), -36, 18, IVORY, soft=7)
    d.profile(oblong(-30, 16, 62, 40, 14), -40, 16, IVORY, soft=6)
    d.box(-26, -20, 16, 52, 56, 24, IVORY, soft=8)
    props.pillow(d, 0, -8, 40, CORAL, 30)
    d.profile(oblong(-30, 16, 62, 40, 14), 24, 16, IVORY, soft=6)


def papasan(d):
    d.round_shadow(0, 0, 34)
    plants.basket(d, 0, 0, 0, 26, 22)
    s = d.plane((0, 4, 46), (1, 0, 0), (0, -0.72, 0.62))
    d.plane((0, -2, 38), (1, 0, 0), (0, -0.72, 0.62)).dot(0, 0, 44, RATTAN, edge=True)
    s.line(oval(0, 0, 45), RATTAN, 4.5, closed=True, edge=True)
    s.dot(0, 0, 42, (tone(TEAL, 0.3), TEAL), edge=True)
    s.dot(0, -3, 27, (tone(TEAL, -0.3), tone(TEAL, 0.15)))
    for u, z in oval(0, -1, 31, count=10):
        s.line([(u * 0.85, z * 0.85), (u * 1.3, z * 1.3)], tone(TEAL, -0.25), 0.9)
        s.dot(u, z, 1.6, tone(TEAL, -0.45))
    props.pillow(d, 2, 10, 38, MUSTARD, 28, lean=0.6)


def bean_bag(d):
    d.round_shadow(0, 0, 38)
    s = d.upright()
    s.blob([(-44, 4), (-38, 34), (-8, 46), (16, 66), (40, 52), (47, 10), (26, -17), (-20, -19)],
           (tone(CORAL, 0.3), CORAL, tone(CORAL, -0.25)), edge=True)
    s.blob([(-28, 22), (-6, 34), (22, 36), (20, 14), (-8, 8)], (tone(CORAL, -0.22), tone(CORAL, 0.15)))
    for fold in ([(16, 64), (26, 36), (22, -16)], [(-36, 30), (-28, 8), (-18, -17)]):
        s.curve(fold, tone(CORAL, -0.3), 0.9)
    props.pillow(d, 6, 2, 26, IVORY, 26, pattern=DENIM)
    props.book_stack(d, 8, 56, 0, (TEAL, MUSTARD, BERRY))


def withered_plant(d):
    shabby.dead_plant(d, 0, 0)


def blossom_tree(d):
    s = plants.bowl_pot(d, 0, 0, 0, 19, CHINA)
    plants.tree(s, 92, 30)
    plants.bush(s, 0, 65, 31, 28, blooms=(ROSE, "#fbd0d6"))


def snake_plant(d):
    plants.snake_plant(plants.basket(d, 0, 0, 0, 19, 30), 84)


def fern_stand(d):
    d.round_shadow(0, 0, 18)
    joinery.tripod(d, 0, 0, 20, 50, BRASS, 1.3, 0.6)
    d.cylinder(0, 0, 48, 16, 2.5, BRASS)
    plants.fern(plants.bowl_pot(d, 0, 0, 50, 14, LILAC), 52)
