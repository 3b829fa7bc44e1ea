"""The living room's sofas and armchairs, and the cat's bed."""

from drawkit.room import joinery, plants, props, shabby
from drawkit.room.geometry import arc, arch, oblong, spaced
from drawkit.room.paint import BERRY, BRASS, CORAL, DENIM, IVORY, LINEN, MUSTARD, OAK, RATTAN, ROSE, TEAL, WALNUT, tone


def covered_sofa(d):
    shabby.dust_sheet(d, 8, 0, 200, 88, 48, back=88)


def family_sofa(d):
    d.shadow(0, 0, 220, 90)
    joinery.square_legs(d, 5, 5, 210, 80, 10, WALNUT, 8)
    d.box(4, 0, 9, 212, 22, 72, DENIM, soft=6)
    d.box(0, 6, 9, 25, 84, 50, DENIM, soft=7)
    d.box(24, 20, 9, 172, 68, 20, DENIM, soft=3)
    for u in spaced(25, 139, 3):
        d.profile([(16, 38), (12, 90), (28, 90), (38, 38)], u, 57, tone(DENIM, 0.14), soft=6.5)
    for u in spaced(25, 139, 3):
        d.box(u, 34, 28, 57, 58, 15, tone(DENIM, 0.14), soft=5.5)
    props.pillow(d, 48, 50, 43, MUSTARD, turn=-14)
    props.drape(d, 112, 34, [(40, 45), (70, 45), (90, 44), (94, 36), (94, 16)], IVORY, CORAL)
    props.pillow(d, 170, 48, 43, CORAL, pattern=IVORY)
    d.box(195, 6, 9, 25, 84, 50, DENIM, soft=7)


def buttoned_sofa(d):
    velvet = "#2f9e8f"
    d.shadow(0, 0, 220, 88)
    joinery.turned_legs(d, 4, 4, 212, 82, 12, WALNUT, 5)
    d.panel([(6, 10), (214, 10), *arc(110, 70, 104, 26, count=19)], 0, 22, velvet, soft=5)
    joinery.tufting(d.front(22), 26, 44, 168, 40, velvet, 8, 3)
    joinery.rolled_arm(d, 0, 88, 62, velvet)
    d.box(22, 22, 10, 176, 64, 20, velvet, soft=3)
    for u in spaced(26, 194, 24):
        d.front(86).dot(u, 15, 1.1, BRASS)
    for u in (23, 110):
        d.box(u, 22, 29, 87, 67, 14, tone(velvet, 0.1), soft=6)
    props.pillow(d, 50, 42, 43, ROSE, turn=-16)
    props.pillow(d, 166, 40, 43, IVORY, pattern=MUSTARD)
    joinery.rolled_arm(d, 195, 88, 62, velvet)


def _cane_arm(d, u, depth, wood):
    side = oblong(5, 30, depth - 10, 30, 9)
    joinery.cane(d.side(u), side)
    d.rod([(u, v, z) for v, z in [*side, side[0]]], 2.3, wood)


def cane_sofa(d):
    d.shadow(4, 4, 212, 82, strength=0.3)
    joinery.splayed_legs(d, 4, 4, 212, 82, 24, OAK, 2.6)
    for u in spaced(8, 144, 3):
        back = arch(u, 30, 68, 68, 24)
        joinery.cane(d.front(5), back)
        d.rod([(x, 5, z) for x, z in [*back, back[0]]], 2.3, OAK)
    d.box(4, 4, 22, 212, 80, 7, OAK)
    _cane_arm(d, 6, 88, OAK)
    d.box(10, 9, 28, 200, 77, 15, "#f7e8cf", soft=6)
    for u in spaced(35, 185, 5):
        d.top(43).dot(u, 58, 1.8, tone(LINEN, -0.3))
    for u, colour, size, stripe in ((40, CORAL, 42, None), (76, IVORY, 32, TEAL), (142, MUSTARD, 34, IVORY),
                                    (178, BERRY, 42, None)):
        props.pillow(d, u, 36 - size / 4, 43, colour, size, pattern=stripe)
    _cane_arm(d, 214, 88, OAK)


def moving_boxes(d):
    shabby.cartons(d, 22, 40)


def wing_chair(d):
    d.shadow(0, 0, 84, 80)
    joinery.turned_legs(d, 3, 3, 78, 74, 13, WALNUT, 4)
    d.panel(arch(6, 12, 72, 98, 14), 0, 17, MUSTARD, soft=5)
    joinery.tufting(d.front(17), 18, 58, 48, 40, MUSTARD, 3, 3)
    wing = [(6, 52), (6, 102), (26, 100), (36, 86), (30, 52)]
    d.profile(wing, 3, 10, MUSTARD, soft=4)
    joinery.rolled_arm(d.at(-2, scale=0.9), 0, 88, 66, MUSTARD)
    d.box(16, 16, 11, 52, 62, 20, MUSTARD, soft=3)
    d.box(17, 17, 30, 50, 64, 13, tone(MUSTARD, 0.15), soft=5)
    props.pillow(d, 42, 32, 43, TEAL, 30)
    d.profile(wing, 71, 10, MUSTARD, soft=4)
    joinery.rolled_arm(d.at(64, scale=0.9), 0, 88, 66, MUSTARD)


def shell_chair(d):
    velvet = "#f29a94"

    def petal(angle):
        d.at(42, 42, turn=angle).panel(arch(-10, 24, 20, 72 - abs(angle) * 0.38), -40, 11, velvet, soft=4)

    d.round_shadow(42, 42, 40)
    joinery.splayed_legs(d, 10, 10, 64, 64, 22, BRASS, 1.6)
    for angle in (-75, -50, -25, 0, 25, 50):
        petal(angle)
    d.puff(42, 44, 19, 35, 24, velvet)
    props.pillow(d, 42, 30, 43, IVORY, 28, pattern=BRASS)
    petal(75)


def rocking_chair(d):
    def side(u):
        d.rod([(u, -4, 12), (u, 20, 3), (u, 55, 2), (u, 88, 11)], 2.2, WALNUT, curved=True)
        for v in (20, 64):
            d.rod([(u, v, 3), (u, v, 36)], 2, WALNUT)

    def arm(u):
        for v in (36, 50, 64):
            d.rod([(u, v, 38), (u, v, 60)], 1.2, WALNUT)
        d.slab(oblong(u - 4, 12, 8, 60, 3.5), 60, 3, WALNUT)

    d.shadow(10, 4, 62, 78, strength=0.3)
    side(14)
    side(70)
    d.box(11, 14, 34, 62, 56, 4, WALNUT)
    for u in spaced(14, 70, 7):
        d.rod([(u, 17, 38), (u, 2, 104)], 2 if u in (14, 70) else 1.1, WALNUT)
    d.panel(arch(9, 98, 66, 16, 8), 0, 4, WALNUT)
    arm(13)
    d.box(16, 19, 38, 52, 52, 9, CORAL, soft=4)
    props.pillow(d, 42, 27, 47, IVORY, 38, pattern=CORAL)
    arm(71)


def _yarn(d, u, v, colour):
    d.round_shadow(u, v, 6)
    d.top().curve([(u, v), (u + 14, v + 3), (u + 12, v + 14), (u + 26, v + 18)], colour, 1)
    d.ball(u, v, 6, 5.5, colour)
    for x in (-3, 0, 3):
        d.upright(u, v, 6).curve([(x - 2, -4.5), (x + 1, 0), (x, 5)], tone(colour, -0.3), 0.6)


def cat_basket(d):
    plants.basket(d, 0, 0, 0, 31, 18, RATTAN, inside=CORAL)
    props.sleeping_cat(d.upright(0, 0, 13, 1.15))
    _yarn(d, 8, 44, DENIM)


def cat_tent(d):
    d.shadow(-28, -28, 56, 70)
    d.rod([(-6, -22, 70), (24, -22, 4)], 1.2, OAK)
    d.panel([(-30, 0), (30, 0), (0, 58)], -26, 46, IVORY)
    s = d.front(20)
    s.shape([(-19, 0), (19, 0), (0, 42)], ("#5c4660", "#8a6c7c"))
    for side in (-1, 1):
        d.rod([(side * 30, 21, 0), (side * -6, 21, 70)], 1.3, OAK)
    roof = d.plane((30, -26, 0), (0, 1, 0), (-0.46, 0, 0.89))
    for v in spaced(1, 36, 5):
        roof.shape([(v, 12), (v + 9, 12), (v + 4.5, 24)], TEAL)
    d.puff(0, 30, 0, 23, 8, TEAL)
    props.sleeping_cat(d.upright(0, 32, 7))


def cat_throne(d):
    d.shadow(-32, -22, 64, 46)
    joinery.turned_legs(d, -31, -21, 62, 44, 10, BRASS, 3)
    for u, height in ((-32, 36), (-11, 46), (10, 36)):
        d.panel(arch(u, 10, 22, height), -23, 8, BERRY, soft=3)
    d.box(-32, -16, 9, 64, 41, 13, BERRY, soft=5)
    props.sleeping_cat(d.upright(0, 6, 22, 1.1))
    _yarn(d, 4, 46, MUSTARD)
