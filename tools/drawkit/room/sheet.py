"""Flat drawing on a plane of the room: a wall, the floor, a cupboard's front."""

import math
from contextlib import contextmanager

from . import geometry
from .paint import outline, tone


class Sheet:
    """Shapes are given head-on and land on the screen in the plane's perspective and light.

    A fill is a colour, or a tuple of colours from top to bottom. `edge` is True for an outline in the fill's own
    darker shade, or a colour.
    """

    def __init__(self, canvas, origin, across, up, brightness=0):
        self.canvas = canvas
        self._origin, self._across, self._up = origin, across, up
        self._brightness = brightness
        self._weight = math.sqrt(abs(across[0] * up[1] - across[1] * up[0]))

    def _screen(self, points):
        (ox, oy), (ax, ay), (ux, uy) = self._origin, self._across, self._up
        return [(ox + x * ax + y * ux, oy + x * ay + y * uy) for x, y in points]

    def _lit(self, colour):
        return tone(colour, self._brightness) if self._brightness else colour

    def at(self, x, y, angle=0, scale=1, flip=False):
        """A sheet in the same plane with its origin here, turned anticlockwise by `angle` degrees."""
        cos, sin = scale * math.cos(math.radians(angle)), scale * math.sin(math.radians(angle))
        side = -1 if flip else 1
        origin, across, up = self._screen([(x, y), (x + side * cos, y + side * sin), (x - sin, y + cos)])
        return Sheet(self.canvas, origin, geometry.add(across, origin, -1), geometry.add(up, origin, -1),
                     self._brightness)

    def shape(self, points, fill, edge=None, opacity=1, width=1.1):
        colours = [self._lit(colour) for colour in ((fill,) if isinstance(fill, str) else fill)]
        paint = colours[0]
        if len(colours) > 1:
            paint = self.canvas.gradient(zip(geometry.spaced(0, 1, len(colours)), colours))
        style = f'fill="{paint}"' + (f' fill-opacity="{opacity}"' if opacity < 1 else "")
        if edge:
            style += f' stroke="{outline(colours[-1]) if edge is True else self._lit(edge)}" stroke-width="{width}"'
        screen = self._screen(points)
        self.canvas.add(f'<path d="{geometry.path(screen)}" {style}/>', screen)

    def rect(self, x, y, width, height, fill, radius=0, edge=None, opacity=1):
        self.shape(geometry.oblong(x, y, width, height, radius), fill, edge, opacity)

    def oval(self, x, y, across, up, fill, edge=None, opacity=1):
        size = max(across, up) * self._weight
        self.shape(geometry.oval(x, y, across, up, 10 if size < 3 else 18 if size < 12 else 44), fill, edge, opacity)

    def dot(self, x, y, radius, fill, edge=None, opacity=1):
        self.oval(x, y, radius, radius, fill, edge, opacity)

    def blob(self, points, fill, edge=None, opacity=1):
        self.shape(geometry.smooth(points, closed=True), fill, edge, opacity)

    def line(self, points, colour, width=1, opacity=1, closed=False, dash=None, edge=False):
        screen = self._screen(points)
        width *= self._weight
        start = f'<path d="{geometry.path(screen, closed)}" fill="none"'
        start += f' stroke-opacity="{opacity}"' if opacity < 1 else ""
        start += f' stroke-dasharray="{dash}"' if dash else ""
        if edge:
            self.canvas.add(f'{start} stroke="{outline(self._lit(colour))}" stroke-width="{width + 2:.1f}"/>')
        self.canvas.add(f'{start} stroke="{self._lit(colour)}" stroke-width="{width:.2f}"/>', screen, width / 2 + 2)

    def curve(self, points, colour, width=1, **style):
        self.line(geometry.smooth(points), colour, width, **style)

    def fade(self, points, colour, start, end, opacity):
        """Fills the shape with a colour that is `opacity` strong at `start` and gone at `end`."""
        (ox, oy), (ax, ay), (ux, uy) = self._origin, self._across, self._up
        axis = (f'gradientUnits="userSpaceOnUse" x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}" '
                f'gradientTransform="matrix({ax:.4f} {ay:.4f} {ux:.4f} {uy:.4f} {ox:.1f} {oy:.1f})"')
        paint = self.canvas.gradient([(0, colour, opacity), (0.4, colour, opacity * 0.38), (1, colour, 0)], axis)
        screen = self._screen(points)
        self.canvas.add(f'<path d="{geometry.path(screen)}" fill="{paint}"/>', screen)

    @contextmanager
    def clip(self, points):
        screen = self._screen(points)
        self.canvas.add("", screen)
        with self.canvas.clip(geometry.path(screen)):
            yield

    def haze(self, points, colour, opacity, blur):
        """A soft patch of shadow or light on the surroundings."""
        screen = self._screen(points)
        with self.canvas.ambient(), self.canvas.blur(blur):
            self.canvas.add(f'<path d="{geometry.path(screen)}" fill="{colour}" opacity="{opacity}"/>', screen,
                            3 * blur)
