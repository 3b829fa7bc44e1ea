"""The corner view's projection, and the outlines that shapes are made from.

Space is measured in centimetres from the room's far corner: x runs along the right wall, y along the left wall, z up.
"""

import math

CORNER_Y = -62  # where the far corner of the floor is on the screen
RISE = math.sqrt(1.5)  # pixels per centimetre of height
SPREAD = math.sqrt(2)  # pixels per centimetre straight across the screen
TO_VIEWER = (RISE / 2, RISE / 2, 0.5)


def project(point):
    x, y, z = point
    return x - y, CORNER_Y + (x + y) / 2 - z * RISE


def add(a, b, times=1):
    return tuple(p + q * times for p, q in zip(a, b))


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def unit(vector):
    length = math.hypot(*vector) or 1
    return tuple(part / length for part in vector)


def between(a, b, amount):
    return tuple(p + (q - p) * amount for p, q in zip(a, b))


def spaced(first, last, count):
    """`count` numbers from `first` to `last`; a single one lies half way."""
    if count == 1:
        return [(first + last) / 2]
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def edges(points):
    return zip(points, [*points[1:], points[0]])


def bounds(outline):
    """The x, y, width and height of an outline."""
    (left, right), (low, high) = ((min(axis), max(axis)) for axis in zip(*outline))
    return left, low, right - left, high - low


def hull(points):
    """The convex outline around some 2D points."""

    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1:
                (ax, ay), (bx, by) = chain[-2:]
                if (bx - ax) * (y - ay) - (by - ay) * (x - ax) > 1e-6:
                    break
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def smooth(points, steps=5, closed=False):
    """A curve through the points, in two dimensions or three."""
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    curve = []
    for span in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (i / steps for i in range(steps)):
            weights = (t * (t * (2 - t) - 1), t * t * (3 * t - 5) + 2, t * (t * (4 - 3 * t) + 1), t * t * (t - 1))
            curve.append(tuple(dot(weights, axis) / 2 for axis in zip(*span)))
    return curve if closed else [*curve, points[-1]]


def arc(x, y, across, up, start=0, end=180, count=13):
    angles = (math.radians(angle) for angle in spaced(start, end, count))
    return [(x + across * math.cos(angle), y + up * math.sin(angle)) for angle in angles]


def oval(x, y, across, up=None, count=32):
    return arc(x, y, across, up or across, 0, 360, count + 1)[:-1]


def oblong(x, y, width, height, radius=0):
    if not radius:
        return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]
    left, right, low, high = x + radius, x + width - radius, y + radius, y + height - radius
    centres = ((right, high), (left, high), (left, low), (right, low))
    return [point for i, at in enumerate(centres) for point in arc(*at, radius, radius, 90 * i, 90 * i + 90, 6)]


def arch(x, y, width, height, rise=None):
    """An oblong whose top is curved; `height` includes the curve."""
    rise = rise or width / 2
    return [(x, y), (x + width, y), *arc(x + width / 2, y + height - rise, width / 2, rise, count=19)]


def star(x, y, outer, inner, rays=5):
    ring = arc(0, 0, 1, 1, 90, 450, 2 * rays + 1)[:-1]
    return [add((x, y), point, inner if i % 2 else outer) for i, point in enumerate(ring)]


def scalloped(x, y, across, up, lobes, depth=0.1):
    """An oval with a rim like a flower's."""
    ring = oval(0, 0, across, up, lobes * 6)
    return [add((x, y), point, 1 - depth + depth * math.sin(math.pi * (i % 6) / 6)) for i, point in enumerate(ring)]


def path(points, closed=True):
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + ("Z" if closed else "")


def rounded_path(points, reach):
    """A closed path whose corners are eased over `reach` on either side."""
    commands = []
    for before, corner, after in zip([points[-1], *points], points, [*points[1:], points[0]]):
        start, end = (between(corner, to, min(0.5, reach / (math.dist(corner, to) or 1))) for to in (before, after))
        commands.append("{:.1f},{:.1f}Q{:.1f},{:.1f} {:.1f},{:.1f}".format(*start, *corner, *end))
    return "M" + "L".join(commands) + "Z"
