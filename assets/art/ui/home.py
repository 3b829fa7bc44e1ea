"""What only the home screen needs: the room page's frame, the tutorial's bubble and the celebration's pieces."""

from drawkit.colour import CORAL, GOLD, PLUM, mix
from drawkit.picture import Picture, centred
from drawkit.toon import WHITE, deepen, fill, graded, line, radial, shadowed, solid, tube
from drawkit.toon import mirrored, oval, polar, polygon, rect

STUDS = 12


def room_frame():
    """A gold ring around a picture 250 across."""
    studs = (solid(oval(*polar(129, 360 * i / STUDS), 2.6), "#fff0b8", depth=1, edge=0.6) for i in range(STUDS))
    return shadowed(tube(oval(0, 0, 129), "#f5bd45", 13), *studs, drop=3, blur=2)


def hint_bubble():
    """A dark speech bubble with its tail on the left."""
    outline = "M-122-51H136a24 24 0 0 1 24 24V27a24 24 0 0 1-24 24H-122a24 24 0 0 1-24-24V14L-162 6L-146-8V-27"
    outline += "a24 24 0 0 1 24-24z"
    return line(outline, GOLD, 6) + graded(outline, mix(PLUM, "#9267ea", 0.35), PLUM)


def title_banner():
    """A broad ribbon with folded tails, for a line of large letters."""
    tail = solid(polygon([(270, -28), (392, -28), (356, 28), (392, 84), (270, 84)], 5), deepen(CORAL, 0.2), depth=5)
    fold = solid(polygon([(270, 56), (322, 56), (270, 84)]), deepen(CORAL, 0.7), depth=0)
    stitches = line("M-300-46H300M-300 46H300", "#ffe7a0", 3.5, dash="12 9")
    cloth = solid(rect(-322, -60, 644, 120, 14), CORAL, fill(rect(-322, -60, 644, 44), WHITE, 0.12), stitches, depth=7)
    return shadowed(mirrored(tail, fold), cloth, drop=5, blur=3)


def ring():
    """A wave of light."""
    return radial(oval(0, 0, 128), (0.55, "#fff", 0), (0.86, "#fff", 0.3), (0.93, "#fff", 1), (1, "#fff", 0))


def confetti():
    """White, to be tinted."""
    yield fill(rect(-10, -5.5, 20, 11, 1.5), "#fff")
    yield fill(oval(0, 0, 6.5), "#fff")
    yield line("M-9 4C-6-9-1-5 0 0S6 9 9-4", "#fff", 4.5)


def pictures():
    yield Picture("home/room_frame", centred(290), room_frame())
    yield Picture("home/hint_bubble", centred(330, 112), hint_bubble())
    yield Picture("home/title_banner", (-400, -100, 800, 200), title_banner())
    yield Picture("home/ring", centred(256), ring())
    yield Picture("home/plain", centred(8), fill(rect(-8, -8, 16, 16), "#fff"), border=(2, 2, 2, 2))
    for number, body in enumerate(confetti(), 1):
        yield Picture(f"home/confetti_{number}", centred(24), body)
