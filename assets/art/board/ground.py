"""What lies under and around the pieces: cells, the frame, layers, belts, ducts, walls and markers."""

from art.board.common import CELL, GOLD, NIGHT, PAINT, STEEL_INK, WATER, flat, metal, rivet, standing
from drawkit.colour import light, mix
from drawkit.picture import centred
from drawkit.toon import (
    WHITE,
    at,
    clipped,
    crescent,
    deepen,
    fill,
    glow,
    graded,
    ink,
    line,
    oval,
    polar,
    polygon,
    rect,
    shine,
    solid,
)

GROUT = "#231650"
TILE = "#8fe3d8"
# Neighbours overlap by a unit, so that no seam shows at any scale.
TILED = centred(CELL + 1)
WHOLE = rect(-36, -36, 72, 72)
# The frame's bands, outermost first: distance of the band's middle from the cells, width and colour.
FRAME = ((7.5, 13, "#6b3a1a"), (8.4, 7.6, "#d9932c"), (8.6, 5, "#ffd772"), (9.6, 1.6, "#fff6d0"), (1.6, 4.4, GROUT))


def cell(colour):
    face = rect(-32.8, -32.8, 65.6, 65.6, 7)
    bevel = clipped(face, crescent(face, 0.8, 1.6, NIGHT, 0.35), crescent(face, -0.5, -1, "#9d8cf0", 0.22))
    return fill(WHOLE, GROUT) + graded(face, colour, mix(colour, "#6a55c8", 0.16)) + bevel


def frame(course):
    """A piece of the frame, centred on a corner of the grid. `course` is its path at a distance from the cells."""
    return "".join(line(course(distance), colour, width) for distance, width, colour in FRAME)


def top_edge(distance):
    return f"M-50 {-distance}H50"


def outer_corner(distance):
    """Around a cell at the lower right."""
    radius = distance + 4
    return f"M{-distance} 50V4A{radius} {radius} 0 0 1 4 {-distance}H50"


def inner_corner(distance):
    """Around a gap at the lower right."""
    radius = 15 - distance
    return f"M{distance} 50V15A{radius} {radius} 0 0 1 15 {distance}H50"


def tile():
    face = rect(-32, -32, 64, 64, 6)
    glaze = fill("M-34 10L10-34H-8L-34-8zM-34 18L18-34H14L-34 14z", WHITE, 0.3)
    return solid(
        face, TILE, glaze, line(rect(-27, -27, 54, 54, 3), WHITE, 1.2, 0.6), depth=2.6, edge=1, outline="#2b7f92"
    )


def patterned_tile():
    """Told from the plain one by its colour and its corners, which is all that a piece leaves to be seen."""
    corner = fill(polygon([(33, 33), (33, 18), (18, 33)]), "#1fa89a") + line("M33 14L14 33", GOLD, 2)
    corners = "".join(at(0, 0, corner, turn=90 * i) for i in range(4))
    rosette = line(polygon([polar(20, 90 * i) for i in range(4)], 6), "#7fd8cc", 2)
    face = rect(-32, -32, 64, 64, 6)
    return solid(face, "#fffaee", corners, rosette, depth=2.6, edge=1, outline="#2b7f92", shadow="#9fb8d0")


def paint():
    strokes = "".join(
        line(f"M{x} {y}q14-3 {length} 0", colour, 2.4, 0.55)
        for x, y, length, colour in (
            (-28, -24, 34, light(PAINT, 0.6)),
            (-4, -13, 30, deepen(PAINT, 0.2)),
            (-29, 2, 28, light(PAINT, 0.4)),
            (0, 14, 28, light(PAINT, 0.4)),
            (-27, 26, 36, deepen(PAINT, 0.2)),
        )
    )
    return solid(
        rect(-33, -33, 66, 66, 8), light(PAINT, 0.18), strokes, depth=2.4, edge=0.7, outline=deepen(PAINT, 0.4)
    ) + shine(-25, -26, 4, 2)


def water():
    ripples = "".join(
        line(f"M{x} {y}q4.5-4 9 0t9 0", WHITE, 1.5, 0.45)
        for x, y in ((-30, -25), (11, -27), (-31, 27), (12, 25), (-9, 1))
    )
    return fill(WHOLE, "#1f9bd8") + glow(0, 0, 44, light(WATER, 0.25), 0.85) + ripples


def belt():
    slats = "".join(
        line(f"M{x}-26V26", "#2c2a48", 1.4) + line(f"M{x + 1.5}-26V26", "#77759c", 0.8)
        for x in (-25.5, -8.5, 8.5, 25.5)
    )
    side = fill(rect(-36, -33, 72, 7), GOLD) + "".join(
        fill(f"M{x}-26l6-7h8.5l-6 7z", "#3a3358") for x in range(-41, 36, 17)
    )
    return (
        fill(WHOLE, GROUT)
        + graded(rect(-36, -27, 72, 54), "#3f3d63", "#5d5b85", "#46446c")
        + slats
        + side
        + at(0, 0, side, turn=180)
    )


def belt_turntable():
    studs = "".join(rivet(x, y, 2.2, GOLD) for x in (-27, 27) for y in (-27, 27))
    return (
        fill(WHOLE, GROUT)
        + solid(rect(-33, -33, 66, 66, 6), "#55537d", depth=2, edge=0)
        + line(oval(0, 0, 30), "#2c2a48", 3)
        + line(oval(0, 0, 30), GOLD, 3, dash="7.85 7.85")
        + studs
    )


def chevron():
    return line("M-4-8L4 0L-4 8", NIGHT, 7, 0.7) + line("M-4-8L4 0L-4 8", WHITE, 4)


def duct(walls, floor):
    glass = fill(floor, "#bfe9ff", 0.09)
    return glass + line(walls, STEEL_INK, 6.4) + line(walls, "#9fd4f5", 4) + at(-0.5, -0.6, line(walls, WHITE, 1.3))


def wall():
    bricks = "".join(
        solid(rect(-5, y, 10, 15.5, 1.6), colour, depth=1.6, edge=0)
        for y, colour in zip((-33.5, -16.3, 0.8, 18), ("#e0684a", "#cf5840", "#e87a55", "#d65f45"))
    )
    # Dark mortar, so that the wall reads over the pale two-hit tiles as well as over the dark cells.
    return solid(rect(-6.5, -34.5, 13, 69, 3), "#7a2e28", depth=0, edge=1.6, outline="#471521") + bricks


def region_edge():
    return (
        line("M0-33V33", NIGHT, 6.4, 0.8) + line("M0-33V33", "#5ff0ff", 3.8) + line("M0-28V33", WHITE, 2, dash="5 12")
    )


def marker(colour):
    arrow = polygon([(-4, -7), (4, -7), (4, -1), (9, -1), (0, 8), (-9, -1), (-4, -1)], 1.2)
    return (
        solid(oval(0, 0, 12.5), colour, depth=2, edge=1.5, outline=WHITE)
        + line(arrow, ink(colour), 2, 0.6)
        + fill(arrow, WHITE)
    )


def chute():
    """The mouth that blueprints and ducks come out of."""
    return (
        metal(polygon([(-29, -10), (29, -10), (24, 11), (-24, 11)], 4), fill(rect(-21, 5, 42, 8, 2), NIGHT, 0.8))
        + rivet(-21, -3)
        + rivet(21, -3)
    )


def portal():
    """White, to be tinted. It lies along the lower side of its cell."""
    return (
        graded(rect(-29, 14, 58, 16), (0, WHITE, 0), (1, WHITE, 0.75))
        + line(rect(-31, 27, 62, 7, 3.5), "#555", 2.4)
        + graded(rect(-31, 27, 62, 7, 3.5), WHITE, "#bbb")
    )


def selection():
    corner = "M-31-15V-23A8 8 0 0 1-23-31H-15"
    return "".join(at(0, 0, line(corner, "#7a3d12", 6.4), line(corner, "#fff0a8", 4), turn=90 * i) for i in range(4))


def pictures():
    yield flat("cell_1", cell("#3b2c80"), box=TILED)
    yield flat("cell_2", cell("#31246c"), box=TILED)
    yield flat("frame_edge", frame(top_edge), box=TILED)
    yield flat("frame_outer", frame(outer_corner), box=TILED)
    yield flat(
        "frame_inner", line("M0 50V0H50", GROUT, 1) + fill("M0 0H16L0 16z", GROUT) + frame(inner_corner), box=TILED
    )
    yield flat("tile_1", tile())
    yield flat("tile_2", patterned_tile())
    yield flat("paint", paint())
    yield flat("water", water(), box=TILED)
    yield flat("belt", belt(), box=TILED)
    yield flat("belt_turntable", belt_turntable(), box=TILED)
    yield flat("chevron", chevron(), box=centred(16, 24))
    yield flat("duct", duct("M-36-31H36M-36 31H36", rect(-36, -31, 72, 62)), box=TILED)
    bend = "M-36-31H5A26 26 0 0 1 31-5V36"
    yield flat("duct_bend", duct(bend + "M-36 31H-31V36", bend + "H-36z"), box=TILED)
    yield standing("wall", wall(), box=centred(22, 80))
    yield flat("region_edge", region_edge(), box=centred(10, 76))
    yield standing("marker_exit", marker("#4cc63f"), box=centred(36))
    yield standing("marker_entry", marker("#2aa4f5"), box=centred(36))
    yield standing("chute", chute(), box=centred(68, 32))
    yield flat("portal", portal())
    yield flat("selection", selection())
