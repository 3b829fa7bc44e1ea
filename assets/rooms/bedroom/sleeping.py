"""The bed and what stands around it."""

from drawkit.room import joinery, plants, props, shabby, surfaces
from drawkit.room.geometry import arc, arch, oblong, oval, spaced, star
from drawkit.room.paint import (BERRY, BRASS, CHERRY, CHINA, CORAL, DENIM, IRON, IVORY, LILAC, MARBLE, MINT, MUSTARD,
                                NAVY, OAK, RATTAN, ROSE, TEAL, WALNUT, tone)

WIDTH, LENGTH = 160, 196
MATTRESS = 50
NIGHTSTAND = 50  # the height of every nightstand, for the lamps


def covered_bed(d):
    shabby.dust_sheet(d, 6, 0, 148, 186, 46, back=100)


def _bedding(d, quilt, cushions, pattern):
    """The mattress, pillows and quilt. `pattern(s, x, y, width, height)` decorates each face of the quilt."""
    d.box(4, 10, 26, WIDTH - 8, LENGTH - 14, MATTRESS - 26, CHINA, soft=6)
    for u in (44, 116):
        props.pillow(d, u, 36, MATTRESS, CHINA, 38, pattern=tone(quilt, 0.7), wide=1.6, lean=0.6)
    for u, colour in zip((58, 104), cushions):
        props.pillow(d, u, 56, MATTRESS, colour, 30, lean=0.5)
    d.box(0, 74, 20, WIDTH, LENGTH - 76, MATTRESS - 15, quilt, soft=7)
    pattern(d.top(MATTRESS + 5), 7, 96, WIDTH - 14, LENGTH - 105)
    pattern(d.side(WIDTH), 96, 26, LENGTH - 105, 23)
    pattern(d.front(LENGTH - 2), 7, 26, WIDTH - 14, 23)
    fold = [(-1, 50), (1, 57), (8, 59), (WIDTH - 8, 59), (WIDTH, 56), (WIDTH + 2, 48), (WIDTH + 2, 22),
            (WIDTH - 1, 22), (WIDTH - 2, 50)]
    d.panel(fold, 70, 23, IVORY)


def _cells(x, y, width, height, size):
    columns, rows = max(1, round(width / size)), max(1, round(height / size))
    return [(x + width * i / columns, y + height * j / rows, width / columns, height / rows, i + 2 * j)
            for i in range(columns) for j in range(rows)]


def _quilted(s, *area):
    for x, y, width, height, _ in _cells(*area, 24):
        s.line(oval(x + width / 2, y + height / 2, width / 2, height / 2, 4), "#fbd0d6", 1, closed=True)
        s.dot(x + width / 2, y + height / 2, 1.6, IVORY)


def _patchwork(s, *area):
    for x, y, width, height, index in _cells(*area, 24):
        colour = (CORAL, IVORY, MUSTARD, MINT, "#9db8ee")[index % 5]
        s.rect(x + 0.8, y + 0.8, width - 1.6, height - 1.6, (tone(colour, 0.15), colour), 2)
        if colour == IVORY:
            s.shape(star(x + width / 2, y + height / 2, 8, 4, 4), BERRY)


def _daisies(s, *area):
    for x, y, width, height, index in _cells(*area, 27):
        plants.flower(s, x + width / 2, y + height * (0.35 + index % 2 * 0.3), 6, IVORY)


def buttoned_bed(d):
    velvet = "#8f74cc"
    d.shadow(0, 0, WIDTH, LENGTH)
    joinery.square_legs(d, 4, 4, WIDTH - 8, LENGTH - 8, 8, BRASS, 7)
    d.panel(arch(-6, 6, WIDTH + 12, 126, 30), 0, 13, velvet, soft=4)
    joinery.tufting(d.front(13), 6, 62, WIDTH - 12, 50, velvet, 7, 3)
    d.box(0, 12, 7, WIDTH, LENGTH - 12, 22, velvet, soft=4)
    _bedding(d, "#f3a3b4", (MUSTARD, velvet), _quilted)


def _brass_end(d, v, height):
    for u in spaced(18, WIDTH - 18, 8):
        rise = 14 * (1 - ((u - WIDTH / 2) / (WIDTH / 2)) ** 2) ** 0.5
        d.rod([(u, v, 26), (u, v, height - 12 + rise)], 1, BRASS)
        d.ball(u, v, height - 24, 2, CHINA)
    d.rod([(u, v, z) for u, z in arc(WIDTH / 2, height - 12, WIDTH / 2, 14)], 1.7, BRASS)
    d.rod([(0, v, 26), (WIDTH, v, 26)], 1.5, BRASS)
    for u in (0, WIDTH):
        d.rod([(u, v, 2), (u, v, height)], 2.4, BRASS)
        d.ball(u, v, height + 3, 4.4, BRASS)


def brass_bed(d):
    d.shadow(0, 0, WIDTH, LENGTH, strength=0.32)
    _brass_end(d, 5, 118)
    d.rod([(WIDTH, 5, 26), (WIDTH, LENGTH, 26)], 1.6, BRASS)
    _bedding(d, "#6f93dc", (CORAL, MINT), _patchwork)
    _brass_end(d, LENGTH + 1, 72)


def cane_bed(d):
    d.shadow(0, 0, WIDTH, LENGTH)
    joinery.splayed_legs(d, 2, 2, WIDTH - 4, LENGTH - 2, 16, OAK, 3)
    fan = arch(-4, 20, WIDTH + 8, 116, 70)
    joinery.cane(d.front(6), fan)
    for u, z in fan[2::2]:
        d.rod([(WIDTH / 2, 7, 50), (u, 7, z)], 1.2, RATTAN)
    d.rod([(u, 7, z) for u, z in [*fan[1:], fan[0]]], 3, OAK)
    d.box(-3, 8, 13, WIDTH + 6, LENGTH - 5, 11, OAK)
    _bedding(d, "#63b8a6", (ROSE, MUSTARD), _daisies)
    props.sleeping_cat(d.upright(104, 140, MATTRESS + 7, 1.1))


def drawer_nightstand(d):
    d.shadow(0, 0, 42, 38)
    joinery.turned_legs(d, 0, 0, 44, 38, 14, IVORY, 3)
    d.box(0, 0, 13, 44, 38, 34, IVORY)
    joinery.drawers(d.front(38), 2, 15, 40, 31, 2, IVORY)
    d.box(-2, 0, NIGHTSTAND - 3, 48, 41, 3, OAK)


def round_nightstand(d):
    d.round_shadow(22, 22, 21)
    d.cylinder(22, 22, 0, 19, 4, BRASS)
    d.cylinder(22, 22, 4, 21, NIGHTSTAND - 7, TEAL)
    for u, v in arc(22, 22, 21, 21, -35, 125, 11):
        d.upright(u, v, 5).line([(0, 0), (0, NIGHTSTAND - 9)], tone(TEAL, -0.35), 0.8)
    d.cylinder(22, 22, NIGHTSTAND - 3, 23, 3, MARBLE)


def open_nightstand(d):
    d.shadow(0, 0, 42, 36, strength=0.3)
    joinery.splayed_legs(d, 0, 0, 44, 38, 18, WALNUT, 1.6)
    joinery.shelving(d, 0, 16, 44, 37, (0, NIGHTSTAND - 19), CHERRY, lambda d, _: props.books(d, 1, 16, 0, 28, 21, 18))


def china_lamp(d):
    props.table_lamp(d, 22, 18, NIGHTSTAND, ROSE, scale=0.95)


def mushroom_lamp(d):
    z = props.book_stack(d, 22, 20, NIGHTSTAND, (DENIM, IVORY), 26)
    d.glow(22, 20, z + 18, 42)
    d.lathe(22, 20, z, [(7, 0), (4, 6), (3.5, 20)], BRASS, curved=True)
    d.lathe(22, 20, z + 18, arc(0, 0, 15, 14, 0, 88, 9), "#ffc978")


def tulip_lamp(d):
    d.round_shadow(18, 20, 8, NIGHTSTAND, 0.28)
    d.cylinder(18, 20, NIGHTSTAND, 8, 2.5, IRON)
    d.rod([(18, 20, 52), (12, 24, 78), (18, 20, 96), (28, 14, 92)], 1, IRON, curved=True)
    plants.leaf(d.upright(14, 23, 64), 0, 0, 50, 14, 6)
    d.glow(28, 14, 78, 40)
    d.lathe(28, 14, 75, [(11, 0), (8, 4), (7, 11), (2, 17)], "#fff0c4", curved=True)


def old_crate(d):
    shabby.crate(d, 20, 0, 80, 40, 34)


def velvet_bench(d):
    d.shadow(0, 0, 118, 38, strength=0.3)
    joinery.splayed_legs(d, 0, 0, 120, 40, 26, BRASS, 1.6)
    d.slab(oblong(0, 0, 120, 40, 12), 24, 15, MUSTARD, soft=5)
    joinery.tufting(d.top(39), 8, 6, 104, 28, MUSTARD, 5)
    props.drape(d, 74, 30, [(4, 41), (22, 41), (38, 40), (42, 33), (42, 14)], IVORY, LILAC)


def travel_trunk(d):
    d.shadow(8, 0, 102, 42)
    d.box(8, 0, 0, 104, 42, 28, NAVY)
    d.profile(arch(-1, 28, 44, 15, 10), 7, 106, NAVY)
    for u in (24, 88):
        d.profile([(42, 0), (43.5, 0), *arc(21, 33, 23, 11, 0, 150, 9), *arc(21, 33, 22, 10, 150, 0, 9)], u, 7, CHERRY)
        d.front(44).rect(u - 1, 20, 9, 7, BRASS, 1.5, edge=True)
    d.front(43).rect(55, 21, 10, 12, BRASS, 2, edge=True)
    d.front(42).dot(42, 12, 6, CORAL, edge=IVORY)
    d.side(112).line(arc(21, 22, 8, 6, 180, 360, 7), BRASS, 1.8, edge=True)


def knitted_poufs(d):
    for u, colour in ((30, MINT), (92, ROSE)):
        d.round_shadow(u, 22, 25)
        d.puff(u, 22, 0, 26, 32, colour)
        for x, y in arc(0, 0, 1, 1, -30, 120, 8):
            rib = [(u + x * r, 22 + y * r, z) for r, z in ((5, 32), (18, 30), (25.5, 20), (24, 8))]
            d.rod(rib, 0.1, tone(colour, 0.5), curved=True)
        d.top(32).dot(u, 22, 3, tone(colour, -0.3))


def painted_window_seat(d):
    d.shadow(0, 0, 146, 44)
    d.box(0, 0, 0, 150, 44, 36, IVORY)
    joinery.drawers(d.front(44), 3, 6, 144, 27, 1, IVORY, columns=3)
    surfaces.sunken_panel(d.side(150), 6, 7, 32, 24, IVORY)
    d.box(1, 1, 36, 148, 45, 10, LILAC, soft=4)
    for u, colour in ((28, MUSTARD), (60, IVORY), (126, ROSE)):
        props.pillow(d, u, 24, 46, colour, 28)


def book_bench(d):
    def fill(d, _):
        props.books(d, 2, 20, 0, 62, 23, 20)
        for u in (88, 122):
            plants.basket(d, u, 29, 0, 13, 18, inside=IVORY)

    d.shadow(0, 0, 146, 44)
    joinery.shelving(d, 0, 0, 150, 44, (0, 35), OAK, fill)
    d.box(2, 2, 38, 96, 42, 8, CORAL, soft=3.5)
    props.pillow(d, 28, 24, 46, IVORY, 28, pattern=CORAL)
    props.small_plant(d, 126, 28, 38, CHINA, 8)


def chaise(d):
    blue = "#7fb2e4"
    d.shadow(0, 2, 146, 46, strength=0.3)
    joinery.turned_legs(d, 2, 14, 146, 38, 20, WALNUT)
    d.box(0, 12, 18, 150, 42, 20, blue, soft=6)
    for u in (10, 140):
        d.panel(oval(u, 45, 11, 11), 14, 40, blue, soft=3)
        d.front(54).dot(u, 45, 2.2, BRASS)
        if u < 75:
            props.pillow(d, 44, 32, 38, IVORY, 28, pattern=BERRY)
            props.book_stack(d, 96, 34, 38, (BERRY,))
