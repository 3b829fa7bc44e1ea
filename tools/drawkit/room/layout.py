"""Turns a room's table of drawing functions into the pictures that its room.json names."""

import json
import math
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional

from ..picture import CANVAS_DENSITY, Picture, centred
from .canvas import Canvas
from .drawing import Drawing

UNITS = 50 * 21 / 9 / 1280  # world units per drawing pixel: the home camera's width over a window's
HALF_WIDTH, HALF_HEIGHT = 652, 396  # all that 16:9 shows across and any screen shows up, and a little more
SIXTEEN_NINE = 640  # half of what 16:9 shows across
WIDEST = 852  # half of all that a 21:9 screen shows across, and a little more: what is past the sides of 16:9
THUMBNAIL_SIZE = 72  # canvas units
CIRCLE_SIZE = 300
CIRCLE_VIEW = 740  # how many drawing pixels the round picture shows
BARE = -1


@dataclass(frozen=True)
class Piece:
    """One part of an item. Each function takes a Drawing whose origin is the piece's place."""

    variants: tuple
    x: float = 0
    y: float = 0
    left: bool = False  # its back is to the left wall, not the right
    before: Optional[Callable] = None
    detail: Optional[tuple] = None  # the thumbnail's centre and size on the screen, when the whole would be too much


def each(function, styles):
    """The variants that one `function(d, style)` draws."""
    return tuple(lambda d, style=style: function(d, style) for style in styles)


def layers(room, variant_of):
    """The names of a room's pictures from back to front; `variant_of(index)` is the look of each item."""
    found = [(layer["order"], layer["sprite"]) for layer in room["background"]]
    for index, item in enumerate(room["items"]):
        variant = variant_of(index)
        for part in item["parts"]:
            found.append((part["order"], part["default"] if variant == BARE else part["variants"][variant]))
    return [name for _, name in sorted(found, key=lambda layer: layer[0]) if name]


def _draw(name, piece, function):
    canvas = Canvas(name)
    d = Drawing(canvas).at(piece.x, piece.y)
    function(d.swapped() if piece.left else d)
    return canvas


def _in_place(name, canvas, across=(-HALF_WIDTH, HALF_WIDTH)):
    extent = canvas.extent
    left, top = math.floor(max(extent.left, across[0])), math.floor(max(extent.top, -HALF_HEIGHT))
    right, bottom = math.ceil(min(extent.right, across[1])), math.ceil(min(extent.bottom, HALF_HEIGHT))
    return Picture(name, (left, top, right - left, bottom - top), canvas.svg(), units=UNITS, density=1)


def _close_up(name, body, x, y, view, size, radius=0):
    """The square of `view` drawing pixels around (x, y) as a picture of `size` canvas units."""
    body = f'<g transform="scale({size / view:.4f}) translate({-x:.1f} {-y:.1f})">{body}</g>'
    if radius:
        window = f'<rect x="{-size / 2}" y="{-size / 2}" width="{size}" height="{size}" rx="{radius}"/>'
        body = f'<clipPath id="window">{window}</clipPath><g clip-path="url(#window)">{body}</g>'
    return Picture(name, centred(size), body, density=CANVAS_DENSITY)


def _thumbnail(name, canvas, detail):
    if detail:
        return _close_up(name, canvas.svg(ambient=False), *detail, THUMBNAIL_SIZE, radius=10)
    extent = canvas.solid_extent
    view = max(extent.right - extent.left, extent.bottom - extent.top)
    middle = (extent.left + extent.right) / 2, (extent.top + extent.bottom) / 2
    return _close_up(name, canvas.svg(ambient=False), *middle, view, THUMBNAIL_SIZE)


def room_pictures(script, pieces, background=None, beyond=None):
    """The pictures of the room in whose folder `script` lies, with the thumbnails that its room.json asks for.
    `beyond(d)` draws what a screen wider than 16:9 sees past the sides, which becomes the pictures `beyond_left`
    and `beyond_right`. Each begins where 16:9 ends, so that it changes nothing that 16:9 shows; what it draws as the
    pictures over it do, such as the garden above the walls, goes on where they are cut off with no seam."""
    folder = Path(script).parent
    room = json.loads((folder / "room.json").read_text())
    prefix = f"rooms/{folder.name}/"
    thumbnails = {name for item in room["items"] for name in item["thumbnails"]}
    canvases = {prefix + key: _draw(prefix + key, Piece(()), draw) for key, draw in (background or {}).items()}
    for key, piece in pieces.items():
        for look, function in [*enumerate(piece.variants), *([("before", piece.before)] if piece.before else [])]:
            name = f"{prefix}{key}_{look}"
            canvases[name] = _draw(name, piece, function)
            if f"{name}_thumb" in thumbnails:
                yield _thumbnail(f"{name}_thumb", canvases[name], piece.detail)
    for name, canvas in canvases.items():
        yield _in_place(name, canvas)
    if beyond:
        sides = _draw(prefix + "beyond", Piece(()), beyond)
        for side, across in (("left", (-WIDEST, -SIXTEEN_NINE)), ("right", (SIXTEEN_NINE, WIDEST))):
            yield _in_place(f"{prefix}beyond_{side}", sides, across)
    furnished = "".join(canvases[name].svg() for name in layers(room, lambda _: 0) if name in canvases)
    yield _close_up(prefix + "circle", furnished, 0, 10, CIRCLE_VIEW, CIRCLE_SIZE, radius=CIRCLE_SIZE / 2)
