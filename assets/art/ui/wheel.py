"""The prize wheel in its parts: a face that turns, inside a rim that does not."""

from art.icons import things
from art.icons.things import RED, YELLOW
from drawkit.colour import PLUM, light
from drawkit.picture import Picture, centred
from drawkit.toon import at, oval, polar, polygon
from drawkit.toon import WHITE, blurred, clipped, deepen, glow, line, radial, shadowed, shine, solid, tube

RADIUS = 172
SECTOR_COLOURS = ("#ff7f8a", "#ffd95e", "#7fdc6a", "#5fc0ff", "#b08cff", "#ffab52", "#4fd8c8", "#ff9bd0")


def face():
    disc, sectors, spokes = oval(0, 0, RADIUS), "", ""
    for i, colour in enumerate(SECTOR_COLOURS):
        wedge = polygon([(0, 0), polar(2 * RADIUS, 45 * i), polar(2 * RADIUS, 45 * i + 45)])
        sectors += clipped(wedge, radial(disc, (0.1, deepen(colour, 0.1)), (0.64, light(colour, 0.5)), (1, colour)))
        spoke = f"M0 0V{-RADIUS}"
        spokes += at(0, 0, line(spoke, "#c4862f", 5), line(spoke, "#fff0b8", 3), turn=45 * i)
    return sectors + spokes


def rim():
    def bulb(turn):
        return at(
            *polar(RADIUS + 9, turn), glow(0, 0, 13, "#fffbd0", 0.9), solid(oval(0, 0, 5), WHITE, depth=1, edge=0.6)
        )

    ring = oval(0, 0, RADIUS + 9)
    inner_shadow = clipped(oval(0, 0, RADIUS), blurred(4, line(oval(0, 3, RADIUS), PLUM, 14, 0.35)))
    band = tube(ring, YELLOW, 27, 1.8) + line(ring, "#5a2aa8", 15) + line(ring, "#8a5ae0", 12)
    hub = shadowed(solid(oval(0, 0, 32), YELLOW, depth=4), drop=3, blur=2) + solid(
        oval(0, 0, 23), "#fff3df", depth=-2, edge=1
    )
    return inner_shadow + band + "".join(bulb(22.5 * i) for i in range(16)) + hub + at(0, 1, things.gem(), scale=0.6)


def needle():
    drop = "M0 46C-8 28-21 16-21 0A21 21 0 0 1 21 0C21 16 8 28 0 46z"
    body = line(drop, WHITE, 9) + solid(drop, RED, shine(-10, -10, 5, 3), depth=4, edge=1.4)
    return shadowed(body, solid(oval(0, 0, 7), YELLOW, depth=1.5, edge=1), drop=3, blur=1.5)


def pictures():
    yield Picture("ui/wheel_face", centred(350), face())
    yield Picture("ui/wheel_rim", centred(400), rim())
    yield Picture("ui/wheel_needle", (-30, -28, 60, 88), needle())
