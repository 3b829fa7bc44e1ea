"""Cartoon shapes as SVG text: outlines as path data, and ways to paint them in three tones, lit from the upper left."""

import colorsys
import math
import zlib

from .colour import PLUM, light, mix, shade

WHITE = "#fffdf6"
ROUND = 'stroke-linejoin="round" stroke-linecap="round"'


def _id(*content):
    """Equal definitions share an id, so drawings can be combined freely."""
    return f"d{zlib.crc32(repr(content).encode()):08x}"


def deepen(colour, amount=0.25):
    """A richer, darker tone. The hue turns towards plum, so yellows shade to amber instead of mud."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)))
    turn = (0.76 - hue + 0.5) % 1 - 0.5 if not 0.2 < hue < 0.3 else 0.3
    hue = (hue + turn * amount * 0.2) % 1
    rgb = colorsys.hsv_to_rgb(hue, min(1, saturation + amount * 0.42), value * (1 - amount * 0.45))
    return shade("#" + "".join(f"{round(channel * 255):02x}" for channel in rgb), amount * 0.3)


def ink(colour):
    """The outline that goes with a colour."""
    return deepen(colour, 0.8)


def polar(radius, degrees, x=0, y=0):
    """The point at a clock angle: 0 is up, 90 is right."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{x - rx:.2f} {y:.2f}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0z"


def rect(x, y, width, height, r=0):
    across, down, arc = width - 2 * r, height - 2 * r, f"a{r} {r} 0 0 1"
    return f"M{x + r} {y}h{across}{arc} {r} {r}v{down}{arc} {-r} {r}h{-across}{arc} {-r} {-r}v{-down}{arc} {r} {-r}z"


def polygon(points, rounding=0):
    """A closed outline whose corners are cut `rounding` units back."""

    def towards(corner, other):
        part = min(0.5, rounding / math.dist(corner, other))
        return " ".join(f"{a + (b - a) * part:.2f}" for a, b in zip(corner, other))

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    steps = (f"{towards(at, last)}Q{at[0]:.2f} {at[1]:.2f} {towards(at, following)}" for last, at, following in corners)
    return "M" + "L".join(steps) + "z"


def star(outer, inner, tips=5, rounding=0):
    return polygon([polar(inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips)], rounding)


def at(x, y, *parts, scale=1, turn=0, flip=False, opacity=1):
    """The parts moved to (x, y), after being mirrored, scaled and turned clockwise."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({-across if flip else across} {down})"
    return f'<g transform="{transform}" opacity="{opacity}">{"".join(parts)}</g>'


def mirrored(*parts):
    """The parts and their reflection in the vertical axis."""
    return "".join(parts) + at(0, 0, *parts, flip=True)


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def line(path, colour, width=2, opacity=1, dash=None):
    stroke = f'stroke="{colour}" stroke-width="{width}" stroke-dasharray="{dash or "none"}"'
    return f'<path d="{path}" fill="none" {stroke} opacity="{opacity}" {ROUND}/>'


def _graded(path, kind, geometry, stops):
    name = _id(kind, geometry, stops)
    stops = [stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop) for i, stop in enumerate(stops)]
    text = "".join(
        f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity[0] if opacity else 1}"/>'
        for offset, colour, *opacity in stops
    )
    return f'<{kind} id="{name}" {geometry}>{text}</{kind}>' + fill(path, f"url(#{name})")


def graded(path, *stops, to=(0, 1)):
    """A linear gradient. A stop is a colour, (offset, colour) or (offset, colour, opacity)."""
    return _graded(path, "linearGradient", f'x2="{to[0]}" y2="{to[1]}"', stops)


def radial(path, *stops):
    return _graded(path, "radialGradient", "", stops)


def glow(x, y, radius, colour, opacity=1, squash=1):
    stops = ((0, colour, opacity), (0.35, colour, opacity * 0.65), (0.7, colour, opacity * 0.18), (1, colour, 0))
    return radial(oval(x, y, radius, radius * squash), *stops)


def clipped(path, *parts):
    name = _id("clip", path)
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{"".join(parts)}</g>'


def _filtered(primitives, parts):
    name = _id(primitives)
    region = 'filterUnits="userSpaceOnUse" x="-900" y="-900" width="1800" height="1800"'
    region += ' color-interpolation-filters="sRGB"'
    return f'<filter id="{name}" {region}>{primitives}</filter><g filter="url(#{name})">{"".join(parts)}</g>'


def blurred(radius, *parts):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', parts)


def shadowed(*parts, drop=2, blur=1.2, opacity=0.35, colour=PLUM):
    """The parts over their own soft shadow."""
    shadow = (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{drop}" result="shape"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite in2="shape" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
    )
    return _filtered(shadow, parts)


def ground_shadow(x, y, radius, opacity=0.45):
    return glow(x, y, radius, PLUM, opacity, squash=0.2)


def crescent(path, dx, dy, colour, opacity=1):
    """All that lies outside the path moved by (dx, dy): clipped to the path, a band along its far edge."""
    outside = f"M-2000-2000h4000v4000h-4000z{path}"
    return at(dx, dy, f'<path d="{outside}" fill="{colour}" fill-rule="evenodd" opacity="{opacity}"/>')


def solid(path, colour, *details, depth=3, edge=2, outline=None, shadow=None):
    """A rounded, outlined body. `details` are painted on its surface; `depth` is the width of its shaded side."""
    surface = graded(path, light(colour, 0.22), colour, mix(colour, deepen(colour), 0.3), to=(0.5, 1))
    shading = crescent(path, -depth * 0.7, -depth, shadow or deepen(colour, 0.42), 0.5)
    rim = crescent(path, depth * 0.4, depth * 0.6, light(colour, 0.8), 0.5)
    border = line(path, outline or ink(colour), edge * 2) if edge else ""
    return border + surface + clipped(path, *details, shading, rim)


def tube(path, colour, width, edge=2, outline=None):
    """An outlined cord along an open path."""
    core = at(-width * 0.07, -width * 0.1, line(path, colour, width * 0.72))
    sheen = at(-width * 0.13, -width * 0.18, line(path, light(colour, 0.6), width * 0.22, 0.8))
    return line(path, outline or ink(colour), width + 2 * edge) + line(path, deepen(colour), width) + core + sheen


def shine(x, y, rx, ry, turn=-35, opacity=0.7):
    return at(x, y, fill(oval(0, 0, rx, ry), WHITE, opacity), turn=turn)


def sparkle(x, y, size, colour=WHITE, opacity=1):
    points = "M0-10Q1.2-1.2 10 0Q1.2 1.2 0 10Q-1.2 1.2-10 0Q-1.2-1.2 0-10z"
    return at(x, y, fill(points, colour, opacity), scale=size / 10)
