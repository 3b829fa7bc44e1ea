"""The terrace's furniture."""

from drawkit.room import joinery, props, shabby, surfaces
from drawkit.room.geometry import arc, arch, oblong, oval, spaced
from drawkit.room.paint import (BRASS, CHINA, CLAY, COPPER, CORAL, DENIM, IRON, IVORY, LEAF, MUSTARD, NAVY, OAK, ORANGE,
                                PINE, RATTAN, RED, ROSE, SOOT, STEEL, STONE, TEAL, WALNUT, tone)


def old_crates(d):
    shabby.crate(d, 20, 4, 70, 50, 44)
    shabby.ladder(d, 110, 2, 110)


def _wicker(d, u, v, z, width, depth, height):
    d.box(u, v, z, width, depth, height, RATTAN)
    joinery.cane(d.front(v + depth), oblong(u, z, width, height), RATTAN)
    joinery.cane(d.side(u + width), oblong(v, z, depth, height), RATTAN)


def wicker_sofa(d):
    d.shadow(0, 0, 158, 70)
    _wicker(d, 0, 0, 2, 160, 12, 70)
    _wicker(d, 0, 12, 2, 14, 58, 50)
    _wicker(d, 14, 12, 2, 132, 58, 24)
    for u in (15, 80):
        d.box(u, 12, 36, 65, 14, 42, CHINA, soft=6)
    for u in (15, 80):
        d.box(u, 24, 26, 65, 48, 14, CHINA, soft=5)
    props.pillow(d, 38, 40, 40, TEAL, 30, pattern=CHINA)
    props.pillow(d, 118, 40, 40, CORAL, 30)
    _wicker(d, 146, 12, 2, 14, 58, 50)


def garden_bench(d):
    def end(u):
        d.rod([(u, 10, 0), (u, 14, 36), (u, 6, 86)], 2, IRON, curved=True)
        d.rod([(u, 62, 0), (u, 58, 36), (u, 62, 54), (u, 46, 60), (u, 12, 58)], 2, IRON, curved=True)

    d.shadow(0, 6, 156, 56, strength=0.28)
    end(4)
    for z in (46, 59):
        d.box(4, 9, z, 152, 3, 9, TEAL)
    d.panel(arch(4, 72, 152, 22, 12), 7, 3, TEAL)
    for v in spaced(15, 51, 4):
        d.box(4, v, 35, 152, 10, 3, TEAL)
    props.pillow(d, 34, 28, 38, MUSTARD, 30, pattern=CHINA)
    props.sleeping_cat(d.upright(104, 40, 40))
    end(156)


def porch_swing(d):
    def frame(u):
        d.rod([(u, 4, 0), (u, 38, 150), (u, 74, 0)], 2.8, OAK)
        d.rod([(u, 16, 52), (u, 62, 52)], 1.8, OAK)

    def ropes(u):
        d.rod([(u, 16, 74), (u, 38, 148), (u, 62, 36)], 0.6, IVORY)

    d.shadow(16, 14, 126, 50, strength=0.25)
    frame(0)
    ropes(22)
    d.box(20, 14, 34, 120, 4, 42, CHINA)
    joinery.front(d.front(18), 20, 36, 120, 40, CHINA, "slats")
    d.box(20, 16, 31, 120, 48, 4, CHINA)
    d.box(22, 18, 35, 116, 46, 9, DENIM, soft=4)
    for u, colour in ((46, ROSE), (112, MUSTARD)):
        props.pillow(d, u, 32, 44, colour, 28)
    ropes(138)
    d.rod([(-4, 38, 150), (164, 38, 150)], 3, OAK)
    frame(160)


def _campfire(d, z):
    s = d.upright(0, 0, z)
    for start, end in (((-17, -3), (14, 5)), ((17, -3), (-14, 5))):
        s.line([start, end], WALNUT, 6.5, edge=True)
    d.glow(0, 0, z + 14, 52, "#ffc36b")
    for x, size in ((-9, 22), (10, 26), (0, 38)):
        props.flame(s, x, 1, size)


def stone_fire_pit(d):
    d.round_shadow(0, 0, 36)
    d.cylinder(0, 0, 0, 35, 22, STONE)
    for row, z in enumerate((1, 11)):
        for i, (u, v) in enumerate(arc(0, 0, 35, 35, -25 + row * 12, 105 + row * 12, 6)):
            d.at(u, v, turn=-115 + row * 12 + i * 26).front().rect(-7, z, 14, 9, tone(STONE, 0.15 + i % 2 * 0.2), 3,
                                                                   edge=True)
    d.cylinder(0, 0, 22, 37, 4, tone(STONE, 0.4))
    d.top(26).dot(0, 0, 27, (SOOT, "#8a4438"))
    _campfire(d, 26)


def fire_bowl(d):
    d.round_shadow(0, 0, 30, strength=0.3)
    joinery.tripod(d, 0, 0, 30, 24, IRON, 1.6, 0.7)
    d.lathe(0, 0, 14, [(8, 0), (25, 7), (35, 22)], COPPER, curved=True, inside=SOOT)
    _campfire(d, 35)


def chiminea(d):
    d.round_shadow(0, 0, 26)
    joinery.tripod(d, 0, 0, 24, 16, IRON, 1.6, 0.7)
    d.lathe(0, 0, 10, [(12, 0), (26, 14), (25, 34), (11, 52), (8, 72), (10, 84)], CLAY, curved=True, inside=SOOT)
    s = d.upright(10, 20, 24)
    s.shape(arch(-14, 0, 28, 26), (SOOT, "#a8503c"), edge=tone(CLAY, 0.4))
    d.glow(10, 20, 32, 36, "#ffc36b")
    for x, size in ((-5, 15), (4, 21)):
        props.flame(s, x, 1, size)


def old_clutter(d):
    shabby.cartons(d, -20, 0)
    shabby.bucket(d, -10, 50, paint="#8f9468")


def _lemonade(d, z):
    d.upright(-6, -6, z).line(arc(7, 11, 5, 5, -90, 90), CHINA, 1.5, edge=True)
    d.lathe(-6, -6, z, [(5.5, 0), (7, 8), (5, 17), (6, 20)], "#fbe47c", curved=True, inside="#fbe47c")
    for u, v in ((-16, 14), (16, -8)):
        d.lathe(u, v, z, [(3, 0), (4, 10)], "#fbe47c", inside=ORANGE)
    d.cylinder(12, 14, z, 10, 1, CHINA)
    d.upright(12, 14, z + 9).shape(arc(0, 0, 9, 9, 180, 360), "#f5707f", edge=LEAF, width=2)


def bistro_set(d):
    joinery.bistro_chair(d.at(-54, 0, turn=-90, scale=0.92), CHINA, ROSE)
    joinery.bistro_chair(d.at(0, -54, scale=0.92), CHINA, ROSE)
    d.round_shadow(0, 0, 32, strength=0.28)
    joinery.tripod(d, 0, 0, 28, 62, CHINA, 1.6, 0.3)
    d.cylinder(0, 0, 61, 38, 3, CHINA)
    d.top(64).line(oval(0, 0, 32), TEAL, 4, closed=True, dash="1 8")
    _lemonade(d, 64)


def picnic_table(d):
    def bench(v):
        joinery.square_legs(d, -46, v + 2, 92, 16, 34, WALNUT)
        d.box(-54, v, 33, 108, 20, 4, OAK)

    d.shadow(-52, -54, 104, 106, strength=0.26)
    bench(-58)
    for u in (-42, 38):
        d.profile([(-30, 0), (-20, 0), (0, 44), (20, 0), (30, 0), (10, 60), (-10, 60)], u, 4, WALNUT)
    d.box(-56, -30, 59, 112, 60, 5, OAK)
    joinery.grain(d.top(64), -56, -30, 112, 60, OAK)
    d.top(64).rect(-56, -13, 112, 26, CORAL)
    _lemonade(d, 64)
    bench(38)


def barrel_table(d):
    for u, v in ((-52, 4), (4, -52)):
        joinery.stool(d, u, v, 42, IRON, MUSTARD)
    d.round_shadow(0, 0, 30)
    d.lathe(0, 0, 0, [(21, 0), (26, 18), (26, 42), (21, 60)], "#b9773f", curved=True)
    for z, radius in ((9, 24.4), (30, 26.8)):
        d.rod([(u, v, z) for u, v in arc(0, 0, radius, radius, -45, 135)], 1.1, IRON)
    d.cylinder(0, 0, 60, 35, 4, PINE)
    _lemonade(d, 64)
    joinery.stool(d, 54, 8, 42, IRON, MUSTARD)


def _parasol(d, rim, colours, fringe=None, peak=168, edge=142):
    d.top().haze([(u + 50, v + 26) for u, v in rim], "#3a2352", 0.14, 6)
    d.round_shadow(0, 0, 13)
    d.lathe(0, 0, 0, [(14, 0), (13, 5), (3, 9)], STONE)
    d.rod([(0, 0, 8), (0, 0, peak)], 1.6, OAK)
    gores = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, a, b, colours[i % len(colours)])
             for i, (a, b) in enumerate(zip(rim, rim[1:] + rim[:1]))]
    for _, _, (u0, v0), (u1, v1), colour in d.far_to_near(gores):
        flap = d.plane((u0, v0, edge), (u1 - u0, v1 - v0, 0), (0, 0, 1))
        flap.shape(arc(0.5, 0, 0.5, 9, 180, 360) if fringe is None else oblong(0, -7, 1, 7), fringe or colour,
                   edge=True)
        d.plane((0, 0, peak), (u0, v0, edge - peak), (u1, v1, edge - peak)).shape(
            [(0, 0), (1, 0), (0, 1)], (tone(colour, 0.25), colour), edge=tone(colour, -0.4))
    d.ball(0, 0, peak + 2, 2.6, BRASS)


def striped_parasol(d):
    _parasol(d, oval(0, 0, 56, count=12), (MUSTARD, CHINA))


def square_parasol(d):
    _parasol(d, [(-44, -44), (0, -46), (44, -44), (46, 0), (44, 44), (0, 46), (-44, 44), (-46, 0)], (TEAL,), CHINA, 174)


def thatched_parasol(d):
    _parasol(d, oval(0, 0, 54, count=30), (RATTAN, PINE, tone(RATTAN, -0.1)), peak=180, edge=138)
    d.lathe(0, 0, 166, [(22, 0), (5, 16), (7, 22)], PINE)


def _sausages(d, z):
    for v, colour in ((-8, "#c9603f"), (0, MUSTARD), (8, "#c9603f")):
        d.rod([(-9, v, z + 2), (9, v, z + 2)], 2, colour)


def kettle_grill(d):
    d.round_shadow(0, 0, 24, strength=0.3)
    joinery.tripod(d, 0, 0, 24, 52, STEEL, 1.3, 0.6)
    d.plane((0, -25, 92), (1, 0, 0), (0, -0.2, 1)).dot(0, 0, 24, (tone(RED, -0.5), tone(RED, -0.2)), edge=RED)
    d.lathe(0, 0, 46, arc(0, 22, 26, 22, -85, 0, 8), RED, inside="#8a4438")
    for u in spaced(-16, 16, 6):
        reach = (23**2 - u * u) ** 0.5
        d.top(68).line([(u, -reach), (u, reach)], STEEL, 1)
    _sausages(d, 68)


def pizza_oven(d):
    d.shadow(-32, -28, 64, 56)
    d.box(-32, -28, 0, 64, 56, 52, IVORY)
    surfaces.bricks(d.side(32), (-28, 0, 56, 52), CLAY, IVORY, (18, 8.6))
    d.front(28).shape(arch(-22, 2, 44, 42, 12), SOOT)
    for u, z in ((-13, 9), (0, 9), (13, 9), (-6.5, 20), (6.5, 20)):
        d.front(28).dot(u, z, 6, PINE, edge=WALNUT)
    d.box(-35, -30, 52, 70, 62, 5, STONE)
    d.lathe(0, -2, 57, arc(0, 0, 29, 36, 0, 88, 10), IVORY)
    d.cylinder(0, -2, 90, 5.5, 20, CLAY, inside=SOOT)
    d.panel(arch(-17, 57, 34, 24), 18, 11, CLAY)
    d.front(29, lit=False).shape(arch(-12, 57, 24, 19), (SOOT, "#c9603f"))
    props.flame(d.front(29, lit=False), 0, 58, 15)


def grill_cart(d):
    d.shadow(-34, -22, 68, 44)
    joinery.square_legs(d, -30, -20, 60, 40, 8, IRON)
    d.box(-46, -18, 62, 16, 38, 3, OAK)
    d.box(-30, -22, 7, 60, 44, 52, NAVY)
    joinery.doors(d.front(22), -28, 10, 56, 46, 2, NAVY, "flat", STEEL)
    d.box(-31, -23, 59, 62, 47, 10, STEEL)
    for u in spaced(-20, 20, 4):
        joinery.knob(d.front(24), u, 64, RED)
    d.profile(arc(0, 69, 22, 22), -30, 60, STEEL)
    d.rod([(-20, 24, 77), (20, 24, 77)], 1.3, IRON)
    d.box(31, -18, 62, 18, 38, 3, OAK)
    props.bottle(d, 40, -6, 65, RED, 17)
    props.bottle(d, 40, 8, 65, MUSTARD, 17)
