"""The house, seen from its garden path. The origin is the foot of its front steps."""

from drawkit.colour import CORAL, light
from drawkit.toon import WHITE, at, clipped, deepen, fill, glow, graded, line, mirrored, oval, polygon, rect, solid

WALL = "#ffeccb"
TRIM = "#fffaf0"
TRIM_EDGE = "#a8795f"
SHUTTER = "#35b0a5"
STONE = "#d9c6bd"
LEAF = "#4fb648"
BLOOMS = ("#ff6f91", "#fff3df", "#ffc928", "#c98bff")


def trim(path):
    return solid(path, TRIM, depth=2, edge=1, outline=TRIM_EDGE, shadow="#d9b9b0")


def boards(path, *details):
    lines = "".join(line(f"M-300 {y}H300", "#e8c9a0", 1.2) for y in range(-300, 0, 11))
    return solid(path, WALL, lines, *details, depth=5, edge=1.3, outline=TRIM_EDGE)


def tiles(path):
    scallops = "a8 8 0 0 0 16 0" * 38
    rows = "".join(
        line(f"M{-300 - y // 12 % 2 * 8} {y}{scallops}", deepen(CORAL, 0.4), 1.3, 0.7)
        + line(f"M{-300 - y // 12 % 2 * 8} {y - 2}{scallops}", light(CORAL, 0.4), 1.2, 0.6)
        for y in range(-300, -60, 12)
    )
    return solid(path, CORAL, rows, depth=5, edge=1.6)


def glass(path):
    return graded(path, "#5fa8e8", "#c8f0ff") + clipped(path, line("M-24 14L18-34M-8 22L28-20", WHITE, 6, 0.35))


def window(x, y):
    pane = rect(-16, -23, 32, 46, 2)
    slats = "".join(line(f"M23 {slat}H32", deepen(SHUTTER, 0.5), 1.1, 0.7) for slat in range(-18, 22, 6))
    shutters = mirrored(solid(rect(20, -25, 15, 50, 2), SHUTTER, slats, depth=1.5, edge=1))
    curtains = mirrored(fill("M16-23H3Q5-4 16 4z", "#ffd9e0", 0.9))
    body = shutters + trim(rect(-20, -27, 40, 54, 3)) + glass(pane) + curtains + line("M0-23V23M-16-2H16", TRIM, 2.4)
    body += trim(rect(-24, -32, 48, 6, 2))
    body += "".join(solid(oval(dx, 23, 7, 6), LEAF, depth=2, edge=0.8) for dx in range(-18, 19, 9))
    body += "".join(fill(oval(-19 + 6.4 * i, 19 + i % 2 * 4, 2.8), BLOOMS[i % 3]) for i in range(7))
    body += solid(rect(-25, 26, 50, 10, 2), "#c9824a", depth=2, edge=1)
    return at(x, y, body)


def wing():
    eave_shadow = fill(rect(70, -132, 170, 20), "#b9808a", 0.35)
    dormer = boards(polygon([(124, -146), (124, -176), (147, -196), (170, -176), (170, -146)]))
    dormer += line("M118-172L147-199L176-172", TRIM_EDGE, 8) + line("M118-172L147-199L176-172", TRIM, 6)
    dormer += at(147, -166, trim(oval(0, 0, 14)), glass(oval(0, 0, 10.5)), line("M0-10V10M-10 0H10", TRIM, 2))
    return (
        boards(rect(70, -130, 156, 112), eave_shadow)
        + trim(rect(218, -126, 9, 108))
        + tiles(polygon([(40, -206), (196, -206), (246, -124), (40, -124)], 3))
        + trim(rect(60, -127, 188, 7, 3))
        + dormer
        + window(153, -74)
    )


def porch():
    door = "M-21-20V-72A21 21 0 0 1 21-72V-20z"
    panels = mirrored(line(rect(4, -54, 11, 27, 2), deepen("#8a5ae0", 0.5), 1.3))
    fanlight = at(0, -72, glass(oval(0, 0, 10)), line(oval(0, 0, 10), "#ffd977", 2))
    lamp = solid(rect(34, -79, 9, 14, 3), "#ffe9a0", depth=1, edge=1)
    steps = "".join(solid(rect(-58 - 7 * i, -21 + 7 * i, 116 + 14 * i, 8, 2), STONE, depth=2, edge=1) for i in range(3))
    column = trim(rect(50, -100, 9, 80)) + trim(rect(47, -27, 15, 7, 1)) + trim(rect(47, -102, 15, 6, 1))
    return (
        fill(rect(-56, -102, 112, 14), "#b9808a", 0.35)
        + trim("M-26-20V-72A26 26 0 0 1 26-72V-20z")
        + solid(door, "#8a5ae0", panels, edge=1)
        + fanlight
        + fill(oval(16, -56, 2.4), "#ffd977")
        + mirrored(lamp, column)
        + tiles(polygon([(-56, -126), (56, -126), (72, -104), (-72, -104)], 2))
        + trim(rect(-73, -107, 146, 7, 3))
        + steps
    )


def house():
    front = polygon([(-84, -18), (-84, -200), (0, -276), (84, -200), (84, -18)])
    rafters = "M-100-190L0-282L100-190"
    bricks = line("M130-238H160M130-226H160M130-214H160M145-238V-226M138-226V-214", "#9a3f3a", 1, 0.6)
    chimney = solid(rect(130, -250, 28, 60), "#d9775a", bricks, edge=1.3) + solid(
        rect(126, -257, 36, 9, 2), STONE, edge=1.2
    )
    joints = "".join(line(f"M{x}-22V0", "#a8908f", 1.2) for x in range(-220, 230, 22))
    jewel = polygon([(-10, -13), (10, -13), (18, -3), (0, 16), (-18, -3)])
    attic = line(jewel, TRIM_EDGE, 9) + line(jewel, TRIM, 7) + graded(jewel, "#e6b8ff", "#a04ce8")
    attic += line("M-18-3H18M-10-13L-7-3L0 16L7-3L10-13M-7-3L0-13L7-3", TRIM, 1.1)
    return (
        chimney
        + mirrored(wing())
        + fill(rect(84, -120, 16, 100), "#b9808a", 0.3)
        + boards(front, at(0, 14, line(rafters, "#b9808a", 20, 0.35)))
        + mirrored(trim(rect(77, -198, 8, 180)))
        + line(rafters, deepen(CORAL, 0.8), 18)
        + line(rafters, CORAL, 15)
        + at(0, -3, line(rafters, light(CORAL), 3))
        + at(0, 10, line("M-92-192L0-277L92-192", TRIM, 5))
        + at(0, -226, attic)
        + at(0, -166, window(-44, 0), window(44, 0), scale=0.84)
        + solid(rect(-230, -22, 460, 16, 2), STONE, joints, depth=2, edge=1)
        + porch()
    )


def lights():
    """What shines from the house after dark."""

    def lit(path, bars, reach):
        return glow(0, 0, reach, "#ffb84a", 0.45) + graded(path, "#fffbd0", "#ffc04a") + line(bars, "#c98a5a", 2)

    pane = lit(rect(-16, -23, 32, 40, 2), "M0-23V17M-16-2H16", 56)
    dormer = lit(oval(0, 0, 10.5), "M0-10V10M-10 0H10", 30)
    lamp = glow(38.5, -72, 34, "#ffd76e", 0.8) + fill(rect(35, -78, 7, 12, 3), WHITE)
    side = at(153, -74, pane) + at(37, -166, pane, scale=0.84) + at(147, -166, dormer) + lamp
    return mirrored(side) + at(0, -72, lit(oval(0, 0, 9), "", 20)) + glow(0, 14, 150, "#ffc96e", 0.5, 0.32)
