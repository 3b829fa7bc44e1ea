"""Rugs, centred on the drawing's origin."""

from ..colour import PLUM
from .geometry import oblong, oval, scalloped, spaced, star
from .paint import IVORY, tone


def base(d, outline, colour):
    """A plain rug. Returns the sheet to weave a pattern on."""
    d.top().haze([(u + 1.5, v + 1.5) for u, v in outline], PLUM, 0.3, 1.6)
    d.top().shape(outline, tone(colour, -0.25), edge=True)
    d.top(1.4).shape(outline, colour, edge=tone(colour, -0.2))
    return d.top(1.4)


def _fringe(d, width, depth):
    for v in spaced(-depth / 2 + 2, depth / 2 - 2, round(depth / 5)):
        d.top().line([(-width / 2 - 8, v), (width / 2 + 8, v)], IVORY, 1.6)


def _inset(width, depth, margin, radius=0):
    return oblong(margin - width / 2, margin - depth / 2, width - 2 * margin, depth - 2 * margin, radius)


def medallion(d, width, depth, field, border, accent):
    _fringe(d, width, depth)
    s = base(d, _inset(width, depth, 0), border)
    s.line(_inset(width, depth, 4), IVORY, 1.5, closed=True)
    s.shape(_inset(width, depth, 24), field)
    s.line(_inset(width, depth, 24), accent, 3, closed=True)
    s.line(_inset(width, depth, 31), IVORY, 1.2, closed=True, dash="4 5")
    across, along = width / 2 - 14, depth / 2 - 14
    rim = [(u, side * along) for u in spaced(-across, across, round(width / 20)) for side in (-1, 1)]
    rim += [(side * across, v) for v in spaced(-along, along, round(depth / 20))[1:-1] for side in (-1, 1)]
    for i, (u, v) in enumerate(rim):
        s.shape(star(u, v, 6.5, 3, 4), accent if i // 2 % 2 else IVORY)
    for share, colour in ((0.3, IVORY), (0.27, border), (0.19, accent), (0.11, field), (0.05, IVORY)):
        s.shape(scalloped(0, 0, width * share, depth * share, 12, 0.14), colour)
    for u, v in _inset(width, depth, 47):
        s.shape(star(u, v, 11, 5, 8), accent)


def braided(d, width, depth, colours):
    s = base(d, oval(0, 0, width / 2, depth / 2, 72), colours[0])
    for ring in range(int(min(width, depth) / 2 // 9)):
        rim, colour = oval(0, 0, width / 2 - 5 - ring * 9, depth / 2 - 5 - ring * 9, 72), colours[ring % len(colours)]
        s.shape(rim, colour)
        s.line(rim, colour, 8.6, closed=True)
        s.line(rim, tone(colour, -0.14), 2.6, closed=True, dash="2 7")


def stars(d, width, depth, field, colours):
    _fringe(d, width, depth)
    s = base(d, _inset(width, depth, 0, 3), field)
    columns = max(3, round(width / 50))
    for i, u in enumerate(spaced(-width / 2 + 28, width / 2 - 28, columns)):
        for j, v in enumerate(spaced(-depth / 2 + 28, depth / 2 - 28, max(2, round(depth / 46)))):
            s.shape(star(u, v, 21, 13, 8), colours[(i + j) % len(colours)])
            s.shape(star(u, v, 12, 8, 8), field)
            s.dot(u, v, 4.5, colours[(i + j + 1) % len(colours)])
    s.line(_inset(width, depth, 5), colours[0], 3, closed=True)


def striped(d, width, depth, colours):
    _fringe(d, width, depth)
    s = base(d, _inset(width, depth, 0), colours[0])
    count = round(width / 13)
    for i in range(count):
        u = width * (i / count - 0.5)
        s.rect(u, -depth / 2, width / count, depth, colours[min(i, count - 1 - i) % len(colours)])
        s.line([(u + 6, 3 - depth / 2), (u + 6, depth / 2 - 3)], IVORY, 1, opacity=0.4, dash="2 4")


def blossom(d, width, depth, petals, heart):
    s = base(d, scalloped(0, 0, width / 2, depth / 2, 14, 0.11), petals)
    for share, colour in ((0.44, tone(petals, 0.45)), (0.41, petals), (0.3, tone(petals, 0.3)), (0.16, heart)):
        s.shape(scalloped(0, 0, width * share, depth * share, 14, 0.12), colour)
    for u, v in oval(0, 0, width * 0.34, depth * 0.34, 14):
        s.dot(u, v, width / 70, IVORY)
