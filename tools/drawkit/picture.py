"""A picture as the asset build receives it from a drawing script.

A drawing script is a Python file with a function `pictures()` that yields `Picture`s.
"""

from dataclasses import dataclass

# Pixels per canvas unit in a 1280 x 720 window, whose canvas is 960 x 540.
CANVAS_DENSITY = 4 / 3


@dataclass(frozen=True)
class Picture:
    """One named drawing. The origin (0, 0) of its coordinates is the pivot by which the game places it."""

    name: str  # what the game asks for, such as "ui/button_green"
    box: tuple  # the view box: left, top, width, height
    body: str  # the SVG elements
    border: tuple = (0, 0, 0, 0)  # nine-slice margins: left, top, right, bottom
    units: float = 1  # game units per drawing unit
    density: float = CANVAS_DENSITY  # pixels per drawing unit in a 1280 x 720 window
    trim: bool = False  # shrink the box to what is drawn; the origin stays where it is

    def svg(self):
        left, top, width, height = self.box
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="{left} {top} {width} {height}" preserveAspectRatio="none">{self.body}</svg>'
        )


def centred(width, height=None):
    """The box of a picture whose pivot is its middle."""
    height = width if height is None else height
    return (-width / 2, -height / 2, width, height)
