"""The palette, and the shading rule that every drawing follows."""

PLUM = "#3a2352"
CREAM = "#fff6dc"
PANEL = "#fff6e2"
GOLD = "#e2ad4a"
BROWN = "#6b3f22"
GREEN = "#4cc63f"
BLUE = "#2aa4f5"
CORAL = "#ef7b66"


def _channels(colour):
    digits = colour.lstrip("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return [int(digits[i : i + 2], 16) for i in (0, 2, 4)]


def mix(first, second, amount):
    """`first` moved towards `second` by `amount`, 0 to 1."""
    pairs = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def shade(colour, amount=0.25):
    """Shadows lean towards plum, never black."""
    return mix(colour, PLUM, amount)


def light(colour, amount=0.3):
    """Highlights lean towards cream, never white."""
    return mix(colour, CREAM, amount)
