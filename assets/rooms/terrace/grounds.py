"""The garden beyond the terrace, the house's wall, the paving and the fence."""

import random

from drawkit.colour import PLUM
from drawkit.room import hangings, joinery, plants, shabby, shell, surfaces
from drawkit.room.geometry import arc, arch, oblong, oval, spaced
from drawkit.room.layout import HALF_HEIGHT, HALF_WIDTH, WIDEST
from drawkit.room.paint import (BRASS, CHINA, CLAY, CORAL, DENIM, GLASS, IRON, IVORY, LAMPLIGHT, LEAF, LILAC, MUSTARD,
                                OAK, ROSE, STONE, TEAL, WALNUT, tone)

EAVES = 262
LENGTH = shell.WALL_LENGTH
DOORS = oblong(0, 2, 128, 198)


SKY, MEADOW = ("#6cc0f5", "#e6f6fb"), ("#9ad67c", "#5fb45c")


def garden(d):
    s, left = shell.screen(d), -HALF_WIDTH
    with s.clip([(left, HALF_HEIGHT), (60, HALF_HEIGHT), (60, 0), (left, -300)]):
        _meadow(s)


def beyond(d):
    """What a screen wider than 16:9 sees past the sides: the garden going on to the left, past the end of the fence
    and down to the foot of the screen, and on the right, past the end of the house, the lawn, trees and sky."""
    s = shell.screen(d)
    _meadow(s, wide=True)
    shell.beyond_the_walls(s, (1,), SKY)
    d.box(HALF_WIDTH - 1, -shell.WALL_THICKNESS, -6, 1, shell.WALL_THICKNESS, EAVES + 6, IVORY)
    s.rect(HALF_WIDTH, 40, 12, HALF_HEIGHT - 40, (IVORY, tone(IVORY, -0.08)), edge=tone(IVORY, -0.4))  # the verge


def _meadow(s, wide=False):
    """The garden beyond the fence. When `wide`, it goes on past the left edge of what 16:9 sees: what is added first
    lies under the rest, what is added last stands too far out to touch it, and all in between is drawn as it is
    without, so that the garden's own picture and the one past the sides meet with no seam."""
    rng, left, far = random.Random(8), -HALF_WIDTH, -WIDEST
    if wide:
        s.rect(far, 120, left - far, HALF_HEIGHT - 120, SKY)
        s.blob([(-1000, 90), (-900, 205), (-720, 215), (-600, 120)], "#a9d8c0")
    s.rect(left, 120, 720, HALF_HEIGHT - 120, SKY)
    for x, y, size in ((-520, 305, 26), (-250, 335, 20), (-110, 275, 14)):
        shell.cloud(s, x, y, size)
    s.blob([(-800, 100), (-660, 235), (-450, 205), (-230, 245), (0, 210), (150, 100)], "#a9d8c0")
    s.blob([(-800, 60), (-640, 180), (-400, 195), (-160, 170), (80, 190), (150, 40)], "#a2d88c")
    s.rect(left, -300, 720, 445, MEADOW)
    if wide:
        s.rect(far, -300, left - far, 445, MEADOW)
        s.rect(far, -HALF_HEIGHT, left + 720 - far, HALF_HEIGHT - 299, MEADOW[1])
    for x in range(left, 60, 46):
        shell.treetop(s, x + rng.uniform(-14, 14), 152 + rng.uniform(-8, 4), rng.uniform(30, 40), "#74c280", rng)
    s.oval(-470, 60, 112, 34, ("#8fd8f0", "#5fbce4"), edge="#c9ecc0")
    for x, y in ((-510, 62), (-450, 48), (-424, 70)):
        s.oval(x, y, 11, 4.5, LEAF)
        plants.flower(s, x + 2, y + 3, 4, ROSE)
    for _ in range(70):
        x, y = rng.uniform(left, 0), rng.uniform(-220, 112)
        if abs(x + 470) > 120 or abs(y - 60) > 42:
            _tuft(s, x, y, rng)
    for x, y, size in ((-610, 95, 52), (-285, 140, 56), (-70, 180, 66)):
        _tree(s, x, y, size, rng)
    if wide:
        rng = random.Random(9)
        for x in range(-744, far - 46, -46):
            shell.treetop(s, x + rng.uniform(-14, 14), 152 + rng.uniform(-8, 4), rng.uniform(30, 40), "#74c280", rng)
        for _ in range(30):
            _tuft(s, rng.uniform(far, -680), rng.uniform(-HALF_HEIGHT, 112), rng)
        _tree(s, -780, 120, 50, rng)


def _tuft(s, x, y, rng):
    s.line([(x - 4, y + 5), (x, y), (x, y + 7), (x, y), (x + 4, y + 5)], "#4fa858", 1.2)
    s.dot(x + 12, y + 4, 2.2, rng.choice((CHINA, MUSTARD, ROSE)))


def _tree(s, x, y, size, rng):
    s.line([(x, y - size * 1.45), (x, y)], "#9c7050", size / 5)
    shell.treetop(s, x, y, size, "#58b468", rng)


def _house(d, decorate, roof, trim=IVORY):
    s, face = d.front(), oblong(0, -6, LENGTH, EAVES + 6)
    with s.clip(face):
        decorate(s)
        surfaces.bricks(s, (0, -6, LENGTH, 28), tone(STONE, 0.2), tone(STONE, -0.2), (42, 14))
        for row, z in enumerate(range(22, EAVES, 20)):
            s.rect(0, z, 16 + row % 2 * 10, 20, trim, edge=tone(trim, -0.3))
        s.fade(face, PLUM, (0, EAVES), (0, EAVES - 60), 0.4)
    shell.vignette(d, [(u, 0, z) for u, z in face])
    slope, rng = d.plane((0, 10, EAVES), (1, 0, 0), (0, -0.8, 0.6)), random.Random(1)
    with slope.clip(oblong(-8, -6, LENGTH + 20, 290)):
        slope.rect(-8, 0, LENGTH + 20, 290, tone(roof, -0.3))
        for x, y, _, _ in surfaces.grid(24, 19, height=290, stagger=0.5):
            if y < 0.5 * x + 10:
                tile = surfaces.vary(roof, rng, 0.1)
                slope.shape([(x, y + 26), *arc(x + 12, y + 7, 12, 8, 180, 360, 7), (x + 24, y + 26)],
                            (tone(tile, -0.15), tile), edge=tone(roof, -0.45))
    d.rod([(-8, 13, EAVES - 3), (LENGTH + 20, 13, EAVES - 3)], 3.4, trim)


def old_house(d):
    def decorate(s):
        rng = random.Random(4)
        surfaces.plain(s, "#cfc3ab")
        for x, z in ((70, 190), (130, 60), (330, 210), (420, 80), (520, 180), (610, 70)):
            shabby.bare_bricks(s, x, z, rng.uniform(28, 42), rng)
            s.blob(shabby.ragged(x + 20, 20, 60, 44, rng, 9), "#7f9060", opacity=0.25)

    _house(d, decorate, "#9c8880", "#bfb4a2")


def stucco_house(d):
    def decorate(s):
        surfaces.plain(s, "#fbdcb0")
        for x, z, column, row in surfaces.grid(90, 52, stagger=0.5):
            s.rect(x + row * 17 % 30, z + column * 13 % 24, 20, 7, "#f3c994", 2)

    _house(d, decorate, "#e57f58")


def brick_house(d):
    _house(d, lambda s: surfaces.bricks(s, (0, 0, LENGTH, EAVES), ("#dc8464", "#d07458", "#e59874"), "#f3dcc4",
                                        (30, 12)),
           "#7f8cb0")


def clapboard_house(d):
    def decorate(s):
        for z in range(0, EAVES, 15):
            s.rect(0, z, LENGTH, 15, ("#8fbce0", "#b0d6f0", "#b0d6f0"), edge="#7fa8d0")

    _house(d, decorate, "#4fa898", CHINA)


def _ground(d, decorate):
    with d.top().clip(shell.FLOOR):
        decorate(d.top())
        d.top().fade(shell.FLOOR, PLUM, (0, 0), (0, 46), 0.3)
        shell.vignette(d, [(x, y, 0) for x, y in shell.FLOOR])
    d.box(-8, 0, -2, 10, LENGTH, 4, STONE)


def old_paving(d):
    def decorate(s):
        rng = random.Random(7)
        surfaces.flagstones(s, ("#b4ab9c", "#a8a094"), "#7f8460", 74)
        for x, y, _, _ in surfaces.floor_grid(105, 105):
            x, y = x + rng.uniform(0, 80), y + rng.uniform(0, 80)
            s.blob(shabby.ragged(x, y, 26, 20, rng, 8), "#7f9a58", opacity=0.5)
            shabby.crack(s, x + 30, y + 20, 44, rng)
            if min(x, y) > 20 and rng.random() < 0.6:
                plants.rosette(d.upright(x, y), rng.uniform(10, 20), "#8fa858", 60, 0.2, 6)

    _ground(d, decorate)


def flagstones(d):
    _ground(d, lambda s: surfaces.flagstones(s, ("#efdcc0", "#e6cfb4", "#e2d6c8"), "#a8bc7c"))


def decking(d):
    _ground(d, lambda s: surfaces.planks(s, "#d49a62", 260, 19))


def brick_paving(d):
    _ground(d, lambda s: surfaces.herringbone(s, "#e8a888", 22, 2))


def broken_fence(d):
    rng = random.Random(2)
    d.box(0, -4, 24, LENGTH, 3, 7, tone(shabby.OLD_WOOD, -0.15))
    d.box(0, -4, 58, 300, 3, 7, tone(shabby.OLD_WOOD, -0.15))
    for u in range(6, LENGTH, 24):
        if rng.random() < 0.75:
            height = rng.uniform(46, 90)
            board = [(0, 0), (15, 0), (15, height), (9, height - 7), (6, height + 3), (0, height - 5)]
            d.front().at(u, 0, rng.uniform(-9, 9)).shape(board, (tone(shabby.OLD_WOOD, 0.3), shabby.OLD_WOOD),
                                                         edge=True)


def _fence_shadow(d):
    with d.canvas.ambient():
        d.top().fade(oblong(0, 0, LENGTH, 46), PLUM, (0, 0), (0, 46), 0.3)


def picket_fence(d):
    _fence_shadow(d)
    for z in (20, 58):
        d.box(0, -5, z, LENGTH, 3, 7, CHINA)
    for i, u in enumerate(range(4, LENGTH, 20)):
        height = 88 - (0, 5, 9, 11, 9, 5)[i % 6]
        d.panel([(u, 2), (u + 13, 2), (u + 13, height - 8), (u + 6.5, height), (u, height - 8)], -2, 3, CHINA)


def balustrade(d):
    stone = "#f3e6d4"
    _fence_shadow(d)
    d.box(0, -12, 0, LENGTH, 16, 10, stone)
    for start in range(0, LENGTH, 168):
        d.box(start, -14, 0, 22, 20, 84, stone)
        d.box(start - 2, -16, 84, 26, 24, 5, stone)
        d.ball(start + 11, -4, 98, 9, stone)
        for u in spaced(start + 36, start + 154, 7):
            d.lathe(u, -4, 10, [(5, 0), (3, 5), (6.5, 18), (2.6, 42), (5, 56)], stone, curved=True)
        d.box(start + 22, -12, 66, 146, 16, 8, stone)


def trellis_fence(d):
    _fence_shadow(d)
    s = d.front(-2)
    with s.clip(oblong(0, 4, LENGTH, 88)):
        for u in range(-90, LENGTH, 22):
            s.line([(u, 4), (u + 88, 92)], OAK, 2.6, edge=True)
            s.line([(u + 88, 4), (u, 92)], OAK, 2.6, edge=True)
    for z in (2, 90):
        d.box(0, -5, z, LENGTH, 6, 5, OAK)
    for u in range(0, LENGTH, 132):
        d.box(u, -6, 0, 9, 9, 104, OAK)
        plants.vine(d.front(3, lit=False), [(u + 8, 14), (u + 22, 52), (u + 14, 88), (u + 60, 96)], size=9,
                    blooms=(LILAC, CHINA))


def _indoors(s):
    s.rect(-2, -2, 104, 104, ("#bfe4f2", "#ffe9b8", "#f6c98c"))


def boarded_doors(d):
    shabby.boarded_window(d, DOORS, sill=False)


def _step(d):
    d.shadow(-10, 0, 146, 24)
    d.box(-12, 0, 0, 152, 26, 6, tone(STONE, 0.35))


def french_doors(d):
    hangings.window(d, DOORS, CHINA, columns=4, rows=4, bar=2.4, sill=False, view=_indoors)
    joinery.doors(d.front(1), 2, 6, 124, 46, 2, CHINA, grip=0.9)
    d.front(1).line([(64, 50), (64, 198)], CHINA, 7, edge=True)
    for u in (-36, 134):
        hangings.shutter(d, u, 6, 30, 194, TEAL)
    _step(d)


def arched_doors(d):
    outline = arch(0, 2, 128, 204, 56)
    d.front().line(outline[1:] + outline[:1], tone(STONE, 0.4), 22, edge=True)
    hangings.window(d, outline, WALNUT, columns=2, rows=1, bar=6, sill=False, view=_indoors)
    joinery.doors(d.front(1), 2, 6, 124, 96, 2, "#b4703f", "slats", IRON, 0.85)
    hangings.wreath(d.front(3, lit=False), 64, 150, 19, (ROSE, CHINA))
    _step(d)


def sliding_doors(d):
    hangings.window(d, oblong(-22, 2, 172, 198), IRON, columns=3, rows=1, bar=3.4, sill=False, view=_indoors)
    for u, flip in ((-18, False), (146, True)):
        hangings.curtain(d.at(0, -10), u, 196, 10, 30, "#ffffff", flip, opacity=0.6)
    d.rod([(42, 3, 84), (42, 3, 116)], 1.3, BRASS)
    _step(d)


def striped_awning(d):
    d.wall_shadow(oblong(-26, 180, 184, 54))
    d.rod([(156, 0, 196), (156, 40, 216)], 1, IRON)
    canvas = d.plane((-28, 0, 240), (1, 0, 0), (0, 42, -22))
    for i, u in enumerate(spaced(0, 167.3, 11)):
        colour = CHINA if i % 2 else CORAL
        canvas.shape(oblong(u, 0, 16.7, 1), (tone(colour, -0.1), colour), edge=tone(CORAL, -0.3))
        d.front(42).shape([(u - 28, 218), *arc(u - 19.65, 210, 8.35, 7, 180, 360, 8), (u - 11.3, 218)], colour,
                          edge=tone(CORAL, -0.4))


def wisteria_pergola(d):
    d.wall_shadow(oblong(-26, 196, 184, 36))
    for u in (-26, 148):
        d.profile([(0, 190), (36, 222), (30, 222), (0, 198)], u, 6, OAK)
    d.box(-34, 30, 221, 196, 6, 8, OAK)
    for u in spaced(-26, 148, 7):
        d.profile([(0, 228), (42, 228), (50, 236), (0, 236)], u, 5, OAK)
    s = d.front(38, lit=False)
    for i, u in enumerate(spaced(-26, 154, 11)):
        for step in range(4 + i % 3):
            plants.flower(s, u + (-1) ** step * 1.4, 220 - step * 5, 5.4 - step * 0.55, LILAC, CHINA)
    plants.vine(s, [(u, 228 + 3 * (-1) ** i) for i, u in enumerate(spaced(-32, 160, 8))], size=10)


def glass_canopy(d):
    for u in (-18, 146):
        d.rod([(u, v, z) for v, z in [(1, 186), (14, 196), (12, 208), (24, 204), (40, 222)]], 1.2, IRON, curved=True)
    rim = [(u, v, 236 - v * 0.3) for u, v in arc(64, 0, 98, 58, count=9)]
    for a, b in zip(rim, rim[1:]):
        hub = (64, 0, 240)
        pane = d.plane(hub, *([q - p for p, q in zip(hub, corner)] for corner in (a, b)), lit=False)
        pane.shape([(0, 0), (1, 0), (0, 1)], ("#f2fdff", GLASS), edge=IRON, opacity=0.8)
    d.rod(rim, 1.2, IRON)
    for u, v, z in rim[1:-1]:
        d.ball(u, v, z - 2, 2, BRASS)


def _strung(d, hang):
    """Poles along the fence, and whatever `hang(start, end)` puts between their tops."""
    tops = [(u, 8, 190) for u in (4, 190, 376, 562)]
    for u, v, z in tops:
        d.rod([(u, v, 2), (u, v, z)], 1.5, IRON)
        d.ball(u, v, z + 2, 2.8, BRASS)
    for start, end in zip(tops, tops[1:]):
        hang(start, end)


def festoon(d):
    _strung(d, lambda start, end: hangings.string_lights(d, start, end, 28, 7, size=3.8))


def paper_lanterns(d):
    def hang(start, end):
        string = hangings.swag(start, end, 20, 9)
        d.rod(string, 0.15, IRON)
        for (u, v, z), colour in zip(string[1::2], (CORAL, LAMPLIGHT, "#7fd8cc", ROSE)):
            d.glow(u, v, z - 13, 26)
            d.ball(u, v, z - 13, 10, colour)
            for across in (4, 9):
                d.upright(u, v, z - 13).line(oval(0, 0, across, 11.4), tone(colour, -0.2), 0.6, closed=True)
            d.cylinder(u, v, z - 3, 3, 2, IRON)

    _strung(d, hang)


def party_bunting(d):
    def hang(start, end):
        hangings.bunting(d, start, end, (CORAL, MUSTARD, DENIM, CHINA), 20, 9)
        hangings.string_lights(d, start, end, 52, 8, (LAMPLIGHT, ROSE, "#a8f0dc"), 2.2)

    _strung(d, hang)


def climbing_roses(d):
    d.wall_shadow(oblong(4, 30, 70, 160))
    s = d.front(2, lit=False)
    for u in spaced(6, 70, 4):
        s.line([(38 + (u - 38) * 0.5, 10), (u, 200)], CHINA, 2.4, edge=True)
    for z in spaced(60, 184, 5):
        s.line([(22 - z / 9, z), (54 + z / 9, z)], CHINA, 2.4, edge=True)
    for stem in ([(34, 20), (20, 70), (28, 120), (8, 172)], [(42, 20), (56, 80), (46, 136), (66, 196)],
                 [(38, 90), (32, 150), (38, 204)]):
        plants.vine(s.at(5, 7), stem, plants.DEEP_LEAF, 14)
        plants.vine(s, stem, size=13, blooms=("#f0607c", ROSE))


def window_box(d):
    hangings.window(d, arch(4, 108, 68, 92), CHINA, sill=False, view=_indoors)
    d.wall_shadow(oblong(-2, 74, 82, 24))
    d.box(-4, 0, 88, 84, 18, 18, DENIM)
    for u in spaced(10, 66, 3):
        plants.bush(d.upright(u, 10, 106), 0, 6, 15, 11, blooms=(CORAL, CHINA, MUSTARD), seed=round(u))
    plants.vine(d.front(19, lit=False), [(12, 104), (8, 86), (14, 66)])


def hanging_baskets(d):
    for u, z, blooms in ((32, 172, (ROSE, CHINA)), (88, 156, (MUSTARD, LILAC))):
        d.rod([(u, 1, z + 26), (u, 14, z + 42), (u, 26, z + 36)], 1, IRON, curved=True)
        d.upright(u, 26, z).line([(-16, 0), (0, 36), (16, 0)], IRON, 0.7)
        d.lathe(u, 26, z - 15, arc(0, 15, 15, 15, -85, 0, 7), CLAY)
        plants.bush(d.upright(u, 26, z), 0, 4, 20, 12, blooms=blooms)
        plants.vine(d.upright(u, 26, z), [(8, -4), (13, -22), (9, -44)], size=7, blooms=blooms)
