"""Shaded solids in the corner view."""

import math

from ..colour import PLUM
from . import geometry
from .geometry import RISE, SPREAD, TO_VIEWER, add, cross, dot, oblong, oval, path, project, unit
from .paint import LAMPLIGHT, brightness, outline, tone
from .sheet import Sheet

OUTLINE_WIDTH = 2.2  # half of it ends up under the fill


class Drawing:
    """Draws in an object's own centimetres: u along its width, v from its back to its front, z up.

    Whatever is drawn later covers what was drawn before, so work from back to front and from the floor up.
    """

    def __init__(self, canvas, origin=(0, 0, 0), axes=((1, 0, 0), (0, 1, 0), (0, 0, 1))):
        self.canvas = canvas
        self._origin, self._axes = origin, axes
        self._scale = axes[2][2]

    def _vector(self, vector):
        (u, v, z), (across, out, up) = vector, self._axes
        return u * across[0] + v * out[0], u * across[1] + v * out[1], z * up[2]

    def _world(self, point):
        return add(self._origin, self._vector(point))

    def _screen(self, point):
        return project(self._world(point))

    def at(self, u=0, v=0, z=0, turn=0, scale=1):
        """A drawing with its origin here, turned by `turn` degrees from u towards v."""
        cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))
        axes = [self._vector(axis) for axis in ((cos, sin, 0), (-sin, cos, 0), (0, 0, scale))]
        return Drawing(self.canvas, self._world((u, v, z)), axes)

    def swapped(self):
        """The mirror image, for things that stand against the other wall. Back to front stays the same order."""
        across, out, up = self._axes
        return Drawing(self.canvas, self._origin, (out, across, up))

    def far_to_near(self, places):
        """Sorts tuples that begin with u and v into drawing order."""
        return sorted(places, key=lambda place: self._screen((*place[:2], 0))[1])

    # Planes

    def plane(self, origin, across, up, lit=True):
        normal = unit(cross(self._vector(across), self._vector(up)))
        if dot(normal, TO_VIEWER) < 0:
            normal = add((0, 0, 0), normal, -1)
        start = self._screen(origin)
        across, up = (add(self._screen(add(origin, axis)), start, -1) for axis in (across, up))
        return Sheet(self.canvas, start, across, up, round(brightness(normal) * 0.45, 2) if lit else 0)

    def front(self, v=0, lit=True):
        """The plane of u and z."""
        return self.plane((0, v, 0), (1, 0, 0), (0, 0, 1), lit)

    def side(self, u=0):
        """The plane of v and z."""
        return self.plane((u, 0, 0), (0, 1, 0), (0, 0, 1))

    def top(self, z=0):
        """The plane of u and v."""
        return self.plane((0, 0, z), (1, 0, 0), (0, 1, 0), lit=False)

    def upright(self, u=0, v=0, z=0, scale=1):
        """A plane that faces the viewer, for leaves, flames and animals."""
        size = RISE * self._scale * scale
        return Sheet(self.canvas, self._screen((u, v, z)), (size, 0), (0, -size))

    # Solids with flat faces

    def _faces(self, points, vector):
        """The (screen outline, brightness) of each face in sight, far ones first."""
        base, vector = [self._world(point) for point in points], self._vector(vector)
        area = (0, 0, 0)
        for a, b in geometry.edges(base):
            area = add(area, cross(a, b))
        if dot(area, TO_VIEWER) < 0:
            base, area = base[::-1], add((0, 0, 0), area, -1)
        if dot(area, vector) < 0:
            base, vector = [add(point, vector) for point in base], add((0, 0, 0), vector, -1)
        sides = [([a, b, add(b, vector), add(a, vector)], unit(cross(add(b, a, -1), vector)))
                 for a, b in geometry.edges(base)]
        sides = sorted((side for side in sides if dot(side[1], TO_VIEWER) > 0),
                       key=lambda side: dot(add(*side[0][:2]), TO_VIEWER))
        cap = ([add(point, vector) for point in base], unit(area))
        return [([project(point) for point in face], brightness(normal)) for face, normal in [*sides, cap]]

    def _paint_faces(self, faces, colour):
        for face, level in faces:
            paint = self.canvas.gradient([(0, tone(colour, level + 0.05)), (1, tone(colour, level - 0.08))])
            self.canvas.add(f'<path d="{path(face)}" fill="{paint}" stroke="{paint}" stroke-width=".5"/>')

    def solid(self, points, vector, colour, soft=0):
        """An outline pushed along a vector. `soft` rounds it like upholstery, and needs an outline without dents."""
        faces = self._faces(points, vector)
        corners = [corner for face, _ in faces for corner in face]
        dark = f'fill="{colour}" stroke="{outline(colour)}" stroke-width="{OUTLINE_WIDTH}"'
        ridge = f'<path d="{path(faces[-1][0])}" fill="none" stroke="{tone(colour, 0.55)}"'
        if not soft:
            self.canvas.add(f'<path d="{"".join(path(face) for face, _ in faces)}" {dark}/>', corners)
            self._paint_faces(faces, colour)
            self.canvas.add(f'{ridge} stroke-width=".8" stroke-opacity=".55"/>')
            return
        soft *= self._scale
        silhouette = geometry.rounded_path(geometry.hull(corners), soft * 1.9)
        self.canvas.add(f'<path d="{silhouette}" {dark}/>', corners)
        with self.canvas.clip(silhouette), self.canvas.blur(soft * 0.36):
            self._paint_faces(faces, colour)
            self.canvas.add(f'{ridge} stroke-width="{soft * 0.45:.1f}" stroke-opacity=".6"/>')
            self.canvas.add(f'<path d="{silhouette}" fill="none" stroke="{tone(colour, -0.36)}" stroke-opacity=".6" '
                            f'stroke-width="{soft * 0.9:.1f}" transform="translate(0 {-soft * 0.25:.1f})"/>')

    def slab(self, outline_uv, z, height, colour, soft=0):
        """A shape seen from above, with a thickness."""
        self.solid([(u, v, z) for u, v in outline_uv], (0, 0, height), colour, soft)

    def panel(self, outline_uz, v, depth, colour, soft=0):
        """A shape seen from the front, with a depth."""
        self.solid([(u, v, z) for u, z in outline_uz], (0, depth, 0), colour, soft)

    def profile(self, outline_vz, u, width, colour, soft=0):
        """A shape seen from the side, with a width."""
        self.solid([(u, v, z) for v, z in outline_vz], (width, 0, 0), colour, soft)

    def box(self, u, v, z, width, depth, height, colour, soft=0):
        self.slab(oblong(u, v, width, depth), z, height, colour, soft)

    # Round solids

    def _round_paint(self, colour, slope=0.0):
        level, curve = 0.2 * slope, math.sqrt(1 - slope * slope)
        stops = ((0, 0.02), (0.2, 0.26), (0.5, 0), (0.88, -0.34), (1, -0.28))
        return self.canvas.gradient([(at, tone(colour, round(level + step * curve, 2))) for at, step in stops], "")

    def _bands(self, bands, colour, reach):
        whole = "".join(band for band, _ in bands)
        self.canvas.add(f'<path d="{whole}" fill="none" stroke="{outline(colour)}" stroke-width="{OUTLINE_WIDTH}"/>',
                        reach)
        for band, slope in bands:
            self.canvas.add(f'<path d="{band}" fill="{self._round_paint(colour, round(slope, 1))}"/>')

    def lathe(self, u, v, z, profile, colour, curved=False, inside=None):
        """A turned shape from (radius, height) pairs, bottom first. `inside` is the colour seen in its open top."""
        profile = geometry.smooth(profile, 4) if curved else profile
        x = self._screen((u, v, z))[0]
        rings = [(self._screen((u, v, z + up))[1], max(0.1, radius) * SPREAD * self._scale) for radius, up in profile]
        slopes = [unit((r0 - r1, z1 - z0))[0] for (r0, z0), (r1, z1) in zip(profile, profile[1:])]
        bands = [(_band(x, *low, *high), slope) for low, high, slope in zip(rings, rings[1:], slopes)]
        reach = [(x + side * radius, y + side * radius / 2) for y, radius in rings for side in (-1, 1)]
        self._bands(bands, colour, reach)
        radius, height = profile[-1]
        lid = self.top(z + height)
        lid.dot(u, v, radius, (tone(colour, 0.28), tone(colour, 0.16)))
        if inside:
            lid.dot(u, v, radius - min(2, radius / 4), (tone(inside, -0.3), inside))

    def cylinder(self, u, v, z, radius, height, colour, inside=None):
        self.lathe(u, v, z, [(radius, 0), (radius, height)], colour, inside=inside)

    def puff(self, u, v, z, radius, height, colour):
        """A round cushion."""
        bulge = min(height / 2, radius / 2)
        rim = geometry.arc(radius - bulge, height / 2, bulge, height / 2, -90, 90, 11)
        self.lathe(u, v, z, rim, colour)

    def loft(self, rings, colour):
        """A skin over (outline, z) rings, bottom first, such as a bath's."""
        screen = [[self._screen((u, v, z)) for u, v in ring] for ring, z in rings]
        bands = [(path(geometry.hull(low + high)), 0) for low, high in zip(screen, screen[1:])]
        self._bands(bands, colour, [point for ring in screen for point in ring])

    def ball(self, u, v, z, radius, colour):
        (x, y), radius = self._screen((u, v, z)), radius * SPREAD * self._scale
        stops = [(0, tone(colour, 0.5)), (0.5, colour), (1, tone(colour, -0.36))]
        paint = self.canvas.gradient(stops, 'cx=".36" cy=".3" r=".75"', "radial")
        self.canvas.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="{paint}" '
                        f'stroke="{outline(colour)}" stroke-width=".9"/>', [(x, y)], radius + 2)

    def rod(self, points, radius, colour, curved=False):
        """A pipe or pole through (u, v, z) points."""
        screen = [self._screen(point) for point in (geometry.smooth(points) if curved else points)]
        width = 2 * radius * SPREAD * self._scale
        layers = ((outline(colour), width + 1.7, 0), (tone(colour, -0.22), width, 0), (colour, width * 0.66, 0.13),
                  (tone(colour, 0.4), width * 0.22, 0.2))
        for paint, stroke, shift in layers:
            line = path([(x - shift * width, y - shift * width) for x, y in screen], closed=False)
            self.canvas.add(f'<path d="{line}" fill="none" stroke="{paint}" stroke-width="{stroke:.1f}"/>', screen,
                            width)

    # Light

    def shadow(self, u, v, width, depth, z=0, strength=0.36):
        """The contact shadow of an oblong footprint."""
        self.top(z).haze(oblong(u, v, width + 8, depth + 4, min(width, depth) / 6), PLUM, strength, 4.5)

    def round_shadow(self, u, v, radius, z=0, strength=0.36):
        self.top(z).haze(oval(u + radius * 0.18, v, radius * 1.12), PLUM, strength, min(4.5, radius / 3.5))

    def wall_shadow(self, outline_uz):
        """The shadow behind something that hangs on the wall."""
        self.front().haze([(u + 2, z - 4) for u, z in outline_uz], PLUM, 0.32, 2.5)

    def glow(self, u, v, z, radius, colour=LAMPLIGHT):
        (x, y), radius = self._screen((u, v, z)), radius * SPREAD * self._scale
        paint = self.canvas.gradient([(0, colour, 0.48), (0.4, colour, 0.3), (1, colour, 0)], "", "radial")
        with self.canvas.ambient():
            self.canvas.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="{paint}"/>', [(x, y)], radius)


def _band(x, low_y, low, high_y, high):
    """The outline around two level circles, one above the other, as the corner view shows them."""
    if abs(low - high) >= 2 * abs(low_y - high_y):
        y, radius = (low_y, low) if low > high else (high_y, high)
        half = f"A{radius:.2f},{radius / 2:.2f} 0 0 0"
        return f"M{x - radius:.2f},{y:.2f}{half} {x + radius:.2f},{y:.2f}{half} {x - radius:.2f},{y:.2f}Z"
    sin = (low - high) / (2 * (low_y - high_y))
    cos = math.sqrt(1 - sin * sin)
    y0, y1 = low_y - low * sin / 2, high_y - high * sin / 2
    return (f"M{x - low * cos:.2f},{y0:.2f}A{low:.2f},{low / 2:.2f} 0 {int(sin > 0)} 0 {x + low * cos:.2f},{y0:.2f}"
            f"L{x + high * cos:.2f},{y1:.2f}"
            f"A{high:.2f},{high / 2:.2f} 0 {int(sin < 0)} 0 {x - high * cos:.2f},{y1:.2f}Z")
