"""The kitchen's fitted units, and the sink and appliances that stand in line with them."""

from dataclasses import dataclass

from drawkit.room import joinery, plants, props, shabby, surfaces
from drawkit.room.geometry import arc, arch, oblong, oval, spaced
from drawkit.room.paint import (BRASS, CHINA, CLAY, COPPER, CORAL, DENIM, GLASS, IRON, IVORY, MARBLE, MINT, MUSTARD,
                                NAVY, OAK, PINE, RED, ROSE, SOOT, STEEL, TEAL, WALNUT, WATER, tone)

TOP = 84  # the height of every worktop
DEPTH = 58


@dataclass(frozen=True)
class Style:
    colour: str
    worktop: str
    doors: str
    handle: str = BRASS


SHAKER = Style("#8fc3a0", OAK, "panel")
SLATTED = Style(OAK, MARBLE, "slats", IRON)
SLEEK = Style("#5677bd", CHINA, "flat")
WORN = Style("#b9ab90", "#9c8468", "panel", shabby.RUST)


def carcass(d, u, width, colour, depth=DEPTH):
    d.shadow(u, 0, width - 4, depth)
    d.box(u, 0, 0, width, depth - 5, 9, tone(colour, -0.45))
    d.box(u, 0, 8, width, depth, TOP - 13, colour)


def _cupboards(d, u, width, style):
    carcass(d, u, width, style.colour)
    s, count = d.front(DEPTH), round(width / 38)
    if style.doors == "flat":
        joinery.drawers(s, u + 1, 10, width - 2, 67, 3, style.colour, "flat", style.handle, max(1, count - 1))
    else:
        joinery.doors(s, u + 1, 10, width - 2, 51, count, style.colour, style.doors, style.handle)
        joinery.drawers(s, u + 1, 63, width - 2, 14, 1, style.colour, handle=style.handle, columns=count)


def _worktop(d, outline, style):
    d.slab(outline, TOP - 5, 5, style.worktop)
    if style.worktop == MARBLE:
        joinery.veins(d.top(TOP), outline)


def corner_units(d, style):
    _cupboards(d, DEPTH, 82, style)
    _cupboards(d.swapped(), DEPTH, 112, style)
    _worktop(d, [(0, 0), (140, 0), (140, 61), (61, 61), (61, 170), (0, 170)], style)


def end_unit(d, style):
    _cupboards(d, 0, 66, style)
    _worktop(d, oblong(0, 0, 66, 61), style)
    if style is not WORN:
        for u, colour in zip((26, 21, 31), (OAK, STEEL, RED)):
            d.rod([(26, 18, TOP + 10), (u, 18 + 26 - u, TOP + 28)], 1.3, colour)
        d.cylinder(26, 18, TOP, 6, 14, CHINA, inside=WALNUT)
        props.bottle(d, 46, 16, TOP, "#a9c25a", 24)
        d.slab(oblong(16, 34, 34, 20, 4), TOP, 2, PINE)
        d.ball(30, 44, TOP + 5, 3.6, RED)


def old_wall_units(d):
    u, width = 40, 84
    d.wall_shadow(oblong(u, 135, width, 70))
    d.box(u, 0, 148, width, 30, 62, WORN.colour)
    s = d.front(30)
    s.rect(u + 3, 151, width - 6, 56, ("#5c4c50", "#7d6a62"))
    s.rect(u + 3, 177, width - 6, 3, WORN.colour)
    joinery.front(s.at(u + 2, 208, -12), 0, -58, width / 2 - 2, 58, WORN.colour)


def _wall_unit(d, u, width, colour, count, style):
    d.wall_shadow(oblong(u, 134, width, 60))
    d.box(u, 0, 148, width, 30, 66, colour)
    joinery.doors(d.front(30), u + 1, 150, width - 2, 62, count, colour, style, grip=0.2)


def glazed_wall_units(d):
    _wall_unit(d, 30, 104, IVORY, 3, "glass")
    _wall_unit(d.swapped(), 30, 104, IVORY, 3, "glass")
    d.slab([(0, 0), (137, 0), (137, 33), (33, 33), (33, 137), (0, 137)], 214, 5, IVORY)
    plants.trailing(plants.pot(d, 18, 122, 219, 8, CLAY), 44)


def open_shelves(d):
    for wall in (d, d.swapped()):
        for z in (150, 196):
            joinery.wall_shelf(wall, 0 if wall is d else 22, z, 132 if wall is d else 110, OAK, 22, IRON)
    for u, colour in zip(spaced(40, 118, 5), (MUSTARD, CORAL, PINE, "#a9c25a", WALNUT)):
        props.jar(d, u, 11, 150, colour, 13 + u % 7, 6, OAK)
    for u, colour in ((40, DENIM), (70, CORAL)):
        props.plate(d.front(5), u, 209, 13, colour)
    props.teapot(d, 108, 11, 196, TEAL, 1.2)
    left = d.swapped()
    props.books(left, 34, 2, 196, 40)
    plants.trailing(plants.pot(left, 116, 11, 196, 8, CHINA), 30)
    for u, colour in zip(spaced(44, 104, 4), (ROSE, MINT, MUSTARD, CHINA)):
        props.cup(left, u, 12, 150, colour, colour)


def cane_wall_units(d):
    _wall_unit(d, 30, 70, WALNUT, 2, "cane")
    joinery.shelving(d, 100, 148, 34, 29, (0, 31, 63), WALNUT, lambda d,
                     i: props.jar(d, 13, 20, 0, (CORAL, MUSTARD)[i]))
    _wall_unit(d.swapped(), 30, 104, WALNUT, 3, "cane")
    d.slab([(0, 0), (135, 0), (135, 31), (31, 31), (31, 135), (0, 135)], 212, 3, WALNUT)
    plants.basket(d, 16, 70, 215, 12, 14, inside=IVORY)
    props.vase(d, 80, 15, 215, CHINA)


def _tap(d, u, colour, height=26):
    for x in (u - 12, u + 12):
        d.lathe(x, 8, TOP, [(2.4, 0), (1.2, 4), (3, 6)], colour)
    d.rod([(u, v, z) for v, z in [(8, TOP), *arc(17, TOP + height - 9, 9, 9, 180, -10, 9)]], 1.6, colour)


def _bowl(d, outline, colour, z=TOP):
    s = d.top(z)
    s.shape(outline, tone(colour, -0.3), edge=tone(colour, -0.4))
    with s.clip(outline):
        d.top(z - 8).shape(outline, (tone(WATER, 0.5), WATER))
    s.line(outline, tone(colour, 0.3), 1.6, closed=True)


def old_sink(d):
    d.shadow(8, 0, 80, 50, strength=0.25)
    joinery.square_legs(d, 10, 2, 78, 48, 62, shabby.RUST, 4)
    shabby.bucket(d, 50, 30)
    d.box(6, 0, 60, 86, 54, TOP - 60, "#d5cdbb", soft=3)
    d.top(TOP).rect(14, 13, 70, 34, ("#8f8574", "#aaa08c"), 5, edge=True)
    _tap(d, 49, shabby.RUST, 18)


def farmhouse_sink(d):
    carcass(d, 0, 100, IVORY)
    joinery.doors(d.front(DEPTH), 2, 10, 96, 44, 2, IVORY)
    d.box(0, 0, TOP - 5, 100, 61, 5, OAK)
    d.box(14, 14, 58, 72, 52, TOP - 56, CHINA, soft=2.5)
    d.profile(oblong(0, 8, DEPTH, TOP - 13), 86, 14, IVORY)
    d.box(86, 0, TOP - 5, 14, 61, 5, OAK)
    _bowl(d, oblong(19, 19, 62, 41, 5), CHINA, TOP + 2)
    _tap(d, 50, BRASS)
    props.drape(d, 24, 20, [(61, TOP + 3), (66, TOP + 2), (67.5, 74), (67.5, 56)], CORAL)


def steel_sink(d):
    carcass(d, 0, 100, STEEL)
    joinery.doors(d.front(DEPTH), 2, 10, 46, 67, 1, PINE, "flat", IRON)
    joinery.front(d.front(DEPTH), 50, 10, 48, 67, STEEL, "flat")
    d.front(DEPTH).rect(53, 66, 42, 8, IRON, 2)
    d.front(DEPTH).dot(90, 70, 1.6, "#7df0a8")
    d.box(0, 0, TOP - 5, 100, 61, 5, tone(STEEL, 0.25))
    _bowl(d, oblong(8, 16, 46, 37, 8), STEEL)
    _tap(d, 31, IRON, 34)
    for u, colour in zip(spaced(66, 90, 4), (DENIM, CORAL, TEAL, MUSTARD)):
        props.plate(d.side(u), 34, TOP + 11, 11, colour)


def skirted_sink(d):
    carcass(d, 0, 100, WALNUT)
    s = d.front(DEPTH + 1)
    for i, u in enumerate(spaced(3, 89, 12)):
        colour = tone(MUSTARD if i % 2 else IVORY, -0.06)
        s.shape([(u, 77), *arc(u + 4, 9, 4.2, 3, 180, 360, 6), (u + 8, 77)], (tone(colour, -0.15), colour, colour),
                edge=True)
    d.rod([(1, DEPTH + 2, 76), (99, DEPTH + 2, 76)], 0.9, BRASS)
    d.box(0, 0, TOP - 5, 100, 61, 5, "#e9ded2")
    _tap(d, 50, COPPER, 36)
    d.lathe(50, 36, TOP, [(13, 0), (20, 5), (22, 12)], COPPER, curved=True, inside=WATER)
    props.bottle(d, 86, 16, TOP, MINT, 16)


def _hob(d, width, colour=SOOT):
    for u, v in joinery.corners(0, 4, width, 54, 16):
        d.top(TOP).dot(u, v, 9.5, colour, edge=STEEL)
        d.top(TOP).line(oval(u, v, 4.5), tone(colour, 0.4), 1, closed=True)


def _oven_door(d, u, z, width, height, handle):
    s = d.front(62)
    s.rect(u, z, width, height, (SOOT, "#c9703f", "#ffc46b"), 4, edge=True)
    s.shape(arc(u + width / 2, z + 5, width * 0.3, 8), "#9a5630")
    props.glints(s, u, z, width, height, 0.18)
    d.rod([(u, 65, z + height + 6), (u + width, 65, z + height + 6)], 1.2, handle)


def _saucepan(d, u, v, colour):
    d.cylinder(u, v, TOP + 1, 11, 12, colour)
    d.lathe(u, v, TOP + 13, [(11.6, 0), (8, 3), (2, 4.5), (2.6, 8)], colour)
    for x in (-4, 5):
        d.upright(u, v, TOP + 24).curve([(x, 0), (x + 3, 6), (x - 2, 12), (x + 1, 18)], "#ffffff", 2, opacity=0.45)


def old_stove(d):
    d.shadow(6, 0, 64, 56)
    joinery.square_legs(d, 8, 4, 64, 52, 12, SOOT)
    d.box(6, 2, 10, 68, 56, TOP - 10, "#8a7c7c", soft=2.5)
    _hob(d.at(5), 70, "#5c4c54")
    s = d.front(58)
    s.rect(14, 20, 52, 42, SOOT, 3)
    s.at(14, 60, -14).rect(0, -40, 50, 40, "#9b8b86", 3, edge=True)
    s.blob([(20, 30), (34, 24), (44, 32), (32, 42)], shabby.RUST, opacity=0.7)


def range_cooker(d):
    d.shadow(0, 0, 76, 60)
    d.box(0, 0, 0, 80, 62, TOP - 4, RED, soft=2.5)
    d.box(0, 0, TOP - 5, 80, 63, 5, IRON)
    s = d.front(62)
    for u, z in joinery.corners(5, 8, 37, 31):
        s.rect(u, z, 33, 27, (tone(RED, 0.2), RED), 5, edge=True)
        s.line([(u + 5, z + 20), (u + 14, z + 20)], BRASS, 1.8, edge=True)
    d.rod([(4, 67, 73), (76, 67, 73)], 1.2, BRASS)
    props.drape(d, 48, 18, [(65, 74), (67, 75.5), (69, 72), (69, 48)], IVORY, DENIM)
    _hob(d, 80)
    props.teapot(d, 20, 22, TOP, COPPER, 1.4)
    _saucepan(d, 60, 40, IVORY)


def retro_cooker(d):
    d.shadow(0, 0, 76, 60)
    joinery.splayed_legs(d, 0, 2, 80, 60, 14, STEEL, 2, 2)
    d.panel(arch(1, 70, 78, 38, 9), 0, 7, MINT, soft=2.5)
    props.clock_face(d.front(7), 40, 97, 7, STEEL)
    d.box(0, 6, 11, 80, 56, TOP - 11, MINT, soft=5)
    _hob(d.at(0, 3), 80)
    _oven_door(d, 14, 24, 52, 30, STEEL)
    for u in spaced(16, 64, 5):
        joinery.knob(d.front(62), u, 72, CHINA)
    _saucepan(d, 60, 42, CORAL)


def chef_cooker(d):
    d.shadow(0, 0, 76, 60)
    d.box(0, 0, 0, 80, 62, TOP, STEEL)
    d.top(TOP).rect(3, 4, 74, 54, IRON, 3)
    _hob(d, 80)
    joinery.drawers(d.front(62), 3, 4, 74, 13, 1, STEEL, "flat", IRON)
    _oven_door(d, 7, 22, 66, 36, IRON)
    for u in spaced(10, 70, 6):
        joinery.knob(d.front(62), u, 75, RED)
    _saucepan(d, 18, 22, COPPER)
    d.rod([(64, 46, TOP + 5), (80, 62, TOP + 8)], 1.4, WALNUT)
    d.lathe(58, 40, TOP + 1, [(10, 0), (13, 4)], IRON, inside=SOOT)
    d.top(TOP + 4).blob([(52, 38), (58, 33), (65, 39), (59, 47)], CHINA)
    d.top(TOP + 4).dot(58, 40, 2.6, MUSTARD)


def _canopy(d, bottom, top, colour):
    """A hood's sloping front and side, between two (u, width, depth, z) levels."""
    (u0, w0, d0, z0), (u1, w1, d1, z1) = bottom, top
    d.solid([(u0 + w0, 0, z0), (u0 + w0, d0, z0), (u1 + w1, d1, z1), (u1 + w1, 0, z1)], (-0.1, 0, 0),
            tone(colour, -0.1))
    d.solid([(u0, d0, z0), (u0 + w0, d0, z0), (u1 + w1, d1, z1), (u1, d1, z1)], (0, -0.1, 0), colour)


def copper_hood(d):
    d.wall_shadow(oblong(4, 140, 76, 40))
    d.box(2, 0, 162, 76, 42, 9, BRASS)
    _canopy(d, (2, 76, 42, 171), (24, 32, 22, 212), COPPER)
    d.box(24, 0, 212, 32, 22, 50, COPPER)
    for u in spaced(7, 73, 9):
        d.front(42).dot(u, 166.5, 1.1, tone(BRASS, -0.5))
    d.glow(40, 30, 130, 34)


def mantel_hood(d):
    d.wall_shadow(oblong(2, 140, 80, 100))
    for u in (0, 73):
        d.profile([(0, 136), (10, 140), (16, 156), (34, 166), (0, 166)], u, 7, IVORY)
    d.box(0, 0, 165, 80, 36, 16, IVORY)
    d.box(-2, 0, 181, 84, 41, 5, OAK)
    d.box(6, 0, 186, 68, 24, 68, IVORY)
    surfaces.sunken_panel(d.front(24), 13, 214, 54, 32, IVORY)
    for u, colour in ((22, DENIM), (56, CORAL)):
        props.plate(d.front(28), u, 197, 11, colour)
    d.glow(40, 30, 130, 34)


def glass_hood(d):
    d.wall_shadow(oblong(24, 150, 34, 108))
    d.box(14, 0, 164, 52, 32, 6, STEEL)
    d.top(171).shape([(0, 0), (80, 0), *arc(40, 30, 40, 18)], GLASS, edge="#4f9faa", opacity=0.75)
    d.cylinder(40, 15, 171, 15, 88, STEEL)
    d.glow(40, 30, 130, 34)


def covered_fridge(d):
    shabby.dust_sheet(d, 4, 0, 66, 58, 140)


def _notes(s, u, z):
    for du, dz, angle, colour in ((0, 0, 6, CHINA), (19, -9, -8, "#fff0a0")):
        note = s.at(u + du, z + dz, angle)
        note.rect(-7, -18, 14, 18, colour, edge=True)
        plants.flower(note, 0, -10, 4, CORAL if du else DENIM)
        note.dot(0, -1, 1.9, RED, edge=True)


def retro_fridge(d):
    d.shadow(0, 0, 72, 62)
    joinery.square_legs(d, 5, 5, 64, 52, 6, STEEL)
    d.panel(oblong(0, 4, 74, 168, 13), 0, 56, "#f59a8c", soft=4)
    for z, height in ((6, 108), (117, 53)):
        d.panel(oblong(1, z, 72, height, 10), 56, 7, "#f59a8c", soft=2.5)
    for low, high in ((80, 106), (125, 142)):
        d.rod([(9, 63, low), (9, 68, low + 3), (9, 68, high - 3), (9, 63, high)], 1.5, STEEL)
    _notes(d.front(63), 32, 100)
    props.fruit_bowl(d, 37, 30, 172)


def steel_fridge(d):
    d.shadow(0, 0, 78, 62)
    d.box(0, 0, 0, 80, 62, 184, STEEL)
    s = d.front(62)
    joinery.drawers(s, 1, 6, 78, 52, 1, STEEL, "flat", IRON)
    for u in (2, 41):
        joinery.front(s, u, 60, 37, 121, STEEL, "flat")
    props.glints(s, 2, 60, 76, 121, 0.25)
    s.rect(9, 106, 20, 32, (IRON, NAVY), 3, edge=True)
    s.rect(12, 129, 14, 5, WATER, 1)
    for u in (36, 44):
        d.rod([(u, 65, 86), (u, 65, 150)], 1.2, IRON)
    _notes(s.at(0, 0, scale=0.8), 68, 210)


def oak_icebox(d):
    d.shadow(0, 0, 76, 60)
    joinery.turned_legs(d, 0, 0, 78, 60, 12, WALNUT, 4)
    d.box(0, 0, 11, 78, 60, 144, OAK)
    surfaces.sunken_panel(d.side(78), 8, 20, 44, 126, OAK)
    s = d.front(60)
    for u, z, width, height in ((4, 16, 33, 134), (41, 16, 33, 70), (41, 90, 33, 60)):
        joinery.front(s, u, z, width, height, OAK, "glass" if z > 80 else "panel")
        s.line([(u + width - 10, z + height / 2), (u + width, z + height / 2)], BRASS, 2.6, edge=True)
    d.box(-2, 0, 155, 82, 63, 6, WALNUT)
    plants.trailing(plants.pot(d, 62, 44, 161, 10, CHINA), 52)
    props.jar(d, 22, 30, 161, CORAL, 18, 8)


def baking_set(d):
    props.jar(d, 22, 24, TOP, CHINA, 22, 9, OAK)
    d.shadow(62, 16, 40, 22, TOP, 0.25)
    d.slab(oblong(62, 16, 42, 24, 9), TOP, 4, CORAL)
    d.box(64, 21, TOP + 3, 11, 14, 26, CORAL, soft=3)
    d.lathe(91, 28, TOP + 4, [(5, 0), (10, 6), (11, 15)], STEEL, curved=True, inside="#fbe2a8")
    d.rod([(91, 28, TOP + 18), (91, 28, TOP + 30)], 1, STEEL)
    d.panel(oblong(62, TOP + 26, 40, 14, 6.5), 21, 14, CORAL, soft=4)
    d.lathe(32, 108, TOP, [(8, 0), (2.5, 3), (2.5, 8), (17, 10)], CHINA)
    d.cylinder(32, 108, TOP + 10, 13, 8, "#a9653a")
    d.puff(32, 108, TOP + 17, 13.5, 6, ROSE)
    for u, v in d.far_to_near(oval(32, 108, 8, count=6)):
        d.ball(u, v, TOP + 24, 1.8, RED)


def coffee_set(d):
    plants.rosette(plants.bowl_pot(d, 22, 24, TOP, 9, CHINA), 26)
    d.shadow(66, 8, 46, 36, TOP, 0.25)
    d.box(66, 8, TOP, 46, 38, 4, STEEL)
    d.box(66, 8, TOP + 4, 46, 18, 22, STEEL)
    for u in (78, 100):
        props.cup(d, u, 36, TOP + 4)
    d.box(66, 8, TOP + 24, 46, 30, 16, TEAL, soft=3)
    props.clock_face(d.front(38), 89, TOP + 31, 4.5)
    left = d.swapped()
    left.shadow(84, 20, 32, 20, TOP, 0.25)
    left.box(84, 20, TOP, 32, 20, 19, MUSTARD, soft=4)
    for v in (24, 32):
        left.panel(arch(91, TOP + 19, 18, 8, 4), v, 2.5, "#e8b26a")
    props.jar(left, 140, 24, TOP, WALNUT, 16, 6, BRASS)


def market_set(d):
    props.vase(d, 24, 24, TOP, DENIM, 22, (MUSTARD, IVORY))
    plants.basket(d, 92, 28, TOP, 16, 12, inside=IVORY)
    for u, lean in ((86, -8), (96, 6)):
        d.rod([(u, 26, TOP + 12), (u + lean, 22, TOP + 36)], 3.6, "#e3a65e")
        for up in (18, 25, 32):
            d.upright(u + lean * (up - 12) / 24, 24, TOP + up).line([(-2, -1), (2, 1.5)], IVORY, 1.2)
    for v, colour in ((74, RED), (90, "#f59a42")):
        props.jar(d, 18, v, TOP, colour)
    props.fruit_bowl(d, 34, 128, TOP, TEAL)
