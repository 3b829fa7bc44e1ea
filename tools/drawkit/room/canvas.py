"""Collects the SVG of one picture and keeps track of how much room it takes."""

import math
import zlib
from contextlib import contextmanager


class Extent:
    def __init__(self):
        self.left = self.top = math.inf
        self.right = self.bottom = -math.inf

    def include(self, points, margin):
        xs, ys = zip(*points)
        self.left, self.right = min(self.left, min(xs) - margin), max(self.right, max(xs) + margin)
        self.top, self.bottom = min(self.top, min(ys) - margin), max(self.bottom, max(ys) + margin)


class Canvas:
    def __init__(self, name):
        self.extent = Extent()
        self.solid_extent = Extent()  # without shadows and glows
        self._prefix = f"p{zlib.crc32(name.encode()):x}-"  # pictures can be nested without their ids colliding
        self._definitions = {}
        self._elements = []
        self._ambient = False
        self._clips = 0

    def add(self, svg, points=(), margin=2):
        """Adds an element that reaches as far as `points`, given on the screen."""
        self._elements.append((svg, self._ambient))
        if points and not self._clips:
            self.extent.include(points, margin)
            if not self._ambient:
                self.solid_extent.include(points, margin)

    def _define(self, tag, rest):
        name = self._definitions.setdefault((tag, rest), f"{self._prefix}{len(self._definitions)}")
        return f"url(#{name})"

    def gradient(self, stops, geometry='x2="0" y2="1"', kind="linear"):
        """A paint made of (offset, colour) or (offset, colour, opacity) stops."""
        template = '<stop offset="{:.2f}" stop-color="{}" stop-opacity="{}"/>'
        return self._define(f"{kind}Gradient", geometry + ">" + "".join(template.format(*stop, 1) for stop in stops))

    @contextmanager
    def group(self, attributes):
        self.add(f"<g {attributes}>")
        yield
        self.add("</g>")

    @contextmanager
    def clip(self, path):
        window = self._define("clipPath", f'><path d="{path}"/>')
        self._clips += 1
        with self.group(f'clip-path="{window}"'):
            yield
        self._clips -= 1

    def blur(self, radius):
        effect = self._define("filter", 'x="-.5" y="-.5" width="2" height="2" color-interpolation-filters="sRGB">'
                              f'<feGaussianBlur stdDeviation="{radius:.1f}"/>')
        return self.group(f'filter="{effect}"')

    @contextmanager
    def ambient(self):
        """What is drawn inside falls on the surroundings, and is left out of the thumbnail."""
        before, self._ambient = self._ambient, True
        yield
        self._ambient = before

    def svg(self, ambient=True):
        definitions = "".join(f'<{tag} id="{name}" {rest}</{tag}>' for (tag, rest), name in self._definitions.items())
        body = "".join(svg for svg, is_ambient in self._elements if ambient or not is_ambient)
        return f'<defs>{definitions}</defs><g stroke-linejoin="round" stroke-linecap="round">{body}</g>'
