"""The small things that icons and illustrations share. Each is drawn about the origin and fits 60 units."""

from drawkit.colour import BLUE, GREEN, light, mix
from drawkit.toon import at, mirrored, oval, polar, polygon, rect, star
from drawkit.toon import WHITE, clipped, deepen, fill, glow, graded, ink, line, shine, solid, sparkle, tube

YELLOW = "#ffc928"
RED = "#f5334f"
VIOLET = "#b04cf0"
STEEL = "#c5d2ea"
WOOD = "#cf8a45"
IVORY = "#fff3df"
HEART = "M0 26C-8 19-28 7-28-9C-28-26-7-30 0-15C7-30 28-26 28-9C28 7 8 19 0 26z"
HOUSE = polygon([(0, -15), (16, -1), (11, -1), (11, 12), (-11, 12), (-11, -1), (-16, -1)], 1.5)
LOOP = "M0 0C-6-10-17-9-17 0C-17 9-6 10 0 0C6-10 17-9 17 0C17 9 6 10 0 0"


def coin():
    well = oval(0, 0, 20)
    return (
        solid(oval(0, 0, 27), YELLOW, edge=1.7, outline="#a35a12")
        + line(oval(0.4, 0.8, 20), "#fff0a8", 2)
        + graded(well, "#ee9410", "#ffbd22", to=(0.6, 1))
        + line(well, "#d47c10", 1.4)
        + at(0.8, 1.3, fill(HOUSE, "#c06c0e"))
        + graded(HOUSE, "#fff8cf", "#ffdc5e")
        + fill("M-3.5 12V5a3.5 3.5 0 0 1 7 0V12z", "#ee9410")
        + line("M-22.5-8A24 24 0 0 1-9-22", WHITE, 2.2, 0.9)
    )


def flat_coin():
    """A coin lying down, to be stacked."""
    side = "M-27 0V7A27 12 0 0 0 27 7V0A27 12 0 0 0-27 0z"
    milling = "".join(line(f"M{x} 0V22", "#c9740e", 1.2, 0.7) for x in range(-21, 27, 7))
    return (
        line(side, "#a35a12", 3.2)
        + graded(side, "#ffc928", "#f5a816", "#d9800f", to=(1, 0))
        + clipped(side, milling)
        + graded(oval(0, 0, 27, 12), "#fff0a0", YELLOW, to=(1, 1))
        + fill(oval(0, 0, 19, 8), "#f5a816")
        + at(0, 0.3, fill(HOUSE, "#ffeb96"), scale=(0.85, 0.38))
    )


def gem(colour=VIOLET, glint=True):
    corners = [(-16, -22), (16, -22), (29, -6), (0, 27), (-29, -6)]
    facets = (
        ([(-16, -22), (-29, -6), (-12, -6)], 0.42),
        ([(-16, -22), (0, -22), (-12, -6)], 0.72),
        ([(0, -22), (12, -6), (-12, -6)], 0.5),
        ([(0, -22), (16, -22), (12, -6)], 0.28),
        ([(16, -22), (29, -6), (12, -6)], -0.1),
        ([(-29, -6), (-12, -6), (0, 27)], 0.14),
        ([(-12, -6), (12, -6), (0, 27)], -0.04),
        ([(12, -6), (29, -6), (0, 27)], -0.42),
    )
    body = line(polygon(corners), ink(colour), 3.6) + fill(polygon(corners), colour)
    for points, tone in facets:
        body += fill(polygon(points), mix(colour, "#fff0ff", tone) if tone > 0 else deepen(colour, -tone))
    body += line("M-28-6H28M-12-6L0 25", light(colour, 0.75), 0.9, 0.8) + fill("M-6-6H0L-3 16z", WHITE, 0.25)
    return body + (sparkle(-12, -14, 7.5) if glint else "")


def heart(colour=RED):
    return solid(HEART, colour, depth=4.5, edge=1.7) + shine(-15, -14, 6.5, 3.8) + shine(-21, -4.5, 1.6, 1.6)


def infinity(colour=WHITE, outline="#8d1238"):
    return line(LOOP, outline, 9) + line(LOOP, colour, 5)


def gold_star(colour=YELLOW):
    shape = star(31, 16, rounding=4)
    sides = (polygon([(0, 0), polar(32, turn), polar(17, turn + 36)]) for turn in range(0, 360, 72))
    facets = "".join(fill(side, deepen(colour, 0.3), 0.45) for side in sides)
    return at(0, 2.5, solid(shape, colour, facets, depth=2, edge=1.7), shine(-4.5, -13, 5, 1.8, -62))


def film(colour=BLUE):
    """A clapperboard: the sign of an advertisement."""
    stripes = "".join(fill(f"M{x} -10h7l-5 12h-7z", "#4a3a82") for x in range(-18, 30, 14))
    board = solid(rect(-25, -11, 50, 36, 6), colour, edge=1.7)
    play = polygon([(-7, -4), (12, 7), (-7, 18)], 3)
    clapper = at(
        -1, -14, solid(rect(-25, -9, 51, 10, 3), WHITE, stripes, depth=1.5, edge=1.6, outline="#33246a"), turn=-11
    )
    return board + line(play, ink(colour), 3, 0.6) + fill(play, WHITE) + clapper


def hammer():
    grip = solid(
        rect(-5.5, 11, 11, 21, 4.5), RED, line("M-6 17H6M-6 22H6M-6 27H6", ink(RED), 1, 0.5), depth=2, edge=1.5
    )
    handle = solid(rect(-4, -16, 8, 44, 3), WOOD, depth=2, edge=1.5)
    head = solid(
        rect(-17, -26, 34, 19, 3), STEEL, fill(rect(-17, -23, 34, 3.5), WHITE, 0.8), edge=1.6, outline="#4a4a86"
    )
    cap = solid(rect(13, -28, 9, 23, 3.5), YELLOW, depth=2, edge=1.5)
    return at(-2, 1.5, handle, grip, head, cap, at(-35, 0, cap), turn=38, scale=0.92)


def bomb():
    body = "#5a4a96"
    band = line("M-23 1Q-2 17 23 1", YELLOW, 5.5) + line("M-23 4.5Q-2 20.5 23 4.5", "#d9800f", 1.4)
    return (
        tube("M11-15Q14-27 22-22", "#e8c690", 2.6, 1.2)
        + at(8.5, -12, solid(rect(-7, -5, 14, 10, 2.5), YELLOW, depth=2, edge=1.5), turn=33)
        + at(-3, 6, solid(oval(0, 0, 21.5), body, band, depth=5, edge=1.7, outline="#261a4d"), shine(-9, -10, 6, 3.6))
        + glow(22, -21, 10, "#ffb03a")
        + at(22, -21, fill(star(9, 4, 7), "#ff7a1f"), fill(star(5.5, 2.6, 7), "#fff0a0"))
    )


def rocket(trim=RED):
    hull = "M0-31C12-21 14-2 9 15H-9C-14-2-12-21 0-31z"
    flame = "M-6.5 17Q-8 25 0 32Q8 25 6.5 17z"
    paint = fill("M-15-33H15V-15Q0-20-15-15z", trim) + fill(rect(-15, 8, 30, 3), trim)
    return (
        solid(flame, "#ff9a1f", fill(oval(0, 19, 3.6, 7), "#fff0a0"), depth=0, edge=1)
        + mirrored(solid("M9-2Q21 5 19 22Q14 15 7 14z", trim, depth=2, edge=1.4))
        + solid(rect(-7, 13, 14, 5.5, 2), YELLOW, depth=1.5, edge=1.2)
        + solid(hull, IVORY, paint, depth=4, edge=1.5, outline="#5b2a5e", shadow="#b79ac4")
        + solid(oval(0, -5, 6), YELLOW, depth=1, edge=1)
        + solid(oval(0, -5, 3.8), BLUE, depth=1, edge=0.6)
        + shine(-1.3, -6.4, 1.4, 1)
    )


def shuffle():
    tip = polygon([(14, -11), (29, 0), (14, 11)], 2.5)

    def arrow(colour, side):
        track = f"M-24 {13 * side}H-18C-4 {13 * side}-4 {-13 * side} 10 {-13 * side}H15"
        head = at(0, -13 * side, solid(tip, colour, depth=2, edge=0))
        return at(0, -13 * side, line(tip, ink(colour), 3.2)) + tube(track, colour, 8.5, 1.6) + head

    return arrow("#4fd0ff", -1) + arrow(YELLOW, 1)


def moves_token():
    """Two arrows that chase each other around a blue token."""
    arc = line("M-21-7A22 22 0 0 1 13-18", WHITE, 3.4) + fill(polygon([(21, -9), (17, -23), (8, -13)], 1), WHITE)
    return (
        solid(oval(0, 0, 28), BLUE, edge=1.7) + fill(oval(0, 0, 17), deepen(BLUE, 0.3)) + arc + at(0, 0, arc, turn=180)
    )


def tick(colour=GREEN):
    return solid(polygon([(-27, 3), (-17, -7), (-7, 4), (18, -24), (28, -15), (-7, 24)], 4), colour, edge=1.7)


def clock():
    marks = "".join(at(0, 0, line("M0-17V-14.5", "#b58a5a", 1.8), turn=turn) for turn in range(0, 360, 45))
    dial = solid(oval(0, 0, 19.5), WHITE, depth=-2, edge=1, outline=ink(BLUE), shadow="#c9d6ea")
    hands = line("M0-12V0L8 5", "#4a3a82", 3.2) + fill(oval(0, 0, 2.8), RED)
    crown = solid(rect(-6, -32, 12, 8, 2.5), YELLOW, depth=1.5, edge=1.4)
    return at(0, 3, crown, solid(oval(0, 0, 25.5), BLUE, edge=1.7), dial, marks, hands)


def padlock():
    keyhole = fill(oval(0, 7, 4.6) + "M-2 9L-3.5 19H3.5L2 9z", "#7a3d16")
    return tube("M-12.5-3V-13A12.5 12.5 0 0 1 12.5-13V-3", STEEL, 6.5, 1.6, "#4a4a86") + solid(
        rect(-22, -6, 44, 33, 8), YELLOW, keyhole, fill(rect(-17, -2.5, 12, 3, 1.5), WHITE, 0.7), edge=1.7
    )


def brush():
    handle = solid(
        "M-4 0C-4-8-6-14-5-25Q0-33 5-25C6-14 4-8 4 0z", WOOD, fill(oval(0, -23, 1.8), ink(WOOD)), depth=2, edge=1.5
    )
    paint = fill("M-16 20q4-5 8 0t8-1t8 0t8-1V34H-16z", "#2fc4b2")
    hairs = line("M-7 8V19M0 8V17M7 8V18", "#c9a36a", 1)
    bristles = solid("M-13 6H13L14 28Q0 32-14 28z", "#ffe9bd", hairs, paint, depth=2, edge=1.5, outline="#6b4a4a")
    return at(1, -1, handle, bristles, solid(rect(-14, -3, 28, 11, 3), STEEL, depth=2, edge=1.5), turn=38, scale=0.95)


def bow(colour):
    loop = "M2 0C8-20 30-24 29-8C28 3 12 3 2 0z"
    wing = solid(loop, colour, fill("M4-1Q14-12 21-9Q16-2 4-1z", deepen(colour, 0.5)), depth=2.5, edge=1.6)
    return mirrored(wing) + solid(rect(-6.5, -8, 13, 12, 5), colour, depth=2, edge=1.6)
